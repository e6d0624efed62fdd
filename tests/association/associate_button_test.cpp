// The options page's "Associate *.sfa files" button in a fresh home: it writes the association
// where the desktop looks for it, which the desktop's own tools accept when installed, and a
// file it cannot write is reported by name.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QImage>
#include <QMimeDatabase>
#include <QStandardPaths>

#include "archive/zlib_stream.h"
#include "catalog/open_catalog.h"
#include "common/file_ops.h"
#include "options/options_page.h"
#include "resources/picture_names.h"
#include "resources/pictures.h"
#include "shell/preferences.h"
#include "tests/association/installed_tool.h"
#include "tests/options/options_page_parts.h"
#include "tests/support/temp_dir.h"
#include "tests/support/ui_input.h"

namespace spinfolio::test {
namespace {

class AssociateButtonTest : public ::testing::Test, protected OptionsPageParts {
 protected:
  AssociateButtonTest() {
    preferences.settingsFolder = environment.configHome();
    preferences.language = Language::English;
    page.showTexts(Language::English);
    page.show();
  }

  std::string desktopEntry() const {
    return environment.dataHome() + "applications/spinfolio.desktop";
  }
  std::string mimeapps() const { return environment.configHome() + "mimeapps.list"; }

  FreshEnvironment environment;
};

TEST_F(AssociateButtonTest, WritesTheAssociationSilently) {
  const std::string otherSettings =
      "[Default Applications]\r\ntext/plain=editor.desktop\r\n\r\n[Added Associations]\r\n"
      "image/png=viewer.desktop;\r\n";
  WriteFile(mimeapps(), otherSettings);

  Click(page, "BitBtn10");
  EXPECT_TRUE(dialogs.messages.empty());

  EXPECT_NE(ReadFile(environment.dataHome() + "mime/packages/spinfolio.xml").find("*.sfa"),
            std::string::npos);
  const std::string program =
      QFile::encodeName(QCoreApplication::applicationFilePath()).toStdString();
  EXPECT_NE(ReadFile(desktopEntry()).find("\nExec=\"" + program + "\" %f\n"), std::string::npos);
  // Every size of the program's icon as drawn for it, not another size scaled.
  for (const int size : picture_names::kProgramIconSizes) {
    SCOPED_TRACE(size);
    const std::string side = std::to_string(size);
    const QImage icon(QString::fromStdString(environment.dataHome() + "icons/hicolor/" + side +
                                             "x" + side + "/apps/spinfolio.png"));
    EXPECT_EQ(icon.size(), QSize(size, size));
    EXPECT_EQ(icon.convertToFormat(QImage::Format_ARGB32),
              ProgramIconPicture(size).toImage().convertToFormat(QImage::Format_ARGB32));
  }
  EXPECT_EQ(ReadFile(mimeapps()),
            "[Default Applications]\r\ntext/plain=editor.desktop\r\n"
            "application/x-spinfolio-archive=spinfolio.desktop\r\n\r\n"
            "[Added Associations]\r\nimage/png=viewer.desktop;\r\n");

  // What the desktop's tools make of it, where they are installed.
  if (const auto validation =
          RunInstalledTool("desktop-file-validate", {QString::fromStdString(desktopEntry())})) {
    EXPECT_EQ(validation->exitCode, 0) << validation->output;
    EXPECT_EQ(validation->output, "");
  }
  if (!QStandardPaths::findExecutable(QStringLiteral("update-mime-database")).isEmpty()) {
    EXPECT_TRUE(QFile::exists(QString::fromStdString(environment.dataHome() +
                                                     "mime/application/x-spinfolio-archive.xml")));
  }
  // A renamed archive is known by its first bytes; Qt reads the user's MIME packages as the
  // desktop does.
  WriteFile(dir / "catalog", "catalog");
  ASSERT_EQ(archive::DeflateFile(dir / "catalog", dir / "renamed.bin", -1), 0);
  EXPECT_EQ(QMimeDatabase().mimeTypeForFile(QString::fromStdString(dir / "renamed.bin")).name(),
            QLatin1String("application/x-spinfolio-archive"));
  if (const auto query =
          RunInstalledTool("xdg-mime", {QStringLiteral("query"), QStringLiteral("default"),
                                        QStringLiteral("application/x-spinfolio-archive")})) {
    EXPECT_EQ(query->output, "spinfolio.desktop");
  }
}

// CI runs as root, whom permissions do not stop: each file is blocked by something standing in
// its way instead.
TEST_F(AssociateButtonTest, AFileItCannotWriteIsReportedByName) {
  struct Case {
    const char* blocker;  // a file where a folder is needed, or a folder where a file is
    bool folder;
    const char* failed;
  };
  const std::string data = environment.dataHome();
  for (const Case c : {
           Case{"applications", false, "applications/spinfolio.desktop"},
           Case{"icons/hicolor/32x32", false, "icons/hicolor/32x32/apps/spinfolio.png"},
           Case{"mime/packages/spinfolio.xml", true, "mime/packages/spinfolio.xml"},
       }) {
    SCOPED_TRACE(c.failed);
    const TempDir fresh;
    ASSERT_EQ(::setenv("XDG_DATA_HOME", fresh.path().c_str(), 1), 0);
    if (c.folder) {
      ASSERT_FALSE(MakeFolders(fresh / c.blocker));
    } else {
      WriteFile(fresh / c.blocker, "");
    }
    dialogs.messages.clear();
    Click(page, "BitBtn10");
    ASSERT_EQ(dialogs.messages.size(), 1u);
    const MessageRequest& box = dialogs.messages.front();
    const QString expected = QStringLiteral("Failed to set data for '%1'\n")
                                 .arg(QString::fromStdString(fresh / c.failed));
    EXPECT_TRUE(box.text.startsWith(expected)) << box.text.toStdString();
    EXPECT_GT(box.text.size(), expected.size());  // the system's reason follows
    EXPECT_EQ(box.caption, QLatin1String("Error"));
    EXPECT_EQ(box.icon, MessageIcon::Error);
    // Nothing after the failed file is tried.
    EXPECT_FALSE(PathExists(mimeapps()));
  }

  // A folder where mimeapps.list belongs.
  ASSERT_EQ(::setenv("XDG_DATA_HOME", data.c_str(), 1), 0);
  ASSERT_FALSE(MakeFolders(mimeapps()));
  dialogs.messages.clear();
  Click(page, "BitBtn10");
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_TRUE(dialogs.messages.front().text.startsWith(
      QStringLiteral("Failed to set data for '%1'\n").arg(QString::fromStdString(mimeapps()))))
      << dialogs.messages.front().text.toStdString();
}

}  // namespace
}  // namespace spinfolio::test
