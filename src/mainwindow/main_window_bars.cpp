// The main window's actions, menus, toolbars and status bar, made from the
// action table; the command states set by the table's rules; the stored
// layout of the File menu and the bars ("tb_data.dat").
#include <QAction>
#include <QActionGroup>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>
#include <set>

#include "engine/status_bar.h"
#include "mainwindow/main_window.h"
#include "mainwindow/toolbar_images.h"
#include "storage/app_config.h"

namespace {

// Version of the toolkit's own bar state inside "tb_data.dat".
constexpr int kBarStateVersion = 1;

// The menus of the menu bar, left to right.
struct TMenuBarMenu {
  TActionPlace Place;
  const char* Name;
  const char* Caption;
};
constexpr TMenuBarMenu kMenuBarMenus[] = {
    {TActionPlace::FileMenu, "mnuFile", "文件(&F)"},
    {TActionPlace::GameMenu, "mnuGame", "游戏(&G)"},
    {TActionPlace::StatisticsMenu, "mnuStatisticsMenu", "统计(&S)"},
    {TActionPlace::ToolsMenu, "mnuTools", "工具(&T)"},
    {TActionPlace::HelpMenu, "mnuHelp", "帮助(&H)"},
};

// The toolbars, top to bottom. The caption is what the player sees (the bars'
// own menu, a floating bar); the name keys the stored layout. The player may
// move and hide the main toolbar but not the number toolbar.
struct TToolbarKind {
  TActionPlace Place;
  const char* Name;
  const char* Caption;
  int IconSize;
  Qt::ToolButtonStyle Style;
  bool PlayerMayArrange;
};
constexpr TToolbarKind kToolbars[] = {
    {TActionPlace::MainToolbar, "ToolbarMain", "主工具栏", 24, Qt::ToolButtonTextUnderIcon, true},
    {TActionPlace::NumberToolbar, "ToolbarNumbers", "数字工具栏", 16, Qt::ToolButtonTextBesideIcon, false},
};

// Status bar panels: their first texts, before any game.
const char* const kPanelCaptions[kStatusPanelCount] = {"得分:", "时间:", "待放置:", "起始:", "动作:", "", "#", ""};

QIcon IconOf(const TActionIcon& icon) {
  const TToolbarImages& images = ToolbarImages();
  auto picture = [&](int index) { return icon.List == TImageList::Large ? images.Large(index) : images.Small(index); };
  if (icon.List == TImageList::None) return QIcon();
  QIcon result = picture(icon.Index);
  if (icon.DisabledIndex >= 0) {
    const QIcon disabled = picture(icon.DisabledIndex);
    for (const QSize& size : disabled.availableSizes()) result.addPixmap(disabled.pixmap(size), QIcon::Disabled);
  }
  return result;
}

bool IsFileMenuItem(const std::string& name) {
  for (const TMainAction& row : MainActions())
    if (row.Place == TActionPlace::FileMenu && name == row.Name) return true;
  return false;
}

}  // namespace

void TfrmKMain::CreateBars() {
  CreateActions();
  CreateMenus();
  CreateToolbars();
  CreateStatusBar();
  designedBarState_ = saveState(kBarStateVersion);
}

// ---------------------------------------------------------------------------
// Actions and their states

void TfrmKMain::CreateActions() {
  auto* levelGroup = new QActionGroup(this);
  auto* modeGroup = new QActionGroup(this);
  for (const TMainAction& row : MainActions()) {
    if (row.Kind == TActionKind::LevelsSubmenu || row.Kind == TActionKind::LevelButton) continue;
    auto* action = new QAction(IconOf(row.Icon), QString::fromUtf8(row.Caption), this);
    action->setObjectName(QString::fromLatin1(row.Name));
    if (*row.Shortcut) action->setShortcut(QKeySequence(QString::fromLatin1(row.Shortcut), QKeySequence::PortableText));
    if (row.ToolTip) action->setToolTip(QString::fromUtf8(row.ToolTip));
    if (row.Kind != TActionKind::Command) action->setCheckable(true);
    if (row.Kind == TActionKind::LevelChoice) levelGroup->addAction(action);
    if (row.Kind == TActionKind::NumberModeChoice) modeGroup->addAction(action);
    if (row.Handler.Plain) connect(action, &QAction::triggered, this, row.Handler.Plain);
    if (row.Handler.Tagged) {
      action->setData(row.Tag);
      connect(action, &QAction::triggered, this, [this, handler = row.Handler.Tagged, tag = row.Tag] {
        (this->*handler)(tag);
      });
    }
    actions_.emplace(row.Name, action);
  }
  Action("mnuNumberLarge")->setChecked(true);
  RefreshCommandStates();
}

QAction* TfrmKMain::Action(const std::string& name) const { return actions_.at(name); }
QMenu* TfrmKMain::Menu(const std::string& name) const { return menus_.at(name); }
QToolBar* TfrmKMain::Toolbar(const std::string& name) const { return toolbars_.at(name); }

QAction* TfrmKMain::LevelItem(int level) const {
  for (const TMainAction& row : MainActions())
    if (row.Kind == TActionKind::LevelChoice && row.Tag == level) return Action(row.Name);
  return nullptr;
}

bool TfrmKMain::RuleHolds(TActionRule rule) const {
  switch (rule) {
    case TActionRule::Always: return true;
    case TActionRule::NotYetAvailable: return false;
    case TActionRule::GameCommand: return gameCommandsEnabled_.value_or(true);
    case TActionRule::Bookmark: return gameCommandsEnabled_.value_or(false);
    case TActionRule::SuggestMove: return SuggestMoveEnabled(*game_);
  }
  return false;
}

void TfrmKMain::RefreshCommandStates() {
  for (const TMainAction& row : MainActions()) {
    const auto found = actions_.find(row.Name);
    if (found != actions_.end()) found->second->setEnabled(RuleHolds(row.Rule));
  }
}

// ---------------------------------------------------------------------------
// Menus

void TfrmKMain::CreateMenus() {
  QMenuBar* bar = menuBar();
  bar->setObjectName(QStringLiteral("Main Menu"));
  std::map<TActionPlace, QMenu*> menuAt;
  for (const TMenuBarMenu& entry : kMenuBarMenus) {
    QMenu* menu = bar->addMenu(QString::fromUtf8(entry.Caption));
    menu->setObjectName(QString::fromLatin1(entry.Name));
    menus_.emplace(entry.Name, menu);
    menuAt[entry.Place] = menu;
  }
  BuildFileMenu(DefaultFileMenuLinks());

  for (const TMainAction& row : MainActions()) {
    // The File menu follows the stored layout (BuildFileMenu).
    if (row.Place == TActionPlace::FileMenu) continue;
    const auto found = menuAt.find(row.Place);
    if (found == menuAt.end()) continue;
    QMenu* menu = found->second;
    if (row.GroupBefore && !menu->isEmpty()) menu->addSeparator();
    if (row.Kind == TActionKind::LevelsSubmenu) {
      QMenu* levels = menu->addMenu(QString::fromUtf8(row.Caption));
      levels->setObjectName(QString::fromLatin1(row.Name));
      menus_.emplace(row.Name, levels);
      menuAt[TActionPlace::LevelsMenu] = levels;
    } else {
      menu->addAction(Action(row.Name));
    }
  }
}

void TfrmKMain::BuildFileMenu(const std::vector<TMenuLink>& links) {
  std::vector<std::pair<QAction*, bool>> entries;
  std::set<QAction*> taken;
  for (const TMenuLink& link : links) {
    if (!IsFileMenuItem(link.ItemName)) continue;
    QAction* item = Action(link.ItemName);
    if (taken.insert(item).second) entries.emplace_back(item, link.BeginGroup);
  }
  if (entries.empty() && &links != &DefaultFileMenuLinks()) {
    BuildFileMenu(DefaultFileMenuLinks());
    return;
  }
  QMenu* file = Menu("mnuFile");
  file->clear();
  for (const auto& [item, beginGroup] : entries) {
    if (beginGroup && !file->isEmpty()) file->addSeparator();
    file->addAction(item);
  }
  // A shortcut of an item left out of the menu still works.
  for (const TMainAction& row : MainActions())
    if (row.Place == TActionPlace::FileMenu && !taken.count(Action(row.Name))) addAction(Action(row.Name));
}

std::vector<TMenuLink> TfrmKMain::FileMenuLinks() const {
  std::vector<TMenuLink> links;
  bool groupNext = false;
  for (QAction* item : Menu("mnuFile")->actions()) {
    if (item->isSeparator()) {
      groupNext = true;
      continue;
    }
    links.push_back({item->objectName().toStdString(), groupNext});
    groupNext = false;
  }
  return links;
}

// ---------------------------------------------------------------------------
// Toolbars

void TfrmKMain::CreateToolbars() {
  for (const TToolbarKind& kind : kToolbars) {
    auto* bar = new QToolBar(QString::fromUtf8(kind.Caption), this);
    bar->setObjectName(QString::fromLatin1(kind.Name));
    if (!kind.PlayerMayArrange) {
      bar->setMovable(false);
      bar->setFloatable(false);
      // Listed in the bars' menu, checked and greyed: it cannot be hidden.
      bar->toggleViewAction()->setEnabled(false);
    }
    bar->setIconSize(QSize(kind.IconSize, kind.IconSize));
    bar->setToolButtonStyle(kind.Style);
    toolbars_.emplace(kind.Name, bar);
    for (const TMainAction& row : MainActions()) {
      if (row.Place != kind.Place) continue;
      if (row.GroupBefore && !bar->actions().isEmpty()) bar->addSeparator();
      if (row.Kind != TActionKind::LevelButton) {
        bar->addAction(Action(row.Name));
        continue;
      }
      levelButton_ = new QToolButton(bar);
      levelButton_->setObjectName(QString::fromLatin1(row.Name));
      levelButton_->setIcon(IconOf(row.Icon));
      levelButton_->setIconSize(QSize(kind.IconSize, kind.IconSize));
      levelButton_->setToolButtonStyle(kind.Style);
      levelButton_->setAutoRaise(true);
      levelButton_->setFocusPolicy(Qt::NoFocus);
      levelButton_->setText(QString::fromUtf8(row.Caption));
      levelButton_->setToolTip(QString::fromUtf8(row.ToolTip));
      auto* dropDown = new QMenu(levelButton_);
      for (int level = 0; level < kLevelCount; ++level) dropDown->addAction(LevelItem(level));
      levelButton_->setMenu(dropDown);
      levelButton_->setPopupMode(QToolButton::InstantPopup);
      bar->addWidget(levelButton_);
    }
  }
  PlaceToolbarsAsDesigned();
}

void TfrmKMain::PlaceToolbarsAsDesigned() {
  // Menu bar in row 0, the main toolbar in row 1, the number toolbar in row 2.
  QToolBar* main = Toolbar("ToolbarMain");
  QToolBar* numbers = Toolbar("ToolbarNumbers");
  removeToolBar(main);
  removeToolBar(numbers);
  removeToolBarBreak(numbers);
  addToolBar(Qt::TopToolBarArea, main);
  addToolBarBreak(Qt::TopToolBarArea);
  addToolBar(Qt::TopToolBarArea, numbers);
  main->show();
  numbers->show();
}

void TfrmKMain::KeepNumberToolbarInPlace() {
  QToolBar* numbers = Toolbar("ToolbarNumbers");
  if (!numbers->isHidden() && !numbers->isFloating() && toolBarArea(numbers) == Qt::TopToolBarArea) return;
  removeToolBar(numbers);
  addToolBarBreak(Qt::TopToolBarArea);
  addToolBar(Qt::TopToolBarArea, numbers);
  numbers->show();
}

// ---------------------------------------------------------------------------
// Status bar

void TfrmKMain::CreateStatusBar() {
  QStatusBar* bar = statusBar();
  bar->setObjectName(QStringLiteral("StatusBar"));
  for (int panel = 0; panel < kStatusPanelCount; ++panel) {
    auto* frame = new QFrame(bar);
    frame->setObjectName(QStringLiteral("StatusPanel%1").arg(panel));
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setFrameShadow(QFrame::Sunken);
    auto* row = new QHBoxLayout(frame);
    row->setContentsMargins(3, 0, 3, 0);
    row->setSpacing(3);
    panelIcon_[static_cast<size_t>(panel)] = new QLabel(frame);
    panelIcon_[static_cast<size_t>(panel)]->hide();
    row->addWidget(panelIcon_[static_cast<size_t>(panel)]);
    panelText_[static_cast<size_t>(panel)] = new QLabel(QString::fromUtf8(kPanelCaptions[panel]), frame);
    row->addWidget(panelText_[static_cast<size_t>(panel)], 1);
    if (panel < kStatusPanelCount - 1) {
      // The designed width, or more where this desktop's font needs it.
      frame->setMinimumWidth(panelWidths_[static_cast<size_t>(panel)]);
      frame->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
      bar->addWidget(frame);
    } else {
      bar->addWidget(frame, 1);
    }
    panels_[static_cast<size_t>(panel)] = frame;
  }
  SetStatusPanelIcon(kPanelScore, SmallImage::Score);
  SetStatusPanelIcon(kPanelClock, SmallImage::Time);
  SetStatusPanelIcon(kPanelPlayer, SmallImage::Players);
  bar->installEventFilter(this);
}

bool TfrmKMain::eventFilter(QObject* watched, QEvent* event) {
  if (watched == statusBar() && event->type() == QEvent::Resize) FitStatusPanels();
  return QMainWindow::eventFilter(watched, event);
}

void TfrmKMain::FitStatusPanels() {
  QStatusBar* bar = statusBar();
  // A message of the status bar hides the panels for its time.
  if (fittingPanels_ || !bar->currentMessage().isEmpty()) return;
  fittingPanels_ = true;
  // The status bar's layout learns the panels' new texts only later by itself.
  for (QWidget* panel : panels_) panel->updateGeometry();
  auto fits = [bar] {
    QLayout* layout = bar->layout();
    layout->invalidate();
    layout->activate();
    return layout->minimumSize().width() <= bar->width();
  };
  auto setPanelWidths = [this](bool designed) {
    for (size_t panel = 0; panel < panelWidths_.size(); ++panel)
      panels_[panel]->setMinimumWidth(designed ? panelWidths_[panel] : 0);
  };
  setPanelWidths(true);
  for (QWidget* panel : panels_) panel->setVisible(true);
  if (!fits()) {
    setPanelWidths(false);
    for (const int panel : kStatusPanelsLeastNeededFirst) {
      if (fits()) break;
      panels_[static_cast<size_t>(panel)]->setVisible(false);
    }
  }
  fittingPanels_ = false;
}

void TfrmKMain::SetStatusPanelIcon(int panel, int smallImage) {
  QLabel* icon = panelIcon_[static_cast<size_t>(panel)];
  const QIcon image = ToolbarImages().Small(smallImage);
  if (image.isNull()) return;
  icon->setPixmap(image.pixmap(16, 16));
  icon->show();
}

// ---------------------------------------------------------------------------
// The stored layout

std::string TfrmKMain::LayoutFilePath() const {
  return ApplicationConfig().DataFolderPath + kToolbarLayoutFileName;
}

void TfrmKMain::LoadToolbarLayout() {
  TPreferences prefs = Preferences();
  try {
    UpgradeToolbarLayout(prefs, LayoutFilePath());
  } catch (const EIniFileError& error) {
    // A layout that cannot be brought up to date is used as it stands.
    ReportStartUpWriteError(error.what());
  }
  const TMemIniFile layout(LayoutFilePath());
  const std::vector<TMenuLink> links = ReadFileMenuLinks(layout);
  if (!links.empty()) BuildFileMenu(links);
  const QByteArray state = ReadBarState(layout);
  if (!state.isEmpty() && !restoreState(state, kBarStateVersion)) PlaceToolbarsAsDesigned();
  // A layout stored before the number toolbar was fixed may have moved it.
  KeepNumberToolbarInPlace();
}

void TfrmKMain::SaveToolbarLayout() {
  try {
    TMemIniFile layout(LayoutFilePath());
    WriteFileMenuLinks(layout, FileMenuLinks());
    WriteBarState(layout, saveState(kBarStateVersion));
    layout.UpdateFile();
  } catch (const EIniFileError&) {
    // A layout that cannot be written must not keep the program from closing.
  }
}

void TfrmKMain::ResetBars() {
  BuildFileMenu(DefaultFileMenuLinks());
  restoreState(designedBarState_, kBarStateVersion);
  PlaceToolbarsAsDesigned();
}
