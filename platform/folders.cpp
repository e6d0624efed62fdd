#include "platform/folders.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "common/file_ops.h"

namespace spinfolio {
namespace {

std::optional<std::string> Environment(const char* name) {
  const char* value = std::getenv(name);
  if (value == nullptr || *value == '\0') return std::nullopt;
  return std::string(value);
}

// A per-user folder: the variable when it holds an absolute path (relative ones are invalid
// under the base directory rules), else the fallback below the home folder.
std::optional<std::string> UserFolder(const char* variable, const char* belowHome) {
  if (auto folder = Environment(variable); folder && folder->front() == '/') {
    return WithTrailingSlash(*folder);
  }
  std::optional<std::string> home = Environment("HOME");
  if (!home) {
    if (const passwd* user = ::getpwuid(::getuid()); user && user->pw_dir && *user->pw_dir) {
      home = std::string(user->pw_dir);
    }
  }
  if (!home) return std::nullopt;
  return WithTrailingSlash(*home) + belowHome;
}

}  // namespace

std::string ExecutableFolder() {
  std::error_code error;
  const auto exe = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error) return WithTrailingSlash(std::filesystem::current_path(error).string());
  return WithTrailingSlash(exe.parent_path().string());
}

std::string ProgramFolder(std::string_view executableFolder, std::string_view privateLibraries) {
  if (privateLibraries.empty()) return std::string(executableFolder);
  const std::filesystem::path installed =
      std::filesystem::path(executableFolder) / privateLibraries;
  if (!FolderExists(installed.string())) return std::string(executableFolder);
  return WithTrailingSlash(installed.lexically_normal().string());
}

std::string ProgramFolder() {
  // Set by the build from the install layout: the private library folder as seen from the
  // folder the program is installed in.
  return ProgramFolder(ExecutableFolder(), SPINFOLIO_PRIVATE_LIBRARIES);
}

std::optional<std::string> UserConfigFolder() { return UserFolder("XDG_CONFIG_HOME", ".config/"); }

std::optional<std::string> UserDataFolder() { return UserFolder("XDG_DATA_HOME", ".local/share/"); }

std::string SystemTempFolder() {
  std::string folder = "/tmp";
  if (auto tmpdir = Environment("TMPDIR"); tmpdir && FolderExists(*tmpdir)) folder = *tmpdir;
  std::error_code error;
  const auto canonical = std::filesystem::canonical(folder, error);
  return WithTrailingSlash(error ? folder : canonical.string());
}

}  // namespace spinfolio
