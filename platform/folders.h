#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "common/path_text.h"

namespace spinfolio {

// Folder texts of the program always end in "/", so that a file name can be appended directly.

/// The folder of the running executable.
std::string ExecutableFolder();

/// The program's folder, where its libraries lie: installed, the private library folder at
/// privateLibraries (relative to the executable's folder) when that folder exists; run from the
/// build folder, the executable's own folder.
std::string ProgramFolder(std::string_view executableFolder, std::string_view privateLibraries);

/// ProgramFolder of the running executable with the installed layout it was built for.
std::string ProgramFolder();

/// The per-user configuration folder: $XDG_CONFIG_HOME, else $HOME/.config, else the home
/// folder of the user database + ".config"; nullopt when no home can be found.
std::optional<std::string> UserConfigFolder();

/// The per-user data folder: $XDG_DATA_HOME, else $HOME/.local/share, else the home folder of the
/// user database + ".local/share"; nullopt when no home can be found.
std::optional<std::string> UserDataFolder();

/// The system's folder for temporary files: $TMPDIR when it names an existing folder, else
/// "/tmp/"; the canonical path (links resolved).
std::string SystemTempFolder();

}  // namespace spinfolio
