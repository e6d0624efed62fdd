// Settling a journaled change that a run left half done: every state a kill can leave is taken
// back to the old catalog, or, once the journal says the change holds, finished to the new one.

#include "catalog/change_journal.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <map>

#include "catalog/index_moves.h"
#include "common/catalog_names.h"
#include "common/file_ops.h"
#include "tests/support/temp_dir.h"

namespace spinfolio::test {
namespace {

namespace fs = std::filesystem;

// Folder-relative name ("photos/" for the photo folder) to bytes.
using Files = std::map<std::string, std::string>;

std::string Parked(int disc) { return "cdt" + std::to_string(disc); }
std::string ParkedPhoto(int disc) { return "cdt" + std::to_string(disc) + ".jpg"; }

constexpr std::array<IndexedFile, 2> kKinds = {{
    {ContentFileName, Parked, false},
    {PhotoFileName, ParkedPhoto, true},
}};

// The removal of disc 0 of three: disc 1 has no photo. Its plan parks cd0..cd2 with their
// photos, places the parked files of discs 1 and 2 at 0 and 1, rewrites "plyty" and drops the
// removed disc's parked files.
ChangePlan RemovalPlan() {
  ChangePlan plan = IndexMoves(DiscRenumbering::Removal(0, 3), kKinds);
  plan.rewritten.push_back({false, kDiscListFile});
  return plan;
}

const Files kOld = {{"cd0", "A"},
                    {"cd1", "B"},
                    {"cd2", "C"},
                    {"plyty", "A\nB\nC"},
                    {"photos/cd0.jpg", "a"},
                    {"photos/cd2.jpg", "c"}};
const Files kNew = {{"cd0", "B"}, {"cd1", "C"}, {"plyty", "B\nC"}, {"photos/cd1.jpg", "c"}};

struct InterruptedState {
  const char* name;
  const char* journalState;  // nullptr: no journal stands
  Files files;               // the catalog files as the kill left them
  Files expected;
};

const InterruptedState kStates[] = {
    {"JournalStillBeingWritten", nullptr, kOld, kOld},
    {"NothingRenamedYet", "0", kOld, kOld},
    {"FirstFilesParked",
     "0",
     {{"cdt0", "A"},
      {"cd1", "B"},
      {"cd2", "C"},
      {"plyty", "A\nB\nC"},
      {"photos/cdt0.jpg", "a"},
      {"photos/cd2.jpg", "c"}},
     kOld},
    {"AllParked",
     "0",
     {{"cdt0", "A"},
      {"cdt1", "B"},
      {"cdt2", "C"},
      {"plyty", "A\nB\nC"},
      {"photos/cdt0.jpg", "a"},
      {"photos/cdt2.jpg", "c"}},
     kOld},
    {"AllParkedBeforeTheStateWasRaised",
     "1",
     {{"cdt0", "A"},
      {"cdt1", "B"},
      {"cdt2", "C"},
      {"plyty", "A\nB\nC"},
      {"photos/cdt0.jpg", "a"},
      {"photos/cdt2.jpg", "c"}},
     kOld},
    {"SomePlaced",
     "1",
     {{"cdt0", "A"},
      {"cd0", "B"},
      {"cdt2", "C"},
      {"plyty", "A\nB\nC"},
      {"photos/cdt0.jpg", "a"},
      {"photos/cdt2.jpg", "c"}},
     kOld},
    {"AllPlacedDiscListKept",
     "1",
     {{"cdt0", "A"},
      {"cd0", "B"},
      {"cd1", "C"},
      {"plyty", "A\nB\nC"},
      {"plyty.undo", "A\nB\nC"},
      {"photos/cdt0.jpg", "a"},
      {"photos/cd1.jpg", "c"}},
     kOld},
    {"DiscListHalfWritten",
     "1",
     {{"cdt0", "A"},
      {"cd0", "B"},
      {"cd1", "C"},
      {"plyty", "A\nB\nC"},
      {"plyty.undo", "A\nB\nC"},
      {"plyty.~writing", "B"},
      {"photos/cdt0.jpg", "a"},
      {"photos/cd1.jpg", "c"}},
     kOld},
    {"DiscListWrittenNotYetHeld",
     "1",
     {{"cdt0", "A"},
      {"cd0", "B"},
      {"cd1", "C"},
      {"plyty", "B\nC"},
      {"plyty.undo", "A\nB\nC"},
      {"photos/cdt0.jpg", "a"},
      {"photos/cd1.jpg", "c"}},
     kOld},
    // A take-back cut short: it had lowered the state and undone part of the first batch.
    {"TakeBackCutShort",
     "0",
     {{"cd0", "A"},
      {"cdt1", "B"},
      {"cdt2", "C"},
      {"plyty", "A\nB\nC"},
      {"photos/cd0.jpg", "a"},
      {"photos/cdt2.jpg", "c"}},
     kOld},
    {"Held",
     "holds",
     {{"cdt0", "A"},
      {"cd0", "B"},
      {"cd1", "C"},
      {"plyty", "B\nC"},
      {"plyty.undo", "A\nB\nC"},
      {"photos/cdt0.jpg", "a"},
      {"photos/cd1.jpg", "c"}},
     kNew},
    {"HeldAndPartlyCleared",
     "holds",
     {{"cd0", "B"},
      {"cd1", "C"},
      {"plyty", "B\nC"},
      {"photos/cdt0.jpg", "a"},
      {"photos/cd1.jpg", "c"}},
     kNew},
};

// Named after the state in test listings rather than printed as bytes.
void PrintTo(const InterruptedState& state, std::ostream* out) { *out << state.name; }

class ChangeJournalTest : public ::testing::TestWithParam<InterruptedState> {
 protected:
  ChangeJournalTest() {
    MakeFolders(catalogFolder());
    MakeFolders(photoFolder());
  }

  std::string catalogFolder() const { return dir / "catalog/"; }
  std::string photoFolder() const { return dir / "photos/"; }

  std::string pathOf(const std::string& name) const {
    return name.starts_with("photos/") ? photoFolder() + name.substr(7) : catalogFolder() + name;
  }

  void lay(const Files& files) const {
    for (const auto& [name, bytes] : files) WriteFile(pathOf(name), bytes);
  }

  void writeJournal(const std::string& state, const std::string& text) const {
    WriteFile(catalogFolder() + kChangeJournalPrefix + state, text);
  }

  Files files() const {
    Files found;
    for (const std::string& folder : {catalogFolder(), photoFolder()}) {
      const std::string prefix = folder == photoFolder() ? "photos/" : "";
      for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        found[prefix + entry.path().filename().string()] = ReadFile(entry.path().string());
      }
    }
    return found;
  }

  TempDir dir;
};

TEST_P(ChangeJournalTest, SettlesToTheOldCatalogOrTheNewOne) {
  const InterruptedState& state = GetParam();
  lay(state.files);
  WriteFile(catalogFolder() + ".change.~new", "half a journal");
  if (state.journalState != nullptr) {
    writeJournal(state.journalState, JournalText(photoFolder(), RemovalPlan()));
  }
  EXPECT_FALSE(SettleInterruptedChange(catalogFolder()));
  EXPECT_EQ(files(), state.expected);
  // Settled once, nothing is left to do.
  EXPECT_FALSE(SettleInterruptedChange(catalogFolder()));
  EXPECT_EQ(files(), state.expected);
}

INSTANTIATE_TEST_SUITE_P(States, ChangeJournalTest, ::testing::ValuesIn(kStates),
                         [](const ::testing::TestParamInfo<InterruptedState>& param) {
                           return std::string(param.param.name);
                         });

class DamagedJournalTest : public ChangeJournalTest {};

TEST_F(DamagedJournalTest, IsReportedAndNoFileIsTouched) {
  const std::string plan = JournalText(photoFolder(), RemovalPlan());
  const std::pair<const char*, std::string> journals[] = {
      {"NotAJournal", "plyty\n"},
      {"CutShort", plan.substr(0, plan.find("rename 0 c cd1") + 10)},
      {"AName out of the folder", plan + "create c ../plyty\n"},
      {"AnUnknownStep", plan + "chmod c plyty\n"},
  };
  for (const auto& [title, text] : journals) {
    SCOPED_TRACE(title);
    fs::remove_all(catalogFolder());
    MakeFolders(catalogFolder());
    lay({{"cdt0", "A"}, {"cd1", "B"}, {"plyty", "A\nB"}});
    writeJournal("0", text);
    const Files before = files();
    const std::optional<FileFailure> failure = SettleInterruptedChange(catalogFolder());
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->file, catalogFolder() + ".change.0");
    EXPECT_EQ(files(), before);
  }
}

}  // namespace
}  // namespace spinfolio::test
