#pragma once

// What the fuzz targets share: the report of a broken invariant, a scratch folder made once per
// process, and the capture of what the code under test writes to the standard error stream.

#include <sanitizer/common_interface_defs.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

namespace spinfolio::fuzz {

/// Bytes as C escapes, short enough for one line of a report.
inline std::string Shown(std::string_view bytes) {
  constexpr std::size_t kMost = 200;
  std::string shown;
  for (const char c : bytes.substr(0, kMost)) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte >= 0x20 && byte < 0x7F && c != '\\') {
      shown += c;
    } else {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\x%02X", byte);
      shown += escaped;
    }
  }
  if (bytes.size() > kMost) shown += "...";
  return shown;
}

/// Ends the run on a broken invariant with one clear line on the standard error stream.
[[noreturn]] inline void Violation(std::string_view what, std::string_view detail = {}) {
  std::fprintf(stderr, "FUZZ INVARIANT VIOLATED: %.*s%s%s\n", static_cast<int>(what.size()),
               what.data(), detail.empty() ? "" : ": ", Shown(detail).c_str());
  std::fflush(stderr);
  std::abort();
}

inline void Check(bool holds, std::string_view what, std::string_view detail = {}) {
  if (!holds) Violation(what, detail);
}

/// A folder of this process, made under the temporary folder at the first call and removed with
/// everything in it when the process ends normally.
inline const std::filesystem::path& ScratchFolder(const char* name) {
  static std::filesystem::path folder;
  static const bool made = [name] {
    std::string pattern = (std::filesystem::temp_directory_path() / name).string() + "_XXXXXX";
    if (::mkdtemp(pattern.data()) == nullptr) Violation("cannot make the scratch folder", pattern);
    folder = pattern;
    std::atexit([] {
      std::error_code ignored;
      std::filesystem::remove_all(folder, ignored);
    });
    return true;
  }();
  (void)made;
  return folder;
}

/// While it lives, the standard error stream goes into memory; text() gives what came so far.
/// Sanitizer reports keep going to the real stream.
class CapturedStderr {
 public:
  CapturedStderr() {
    static const int kept = [] {
      const int fd = ::dup(STDERR_FILENO);
      __sanitizer_set_report_fd(reinterpret_cast<void*>(static_cast<std::intptr_t>(fd)));
      return fd;
    }();
    (void)kept;
    std::fflush(stderr);
    saved_ = ::dup(STDERR_FILENO);
    memory_ = ::memfd_create("captured-stderr", MFD_CLOEXEC);
    if (saved_ < 0 || memory_ < 0 || ::dup2(memory_, STDERR_FILENO) < 0) {
      Violation("cannot capture the standard error stream");
    }
  }
  CapturedStderr(const CapturedStderr&) = delete;
  CapturedStderr& operator=(const CapturedStderr&) = delete;
  ~CapturedStderr() {
    std::fflush(stderr);
    ::dup2(saved_, STDERR_FILENO);
    ::close(saved_);
    ::close(memory_);
  }

  std::string text() const {
    std::fflush(stderr);
    std::string bytes;
    char buffer[4096];
    ssize_t got = 0;
    off_t at = 0;
    while ((got = ::pread(memory_, buffer, sizeof buffer, at)) > 0) {
      bytes.append(buffer, static_cast<std::size_t>(got));
      at += got;
    }
    return bytes;
  }

 private:
  int saved_ = -1;
  int memory_ = -1;
};

}  // namespace spinfolio::fuzz
