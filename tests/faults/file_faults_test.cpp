// The fault library itself: which operations it counts, and what each action does to the
// operation it is armed for, in this process, in a child and in a program started with it.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QFile>
#include <cerrno>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "tests/support/armed_fault.h"
#include "tests/support/temp_dir.h"

// Declared here so RunProgram can copy the test process's own environment into the program it
// starts.
extern char** environ;

namespace spinfolio::test {
namespace {

// Turning each point into its text lets a whole sequence be checked with one EXPECT_EQ, and a
// mismatch prints readable operations.
std::vector<std::string> Described(const std::vector<FaultPoint>& points) {
  std::vector<std::string> described;
  for (const FaultPoint& point : points) described.push_back(Describe(point));
  return described;
}

// lstat does not follow a final symlink, so a dangling link still counts as existing.
bool Exists(const std::string& path) {
  struct stat info {};
  return ::lstat(path.c_str(), &info) == 0;
}

// Starts a program with extra environment variables and waits for it; its wait status.
int RunProgram(std::vector<std::string> arguments,
               const std::vector<std::pair<std::string, std::string>>& extra) {
  // The program gets every variable of this process, then the extra ones; an extra name that is
  // already set is appended rather than replaced, so both entries reach the program.
  std::vector<std::string> variables;
  for (char** variable = environ; *variable != nullptr; ++variable)
    variables.emplace_back(*variable);
  for (const auto& [name, value] : extra) variables.push_back(name + "=" + value);
  std::vector<char*> environment;
  // These pointers point into the strings of variables and arguments, which are not resized after
  // this, so they stay valid until posix_spawn returns.
  for (std::string& variable : variables) environment.push_back(variable.data());
  environment.push_back(nullptr);
  std::vector<char*> argv;
  for (std::string& argument : arguments) argv.push_back(argument.data());
  argv.push_back(nullptr);
  pid_t child = -1;
  // argv[0] is used as the path with no PATH search, so the first argument must be a full path
  // such as /bin/sh; a spawn that fails gives -1 in place of a wait status.
  if (::posix_spawn(&child, argv[0], nullptr, nullptr, argv.data(), environment.data()) != 0) {
    return -1;
  }
  int status = -1;
  ::waitpid(child, &status, 0);
  return status;
}

class FileFaultsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Without the fault library loaded, no operation would be counted or failed, and the checks
    // below would mean nothing.
    ASSERT_TRUE(FileFaultsLoaded());
    // mkdir fails on an existing folder, so each test starts with an empty root and an empty
    // outside folder.
    ASSERT_EQ(::mkdir(root_.c_str(), 0755), 0);
    ASSERT_EQ(::mkdir(outside_.c_str(), 0755), 0);
  }

  // Creates, writes, closes and renames one file under the root, as a replaced file is written;
  // the name of the step that failed and its errno, or an empty name.
  std::pair<std::string, int> WriteAndRename() const {
    // O_EXCL makes a temporary left by an earlier call fail the open rather than be reused.
    const std::string temporary = root_ + "/file.~writing";
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0644);
    if (fd < 0) return {"open", errno};
    if (::write(fd, "bytes", 5) != 5) {
      // errno is saved before close, which may overwrite it.
      const int error = errno;
      ::close(fd);
      return {"write", error};
    }
    // Each step returns at its own failure, so the final file exists only when all four steps
    // succeed.
    if (::close(fd) != 0) return {"close", errno};
    if (::rename(temporary.c_str(), (root_ + "/file").c_str()) != 0) return {"rename", errno};
    return {"", 0};
  }

  // root_ and outside_ are built from dir_, so dir_ must stay declared before them.
  TempDir dir_;
  const std::string root_ = dir_ / "root";
  const std::string outside_ = dir_ / "outside";
};

TEST_F(FileFaultsTest, CountsTheChangesUnderTheRootsOnly) {
  // The root is given with a trailing slash, yet the described paths below carry no doubled slash.
  const auto points = CountedOperations({root_ + "/"}, [this] {
    WriteFile(outside_ + "/elsewhere", "not counted");
    // Operations made relative to this descriptor (openat, renameat, mkdirat, symlinkat, unlinkat)
    // are described with full paths under the root.
    const int folder = ::open(root_.c_str(), O_RDONLY | O_DIRECTORY);  // reading: not counted
    const int fd = ::openat(folder, "a", O_WRONLY | O_CREAT | O_EXCL, 0644);
    EXPECT_EQ(::write(fd, "x", 1), 1);
    EXPECT_EQ(::fsync(fd), 0);
    EXPECT_EQ(::close(fd), 0);
    EXPECT_EQ(::renameat(folder, "a", folder, "b"), 0);
    EXPECT_EQ(::mkdirat(folder, "sub", 0755), 0);
    EXPECT_EQ(::symlinkat("b", folder, "sub/link"), 0);
    // The "./" in this path does not appear in the described operation, as the expected list
    // shows.
    EXPECT_EQ(::unlink((root_ + "/sub/./link").c_str()), 0);
    EXPECT_EQ(::rmdir((root_ + "/sub").c_str()), 0);
    EXPECT_EQ(::unlinkat(folder, "b", 0), 0);
    ::close(folder);
  });
  // The write outside the root and the read-only open of the folder are absent; the rest appear in
  // call order.
  const std::vector<std::string> expected{"open " + root_ + "/a",
                                          "write " + root_ + "/a",
                                          "fsync " + root_ + "/a",
                                          "close " + root_ + "/a",
                                          "rename " + root_ + "/a " + root_ + "/b",
                                          "mkdir " + root_ + "/sub",
                                          "symlink " + root_ + "/sub/link",
                                          "unlink " + root_ + "/sub/link",
                                          "rmdir " + root_ + "/sub",
                                          "unlink " + root_ + "/b"};
  EXPECT_EQ(Described(points), expected);
}

struct ActionCase {
  // The test expects the failing step's name to equal this string, so each case here names a
  // single operation.
  const char* ops;  // the filter: the armed operation is the first of these
  FaultAction action;
  int error;
};

class FaultActionTest : public FileFaultsTest, public ::testing::WithParamInterface<ActionCase> {};

TEST_P(FaultActionTest, FailsTheArmedOperationWithItsError) {
  const ActionCase& fault = GetParam();
  // Count 1 with a filter fails the first operation that matches the filter; earlier steps of
  // other kinds run normally.
  const ArmedFault armed({root_}, 1, fault.action, fault.ops);
  const auto [step, error] = WriteAndRename();
  EXPECT_TRUE(armed.fired());
  EXPECT_EQ(step, fault.ops);
  EXPECT_EQ(error, fault.error);
  // No case leaves the final file, including the one that refuses only the rename.
  EXPECT_FALSE(Exists(root_ + "/file"));
}

INSTANTIATE_TEST_SUITE_P(Actions, FaultActionTest,
                         ::testing::Values(ActionCase{"open", FaultAction::Eacces, EACCES},
                                           ActionCase{"write", FaultAction::Eio, EIO},
                                           ActionCase{"write", FaultAction::Enospc, ENOSPC},
                                           ActionCase{"close", FaultAction::Eio, EIO},
                                           ActionCase{"rename", FaultAction::Eacces, EACCES}));

TEST_F(FileFaultsTest, AFailingCloseStillClosesTheFile) {
  const ArmedFault armed({root_}, 1, FaultAction::Eio, "close");
  const int fd = ::open((root_ + "/f").c_str(), O_WRONLY | O_CREAT, 0644);
  ASSERT_GE(fd, 0);
  EXPECT_NE(::close(fd), 0);
  // After close reports a failure, fcntl on the descriptor still fails, so the descriptor was
  // released.
  EXPECT_EQ(::fcntl(fd, F_GETFD), -1);
}

TEST_F(FileFaultsTest, AFullDiskRefusesEveryLaterWriteAndCreationButNotRemovals) {
  WriteFile(root_ + "/old", "old");
  const ArmedFault armed({root_}, 1, FaultAction::Enospc, "write");
  // Only the write fails, because the open of the temporary came before the fault fired; from then
  // on, creations under the root fail too.
  EXPECT_EQ(WriteAndRename(), std::make_pair(std::string("write"), ENOSPC));
  EXPECT_EQ(::mkdir((root_ + "/sub").c_str(), 0755), -1);
  EXPECT_EQ(errno, ENOSPC);
  EXPECT_EQ(::open((root_ + "/new").c_str(), O_WRONLY | O_CREAT, 0644), -1);
  EXPECT_EQ(errno, ENOSPC);
  // A rename and an unlink under the root still succeed after the fault fires.
  EXPECT_EQ(::rename((root_ + "/old").c_str(), (root_ + "/older").c_str()), 0);
  EXPECT_EQ(::unlink((root_ + "/older").c_str()), 0);
  EXPECT_EQ(::mkdir((outside_ + "/sub").c_str(), 0755), 0);  // another disk
}

TEST_F(FileFaultsTest, KillEndsTheProcessAtTheArmedOperation) {
  const pid_t child = ::fork();
  if (child == 0) {
    // The kill runs in a forked child so the test process survives; with no filter, operation 1 is
    // the open and operation 2 is the write, so the child dies with an empty temporary.
    const ArmedFault armed({root_}, 2, FaultAction::Kill);
    WriteAndRename();
    ::_exit(0);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFSIGNALED(status));
  EXPECT_EQ(WTERMSIG(status), SIGKILL);
  EXPECT_TRUE(Exists(root_ + "/file.~writing"));  // opened, never written
  EXPECT_EQ(ReadFile(root_ + "/file.~writing"), "");
}

TEST_F(FileFaultsTest, CountsAndFailsStreamWrites) {
  const std::string path = root_ + "/stream";
  const auto points = CountedOperations({root_}, [this, &path] {
    std::FILE* const file = std::fopen(path.c_str(), "wb");
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(std::fwrite("abc", 1, 3, file), 3u);
    EXPECT_EQ(std::fflush(file), 0);
    EXPECT_EQ(std::fclose(file), 0);
    // The ofstream shows up as fopen, then write, then fclose, as the expected list below records.
    std::ofstream(root_ + "/cpp") << "text";  // libstdc++ writes through the descriptor
  });
  const std::vector<std::string> expected{"fopen " + path,           "fwrite " + path,
                                          "fflush " + path,          "fclose " + path,
                                          "fopen " + root_ + "/cpp", "write " + root_ + "/cpp",
                                          "fclose " + root_ + "/cpp"};
  EXPECT_EQ(Described(points), expected);

  const ArmedFault armed({root_}, 1, FaultAction::Eio, "fwrite");
  std::FILE* const file = std::fopen(path.c_str(), "wb");
  ASSERT_NE(file, nullptr);
  // A failed fwrite writes no items and sets the stream's error indicator.
  EXPECT_EQ(std::fwrite("abc", 1, 3, file), 0u);
  EXPECT_NE(std::ferror(file), 0);
  std::fclose(file);
}

TEST_F(FileFaultsTest, ReachesQtsFileWrites) {
  const std::string path = root_ + "/saved";
  const auto save = [&path] {
    QFile file(QString::fromStdString(path));
    // Success needs the open, all 11 bytes written and the flush; the counted close is the QFile
    // closing as it goes out of scope.
    return file.open(QIODevice::WriteOnly) && file.write("saved by Qt") == 11 && file.flush();
  };
  const auto points = CountedOperations({root_}, [&save] { EXPECT_TRUE(save()); });
  const std::vector<std::string> expected{"open " + path, "write " + path, "close " + path};
  EXPECT_EQ(Described(points), expected);

  const ArmedFault armed({root_}, 1, FaultAction::Eio, "write");
  EXPECT_FALSE(save());
  EXPECT_TRUE(armed.fired());
}

TEST_F(FileFaultsTest, ActsInAProgramStartedWithIt) {
  const std::string log = dir_ / "log";
  const std::string target = root_ + "/by-shell";
  // sh -c takes the next argument as $0, so the redirection opens the target; with count 1, Eacces
  // and an empty filter, that open is refused and is the only logged operation.
  const int refused =
      RunProgram({"/bin/sh", "-c", "echo text > \"$0\"", target},
                 FaultEnvironment(FILE_FAULTS_LIBRARY, {root_}, 1, FaultAction::Eacces, {}, log));
  ASSERT_TRUE(WIFEXITED(refused));
  EXPECT_NE(WEXITSTATUS(refused), 0);
  EXPECT_FALSE(Exists(target));
  EXPECT_EQ(Described(LoggedPoints(log)), std::vector<std::string>{"open " + target});

  const int counted =
      RunProgram({"/bin/sh", "-c", "echo text > \"$0\"", target},
                 FaultEnvironment(FILE_FAULTS_LIBRARY, {root_}, 0, FaultAction::CountOnly));
  ASSERT_TRUE(WIFEXITED(counted));
  EXPECT_EQ(WEXITSTATUS(counted), 0);
  EXPECT_EQ(ReadFile(target), "text\n");
}

}  // namespace
}  // namespace spinfolio::test
