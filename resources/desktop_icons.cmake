# The program's icon for the desktop: picture_generator --desktop-icons draws the freedesktop
# hicolor tree (every fixed size as PNG, and the scalable SVG) into SPINFOLIO_DESKTOP_ICONS, which
# is installed under DATADIR/icons.
include(GNUInstallDirs)

set(SPINFOLIO_DESKTOP_ICONS ${CMAKE_BINARY_DIR}/desktop/icons)
set(SPINFOLIO_DESKTOP_ICONS ${SPINFOLIO_DESKTOP_ICONS} PARENT_SCOPE)
set(desktop_icon_files ${SPINFOLIO_DESKTOP_ICONS}/hicolor/scalable/apps/spinfolio.svg)
foreach(size IN ITEMS 16 22 24 32 48 64 128 256)
  list(APPEND desktop_icon_files ${SPINFOLIO_DESKTOP_ICONS}/hicolor/${size}x${size}/apps/spinfolio.png)
endforeach()

add_custom_command(
  OUTPUT ${desktop_icon_files}
  COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen
          $<TARGET_FILE:picture_generator> --desktop-icons ${SPINFOLIO_DESKTOP_ICONS}
  DEPENDS picture_generator
  COMMENT "Drawing the program's icon for the desktop"
  VERBATIM)
add_custom_target(desktop_icons ALL DEPENDS ${desktop_icon_files})

install(DIRECTORY ${SPINFOLIO_DESKTOP_ICONS}/hicolor DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)
