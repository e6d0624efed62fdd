// The background option: one picture behind the six page backgrounds, the group captions over
// it, and the dialogs that ask for their own pictures while the option is on.

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QListView>
#include <filesystem>
#include <map>

#include "acquire/disc_data_editor.h"
#include "acquire/disc_order_dialog.h"
#include "browse/file_info_window.h"
#include "options/read_filter_dialog.h"
#include "shell/group_caption.h"
#include "tests/support/ui_input.h"
#include "tests/window/startup_fixture.h"

namespace spinfolio::test {
namespace {

using StartResult = MainWindow::StartResult;

// Checks the background option, stored in the ini as Tla, in three ways. Ticking it lays one
// shared picture on each of the six page-background labels named in kPageBackgrounds and shows the
// caption labels over it. Dialogs opened while it is on carry pictures of their own. The fixture's
// start writes the option before the window starts, so each test begins with it on or off.
// expectPageBackgrounds checks all labels and captions in one pass, and DialogPictures walks the
// window through four dialogs, recording what each showed.
constexpr const char* kPageBackgrounds[] = {"Image8",  "Image9",  "Image51",
                                            "Image52", "Image53", "Image54"};
// Fourteen caption labels that must be visible exactly when the pictures are and must always carry
// text, so a caption that is hidden or blank fails the check.
constexpr const char* kCaptions[] = {"Label14", "Label15", "Label17", "Label18", "Label19",
                                     "Label20", "Label21", "Label22", "Label23", "Label24",
                                     "Label25", "Label26", "Label27", "Label28"};

class BackgroundsTest : public StartupFixture {
 protected:
  // Installs both libraries and a catalog of two discs, writes Tla as 1 or 0, and returns a
  // started, shown window. It uses EXPECT rather than ASSERT because gtest's ASSERT macros cannot
  // be used in a function that returns a value.
  std::unique_ptr<MainWindow> start(bool backgrounds) {
    installPackhold();
    installBackdrop();
    provideCatalog({{"plyty", "<n>Filmy</n>\r\n<n>Zdjęcia</n>\r\n"},
                    {"cd0", "<n>Filmy\\a.avi</n><r>1.00 KB</r>\r\n"}});
    writeIni(std::string("[Opcje]\r\nJezyk=1\r\nTla=") + (backgrounds ? "1" : "0") + "\r\n");
    auto form = makeForm();
    EXPECT_EQ(form->start(), StartResult::Run);
    form->show();
    return form;
  }

  // Every page background shows the one picture, and every group caption lies over it; or none
  // shows and the groups draw their own captions.
  static void expectPageBackgrounds(const MainWindow& form, bool shown) {
    // The first label's pixmap is the reference. It is 642 by 389 when shown and a null 0 by 0
    // pixmap when not. Every label must share its cacheKey, so six uses of one picture pass and
    // six separately loaded pictures fail.
    const QPixmap picture = Find<QLabel>(form, "Image8")->pixmap();
    EXPECT_EQ(picture.size(), shown ? QSize(642, 389) : QSize(0, 0));
    for (const char* name : kPageBackgrounds) {
      SCOPED_TRACE(name);
      const auto& image = *Find<QLabel>(form, name);
      EXPECT_EQ(image.isHidden(), !shown);
      EXPECT_EQ(image.pixmap().cacheKey(), picture.cacheKey());
      // Each picture must cover its parent exactly, so one laid at another size or offset fails
      // here.
      EXPECT_EQ(image.geometry(), image.parentWidget()->rect());
    }
    for (const char* name : kCaptions) {
      SCOPED_TRACE(name);
      const auto& caption = *Find<GroupCaption>(form, name);
      EXPECT_EQ(caption.isHidden(), !shown);
      EXPECT_FALSE(caption.text().isEmpty());
    }
    // With pictures on, GroupBox1's own title must be blank after trimming, because the caption
    // labels carry the text. With them off, the title must have text.
    const QString driveCaption = Find<QGroupBox>(form, "GroupBox1")->title();
    EXPECT_EQ(driveCaption.trimmed().isEmpty(), shown);
  }
};

TEST_F(BackgroundsTest, TickingLaysOnePictureBehindEveryPageAndUntickingTakesItAway) {
  auto form = start(false);
  expectPageBackgrounds(*form, false);
  Click(*form, "Panel13");
  auto& option = *Find<QCheckBox>(*form, "CheckBox4");
  Click(option);
  expectPageBackgrounds(*form, true);
  // Ticking must not disable the option, and the window must report it as on.
  EXPECT_TRUE(option.isEnabled());
  EXPECT_TRUE(form->backgroundsOn());

  Click(option);
  expectPageBackgrounds(*form, false);
  // Unticking brings back the group's full title, not just any non-blank text.
  EXPECT_EQ(Find<QGroupBox>(*form, "GroupBox1")->title(),
            QStringLiteral("Napęd wczytywania danych : "));
  EXPECT_FALSE(form->backgroundsOn());

  // The option is ticked a third time, so close must write Tla=1. No message may have appeared
  // during any of the three clicks.
  Click(option);
  form->close();
  EXPECT_NE(ReadFile(iniPath()).find("Tla=1\r\n"), std::string::npos);
  EXPECT_TRUE(dialogs.messages.empty());
  form.reset();

  // The next start lays the pictures at once.
  auto next = start(true);
  expectPageBackgrounds(*next, true);
  Click(*next, "Panel13");
  // Unticking in the second run must write Tla=0 at close, which checks the store in the other
  // direction.
  Click(*next, "CheckBox4");
  next->close();
  EXPECT_NE(ReadFile(iniPath()).find("Tla=0\r\n"), std::string::npos);
}

// Opens each dialog that shows a background picture, and gives the size of the picture it
// shows, or an empty size when it shows none.
std::map<std::string, QSize> DialogPictures(MainWindow& form) {
  std::map<std::string, QSize> shown;
  // An absent label is recorded as a default, invalid QSize. A label that exists but holds no
  // picture gives 0 by 0 instead, which would not equal the {} entries the tests expect.
  const auto picture = [&shown](const char* dialog, const QWidget& window, const char* image) {
    shown[dialog] = Lacks(window, image) ? QSize() : Find<QLabel>(window, image)->pixmap().size();
  };
  Click(form, "Panel5");
  ChooseRow(*Find<QComboBox>(form, "ComboBox1"), 0);
  // WhenShown is set up before the double-click that opens the window, and its callback records
  // the picture while the window is up.
  WhenShown<FileInfoWindow>(
      [&](FileInfoWindow& window) { picture("file info", window, "Image2"); });
  DoubleClickRow(*Find<QListView>(form, "ListBox2"), 0);

  Click(form, "Panel11");
  Click(form, "RadioButton4");
  ChooseRow(*Find<QComboBox>(form, "ComboBox4"), 0);
  // RadioButton4 and ComboBox4 choose a disc before Image12 is clicked, and the editor's picture
  // is recorded when it shows.
  WhenShown<DiscDataEditor>([&](DiscDataEditor& editor) { picture("editor", editor, "Image2"); });
  Click(form, "Image12");
  // The reorder dialog is awaited before Image49 is clicked.
  WhenShown<DiscOrderDialog>(
      [&](DiscOrderDialog& dialog) { picture("reorder", dialog, "Image1"); });
  Click(form, "Image49");

  Click(form, "Panel13");
  // The read-filter dialog is awaited before BitBtn9 is clicked. BitBtn9 is also what the drive
  // chooser tests press to open that dialog.
  WhenShown<ReadFilterDialog>(
      [&](ReadFilterDialog& dialog) { picture("filter", dialog, "Image1"); });
  Click(form, "BitBtn9");
  return shown;
}

TEST_F(BackgroundsTest, DialogsShowTheirPicturesOnlyWhileTheOptionIsOn) {
  auto form = start(true);
  // Each dialog has a picture of its own size, none equal to the 642 by 389 page picture.
  EXPECT_EQ(DialogPictures(*form), (std::map<std::string, QSize>{{"file info", {742, 347}},
                                                                 {"editor", {571, 387}},
                                                                 {"reorder", {494, 235}},
                                                                 {"filter", {400, 310}}}));
  // DialogPictures ends after clicking Panel13, and the option started on, so this click unticks
  // it.
  Click(*form, "CheckBox4");
  EXPECT_EQ(DialogPictures(*form),
            (std::map<std::string, QSize>{
                {"file info", {}}, {"editor", {}}, {"reorder", {}}, {"filter", {}}}));
  EXPECT_TRUE(dialogs.messages.empty());
  form->close();
}

TEST_F(BackgroundsTest, ALibraryGoneSinceStartUpIsReportedAndTheWindowsKeepTheirPlainColour) {
  auto form = start(true);
  // The library is removed only after a successful start, so the failures come from loading it
  // later, when each dialog opens.
  ASSERT_TRUE(std::filesystem::remove(env.programFolder() + "libbackdrop.so"));
  const std::map<std::string, QSize> none{
      {"file info", {}}, {"editor", {}}, {"reorder", {}}, {"filter", {}}};
  EXPECT_EQ(DialogPictures(*form), none);
  // One warning for each of the four dialogs, all with the same text and caption.
  ASSERT_EQ(dialogs.messages.size(), 4u);
  for (const MessageRequest& warning : dialogs.messages) {
    EXPECT_EQ(warning.text, QStringLiteral("Nie znaleziono wymaganej biblioteki 'libbackdrop.so'"));
    EXPECT_EQ(warning.caption, QStringLiteral("Ostrzeżenie"));
  }
  // Ticked again, the option warns and leaves the pages plain.
  auto& option = *Find<QCheckBox>(*form, "CheckBox4");
  // The first click unticks without a message. The second ticks, tries the library and warns, so
  // the count goes from 4 to 5.
  Click(option);
  Click(option);
  EXPECT_EQ(dialogs.messages.size(), 5u);
  expectPageBackgrounds(*form, false);
  // The tick stays even though no picture could be laid.
  EXPECT_TRUE(option.isChecked());
  EXPECT_TRUE(option.isEnabled());
  form->close();
}

}  // namespace
}  // namespace spinfolio::test
