// The management page: its tool bar, its two views and the drive's tray.

#include "acquire/management_page.h"

#include <QToolBar>
#include <QToolButton>

#include "acquire/disc_view.h"
#include "acquire/drive_tray.h"
#include "resources/pictures.h"
#include "shell/named.h"
#include "shell/page_controls.h"
#include "shell/preferences.h"
#include "shell/string_table.h"

namespace spinfolio {
namespace {

// Where both views lie, below the tool bar.
constexpr QRect kViewGeometry(0, 22, 642, 367);

}  // namespace

// The tool bar is built before the disc view and the connections, since every connect below uses
// its buttons. Both views share kViewGeometry, so they lie in the same place and the view switches
// hide one as they show the other.
ManagementPage::ManagementPage(OpenCatalog& catalog, const Preferences& preferences,
                               Dialogs& dialogs, QWidget* parent)
    : QWidget(parent), prefs_(preferences) {
  DressAsPage(*this, "Panel17");
  buildToolBar();
  discView_ = new DiscView(catalog, preferences, dialogs, this);
  discView_->setGeometry(kViewGeometry);

  connect(discViewButton_, &QToolButton::clicked, this, &ManagementPage::showDiscView);
  connect(categoryViewButton_, &QToolButton::clicked, this, &ManagementPage::showCategoryView);
  connect(openTrayButton_, &QToolButton::clicked, this, &ManagementPage::openTray);
  connect(closeTrayButton_, &QToolButton::clicked, this, &ManagementPage::closeTray);
  connect(discView_, &DiscView::fileInfoRequested, this, &ManagementPage::fileInfoRequested);
  connect(discView_, &DiscView::readEnded, this, &ManagementPage::readEnded);
}

// The read, the chosen disc and the pending list live in the disc view; these calls pass through
// to it unchanged.
bool ManagementPage::readRunning() const { return discView_->readRunning(); }

void ManagementPage::cancelRead() { discView_->cancelRead(); }

void ManagementPage::setEntryHook(std::function<void()> hook) {
  discView_->setEntryHook(std::move(hook));
}

void ManagementPage::buildToolBar() {
  toolBar_ = Named(new QToolBar(this), "ToolBar1");
  toolBar_->setGeometry(0, 0, 642, 22);
  toolBar_->setIconSize({16, 16});
  // Both view buttons are checkable and auto-exclusive among the tool bar's buttons, so checking
  // one unchecks the other. The tray buttons are plain, uncheckable buttons.
  const auto tool = [this](const char* name, int slot, bool checkable) {
    auto* button = Named(new QToolButton(toolBar_), name);
    button->setIcon(QIcon(IconStripIcon(slot)));
    button->setCheckable(checkable);
    button->setAutoExclusive(checkable);
    toolBar_->addWidget(button);
    return button;
  };
  discViewButton_ = tool("ToolButton1", 0, true);
  categoryViewButton_ = tool("ToolButton2", 2, true);
  // The disc view is the one shown at start, matching the view the constructor creates.
  discViewButton_->setChecked(true);
  toolBar_->addSeparator();
  openTrayButton_ = tool("ToolButton4", 29, false);
  closeTrayButton_ = tool("ToolButton5", 30, false);
}

// The view must not be null. It takes the same geometry as the disc view and is visible only if
// its button is already checked, so a view set at any time follows the current choice.
void ManagementPage::setCategoryView(QWidget* view) {
  categoryView_ = view;
  if (view->parentWidget() != this) view->setParent(this);
  view->setGeometry(kViewGeometry);
  view->setVisible(categoryViewButton_->isChecked());
}

void ManagementPage::showTexts(Language language) {
  const auto hint = [language](QWidget* control, TextId id) {
    control->setToolTip(LocalText(id, language));
  };
  hint(discViewButton_, TextId::DiscViewHint);
  hint(categoryViewButton_, TextId::CategoryViewHint);
  hint(openTrayButton_, TextId::EjectTrayHint);
  hint(closeTrayButton_, TextId::CloseTrayHint);
  discView_->showTexts(language);
}

void ManagementPage::setBackground(const QPixmap& picture) { discView_->setBackground(picture); }

void ManagementPage::chooseDisc(int disc) { discView_->chooseDisc(disc); }

int ManagementPage::chosenDisc() const { return discView_->chosenDisc(); }

PendingListRules ManagementPage::pendingListRules() const { return discView_->pendingListRules(); }

void ManagementPage::editPendingList(ContentEdit edit) { discView_->editContent(edit); }

void ManagementPage::setBrowsedDisc(std::function<int()> browsedDisc) {
  discView_->setBrowsedDisc(std::move(browsedDisc));
}

// Emits categoryViewShown(true) when the category view is shown, where the view button emits
// false.
void ManagementPage::refreshShownView() {
  if (discView_->isVisible()) discView_->reloadChosenDisc();
  if (categoryView_ != nullptr && categoryView_->isVisible()) Q_EMIT categoryViewShown(true);
}

QListView* ManagementPage::contentList() const { return discView_->contentList(); }

// The disc view loads the chosen disc only when it shows nothing yet.
void ManagementPage::showDiscView() {
  discViewButton_->setChecked(true);
  discView_->show();
  if (categoryView_ != nullptr) categoryView_->hide();
  discView_->loadChosenDiscWhenEmpty();
}

// The disc view is hidden even when no category view has been set. The signal carries false, so
// the category view refills only if it shows nothing yet.
void ManagementPage::showCategoryView() {
  categoryViewButton_->setChecked(true);
  if (categoryView_ != nullptr) categoryView_->show();
  discView_->hide();
  Q_EMIT categoryViewShown(false);
}

// A drive that refuses the request is not reported: the button simply has no effect.
void ManagementPage::openTray() { DriveTray(true, prefs_.driveRoot); }

// Like openTray, but with false, which closes the tray.
void ManagementPage::closeTray() { DriveTray(false, prefs_.driveRoot); }

}  // namespace spinfolio
