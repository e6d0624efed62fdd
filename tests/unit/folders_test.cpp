// Folder texts and the folders the environment names.

#include "platform/folders.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "common/file_ops.h"
#include "tests/support/temp_dir.h"

using namespace spinfolio;
using spinfolio::test::FreshEnvironment;

namespace {

// One input text and its expected result, shared by the three parameterised text tests.
struct TextCase {
  const char* path;
  const char* expected;
};

class WithTrailingSlashTest : public ::testing::TestWithParam<TextCase> {};

TEST_P(WithTrailingSlashTest, AppendsASlashUnlessThereIsOne) {
  EXPECT_EQ(WithTrailingSlash(GetParam().path), GetParam().expected);
}

// An empty text becomes "/", the same as the root, and a relative path gets its slash too.
const TextCase kWithTrailingSlashCases[] = {
    {"/a", "/a/"}, {"/a/", "/a/"}, {"/", "/"}, {"", "/"}, {"rel/dir", "rel/dir/"},
};

INSTANTIATE_TEST_SUITE_P(Texts, WithTrailingSlashTest,
                         ::testing::ValuesIn(kWithTrailingSlashCases));

class FolderPartTest : public ::testing::TestWithParam<TextCase> {};

TEST_P(FolderPartTest, KeepsTheTextUpToTheLastSlash) {
  EXPECT_EQ(FolderPart(GetParam().path), GetParam().expected);
}

// A text without a slash has an empty folder part, and a text ending in "/" is entirely its own
// folder part.
const TextCase kFolderPartCases[] = {
    {"/a/b.txt", "/a/"}, {"/x", "/"}, {"/a/b/", "/a/b/"},
    {"b.txt", ""},       {"", ""},    {"a/b/c", "a/b/"},
};

INSTANTIATE_TEST_SUITE_P(Texts, FolderPartTest, ::testing::ValuesIn(kFolderPartCases));

class FileNamePartTest : public ::testing::TestWithParam<TextCase> {};

TEST_P(FileNamePartTest, KeepsTheTextAfterTheLastSlash) {
  EXPECT_EQ(FileNamePart(GetParam().path), GetParam().expected);
}

// A text ending in "/" has an empty name, and a leading dot stays part of the name.
const TextCase kFileNamePartCases[] = {
    {"/a/b.txt", "b.txt"}, {"b.txt", "b.txt"}, {"/a/", ""}, {"", ""}, {"/.hidden", ".hidden"},
};

INSTANTIATE_TEST_SUITE_P(Texts, FileNamePartTest, ::testing::ValuesIn(kFileNamePartCases));

TEST(FoldersTest, UserConfigFolderComesFromXdgConfigHome) {
  FreshEnvironment environment;
  ::setenv("XDG_CONFIG_HOME", "/some/where", 1);
  // The value gets a trailing slash only when it lacks one, as the second call shows.
  EXPECT_EQ(UserConfigFolder(), "/some/where/");
  ::setenv("XDG_CONFIG_HOME", "/some/where/", 1);
  EXPECT_EQ(UserConfigFolder(), "/some/where/");
}

TEST(FoldersTest, UserConfigFolderFallsBackToHome) {
  FreshEnvironment environment;
  ::setenv("HOME", "/home/someone", 1);
  ::unsetenv("XDG_CONFIG_HOME");
  // Without XDG_CONFIG_HOME the folder is HOME followed by ".config/".
  EXPECT_EQ(UserConfigFolder(), "/home/someone/.config/");
  // An empty or relative XDG_CONFIG_HOME is ignored.
  ::setenv("XDG_CONFIG_HOME", "", 1);
  EXPECT_EQ(UserConfigFolder(), "/home/someone/.config/");
  ::setenv("XDG_CONFIG_HOME", "relative/config", 1);
  EXPECT_EQ(UserConfigFolder(), "/home/someone/.config/");
  ::setenv("HOME", "/home/other/", 1);
  // A HOME that already ends in "/" does not produce a doubled slash.
  EXPECT_EQ(UserConfigFolder(), "/home/other/.config/");
}

TEST(FoldersTest, SystemTempFolderIsTheCanonicalTmpdir) {
  FreshEnvironment environment;
  // tempDir() is joined by plain concatenation, so it ends in a slash.
  const std::string real = environment.tempDir() + "real";
  ASSERT_FALSE(MakeFolders(real));
  const std::string link = environment.tempDir() + "link";
  std::filesystem::create_directory_symlink(real, link);
  ::setenv("TMPDIR", link.c_str(), 1);
  // The link named in TMPDIR is resolved to its real folder. The expected value is canonicalised
  // too, in case the temporary folder itself lies under links.
  EXPECT_EQ(SystemTempFolder(), std::filesystem::canonical(real).string() + "/");
}

TEST(FoldersTest, SystemTempFolderIsTmpWhenTmpdirIsMissing) {
  FreshEnvironment environment;
  ::setenv("TMPDIR", (environment.tempDir() + "missing").c_str(), 1);
  // A TMPDIR naming a missing folder falls back to "/tmp/", the same as an unset one.
  EXPECT_EQ(SystemTempFolder(), "/tmp/");
  ::unsetenv("TMPDIR");
  EXPECT_EQ(SystemTempFolder(), "/tmp/");
}

TEST(FoldersTest, ExecutableFolderHoldsTheRunningProgram) {
  const std::string folder = ExecutableFolder();
  ASSERT_FALSE(folder.empty());
  EXPECT_EQ(folder.back(), '/');
  // The running test program is named platform_tests, so the folder must contain that file.
  EXPECT_TRUE(FileExists(folder + "platform_tests"));
}

// Installed, the libraries lie in the private folder beside bin/; run from the build folder,
// beside the program. The build folder has no such folder, so the same program serves both.
TEST(FoldersTest, ProgramFolderIsThePrivateLibraryFolderWhenInstalled) {
  test::TempDir dir;
  const std::string prefix = dir / "usr/";
  std::filesystem::create_directories(prefix + "bin");
  std::filesystem::create_directories(prefix + "libexec/spinfolio");
  // When the relative folder exists beside the given folder, the result is that folder with ".."
  // resolved and a trailing slash. A relative folder that does not exist, such as lib/spinfolio
  // here, or an empty one gives the given folder.
  EXPECT_EQ(ProgramFolder(prefix + "bin/", "../libexec/spinfolio"), prefix + "libexec/spinfolio/");
  EXPECT_EQ(ProgramFolder(prefix + "bin/", "../lib/spinfolio"), prefix + "bin/");
  EXPECT_EQ(ProgramFolder(prefix + "bin/", ""), prefix + "bin/");
  // The running test program sits in the build folder's layout.
  EXPECT_EQ(ProgramFolder(), ExecutableFolder());
}

}  // namespace
