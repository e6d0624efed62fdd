/*
 * Test helpers for files and the environment. TempDir makes a folder with mkdtemp and removes it
 * on destruction. WriteFile and ReadFile turn I/O failures into test failures. EnvironmentValue
 * and FreshEnvironment set environment variables and put the old values back. FreshEnvironment
 * keeps its folders inside a TempDir, so they go when it goes.
 */
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>

#include "common/empty_folder.h"
#include "common/file_ops.h"
#include "common/text_file.h"

namespace spinfolio::test {

TempDir::TempDir() {
  const char* base = std::getenv("TMPDIR");
  // An unset or empty TMPDIR falls back to /tmp. mkdtemp replaces the six X's in place, so
  // afterwards pattern holds the name of the folder it made.
  std::string pattern = std::string(base && *base ? base : "/tmp") + "/spinfolio-test-XXXXXX";
  if (::mkdtemp(pattern.data()) == nullptr) ADD_FAILURE() << "cannot make a temporary folder";
  path_ = pattern + "/";
}

TempDir::~TempDir() { RemoveFolderTree(path_); }

void WriteFile(const std::string& path, std::string_view bytes) {
  MakeFolders(std::filesystem::path(path).parent_path());
  ASSERT_FALSE(WriteBytes(path, bytes)) << path;
}

std::string ReadFile(const std::string& path) {
  auto bytes = ReadBytes(path);
  EXPECT_TRUE(bytes.has_value()) << "cannot read " << path;
  return bytes.value_or("");
}

EnvironmentValue::EnvironmentValue(const char* name, const char* value) : name_(name) {
  // The old value is copied before setenv runs, because the pointer getenv returned may not stay
  // valid once the variable changes.
  if (const char* old = std::getenv(name)) saved_ = old;
  if (value != nullptr) {
    ::setenv(name, value, 1);
  } else {
    ::unsetenv(name);
  }
}

EnvironmentValue::~EnvironmentValue() {
  if (saved_) {
    ::setenv(name_.c_str(), saved_->c_str(), 1);
  } else {
    ::unsetenv(name_.c_str());
  }
}

FreshEnvironment::FreshEnvironment() {
  const std::pair<const char*, std::string> variables[] = {
      {"HOME", home()},
      {"XDG_CONFIG_HOME", configHome()},
      {"XDG_DATA_HOME", dataHome()},
      {"XDG_RUNTIME_DIR", runtimeDir()},
      {"TMPDIR", tempDir()},
  };
  for (const auto& [name, value] : variables) {
    const char* old = std::getenv(name);
    // saved_ takes the variables in table order, and the destructor restores each one from it.
    saved_.emplace_back(name, old ? std::optional<std::string>(old) : std::nullopt);
    MakeFolders(value);
    ::setenv(name, value.c_str(), 1);
  }
  MakeFolders(programFolder());
}

FreshEnvironment::~FreshEnvironment() {
  for (const auto& [name, value] : saved_) {
    if (value) {
      ::setenv(name.c_str(), value->c_str(), 1);
    } else {
      ::unsetenv(name.c_str());
    }
  }
}

}  // namespace spinfolio::test
