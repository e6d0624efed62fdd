// The older catalog lines and their current form.

#include "archive/legacy_lines.h"

#include <gtest/gtest.h>

namespace spinfolio::archive::test {
namespace {

struct LineCase {
  const char* name;
  LineConversion convert;
  const char* older;
  const char* current;
};

class OlderLine : public ::testing::TestWithParam<LineCase> {};

TEST_P(OlderLine, KeepsOnlyTheTagValues) {
  EXPECT_EQ(GetParam().convert(GetParam().older), GetParam().current);
}

INSTANTIATE_TEST_SUITE_P(
    Catalog, OlderLine,
    ::testing::Values(
        LineCase{"LentWithBorrower", DiscLineFromOlder,
                 "<nazwa>Muzyka</nazwa><pozj><komup>Ola</komup>", "<n>Muzyka</n><p><k>Ola</k>"},
        LineCase{"NotLent", DiscLineFromOlder, "<nazwa>Gry</nazwa>", "<n>Gry</n>"},
        LineCase{"TagsInAnyOrder", DiscLineFromOlder, "<komup>Jan</komup>x<pozj><nazwa>A</nazwa>",
                 "<n>A</n><p><k>Jan</k>"},
        LineCase{"EmptySize", ContentLineFromOlder, "<nazwa>setup.exe</nazwa><rozm></rozm>",
                 "<n>setup.exe</n>"},
        LineCase{"WithSize", ContentLineFromOlder, "<rozm>1,5 MB</rozm><nazwa>\\a\\b.avi</nazwa>",
                 "<n>\\a\\b.avi</n><r>1,5 MB</r>"},
        LineCase{"Category", CategoryLineFromOlder, "<nazwa>Rock</nazwa>", "<n>Rock</n>"},
        LineCase{"NoName", CategoryLineFromOlder, "Rock", "<n></n>"}),
    [](const auto& test) { return std::string(test.param.name); });

TEST(OlderList, IsToldByItsFirstLine) {
  EXPECT_TRUE(IsOlderList("<nazwa>A</nazwa>"));
  EXPECT_FALSE(IsOlderList("<n>A</n>"));
  EXPECT_FALSE(IsOlderList(""));
}

}  // namespace
}  // namespace spinfolio::archive::test
