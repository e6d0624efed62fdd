# Where `cmake --install` puts the program: the executable in bin/, the libraries it loads at run
# time in a private folder of their own, the desktop files in the shared data folders.
include(GNUInstallDirs)

# libexec rather than lib: they are loaded by the program alone, like plugins, and need no entry
# in the linker's cache.
set(SPINFOLIO_PRIVATE_LIBDIR ${CMAKE_INSTALL_LIBEXECDIR}/spinfolio)

# The program looks for its libraries relative to its own place, so an installed tree works
# wherever it is moved (a DESTDIR staging folder, another prefix).
cmake_path(ABSOLUTE_PATH CMAKE_INSTALL_BINDIR BASE_DIRECTORY ${CMAKE_INSTALL_PREFIX}
           OUTPUT_VARIABLE spinfolio_bindir)
cmake_path(ABSOLUTE_PATH SPINFOLIO_PRIVATE_LIBDIR BASE_DIRECTORY ${CMAKE_INSTALL_PREFIX}
           OUTPUT_VARIABLE spinfolio_libdir)
cmake_path(RELATIVE_PATH spinfolio_libdir BASE_DIRECTORY ${spinfolio_bindir}
           OUTPUT_VARIABLE SPINFOLIO_PRIVATE_LIBRARIES_FROM_PROGRAM)
