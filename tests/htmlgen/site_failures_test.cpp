// Exports that cannot be completed: each gives the errno value of why, and leaves no temporary
// file behind.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <functional>
#include <optional>

#include "common/file_ops.h"
#include "tests/htmlgen/site_fixture.h"
#include "tests/support/system_limits.h"

namespace spinfolio::test {
namespace {

namespace fs = std::filesystem;

// Fails for any path under the folder that contains ".~writing". The error_code keeps a missing
// folder from throwing; it then gives no entries.
void ExpectNoTemporaries(const std::string& folder) {
  std::error_code ignored;
  for (const auto& entry : fs::recursive_directory_iterator(folder, ignored)) {
    EXPECT_EQ(entry.path().string().find(".~writing"), std::string::npos) << entry.path();
  }
}

// prepare changes the standard catalog or the target, run performs one export and returns its
// result, and expected is the errno value that result must equal.
struct FailureCase {
  const char* name;
  std::function<void(SiteFixture&)> prepare;  // after the standard catalog is written
  std::function<int(SiteFixture&)> run;
  int expected;
  bool permissionsApply = false;  // file permissions must hold, for root as well
};

// Printing only the name keeps gtest from trying to print the std::function members.
void PrintTo(const FailureCase& c, std::ostream* out) { *out << c.name; }

class SiteFailureTest : public SiteFixture, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(SiteFailureTest, GivesTheReasonAsAnErrnoValue) {
  const FailureCase& c = GetParam();
  writeStandardCatalog();
  c.prepare(*this);
  int result = 0;
  {
    // The object lives only inside the block, so it is in place during the export and gone before
    // the check for temporaries.
    std::optional<PermissionsApply> permissions;
    if (c.permissionsApply) permissions.emplace();
    result = c.run(*this);
  }
  EXPECT_EQ(result, c.expected) << std::strerror(result) << " instead of "
                                << std::strerror(c.expected);
  // A failed export must still leave no temporary anywhere under the fixture's root.
  ExpectNoTemporaries(root().path());
}

// kWholeCatalog exports all four discs that writeStandardCatalog lists in "plyty".
const auto kNothing = [](SiteFixture&) {};
const auto kWholeCatalog = [](SiteFixture& site) { return site.exportCatalog(4); };

const FailureCase kFailureCases[] = {
    {"TargetBelowARegularFile",
     [](SiteFixture& site) {
       WriteFile(site.root() / "plain", "x");
       // The target's path runs through a regular file, so the export must give ENOTDIR.
       site.setTarget(site.root() / "plain/site/");
     },
     kWholeCatalog, ENOTDIR},
    {"MissingTarget", [](SiteFixture& site) { site.setTarget(site.root() / "missing/"); },
     kWholeCatalog, ENOENT},
    {"EmptyTarget", [](SiteFixture& site) { site.setTarget(""); }, kWholeCatalog, EINVAL},
    {"NullTexts", kNothing,
     [](SiteFixture& site) { return site.catalogEntry()(4, nullptr, nullptr, nullptr, 0); },
     EINVAL},
    {"NoDiscList", [](SiteFixture& site) { fs::remove(site.catalogFolder() + "plyty"); },
     kWholeCatalog, ENOENT},
    {"DiscBeyondTheList", kNothing, [](SiteFixture& site) { return site.exportDisc(4); }, EINVAL},
    {"NegativeDisc", kNothing, [](SiteFixture& site) { return site.exportDisc(-1); }, EINVAL},
    {"CountBeyondTheList", kNothing, [](SiteFixture& site) { return site.exportCatalog(5); },
     EINVAL},
    {"MapLineNotANumber", kNothing,
     [](SiteFixture& site) { return site.exportSearch("x", "0\nabc\n"); }, EINVAL},
    {"MapDiscBeyondTheList", kNothing,
     [](SiteFixture& site) { return site.exportCategory("x", "1\n9\n"); }, EINVAL},
    {"ContentListIsAFolder",
     [](SiteFixture& site) {
       // Replacing disc 1's content list with a folder must give EISDIR.
       fs::remove(site.catalogFolder() + "cd1");
       fs::create_directory(site.catalogFolder() + "cd1");
     },
     kWholeCatalog, EISDIR},
    {"PhotoIsAFolder",
     [](SiteFixture& site) { fs::create_directory(site.photoFolder() + "cd1.jpg"); }, kWholeCatalog,
     EISDIR},
    {"LinkWhereThePhotosFolderGoes",
     [](SiteFixture& site) {
       // A link to a folder placed where the site's photos folder goes is expected to give
       // ENOTDIR.
       fs::create_directory_symlink(site.root() / "photos", site.target() + "photos");
     },
     kWholeCatalog, ENOTDIR},
    {"ReadOnlyTarget", [](SiteFixture& site) { fs::permissions(site.target(), fs::perms(0555)); },
     kWholeCatalog, EACCES, true},
    {"UnreadableDescription",
     [](SiteFixture& site) { fs::permissions(site.catalogFolder() + "op0", fs::perms::none); },
     [](SiteFixture& site) { return site.exportDisc(0); }, EACCES, true},
    {"UnreadableMemberFile",
     [](SiteFixture& site) { fs::permissions(site.catalogFolder() + "k0", fs::perms::none); },
     kWholeCatalog, EACCES, true},
};

INSTANTIATE_TEST_SUITE_P(Failures, SiteFailureTest, ::testing::ValuesIn(kFailureCases),
                         [](const auto& test) { return std::string(test.param.name); });

class FullDiskTest : public SiteFixture {};

TEST_F(FullDiskTest, GivesNoSpaceAndLeavesTheEarlierSiteWhole) {
  // The target becomes a 256 KiB tmpfs. When it cannot be mounted, the returned reason skips the
  // test.
  if (const auto reason = MountSmallTmpfs(target(), 256 * 1024)) GTEST_SKIP() << *reason;
  // A one-disc catalog with an empty content list, whose first export fits and leaves an earlier
  // site in place.
  writeCatalogFile("plyty", {"<n>Big</n>"});
  ASSERT_EQ(exportCatalog(1), 0);
  const std::string earlier = site("disc1.html");
  // Each line is 54 bytes with its CRLF, so 20000 lines come to about 1 MB, far more than the 256
  // KiB the target holds.
  std::vector<std::string> entries(20000, "<n>Folder\\a file with a long name.dat</n><r>1 KB</r>");
  writeCatalogFile("cd0", entries);

  EXPECT_EQ(exportCatalog(1), ENOSPC);
  // The earlier disc page must still be whole after the failed export.
  EXPECT_EQ(site("disc1.html"), earlier);
  ExpectNoTemporaries(target());
}

}  // namespace
}  // namespace spinfolio::test
