#pragma once

#include <QWidget>
#include <functional>
#include <optional>
#include <string>

#include "common/language.h"
#include "common/packed_lines.h"
#include "common/text_file.h"
#include "shell/content_list_menu.h"

class QComboBox;
class QLabel;
class QListView;
class QPixmap;
class QRadioButton;

namespace spinfolio {

class BackgroundRead;
class Dialogs;
class ReadProgressLine;
class LineListModel;
class DiscRenumbering;
class OpenCatalog;
class PictureButton;
struct Preferences;

/// The disc view of the management page: reads the disc in the drive into the pending content
/// list and files it as a new disc (add mode), or changes, re-reads, reorders or removes the disc
/// chosen in the disc chooser (change mode).
class DiscView final : public QWidget {
  Q_OBJECT

 public:
  DiscView(OpenCatalog& catalog, const Preferences& preferences, Dialogs& dialogs, QWidget* parent);

  void showTexts(Language language);
  /// Shows the background picture behind the view, or none when it is null.
  void setBackground(const QPixmap& picture);
  /// Where change mode starts when no disc is chosen yet: the disc the browse page shows.
  void setBrowsedDisc(std::function<int()> browsedDisc) { browsedDisc_ = std::move(browsedDisc); }
  /// Chooses the disc in the disc chooser; loads nothing.
  void chooseDisc(int disc);
  /// The disc chosen in the disc chooser, or -1.
  int chosenDisc() const;
  /// In change mode, loads the chosen disc's content list into the pending list again.
  void reloadChosenDisc();
  /// In change mode, loads the chosen disc's content list unless the pending list shows lines.
  void loadChosenDiscWhenEmpty();
  QListView* contentList() const { return contentList_; }
  /// A read or re-read command runs (its walk, or its boxes before or after it).
  bool readRunning() const { return reading_; }
  /// Asks the running walk, if any, to stop at its next entry; its command then takes nothing.
  void cancelRead();
  /// For tests: called on the walking thread before every entry of a read.
  void setEntryHook(std::function<void()> hook) { entryHook_ = std::move(hook); }
  /// When the context menu may edit the pending list: a disc chosen in change mode, or a disc
  /// read and not yet filed in add mode.
  PendingListRules pendingListRules() const;
  /// One hand edit of the pending list; in change mode it is written to the chosen disc's
  /// content list at once.
  void editContent(ContentEdit edit);

 Q_SIGNALS:
  /// The entry of the pending list was double-clicked; disc is the chosen disc in change mode,
  /// else -1 (the disc being read is not in the catalog yet).
  void fileInfoRequested(const std::string& entry, int disc);
  /// A read or re-read command has ended, whichever way.
  void readEnded();

 private:
  /// What a walk of the disc in the drive took, and what it has to tell.
  struct DriveRead {
    PackedLines entries;
    QString reportText;
  };

  void build();
  void connectHandlers();
  bool changeMode() const;
  void applyMode();
  void showModeCommands(bool changeMode);

  void showChosenDisc();
  void inform(const QString& text);
  /// The folder of the volume in the drive, or nullopt after telling that there is none.
  std::optional<std::string> volumeInDrive();
  /// Walks the volume off the window's thread, showing the progress line meanwhile; tells when
  /// it took no file. nullopt when the read was cancelled.
  std::optional<DriveRead> readDrive(const std::string& volume);
  /// Gives the bottom of the pending list to the progress line, or takes it back.
  void showProgressLine(bool shown);
  void readDisc();
  void rereadChosenDisc();
  void fileReadDisc();
  void changeChosenDisc();
  void removeChosenDisc();
  void reorderChosenDisc();
  // The hand edits of the pending list.
  void addEntry();
  void renameEntry();
  void removeEntries();
  void sortEntries();
  void moveEntries(ContentEdit direction);
  /// Warns when a typed text cannot stand in a content line; true when it can.
  bool acceptsEntryText(const std::string& text);
  std::vector<bool> selectedRows() const;
  void selectRows(const std::vector<bool>& selected);
  /// In change mode, writes the pending list as the chosen disc's content list and saves.
  void storeEditedList();
  /// Carries out a removal or reordering on the catalog files and tells what failed.
  bool renumber(const DiscRenumbering& renumbering);
  void clearReadDisc();
  void openPickedEntry();
  void forgetReadDisc();
  /// Shows the file command, or its greyed picture while there is nothing to file.
  void offerFiling(bool offered);
  /// Brings the main window back to the front once the editor has closed.
  void raiseWindow();

  OpenCatalog& catalog_;
  const Preferences& prefs_;
  Dialogs& dialogs_;
  LineListModel* pendingContent_;          // the lines read from the disc, or the chosen disc's
  bool reading_ = false;                   // a read runs; the read command waits for its end
  BackgroundRead* runningRead_ = nullptr;  // the walk of the read that runs
  std::function<void()> entryHook_;
  std::function<int()> browsedDisc_;

  QLabel* background_;  // Image51
  QRadioButton* addMode_;
  QRadioButton* changeMode_;
  QLabel* discChooserLabel_;
  QComboBox* discChooser_;
  PictureButton* readCommand_;
  QLabel* readGreyed_;
  PictureButton* clearCommand_;
  QLabel* clearGreyed_;
  PictureButton* fileCommand_;
  QLabel* fileGreyed_;
  PictureButton* changeCommand_;
  QLabel* changeGreyed_;
  PictureButton* rereadCommand_;
  QLabel* rereadGreyed_;
  PictureButton* reorderCommand_;
  QLabel* reorderGreyed_;
  PictureButton* removeCommand_;
  QLabel* removeGreyed_;
  QListView* contentList_;
  ReadProgressLine* progressLine_;  // Panel41
};

}  // namespace spinfolio
