#include "mainwindow/main_window.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <set>

#include "board/board_canvas.h"
#include "components/advanced_form.h"
#include "components/hint_balloon.h"
#include "dialogs/about_dialog.h"
#include "dialogs/game_won_dialog.h"
#include "engine/game_time.h"
#include "engine/moves.h"
#include "engine/status_bar.h"
#include "engine/undo.h"
#include "mainwindow/game_preferences.h"
#include "mainwindow/help_window.h"
#include "mainwindow/keyboard_input.h"
#include "mainwindow/main_view.h"
#include "mainwindow/message_box.h"
#include "mainwindow/toolbar_images.h"
#include "mainwindow/window_state.h"
#include "platform/resource_module.h"
#include "session/bookmarks.h"
#include "session/game_file_commands.h"
#include "session/game_session.h"
#include "session/held_game.h"
#include "session/level_menu.h"
#include "storage/app_config.h"
#include "storage/players.h"
#include "storage/preferences.h"

namespace {

// Version of the toolkit's own bar state inside "tb_data.dat".
constexpr int kBarStateVersion = 1;
// The colour-depth message of displays with 256 colours or fewer.
constexpr const char* kColourDepthMessage =
    "At this time your video driver supports 256 colors or less. This program takes advantage of the 16 bit "
    "(65,536 colors) or the 24 bit (16.8 million colors) palettes or higher resolutions. \r"
    "If your video driver allows High or True color mode settings (16 bit or 24 bit), modify your screen "
    "resolution using the Display Properties Settings in the Control Panel.";
// The balloon control of the main window.
constexpr int kBalloonDuration = 1000;

QScreen* ScreenOf(const QWidget* widget) {
  QScreen* screen = widget->screen();
  return screen ? screen : QGuiApplication::primaryScreen();
}

// Status bar panels: their first texts, before any game.
const char* const kPanelCaptions[kStatusPanelCount] = {"得分:", "时间:", "待放置:", "起始:", "动作:", "", "#", ""};

}  // namespace

double PanelWidthFactor(int screenHeight) {
  if (screenHeight >= 401 && screenHeight <= 499) return 1.2;
  if (screenHeight >= 501 && screenHeight <= 699) return 1.3;
  return 1.6;
}

// ---------------------------------------------------------------------------
// FormCreate

TfrmKMain::TfrmKMain(const TResourceModule& module, QWidget* parent)
    : QMainWindow(parent), module_(module), game_(std::make_unique<TSudoku_Interface>()) {
  setObjectName(QStringLiteral("frmKMain"));
  setWindowTitle(QString::fromUtf8(kProgramTitle));
  setWindowIcon(module_.Icon(QStringLiteral("MAINICON")));

  // The image lists first: the menus and bars take their icons from them,
  // and the dialogs borrow them.
  ToolbarImages().Load(module_);

  balloons_ = new C_THintBalloonControl(this);
  balloons_->Duration = kBalloonDuration;
  balloons_->AnimationType = C_THintBalloonAnimationType::batCenter;

  help_ = new THelpViewer(this);
  C_TAdvancedForm::SetHelpHandler([this] { help_->Open(); });

  canvas_ = new TBoardCanvas(*game_, module_, this);
  canvas_->setObjectName(QStringLiteral("BoardCanvas"));
  canvas_->setFocusPolicy(Qt::StrongFocus);
  setCentralWidget(canvas_);

  CreateMenus();
  CreateToolbars();
  CreateStatusBar();
  designedBarState_ = saveState(kBarStateVersion);

  connect(canvas_, &TBoardCanvas::pauseEnded, this, [this] { mnuPause->setChecked(false); });
  connect(canvas_, &TBoardCanvas::selectionChanged, this,
          [this](bool validMovesEnabled) { mnuTutorSuggestMove->setEnabled(validMovesEnabled); });

  Timer1 = new QTimer(this);
  Timer1->setInterval(1000);
  connect(Timer1, &QTimer::timeout, this, [this] { Timer1Timer(*game_); });

  connect(qApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
    if (state == Qt::ApplicationActive) m_AppActivate();
    else fnAppDeactivate();
  });

  view_ = std::make_unique<TMainView>(*this);
}

TfrmKMain::~TfrmKMain() {
  // The view goes first, so nothing the core may still call reaches a
  // half-destroyed window; the canvas, which holds the game object, before
  // the game object itself.
  view_.reset();
  C_TAdvancedForm::SetHelpHandler(nullptr);
  delete gameWon_;
  delete canvas_;
  canvas_ = nullptr;
}

QAction* TfrmKMain::NewAction(const char* name, const QString& caption, QIcon icon) {
  auto* action = new QAction(icon, caption, this);
  action->setObjectName(QString::fromLatin1(name));
  return action;
}

void TfrmKMain::CreateMenus() {
  const TToolbarImages& images = ToolbarImages();
  auto command = [this](QAction* action, void (TfrmKMain::*handler)()) {
    connect(action, &QAction::triggered, this, handler);
  };

  mnuNew = NewAction("mnuNew", QStringLiteral("新游戏"), images.Small(SmallImage::New));
  mnuNew->setShortcut(QKeySequence(Qt::Key_F2));
  command(mnuNew, &TfrmKMain::mnuNewClick);
  mnuRestart = NewAction("mnuRestart", QStringLiteral("重新开始"));
  mnuRestart->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_F2));
  command(mnuRestart, &TfrmKMain::mnuRestartGameClick);
  mnuSelect = NewAction("mnuSelect", QStringLiteral("选择游戏编号(&E)..."), images.Small(SmallImage::Select));
  mnuSelect->setShortcut(QKeySequence(Qt::Key_F3));
  mnuSaveGame = NewAction("mnuSaveGame", QStringLiteral("保存(&S)"), images.Small(SmallImage::Save));
  mnuSaveGame->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F12));
  command(mnuSaveGame, &TfrmKMain::mnuSaveGameClick);
  mnuLoadGame = NewAction("mnuLoadGame", QStringLiteral("打开保存的游戏..."));
  command(mnuLoadGame, &TfrmKMain::mnuLoadGameClick);
  mnuPrint = NewAction("mnuPrint", QStringLiteral("打印游戏..."), images.Small(SmallImage::Printer));
  mnuPlayers = NewAction("mnuPlayers", QStringLiteral("玩家(&P)..."), images.Small(SmallImage::Players));
  mnuPlayers->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_L));
  mnuHoldAndExit = NewAction("mnuHoldAndExit", QStringLiteral("保留并退出(&H)..."));
  command(mnuHoldAndExit, &TfrmKMain::mnuHoldAndExitClick);
  mnuExit = NewAction("mnuExit", QStringLiteral("退出(&X)"));
  command(mnuExit, &TfrmKMain::mnuEsciClick);

  mnuUndo = NewAction("mnuUndo", QStringLiteral("撤销(&U)"), images.Small(SmallImage::Undo));
  mnuUndo->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
  command(mnuUndo, &TfrmKMain::mnuUndoClick);
  mnuRedo = NewAction("mnuRedo", QStringLiteral("重做(&R)"), images.Small(SmallImage::Redo));
  mnuRedo->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Y));
  command(mnuRedo, &TfrmKMain::mnuRedoClick);
  mnuInsertBookmark = NewAction("mnuInsertBookmark", QStringLiteral("插入书签(&B)"), images.Small(SmallImage::Bookmark));
  command(mnuInsertBookmark, &TfrmKMain::mnuInsertBookMarkClick);
  mnuGotoBookmark = NewAction("mnuGotoBookmark", QStringLiteral("去到书签(&T)"));
  command(mnuGotoBookmark, &TfrmKMain::mnuGotoBookMarkClick);
  mnuPause = NewAction("mnuPause", QStringLiteral("暂停(&P)"), images.Small(SmallImage::Pause));
  mnuPause->setCheckable(true);  // a button that stays down while the game is paused
  mnuPause->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
  command(mnuPause, &TfrmKMain::mnuPauseClick);
  mnuQuitGame = NewAction("mnuQuitGame", QStringLiteral("放弃游戏(&X)"));
  mnuQuitGame->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
  command(mnuQuitGame, &TfrmKMain::mnuQuitGameClick);

  static const char* const kLevelItemNames[5] = {"mnuLevelsVeryEasy", "mnuLevelsEasy", "mnuLevelsMedium",
                                                 "mnuLevelsDifficult", "mnuLevelsVeryDifficult"};
  levelGroup_ = new QActionGroup(this);
  levelGroup_->setExclusive(true);
  for (int level = 0; level < 5; ++level) {
    QAction* item = NewAction(kLevelItemNames[level], QString::fromUtf8(kLevels[static_cast<size_t>(level)].MenuCaption));
    item->setCheckable(true);
    levelGroup_->addAction(item);
    connect(item, &QAction::triggered, this, [this, level] { mnuLevelsClick(level); });
    mnuLevels[static_cast<size_t>(level)] = item;
  }
  mnuSolve = NewAction("mnuSolve", QStringLiteral("显示解答"));
  command(mnuSolve, &TfrmKMain::mnuSolveClick);
  mnuTutorSuggestMove = NewAction("mnuTutorSuggestMove", QStringLiteral("显示正确的策略(&M)"));
  mnuTutorSuggestMove->setShortcut(QKeySequence(Qt::Key_M));
  command(mnuTutorSuggestMove, &TfrmKMain::mnuTutorSuggestMoveClick);

  mnuStatistics = NewAction("mnuStatistics", QStringLiteral("游戏统计(&G)..."), images.Small(SmallImage::Stats));
  mnuStatistics->setShortcut(QKeySequence(Qt::Key_F4));
  mnuHiScores = NewAction("mnuHiScores", QStringLiteral("高分榜(&H)..."));
  mnuHiScores->setShortcut(QKeySequence(Qt::Key_F9));
  command(mnuHiScores, &TfrmKMain::mnuHiScoresClick);
  mnuLogStatistics = NewAction("mnuLogStatistics", QStringLiteral("统计记录(&L)..."));
  mnuCustomize = NewAction("mnuCustomize", QStringLiteral("定制(&U)..."), images.Small(SmallImage::OptionsLayout));
  mnuCustomize->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_U));
  mnuComments = NewAction("mnuComments", QStringLiteral("注释(&M)..."));
  mnuHelpContents = NewAction("mnuHelpContents", QStringLiteral("内容(&C)"), images.Small(SmallImage::Help));
  mnuHelpContents->setShortcut(QKeySequence(Qt::Key_F1));
  command(mnuHelpContents, &TfrmKMain::mnuHelpContentsClick);
  mnuAbout = NewAction("mnuAbout", QStringLiteral("关于游戏(&B)..."));
  command(mnuAbout, &TfrmKMain::mnuAboutClick);

  // Commands whose dialogs are not part of the game yet: shown, not usable.
  for (QAction* waiting : {mnuSelect, mnuPrint, mnuPlayers, mnuStatistics, mnuLogStatistics, mnuCustomize,
                           mnuComments})
    waiting->setEnabled(false);
  // Bookmarks wait for a game; the valid-move hint for a cell to fill.
  mnuInsertBookmark->setEnabled(false);
  mnuGotoBookmark->setEnabled(false);
  mnuTutorSuggestMove->setEnabled(false);

  QMenuBar* bar = menuBar();
  bar->setObjectName(QStringLiteral("Main Menu"));
  mnuFile = bar->addMenu(QStringLiteral("文件(&F)"));
  mnuFile->setObjectName(QStringLiteral("mnuFile"));
  BuildFileMenu(DefaultFileMenuLinks());

  mnuGame = bar->addMenu(QStringLiteral("游戏(&G)"));
  mnuGame->setObjectName(QStringLiteral("mnuGame"));
  mnuGame->addAction(mnuUndo);
  mnuGame->addAction(mnuRedo);
  mnuGame->addSeparator();
  mnuGame->addAction(mnuInsertBookmark);
  mnuGame->addAction(mnuGotoBookmark);
  mnuGame->addSeparator();
  mnuGame->addAction(mnuPause);
  mnuGame->addAction(mnuQuitGame);
  mnuGame->addSeparator();
  mnuLevelsMenu = mnuGame->addMenu(QStringLiteral("级别"));
  mnuLevelsMenu->setObjectName(QStringLiteral("mnuLevels"));
  for (QAction* item : mnuLevels) mnuLevelsMenu->addAction(item);
  mnuGame->addSeparator();
  mnuGame->addAction(mnuSolve);
  mnuGame->addAction(mnuTutorSuggestMove);

  mnuStatisticsMenu = bar->addMenu(QStringLiteral("统计(&S)"));
  mnuStatisticsMenu->setObjectName(QStringLiteral("mnuStatisticsMenu"));
  mnuStatisticsMenu->addAction(mnuStatistics);
  mnuStatisticsMenu->addAction(mnuHiScores);
  mnuStatisticsMenu->addSeparator();
  mnuStatisticsMenu->addAction(mnuLogStatistics);

  mnuTools = bar->addMenu(QStringLiteral("工具(&T)"));
  mnuTools->setObjectName(QStringLiteral("mnuTools"));
  mnuTools->addAction(mnuCustomize);
  mnuTools->addSeparator();
  mnuTools->addAction(mnuComments);

  mnuHelp = bar->addMenu(QStringLiteral("帮助(&H)"));
  mnuHelp->setObjectName(QStringLiteral("mnuHelp"));
  mnuHelp->addAction(mnuHelpContents);
  mnuHelp->addSeparator();
  mnuHelp->addAction(mnuAbout);
}

QAction* TfrmKMain::FileMenuItem(const std::string& name) const {
  const std::map<std::string, QAction*> items = {
      {"mnuNew", mnuNew},           {"mnuRestart", mnuRestart},   {"mnuSelect", mnuSelect},
      {"mnuSaveGame", mnuSaveGame}, {"mnuLoadGame", mnuLoadGame}, {"mnuPrint", mnuPrint},
      {"mnuPlayers", mnuPlayers},   {"mnuHoldAndExit", mnuHoldAndExit}, {"mnuExit", mnuExit},
  };
  const auto found = items.find(name);
  return found == items.end() ? nullptr : found->second;
}

void TfrmKMain::BuildFileMenu(const std::vector<TMenuLink>& links) {
  std::vector<std::pair<QAction*, bool>> entries;
  std::set<QAction*> taken;
  for (const TMenuLink& link : links) {
    QAction* item = FileMenuItem(link.ItemName);
    if (item && taken.insert(item).second) entries.emplace_back(item, link.BeginGroup);
  }
  if (entries.empty() && &links != &DefaultFileMenuLinks()) {
    BuildFileMenu(DefaultFileMenuLinks());
    return;
  }
  mnuFile->clear();
  for (const auto& [item, beginGroup] : entries) {
    if (beginGroup && !mnuFile->isEmpty()) mnuFile->addSeparator();
    mnuFile->addAction(item);
  }
  // A shortcut of an item left out of the menu still works.
  for (QAction* item : {mnuNew, mnuRestart, mnuSelect, mnuSaveGame, mnuLoadGame, mnuPrint, mnuPlayers,
                        mnuHoldAndExit, mnuExit})
    if (!taken.count(item)) addAction(item);
}

std::vector<TMenuLink> TfrmKMain::FileMenuLinks() const {
  std::vector<TMenuLink> links;
  bool groupNext = false;
  for (QAction* item : mnuFile->actions()) {
    if (item->isSeparator()) {
      groupNext = true;
      continue;
    }
    links.push_back({item->objectName().toStdString(), groupNext});
    groupNext = false;
  }
  return links;
}

void TfrmKMain::CreateToolbars() {
  const TToolbarImages& images = ToolbarImages();

  ToolbarMain = new QToolBar(QStringLiteral("ToolbarMain"), this);
  ToolbarMain->setObjectName(QStringLiteral("ToolbarMain"));
  ToolbarMain->setIconSize(QSize(24, 24));
  ToolbarMain->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);

  tbNew_Large = NewAction("tbNew_Large", QStringLiteral("新建"), images.Large(LargeImage::New));
  tbNew_Large->setToolTip(QStringLiteral("新游戏 (F2)"));
  connect(tbNew_Large, &QAction::triggered, this, &TfrmKMain::mnuNewClick);
  ToolbarMain->addAction(tbNew_Large);

  tbLevels_Large = new QToolButton(ToolbarMain);
  tbLevels_Large->setObjectName(QStringLiteral("tbLevels_Large"));
  tbLevels_Large->setIcon(images.Large(LargeImage::Levels));
  tbLevels_Large->setIconSize(QSize(24, 24));
  tbLevels_Large->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
  tbLevels_Large->setAutoRaise(true);
  tbLevels_Large->setFocusPolicy(Qt::NoFocus);
  tbLevels_Large->setText(QString::fromUtf8(kLevels[1].MenuCaption));
  tbLevels_Large->setToolTip(QStringLiteral("级别"));
  auto* levelDropDown = new QMenu(tbLevels_Large);
  for (QAction* item : mnuLevels) levelDropDown->addAction(item);
  tbLevels_Large->setMenu(levelDropDown);
  tbLevels_Large->setPopupMode(QToolButton::InstantPopup);
  ToolbarMain->addWidget(tbLevels_Large);
  ToolbarMain->addSeparator();

  QIcon undoIcon = images.Large(LargeImage::Undo);
  for (const QSize& size : images.Large(LargeImage::UndoDisabled).availableSizes())
    undoIcon.addPixmap(images.Large(LargeImage::UndoDisabled).pixmap(size), QIcon::Disabled);
  tbUndo_Large = NewAction("tbUndo_Large", QStringLiteral("撤销"), undoIcon);
  tbUndo_Large->setToolTip(QStringLiteral("撤销 (Ctrl+Z)"));
  connect(tbUndo_Large, &QAction::triggered, this, &TfrmKMain::mnuUndoClick);
  ToolbarMain->addAction(tbUndo_Large);
  QIcon redoIcon = images.Large(LargeImage::Redo);
  for (const QSize& size : images.Large(LargeImage::RedoDisabled).availableSizes())
    redoIcon.addPixmap(images.Large(LargeImage::RedoDisabled).pixmap(size), QIcon::Disabled);
  tbRedo_Large = NewAction("tbRedo_Large", QStringLiteral("重做"), redoIcon);
  tbRedo_Large->setToolTip(QStringLiteral("重做 (Ctrl+Y)"));
  connect(tbRedo_Large, &QAction::triggered, this, &TfrmKMain::mnuRedoClick);
  ToolbarMain->addAction(tbRedo_Large);
  ToolbarMain->addSeparator();

  tbStats_Large = NewAction("tbStats_Large", QStringLiteral("统计"), images.Large(LargeImage::Stats));
  tbStats_Large->setToolTip(QStringLiteral("游戏统计 (F4)"));
  tbStats_Large->setEnabled(false);  // with the statistics command
  ToolbarMain->addAction(tbStats_Large);
  ToolbarMain->addSeparator();

  tbHelp_Large = NewAction("tbHelp_Large", QStringLiteral("帮助"), images.Large(LargeImage::Help));
  tbHelp_Large->setToolTip(QStringLiteral("帮助 (F1)"));
  connect(tbHelp_Large, &QAction::triggered, this, &TfrmKMain::mnuHelpContentsClick);
  ToolbarMain->addAction(tbHelp_Large);
  ToolbarMain->addSeparator();

  tbExit_Large = NewAction("tbExit_Large", QStringLiteral("退出"), images.Large(LargeImage::Exit));
  tbExit_Large->setToolTip(QStringLiteral("退出"));
  connect(tbExit_Large, &QAction::triggered, this, &TfrmKMain::mnuEsciClick);
  ToolbarMain->addAction(tbExit_Large);

  ToolbarNumbers = new QToolBar(QStringLiteral("ToolbarNumbers"), this);
  ToolbarNumbers->setObjectName(QStringLiteral("ToolbarNumbers"));
  ToolbarNumbers->setIconSize(QSize(16, 16));
  ToolbarNumbers->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
  for (int digit = 0; digit < 9; ++digit) {
    QAction* button = NewAction(QStringLiteral("tbNumber%1").arg(digit + 1).toLatin1().constData(),
                                QStringLiteral("  %1  ").arg(digit + 1));
    button->setData(digit);  // the button's tag
    button->setToolTip(QStringLiteral("%1").arg(digit + 1));
    connect(button, &QAction::triggered, this, [this, digit] { tbNumberClick(digit); });
    ToolbarNumbers->addAction(button);
    tbNumber[static_cast<size_t>(digit)] = button;
  }
  ToolbarNumbers->addSeparator();
  modeGroup_ = new QActionGroup(this);
  modeGroup_->setExclusive(true);
  mnuNumberLarge = NewAction("mnuNumberLarge", QStringLiteral("数字"), images.Small(SmallImage::NumberLarge));
  mnuNumberLarge->setCheckable(true);
  mnuNumberLarge->setToolTip(QStringLiteral("数字"));
  mnuNumberSmall = NewAction("mnuNumberSmall", QStringLiteral("铅笔标记"), images.Small(SmallImage::NumberSmall));
  mnuNumberSmall->setCheckable(true);
  mnuNumberSmall->setToolTip(QStringLiteral("铅笔标记"));
  modeGroup_->addAction(mnuNumberLarge);
  modeGroup_->addAction(mnuNumberSmall);
  mnuNumberLarge->setChecked(true);
  connect(mnuNumberLarge, &QAction::triggered, this, &TfrmKMain::mnuNumberLargeClick);
  connect(mnuNumberSmall, &QAction::triggered, this, &TfrmKMain::mnuNumberSmallClick);
  ToolbarNumbers->addAction(mnuNumberLarge);
  ToolbarNumbers->addAction(mnuNumberSmall);
  ToolbarNumbers->addSeparator();
  tbNumberClear = NewAction("tbNumberClear", QString(), images.Small(SmallImage::Delete));
  tbNumberClear->setData(kDigitClear);
  tbNumberClear->setToolTip(QStringLiteral("清除"));
  connect(tbNumberClear, &QAction::triggered, this, [this] { tbNumberClick(kDigitClear); });
  ToolbarNumbers->addAction(tbNumberClear);

  PlaceToolbarsAsDesigned();
}

void TfrmKMain::PlaceToolbarsAsDesigned() {
  // Menu bar in row 0, the main toolbar in row 1, the number toolbar in row 2.
  removeToolBar(ToolbarMain);
  removeToolBar(ToolbarNumbers);
  removeToolBarBreak(ToolbarNumbers);
  addToolBar(Qt::TopToolBarArea, ToolbarMain);
  addToolBarBreak(Qt::TopToolBarArea);
  addToolBar(Qt::TopToolBarArea, ToolbarNumbers);
  ToolbarMain->show();
  ToolbarNumbers->show();
}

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
      frame->setMinimumWidth(kStatusPanelWidths[static_cast<size_t>(panel)]);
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
}

void TfrmKMain::SetStatusPanelIcon(int panel, int smallImage) {
  QLabel* icon = panelIcon_[static_cast<size_t>(panel)];
  const QIcon image = ToolbarImages().Small(smallImage);
  if (image.isNull()) return;
  icon->setPixmap(image.pixmap(16, 16));
  icon->show();
}

// ---------------------------------------------------------------------------
// Start-up

std::string TfrmKMain::LayoutFilePath() const {
  return ApplicationConfig().DataFolderPath + kToolbarLayoutFileName;
}

void TfrmKMain::LoadToolbarLayout() {
  TPreferences prefs = Preferences();
  try {
    UpgradeToolbarLayout(prefs, LayoutFilePath());
  } catch (const EIniFileError&) {
    // A layout that cannot be brought up to date is used as it stands.
  }
  const TIniFile layout(LayoutFilePath());
  const std::vector<TMenuLink> links = ReadFileMenuLinks(layout);
  if (!links.empty()) BuildFileMenu(links);
  const QByteArray state = ReadBarState(layout);
  if (!state.isEmpty() && !restoreState(state, kBarStateVersion)) PlaceToolbarsAsDesigned();
}

void TfrmKMain::SaveToolbarLayout() {
  try {
    TIniFile layout(LayoutFilePath());
    WriteFileMenuLinks(layout, FileMenuLinks());
    WriteBarState(layout, saveState(kBarStateVersion));
  } catch (const EIniFileError&) {
    // A layout that cannot be written must not keep the program from closing.
  }
}

void TfrmKMain::ResetBars() {
  BuildFileMenu(DefaultFileMenuLinks());
  restoreState(designedBarState_, kBarStateVersion);
  PlaceToolbarsAsDesigned();
}

void TfrmKMain::SetupGameObject() {
  TSudoku_Interface& game = *game_;
  TApplication_Config& config = ApplicationConfig();
  TPreferences prefs = Preferences();

  LoadToolbarLayout();
  SetupGrid(game);
  game.PlayerName = StartUpPlayer(prefs);
  canvas_->ReadBoardPreferences();

  RefreshCaption(game);
  ReadStoredLevel(game, prefs);
  ShowLevelInMenu(game);
  SetLevelFromMenu(game, false);
  RefreshStatusBar(game);

  config.StartingUp = true;
  mnuInsertBookmark->setEnabled(false);
  mnuGotoBookmark->setEnabled(false);
  config.LastWidth = config.LastHeight = -1;
  canvas_->ForgetRecordedSize();
  game.AnimationRunning = false;

  const QScreen* screen = ScreenOf(this);
  if (screen && screen->depth() <= 8 && screen->depth() > 0)
    ShowAdvisoryMessage(prefs, kColourDepthMessage, Pref::Screen_Under_256_Colors, 0);

  ReadGamePreferences(game, prefs);
  // The bar size and flat look are kept by the customize dialog; the bars
  // look as the stored layout makes them.
  (void)ReadToolbarLarge(prefs);
  (void)prefs.Read(Pref::ToolBar_Flat);
  randomGameType_ = prefs.Read(Pref::Random_Game_Type);

  canvas_->BuildBackground(true);
  game.SelectedNumber = -1;
  mnuNumberLarge->setChecked(game.NumberMode);
  mnuNumberSmall->setChecked(!game.NumberMode);
  canvas_->ApplyCursorChoice(prefs.Read(Pref::Cursor));
}

void TfrmKMain::RestoreWindowState() {
  const QScreen* screen = ScreenOf(this);
  const QSize screenSize = screen ? screen->geometry().size() : QSize(1024, 768);
  const TWindowState state = ReadWindowState(Preferences(), screenSize.width(), screenSize.height());
  move(state.Left, state.Top);
  resize(std::max(state.Width, 200), std::max(state.Height, 150));
  if (state.Maximized) setWindowState(windowState() | Qt::WindowMaximized);
  else setWindowState(windowState() & ~Qt::WindowMaximized);
  if (state.FullScreen) QTimer::singleShot(0, this, &TfrmKMain::WindowRefresh);
}

void TfrmKMain::CreateLongLivedWindows() {
  if (!gameWon_) gameWon_ = new TfrmKGameWon(this, *game_, module_);
}

void TfrmKMain::m_AppActivate() {
  if (closing_) return;
  canvas_->ShowBoard();
  update();
  TApplication_Config& config = ApplicationConfig();
  if (!config.StartingUp) return;
  config.StartingUp = false;
  WidenStatusPanels();
  // Start-up ignored the resizes; the board now fits the window it got.
  canvas_->ResizeBoard(false);
  Timer1->start();
  TSudoku_Interface& game = *game_;
  if (!ResumeHeldGame(game, true)) StartGame(game, kStartNewGame, game.GameIndex, std::string(), true, game.PlayerName);
  if (!gameWon_) QTimer::singleShot(0, this, [this] {
      if (!gameWon_ && !closing_) CreateLongLivedWindows();
    });
}

void TfrmKMain::fnAppDeactivate() { balloons_->CloseAll(); }

void TfrmKMain::WidenStatusPanels() {
  if (panelsWidened_) return;
  panelsWidened_ = true;
  if (logicalDpiX() < 97) return;
  const QScreen* screen = ScreenOf(this);
  const double factor = PanelWidthFactor(screen ? screen->geometry().height() : 768);
  for (int panel = 0; panel < kStatusPanelCount - 1; ++panel)
    panels_[static_cast<size_t>(panel)]->setMinimumWidth(
        static_cast<int>(kStatusPanelWidths[static_cast<size_t>(panel)] * factor));
}

void TfrmKMain::WindowRefresh() {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  hide();
  QApplication::processEvents();
  show();
  raise();
  activateWindow();
  canvas_->ForgetRecordedSize();
  canvas_->ResizeBoard(true);
  QApplication::restoreOverrideCursor();
}

void TfrmKMain::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  if (!firstShow_) return;
  firstShow_ = false;
  // The first game waits for the application to come to the foreground; a
  // desktop that never hands the focus over must not keep it from starting.
  QTimer::singleShot(0, this, [this] {
    if (ApplicationConfig().StartingUp) m_AppActivate();
  });
}

// ---------------------------------------------------------------------------
// The view's window side

void TfrmKMain::SetStatusPanel(int panel, const QString& text) {
  if (panel < 0 || panel >= kStatusPanelCount) return;
  panelText_[static_cast<size_t>(panel)]->setText(text);
}

QString TfrmKMain::StatusPanelText(int panel) const {
  return panel >= 0 && panel < kStatusPanelCount ? panelText_[static_cast<size_t>(panel)]->text() : QString();
}

int TfrmKMain::StatusPanelWidth(int panel) const {
  return panel >= 0 && panel < kStatusPanelCount ? panels_[static_cast<size_t>(panel)]->width() : 0;
}

void TfrmKMain::RepaintStatusBar() { statusBar()->update(); }

void TfrmKMain::EnableGameCommands(bool enabled) {
  for (QAction* item : {mnuPause, mnuQuitGame, mnuInsertBookmark, mnuGotoBookmark}) item->setEnabled(enabled);
}

void TfrmKMain::RefreshSuggestMoveCommand() {
  const TSudoku_Interface& game = *game_;
  const bool selected = game.SelectedColumn >= 0 && game.SelectedColumn <= game.LastColumn &&
                        game.SelectedRow >= 0 && game.SelectedRow <= game.LastRow;
  mnuTutorSuggestMove->setEnabled(selected && game.Givens[game.SelectedColumn][game.SelectedRow] == kEmptyCell);
}

void TfrmKMain::CheckLevelMenuItem(int level) {
  if (level >= 0 && level < 5) mnuLevels[static_cast<size_t>(level)]->setChecked(true);
}

int TfrmKMain::CheckedLevelMenuItem() const {
  for (int level = 0; level < 5; ++level)
    if (mnuLevels[static_cast<size_t>(level)]->isChecked()) return level;
  return -1;
}

void TfrmKMain::SetLevelButtonCaption(const QString& caption) { tbLevels_Large->setText(caption); }

void TfrmKMain::CloseAfterAnimation() {
  closeWithoutQuestion_ = true;
  close();
}

void TfrmKMain::ShowGameWonDialog() {
  if (!gameWon_) CreateLongLivedWindows();
  gameWon_->Execute();
}

// ---------------------------------------------------------------------------
// Commands

void TfrmKMain::mnuNewClick() {
  StartGame(*game_, kStartNewGame, game_->GameIndex, std::string(), false, game_->PlayerName);
}

void TfrmKMain::mnuRestartGameClick() { RestartGame(*game_, false); }
void TfrmKMain::mnuSaveGameClick() { SaveGameCommand(*game_); }
void TfrmKMain::mnuLoadGameClick() { OpenGameCommand(*game_); }

void TfrmKMain::mnuHoldAndExitClick() {
  game_->HoldRequested = true;
  close();
}

void TfrmKMain::mnuEsciClick() { close(); }

void TfrmKMain::mnuUndoClick() {
  Undo(*game_);
  RefreshStatusBar(*game_);
}

void TfrmKMain::mnuRedoClick() {
  Redo(*game_);
  RefreshStatusBar(*game_);
}

void TfrmKMain::mnuInsertBookMarkClick() { SetBookmark(*game_); }
void TfrmKMain::mnuGotoBookMarkClick() { GoToBookmark(*game_); }

void TfrmKMain::mnuPauseClick() {
  SetPaused(*game_, mnuPause->isChecked());
  // The pause screen returns once the pause is over; a refused pause leaves
  // the button up as well.
  mnuPause->setChecked(canvas_->PauseScreenShown());
}

void TfrmKMain::mnuQuitGameClick() {
  TSudoku_Interface& game = *game_;
  if (!ConfirmAbandon(game)) return;
  EndGame(game);
  RefreshCaption(game);
  canvas_->DrawTableOnly();
  canvas_->ShowBoard();
  RefreshStatusBar(game);
}

void TfrmKMain::mnuLevelsClick(int level) {
  TSudoku_Interface& game = *game_;
  (void)level;  // the item is down already; SetLevelFromMenu reads it
  if (game.Playing && CurrentView().ShowMessage(kAbandonQuestion, TMsgIcon::Information, TMsgButtons::YesNo) !=
                          TMsgAnswer::Yes) {
    ShowLevelInMenu(game);
    return;
  }
  repaint();
  SetLevelFromMenu(game, true);
  mnuNewClick();
}

void TfrmKMain::mnuSolveClick() { ShowSolution(*game_); }

void TfrmKMain::mnuTutorSuggestMoveClick() {
  if (!game_->Playing) return;
  SuggestMove(*game_);
  RefreshStatusBar(*game_);
}

void TfrmKMain::mnuHiScoresClick() {
  if (game_->StatisticsDisabled != 0) {
    CurrentView().ShowMessage(kStatisticsDisabledMessage, TMsgIcon::Information, TMsgButtons::OK);
    return;
  }
  CurrentView().ShowHiScoreDialog(THiScoreDialogMode::Viewing, -1, -1, std::string());
}

void TfrmKMain::mnuHelpContentsClick() { help_->Open(); }

void TfrmKMain::mnuAboutClick() { ShowAboutDialog(this, *game_, module_); }

void TfrmKMain::tbNumberClick(int digit) {
  TSudoku_Interface& game = *game_;
  game.SelectedNumber = digit;
  const QRect halo = canvas_->SelectionRect();
  if (game.SelectedColumn < 0 || game.SelectedRow < 0 || halo.isEmpty()) return;
  MakeMove(game, mnuNumberSmall->isChecked(), false, kShiftNone, halo.left() + game.CellWidth / 2,
           halo.top() + game.CellHeight / 2, digit);
}

void TfrmKMain::mnuNumberLargeClick() {
  game_->NumberMode = true;
  mnuNumberLarge->setChecked(true);
}

void TfrmKMain::mnuNumberSmallClick() {
  game_->NumberMode = false;
  mnuNumberSmall->setChecked(true);
}

void TfrmKMain::FormKeyDown(int qtKey, Qt::KeyboardModifiers modifiers) {
  const int key = BoardKeyCode(qtKey, modifiers);
  if (key != 0) KeyEntry(*game_, key, BoardShiftState(modifiers));
}

void TfrmKMain::keyPressEvent(QKeyEvent* event) {
  FormKeyDown(event->key(), event->modifiers());
  QMainWindow::keyPressEvent(event);
}

// ---------------------------------------------------------------------------
// Closing

bool TfrmKMain::FormCloseQuery() {
  TSudoku_Interface& game = *game_;
  TPreferences prefs = Preferences();
  const bool confirmQuit = prefs.Read(Pref::ConfirmQuit);
  const bool confirmSaveAndExit = prefs.Read(Pref::ConfirmSaveAndExit);
  const int confirmSaveAndExitType = prefs.Read(Pref::ConfirmSaveAndExitType);

  TClosingWindow closing;
  const QRect outer = frameGeometry();
  closing.Left = outer.left();
  closing.Top = outer.top();
  closing.Width = outer.width();
  closing.Height = outer.height();
  closing.Maximized = isMaximized() || isFullScreen();
  closing.ClientWidth = canvas_->width();
  closing.ClientHeight = canvas_->height();
  const QScreen* screen = ScreenOf(this);
  closing.ScreenWidth = screen ? screen->geometry().width() : 0;
  closing.ScreenHeight = screen ? screen->geometry().height() : 0;
  closing.SelectedNumber = game.SelectedNumber;
  closing.NumberMode = game.NumberMode;
  WriteWindowState(prefs, closing);

  if (game.AnimationRunning) {
    // The animation stops first; the game's end closes the window after it.
    game.AnimationRunning = false;
    canvas_->SetAnimationInputFilter(false);
    game.CloseAfterGame = 1;
    return false;
  }

  bool allowed = true;
  if (confirmQuit && !closeWithoutQuestion_)
    allowed = CurrentView().ShowMessage(kQuitQuestion, TMsgIcon::Confirmation, TMsgButtons::OKCancel) ==
              TMsgAnswer::OK;
  closeWithoutQuestion_ = false;
  if (!allowed) game.CloseAfterGame = 0;

  if (allowed && game.Playing && mnuHoldAndExit->isEnabled()) {
    if (game.HoldRequested || confirmSaveAndExit) {
      allowed = RunHoldAndExitDialog(game);
    } else if (confirmSaveAndExitType == 1) {
      // A game that could not be held stays on the board.
      allowed = HoldGame(game);
    }
  }
  if (!allowed) game.HoldRequested = false;
  return allowed;
}

void TfrmKMain::FormClose() {
  TPreferences prefs = Preferences();
  try {
    prefs.Write(Pref::Random_Game_Type, randomGameType_);
    canvas_->WriteBoardPreferences();
    prefs.Write(Pref::info_legend_Left, frameGeometry().left());
    prefs.Write(Pref::info_legend_Top, frameGeometry().top());
    prefs.Write(Pref::info_legend_Visible, false);
  } catch (const EIniFileError&) {
    // A read-only preferences file never keeps the program from closing.
  }
}

void TfrmKMain::closeEvent(QCloseEvent* event) {
  if (closing_) {
    event->accept();
    return;
  }
  if (!FormCloseQuery()) {
    event->ignore();
    return;
  }
  closing_ = true;
  Timer1->stop();
  if (canvas_->PauseScreenShown()) SetPaused(*game_, false);
  FormClose();
  SaveToolbarLayout();
  balloons_->CloseAll();
  canvas_->HideNumberPopUp();
  event->accept();
}
