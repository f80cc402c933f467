// The main window's actions, menus, toolbars and status bar, made from the
// action table; the command states set by the table's rules; the bars the
// player arranges and their stored layout ("tb_data.dat").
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
#include <QWidgetAction>
#include <set>

#include "dialogs/customize_bars_dialog.h"
#include "engine/status_bar.h"
#include "mainwindow/main_window.h"
#include "mainwindow/toolbar_images.h"
#include "storage/app_config.h"

namespace {

// Version of the toolkit's own bar state inside "tb_data.dat".
constexpr int kBarStateVersion = 1;

// The menus of the menu bar, left to right.
struct TMenuBarMenu {
  const char* Name;
  const char* Caption;
};
constexpr TMenuBarMenu kMenuBarMenus[] = {
    {"mnuFile", "文件(&F)"},
    {"mnuGame", "游戏(&G)"},
    {"mnuStatisticsMenu", "统计(&S)"},
    {"mnuTools", "工具(&T)"},
    {"mnuHelp", "帮助(&H)"},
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

// Takes every item off a bar (a menu or a toolbar); the group lines it made
// go with them.
void ClearBar(QWidget* bar) {
  for (QAction* item : bar->actions()) {
    bar->removeAction(item);
    if (item->isSeparator() && item->parent() == bar) delete item;
  }
}

}  // namespace

void TfrmKMain::CreateBars() {
  CreateActions();
  CreateMenus();
  CreateToolbars();
  for (const TCustomBar& bar : CustomBars()) BuildBar(bar.Name, DesignedItemLinks(bar));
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
    // The shortcut works whatever bar the player takes the item off.
    addAction(action);
    actions_.emplace(row.Name, action);
    barItems_.emplace(row.Name, action);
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
  for (const TMenuBarMenu& entry : kMenuBarMenus) {
    QMenu* menu = bar->addMenu(QString::fromUtf8(entry.Caption));
    menu->setObjectName(QString::fromLatin1(entry.Name));
    menus_.emplace(entry.Name, menu);
  }
  for (const TMainAction& row : MainActions()) {
    if (row.Kind == TActionKind::LevelsSubmenu) {
      // Owned by the window: the player may take it off the Game menu.
      auto* levels = new QMenu(QString::fromUtf8(row.Caption), this);
      levels->setObjectName(QString::fromLatin1(row.Name));
      levels->menuAction()->setObjectName(QString::fromLatin1(row.Name));
      menus_.emplace(row.Name, levels);
      barItems_.emplace(row.Name, levels->menuAction());
    }
    if (row.Place == TActionPlace::LevelsMenu) Menu("mnuLevels")->addAction(Action(row.Name));
  }
}

void TfrmKMain::BuildBar(const std::string& name, const std::vector<TItemLink>& links) {
  const TCustomBar* bar = FindCustomBar(name);
  if (!bar) return;
  std::vector<std::pair<QAction*, bool>> entries;
  std::set<QAction*> taken;
  for (const TItemLink& link : links) {
    if (!ItemFitsBar(link.ItemName, *bar)) continue;
    QAction* item = barItems_.at(link.ItemName);
    if (taken.insert(item).second) entries.emplace_back(item, link.BeginGroup);
  }
  if (entries.empty()) {
    const std::vector<TItemLink> designed = DesignedItemLinks(*bar);
    if (links != designed) BuildBar(name, designed);
    return;
  }
  QWidget* widget = bar->IsMenu ? static_cast<QWidget*>(Menu(name)) : static_cast<QWidget*>(Toolbar(name));
  ClearBar(widget);
  for (const auto& [item, beginGroup] : entries) {
    // A group line at the top of a bar has nothing to part.
    if (beginGroup && !widget->actions().isEmpty()) {
      auto* line = new QAction(widget);
      line->setSeparator(true);
      widget->addAction(line);
    }
    widget->addAction(item);
    // The level submenu on a toolbar: the whole button drops the levels down.
    if (!bar->IsMenu && item->menu())
      if (auto* button = qobject_cast<QToolButton*>(Toolbar(name)->widgetForAction(item)))
        button->setPopupMode(QToolButton::InstantPopup);
  }
}

std::vector<TItemLink> TfrmKMain::BarLinks(const std::string& name) const {
  const TCustomBar* bar = FindCustomBar(name);
  if (!bar) return {};
  const QWidget* widget =
      bar->IsMenu ? static_cast<const QWidget*>(Menu(name)) : static_cast<const QWidget*>(Toolbar(name));
  std::vector<TItemLink> links;
  bool groupNext = false;
  for (QAction* item : widget->actions()) {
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
      if (row.Kind == TActionKind::LevelButton) {
        CreateLevelButton(row, kind.IconSize, kind.Style);
        continue;
      }
      // The bars the player arranges are built from their links (BuildBar).
      if (FindCustomBar(kind.Name)) continue;
      if (row.GroupBefore && !bar->actions().isEmpty()) bar->addSeparator();
      bar->addAction(Action(row.Name));
    }
  }
  PlaceToolbarsAsDesigned();
}

void TfrmKMain::CreateLevelButton(const TMainAction& row, int iconSize, Qt::ToolButtonStyle style) {
  levelButton_ = new QToolButton(this);
  levelButton_->setObjectName(QString::fromLatin1(row.Name));
  levelButton_->setIcon(IconOf(row.Icon));
  levelButton_->setIconSize(QSize(iconSize, iconSize));
  levelButton_->setToolButtonStyle(style);
  levelButton_->setAutoRaise(true);
  levelButton_->setFocusPolicy(Qt::NoFocus);
  levelButton_->setText(QString::fromUtf8(row.Caption));
  levelButton_->setToolTip(QString::fromUtf8(row.ToolTip));
  auto* dropDown = new QMenu(levelButton_);
  for (int level = 0; level < kLevelCount; ++level) dropDown->addAction(LevelItem(level));
  levelButton_->setMenu(dropDown);
  levelButton_->setPopupMode(QToolButton::InstantPopup);
  // The button goes on and off the toolbar as an item of its own; the action
  // keeps it while it is off.
  auto* item = new QWidgetAction(this);
  item->setObjectName(QString::fromLatin1(row.Name));
  item->setDefaultWidget(levelButton_);
  barItems_.emplace(row.Name, item);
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
  // A bar without a list that can be trusted (a file of an older version
  // keeps only the File menu) stays as designed.
  for (const TCustomBar& bar : CustomBars()) {
    const std::vector<TItemLink> links = ReadItemLinks(layout, bar.Section);
    if (!links.empty()) BuildBar(bar.Name, links);
  }
  const QByteArray state = ReadBarState(layout);
  if (!state.isEmpty() && !restoreState(state, kBarStateVersion)) PlaceToolbarsAsDesigned();
  // A layout stored before the number toolbar was fixed may have moved it.
  KeepNumberToolbarInPlace();
}

void TfrmKMain::SaveToolbarLayout() {
  try {
    TMemIniFile layout(LayoutFilePath());
    for (const TCustomBar& bar : CustomBars()) WriteItemLinks(layout, bar.Section, BarLinks(bar.Name));
    WriteBarState(layout, saveState(kBarStateVersion));
    layout.UpdateFile();
  } catch (const EIniFileError&) {
    // A layout that cannot be written must not keep the program from closing.
  }
}

void TfrmKMain::ResetBars() {
  for (const TCustomBar& bar : CustomBars()) BuildBar(bar.Name, DesignedItemLinks(bar));
  restoreState(designedBarState_, kBarStateVersion);
  PlaceToolbarsAsDesigned();
}

QMenu* TfrmKMain::createPopupMenu() {
  QMenu* menu = QMainWindow::createPopupMenu();
  if (!menu) menu = new QMenu(this);
  menu->addSeparator();
  QAction* customize = menu->addAction(QString::fromUtf8("定制..."));
  customize->setObjectName(QStringLiteral("mnuCustomizeBars"));
  // Opened once the menu has closed, not from inside its own loop.
  connect(customize, &QAction::triggered, this, &TfrmKMain::CustomizeBars, Qt::QueuedConnection);
  return menu;
}

void TfrmKMain::CustomizeBars() {
  TCustomizeBarsHost host;
  host.Links = [this](const std::string& bar) { return BarLinks(bar); };
  host.SetLinks = [this](const std::string& bar, const std::vector<TItemLink>& links) { BuildBar(bar, links); };
  ShowCustomizeBarsDialog(this, host);
}
