// The read command of the management page, with a fixture folder as the drive.

#include <QLabel>
#include <algorithm>

#include "acquire/reading_messages.h"
#include "shell/picture_button.h"
#include "tests/management/page_fixture.h"
#include "tests/scanner/tree_fixture.h"

namespace spinfolio::test {
namespace {

// Fixture for the management page's read command, where `prefs.driveRoot` names a folder that
// stands in for the drive, `pending()` gives the lines the last read left waiting, and
// `dialogs.messages` collects every message box shown.
class ReadCommandTest : public ManagementPageFixture {
 protected:
  // The read command is the picture button named Image4, so each call performs one full read of
  // whatever folder `prefs.driveRoot` names.
  void read() { Click(control<PictureButton>("Image4")); }
  // The file command is offered, its greyed picture hidden.
  bool filingOffered() {
    // The file command counts as offered when button Image6 is shown; the label Image7 must be in
    // the opposite state, so a page showing both or neither fails here.
    const bool offered = !control<PictureButton>("Image6").isHidden();
    EXPECT_NE(offered, !control<QLabel>("Image7").isHidden());
    return offered;
  }
  // Reads a disc holding a file from another drive, which offers the file command.
  void readADisc() {
    // The current root is saved so that the test's own drive setting, even one pointing at a
    // missing folder, is back in place once the helper returns.
    const std::string driveRoot = prefs.driveRoot;
    MakeTree(other.path(), {{"x.txt", 1}});
    prefs.driveRoot = other.path();
    read();
    // A failed ASSERT here returns only from this helper, so the calling test goes on with the
    // root still set to `other`.
    ASSERT_TRUE(filingOffered());
    // Clearing the messages means the caller's message count sees only its own read, never the
    // success message of this helper read.
    dialogs.messages.clear();
    prefs.driveRoot = driveRoot;
  }

  // Tests fill `drive`, and only `readADisc` fills `other`, so the two reads never share files.
  TempDir drive;
  TempDir other;
};

TEST_F(ReadCommandTest, ReadsTheDriveAndSaysSo) {
  MakeTree(drive.path(), {{"a.txt", 1536}, {"Docs/b.bin", 1024}});
  prefs.driveRoot = drive.path();
  // Before any read the file command is not offered.
  EXPECT_FALSE(filingOffered());
  read();
  Lines lines = pending();
  // The lines are sorted so the check does not depend on the order in which the walk hands back
  // entries.
  std::sort(lines.begin(), lines.end());
  // Paths use a backslash between folders, and sizes are shown in KB with two decimals: 1536 bytes
  // is 1.50 KB and 1024 bytes is 1.00 KB.
  EXPECT_EQ(lines, (Lines{"<n>Docs\\b.bin</n><r>1.00 KB</r>", "<n>a.txt</n><r>1.50 KB</r>"}));
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(dialogs.messages[0].text, QStringLiteral("Wczytano zawartość płyty."));
  EXPECT_EQ(dialogs.messages[0].caption, QStringLiteral("Informacja"));
  EXPECT_EQ(dialogs.messages[0].icon, MessageIcon::Information);
  EXPECT_TRUE(filingOffered());
  // A second read gives the second listing only.
  read();
  // Two lines rather than four shows that a read replaces the pending list instead of appending to
  // it.
  EXPECT_EQ(pending().size(), 2u);
}

TEST_F(ReadCommandTest, NoVolumeEmptiesTheListAndWithdrawsTheFileCommand) {
  const std::pair<Language, QString> cases[] = {
      {Language::English, QStringLiteral("No CD in drive")},
      {Language::Polish, QStringLiteral("Brak płyty w napędzie")},
  };
  for (const auto& [language, text] : cases) {
    SCOPED_TRACE(text.toStdString());
    prefs.language = language;
    // The root points at a folder that does not exist, which the read treats as a drive with no
    // disc in it.
    prefs.driveRoot = drive / "missing/";
    // A successful read first fills the list and offers the file command, so the missing-disc read
    // can be seen clearing both.
    readADisc();
    read();
    EXPECT_TRUE(pending().empty());
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].text, text);
    // The caption follows the language as well: Information in English, Informacja in Polish.
    EXPECT_EQ(dialogs.messages[0].caption, language == Language::English
                                               ? QStringLiteral("Information")
                                               : QStringLiteral("Informacja"));
    EXPECT_FALSE(filingOffered());
    dialogs.messages.clear();
  }
}

TEST_F(ReadCommandTest, NothingTakenLeavesTheFileCommandAsItWas) {
  // The tree holds only folders, so the walk finds no file to take even though the disc is not
  // empty.
  MakeTree(drive.path(), {{"a/", 0}, {"b/c/", 0}});
  prefs.driveRoot = drive.path();
  readADisc();
  read();
  EXPECT_TRUE(pending().empty());
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(dialogs.messages[0].text,
            QStringLiteral("Nie wczytano plików z płyty\nPłyta jest pusta lub ustawiono "
                           "filtrowanie przez które nie wczytały się pliki\nOpcje filtrowania "
                           "można ustawić w:\nOpcje programu->Ustawienia wczytywania plików z CD"));
  // Unlike the missing-disc case, reading nothing leaves the file command offered from the earlier
  // read.
  EXPECT_TRUE(filingOffered());
}

TEST_F(ReadCommandTest, FilterRejectingEverythingInEnglish) {
  MakeTree(drive.path(), {{"a.txt", 1}});
  prefs.driveRoot = drive.path();
  prefs.language = Language::English;
  // Only listed extensions are read and only jpg is listed, so the lone txt file is left out.
  prefs.readFilter = {.enabled = true, .readOnlyListed = true, .extensions = {"jpg"}};
  read();
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(dialogs.messages[0].text,
            QStringLiteral("No files loaded\nCD could be empty of CD filtering don't allow to get "
                           "all files from CD\nCD filtering settings are in:\nSettings->Getting "
                           "CD content settings"));
  EXPECT_EQ(dialogs.messages[0].caption, QStringLiteral("Information"));
}

TEST_F(ReadCommandTest, SuccessInEnglish) {
  MakeTree(drive.path(), {{"a.txt", 0}});
  prefs.driveRoot = drive.path();
  prefs.language = Language::English;
  read();
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(dialogs.messages[0].text, QStringLiteral("Received CD content"));
  // An empty file still gets a line, with its size shown as 0.00 B.
  EXPECT_EQ(pending(), (Lines{"<n>a.txt</n><r>0.00 B</r>"}));
}

TEST_F(ReadCommandTest, ChangedNamesAndUnreadableFoldersAreToldAfterTheUsualText) {
  // The newline in the first name is a character a catalog line cannot hold, so it comes back as
  // "?", and the file under closed is never reached.
  MakeTree(drive.path(), {{"a\nb.txt", 1}, {"closed/secret", 1}});
  prefs.driveRoot = drive.path();
  struct Case {
    Language language;
    bool filtered;  // a filter that leaves every file out
    QString text;
  };
  const Case cases[] = {
      {Language::English, false,
       QStringLiteral("Received CD content\n\nThe name of 1 file or folder held characters that "
                      "a catalog line cannot hold; it was stored with \"?\" in their place.\n\n1 "
                      "folder could not be read and is missing from the list:\nclosed")},
      {Language::Polish, false,
       QStringLiteral("Wczytano zawartość płyty.\n\nNazwa 1 pliku lub folderu zawierała znaki, "
                      "których wiersz katalogu nie może przechować; zapisano ją ze znakiem \"?\" "
                      "w ich miejscu.\n\nNie udało się odczytać 1 folderu; brak go na liście:\n"
                      "closed")},
      // A file the filter leaves out is not counted.
      {Language::Polish, true,
       QStringLiteral("Nie wczytano plików z płyty\nPłyta jest pusta lub ustawiono filtrowanie "
                      "przez które nie wczytały się pliki\nOpcje filtrowania można ustawić w:\n"
                      "Opcje programu->Ustawienia wczytywania plików z CD\n\nNie udało się "
                      "odczytać 1 folderu; brak go na liście:\nclosed")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text.toStdString());
    prefs.language = c.language;
    // The filter is switched on only in the filtered case, where it rejects a?b.txt, so that name
    // is neither listed nor counted as changed.
    prefs.readFilter = {.enabled = c.filtered, .readOnlyListed = true, .extensions = {"jpg"}};
    dialogs.messages.clear();
    {
      // The folder is made unreadable only inside this block around the read, so the assertions
      // below run after it is left.
      const UnreadableFolder closed(drive / "closed");
      // Where permissions cannot shut the folder, for example when running with full rights, the
      // test is skipped rather than failed.
      if (!closed.holds()) GTEST_SKIP() << "folders stay readable here";
      read();
    }
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].text, c.text);
    // The filtered case leaves an empty list, yet its message still reports the unreadable folder.
    EXPECT_EQ(pending(), c.filtered ? Lines{} : Lines{"<n>a?b.txt</n><r>1.00 B</r>"});
  }
}

// The report text is built from a count of changed names and a list of unreadable folder paths; it
// is appended to the usual result message, which is why each non-empty case starts with a blank
// line.
TEST(ScanReportText, ChangedNamesAndUnreadableFoldersInBothLanguages) {
  const CodePage utf8("UTF-8");
  // Builds `count` folder paths, Dir\0 to Dir\(count-1), in the catalog's backslash form.
  const auto folders = [](int count) {
    std::vector<std::string> names;
    for (int i = 0; i < count; ++i) names.push_back("Dir\\" + std::to_string(i));
    return names;
  };
  QString tenNamed;
  // At most the first ten folders are named, each on its own line, and the rest are summed up in a
  // closing "and N more" line.
  for (int i = 0; i < 10; ++i) tenNamed += QStringLiteral("\nDir\\%1").arg(i);
  struct Case {
    ScanReport report;
    Language language;
    QString text;
  };
  // An empty report gives an empty text in both languages, so a plain read adds nothing to its
  // message.
  const Case cases[] = {
      {{}, Language::English, {}},
      {{}, Language::Polish, {}},
      {{1, {}},
       Language::English,
       QStringLiteral("\n\nThe name of 1 file or folder held characters that a catalog line "
                      "cannot hold; it was stored with \"?\" in their place.")},
      {{1, {}},
       Language::Polish,
       QStringLiteral("\n\nNazwa 1 pliku lub folderu zawierała znaki, których wiersz katalogu "
                      "nie może przechować; zapisano ją ze znakiem \"?\" w ich miejscu.")},
      {{3, {"Docs\\Old"}},
       Language::English,
       QStringLiteral("\n\nNames of 3 files or folders held characters that a catalog line "
                      "cannot hold; they were stored with \"?\" in their place.\n\n1 folder "
                      "could not be read and is missing from the list:\nDocs\\Old")},
      {{3, {"Docs\\Old"}},
       Language::Polish,
       QStringLiteral("\n\nNazwy 3 plików lub folderów zawierały znaki, których wiersz katalogu "
                      "nie może przechować; zapisano je ze znakiem \"?\" w ich miejscu.\n\nNie "
                      "udało się odczytać 1 folderu; brak go na liście:\nDocs\\Old")},
      {{0, {"\\", "a?b"}},
       Language::English,
       QStringLiteral("\n\n2 folders could not be read and are missing from the list:\n\\\na?b")},
      {{0, {"\\", "a?b"}},
       Language::Polish,
       QStringLiteral("\n\nNie udało się odczytać 2 folderów; brak ich na liście:\n\\\na?b")},
      {{0, folders(10)},
       Language::English,
       QStringLiteral("\n\n10 folders could not be read and are missing from the list:") +
           tenNamed},
      {{0, folders(11)},
       Language::English,
       QStringLiteral("\n\n11 folders could not be read and are missing from the list:") +
           tenNamed + QStringLiteral("\nand 1 more")},
      {{0, folders(11)},
       Language::Polish,
       QStringLiteral("\n\nNie udało się odczytać 11 folderów; brak ich na liście:") + tenNamed +
           QStringLiteral("\ni 1 inny")},
      {{0, folders(14)},
       Language::Polish,
       QStringLiteral("\n\nNie udało się odczytać 14 folderów; brak ich na liście:") + tenNamed +
           QStringLiteral("\ni 4 inne")},
      {{0, folders(25)},
       Language::Polish,
       QStringLiteral("\n\nNie udało się odczytać 25 folderów; brak ich na liście:") + tenNamed +
           QStringLiteral("\ni 15 innych")},
      {{0, folders(32)},
       Language::Polish,
       QStringLiteral("\n\nNie udało się odczytać 32 folderów; brak ich na liście:") + tenNamed +
           QStringLiteral("\ni 22 inne")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text.toStdString());
    EXPECT_EQ(ScanReportText(c.report, c.language, utf8), c.text);
  }
  // Folder paths are in the catalog's code page.
  EXPECT_EQ(ScanReportText({0, {"\xbf\xf3\xb3w"}}, Language::English, CodePage("CP1250")),
            QStringLiteral("\n\n1 folder could not be read and is missing from the list:\nżółw"));
}

}  // namespace
}  // namespace spinfolio::test
