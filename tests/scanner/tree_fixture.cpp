/*
 * Builds and checks file trees for scanner tests. MakeTree creates folders and sized files under a
 * root. ExpectedListing walks the same tree again with std::filesystem to give the content lines a
 * scan should produce. UnreadableFolder strips a folder's mode for its lifetime and later restores
 * the mode it read.
 */
#include "tests/scanner/tree_fixture.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <utility>

#include "acquire/disc_scanner.h"

namespace spinfolio::test {

namespace fs = std::filesystem;

void MakeTree(const std::string& root, const std::vector<TreeItem>& items) {
  for (const auto& item : items) {
    // Root and item path are joined as plain strings, so root must end in "/" and item paths must
    // not start with one.
    const fs::path path = root + item.path;
    if (item.path.ends_with('/')) {
      fs::create_directories(path);
      continue;
    }
    fs::create_directories(path.parent_path());
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    ASSERT_GE(fd, 0) << path;
    ASSERT_EQ(::ftruncate(fd, static_cast<off_t>(item.size)), 0);
    ::close(fd);
  }
}

namespace {

void List(const fs::path& folder, const std::string& prefix, Lines& lines) {
  for (const auto& entry : fs::directory_iterator(folder)) {
    const std::string name = entry.path().filename().string();
    // A symbolic link to a folder is listed as an entry and not entered; nested names are joined
    // with a backslash, as in "Filmy\a.avi".
    if (entry.is_directory() && !entry.is_symlink()) {
      List(entry.path(), prefix + name + "\\", lines);
    } else {
      lines.push_back("<n>" + prefix + name + "</n>" + SizeText(entry.file_size(), "."));
    }
  }
}

}  // namespace

Lines ExpectedListing(const std::string& root) {
  Lines lines;
  List(root, "", lines);
  return lines;
}

UnreadableFolder::UnreadableFolder(std::string folder) : folder_(std::move(folder)) {
  struct stat info {};
  // If stat fails, the destructor restores the default 0755.
  if (::stat(folder_.c_str(), &info) == 0) mode_ = info.st_mode & 07777;
  ::chmod(folder_.c_str(), 0);
}

UnreadableFolder::~UnreadableFolder() { ::chmod(folder_.c_str(), mode_); }

bool UnreadableFolder::holds() const {
  const int fd = ::open(folder_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return true;
  ::close(fd);
  return false;
}

}  // namespace spinfolio::test
