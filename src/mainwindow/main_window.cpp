#include "mainwindow/main_window.h"

#include <QAbstractEventDispatcher>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QScreen>
#include <QStatusBar>
#include <QTimer>
#include <QToolButton>
#include <algorithm>

#include "board/board_canvas.h"
#include "components/advanced_form.h"
#include "components/hint_balloon.h"
#include "dialogs/game_won_dialog.h"
#include "engine/clock_tick.h"
#include "engine/status_bar.h"
#include "mainwindow/game_preferences.h"
#include "mainwindow/help_window.h"
#include "mainwindow/main_view.h"
#include "mainwindow/message_box.h"
#include "mainwindow/toolbar_images.h"
#include "mainwindow/window_state.h"
#include "platform/resource_module.h"
#include "session/advisory_message.h"
#include "session/game_session.h"
#include "session/held_game.h"
#include "session/level_menu.h"
#include "storage/app_config.h"
#include "storage/ini_file.h"
#include "storage/players.h"
#include "storage/preferences.h"

namespace {

// The colour-depth message of displays with 256 colours or fewer.
constexpr const char* kColourDepthMessage =
    "At this time your video driver supports 256 colors or less. This program takes advantage of the 16 bit "
    "(65,536 colors) or the 24 bit (16.8 million colors) palettes or higher resolutions. \r"
    "If your video driver allows High or True color mode settings (16 bit or 24 bit), modify your screen "
    "resolution using the Display Properties Settings in the Control Panel.";
// The balloon control of the main window.
constexpr int kBalloonDuration = 1000;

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

  CreateBars();

  connect(canvas_, &TBoardCanvas::pauseEnded, this, [this] { Action("mnuPause")->setChecked(false); });
  // The valid-move hint follows the selection by its rule (RuleHolds).
  connect(canvas_, &TBoardCanvas::selectionChanged, this, [this] { RefreshCommandStates(); });

  timer1_ = new QTimer(this);
  timer1_->setInterval(1000);
  connect(timer1_, &QTimer::timeout, this, [this] { Timer1Timer(*game_); });

  connect(qApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
    if (state == Qt::ApplicationActive) m_AppActivate();
    else fnAppDeactivate();
  });

  // The game shows itself and asks through the view it is handed.
  view_ = std::make_unique<TMainView>(*this);
  game_->AttachView(view_.get());

  // A profile file found far too large is told as soon as the work that read
  // it has gone back to the event loop.
  if (QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance())
    connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, this, [this] {
      const TFailures failures = TakeProfileFileFailures();
      if (!failures.empty())
        QTimer::singleShot(0, this, [this, failures] { ShowFailures(game_->View(), failures); });
    });
}

TfrmKMain::~TfrmKMain() {
  // The view goes first, so nothing the core may still call reaches a
  // half-destroyed window; the canvas, which holds the game object, before
  // the game object itself.
  game_->AttachView(nullptr);
  view_.reset();
  C_TAdvancedForm::SetHelpHandler(nullptr);
  delete gameWon_;
  delete canvas_;
  canvas_ = nullptr;
}
QScreen* TfrmKMain::Screen() const {
  QScreen* screen = QWidget::screen();
  return screen ? screen : QGuiApplication::primaryScreen();
}

// ---------------------------------------------------------------------------
// Start-up

void TfrmKMain::SetupGameObject() {
  TSudoku_Interface& game = *game_;
  TApplication_Config& config = ApplicationConfig();
  TPreferences prefs = Preferences();

  LoadToolbarLayout();
  SetupGrid(game);
  try {
    TFailures failures;
    {
      TBusyCursor busy(game.View());  // a rename left unfinished goes on now
      game.PlayerName = StartUpPlayer(prefs, failures);
    }
    ShowFailures(game.View(), failures);
  } catch (const EIniFileError& error) {
    // Only the first start writes the players, so the player who could not
    // be stored is the first start's; the game is played unstored.
    ReportStartUpWriteError(error.what());
    game.PlayerName = kDefaultPlayers[0];
  }
  canvas_->ReadBoardPreferences();

  RefreshCaption(game);
  ReadStoredLevel(game, prefs);
  ShowLevelInMenu(game);
  SetLevelFromMenu(game, false);
  RefreshStatusBar(game);

  config.StartingUp = true;
  config.LastWidth = config.LastHeight = -1;
  canvas_->ForgetRecordedSize();
  game.AnimationRunning = false;

  const QScreen* screen = Screen();
  if (screen && screen->depth() <= 8 && screen->depth() > 0)
    ShowAdvisoryMessage(game.View(), prefs, kColourDepthMessage, Pref::Screen_Under_256_Colors, 0);

  ReadGamePreferences(game, prefs);
  // The bar size and flat look are kept by the customize dialog; the bars
  // look as the stored layout makes them.
  (void)ReadToolbarLarge(prefs);
  (void)prefs.Read(Pref::ToolBar_Flat);
  randomGameType_ = prefs.Read(Pref::Random_Game_Type);

  canvas_->BuildBackground(true);
  game.SelectedNumber = -1;
  Action("mnuNumberLarge")->setChecked(game.NumberMode);
  Action("mnuNumberSmall")->setChecked(!game.NumberMode);
  canvas_->ApplyCursorChoice(prefs.Read(Pref::Cursor));
}

void TfrmKMain::ReportStartUpWriteError(const std::string& text) {
  if (std::find(startUpWriteErrors_.begin(), startUpWriteErrors_.end(), text) == startUpWriteErrors_.end())
    startUpWriteErrors_.push_back(text);
}

void TfrmKMain::RestoreWindowState() {
  const QScreen* screen = Screen();
  const QSize screenSize = screen ? screen->geometry().size() : QSize(1024, 768);
  const TWindowState state = ReadWindowState(Preferences(), screenSize.width(), screenSize.height());
  move(state.Left, state.Top);
  resize(std::max(state.Width, 200), std::max(state.Height, 150));
  if (state.Maximized) setWindowState(windowState() | Qt::WindowMaximized);
  else setWindowState(windowState() & ~Qt::WindowMaximized);
  if (state.FullScreen) QTimer::singleShot(0, this, &TfrmKMain::WindowRefresh);
}

void TfrmKMain::CreateLongLivedWindows() {
  if (gameWon_) return;
  gameWon_ = new TfrmKGameWon(this, *game_, module_);
  gameWon_->SetSelectGameCommand([this] { mnuSelectClick(); });
  gameWon_->SetStatisticsCommand([this] { mnuStatisticsClick(); });
}

void TfrmKMain::m_AppActivate() {
  if (closing_) return;
  canvas_->ShowBoard();
  update();
  TApplication_Config& config = ApplicationConfig();
  if (!config.StartingUp || firstActivation_) return;
  // A window shown maximized gets its size from the window system after it
  // shows: that size is taken first (start-up still ignores the resizes), so
  // the board and its background are laid out once, for the window they keep.
  firstActivation_ = true;
  QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  firstActivation_ = false;
  if (closing_ || !config.StartingUp) return;
  config.StartingUp = false;
  WidenStatusPanels();
  // Start-up ignored the resizes; the board now fits the window it got.
  canvas_->ResizeBoard(false);
  timer1_->start();
  for (const std::string& text : startUpWriteErrors_) ShowMessageBox(this, text, TMsgIcon::Warning, TMsgButtons::OK);
  // The first game writes to the same files: a file already told of is not
  // told again while it starts.
  view_->PassOverMessages(std::move(startUpWriteErrors_));
  startUpWriteErrors_.clear();
  {
    struct TPassedOverUntilStarted {
      TMainView& View;
      ~TPassedOverUntilStarted() { View.PassOverMessages({}); }
    } passedOver{*view_};
    TSudoku_Interface& game = *game_;
    if (!ResumeHeldGame(game, true))
      StartGame(game, kStartNewGame, game.GameIndex, std::string(), true, game.PlayerName);
  }
  if (!gameWon_) QTimer::singleShot(0, this, [this] {
      if (!gameWon_ && !closing_) CreateLongLivedWindows();
    });
}

void TfrmKMain::fnAppDeactivate() { balloons_->CloseAll(); }

void TfrmKMain::WidenStatusPanels() {
  if (panelsWidened_) return;
  panelsWidened_ = true;
  if (logicalDpiX() < 97) return;
  const QScreen* screen = Screen();
  const double factor = PanelWidthFactor(screen ? screen->geometry().height() : 768);
  for (size_t panel = 0; panel < panelWidths_.size(); ++panel)
    panelWidths_[panel] = static_cast<int>(kStatusPanelWidths[panel] * factor);
  FitStatusPanels();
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
  QLabel* label = panelText_[static_cast<size_t>(panel)];
  const int width = label->sizeHint().width();
  label->setText(text);
  // A text of another width may fit beside the others no longer, or again.
  if (label->sizeHint().width() != width) FitStatusPanels();
}

QString TfrmKMain::StatusPanelText(int panel) const {
  return panel >= 0 && panel < kStatusPanelCount ? panelText_[static_cast<size_t>(panel)]->text() : QString();
}

int TfrmKMain::StatusPanelWidth(int panel) const {
  return panel >= 0 && panel < kStatusPanelCount ? panels_[static_cast<size_t>(panel)]->width() : 0;
}

void TfrmKMain::RepaintStatusBar() { statusBar()->update(); }

void TfrmKMain::EnableGameCommands(bool enabled) {
  gameCommandsEnabled_ = enabled;
  RefreshCommandStates();
}

void TfrmKMain::RefreshSuggestMoveCommand() { RefreshCommandStates(); }

void TfrmKMain::CheckLevelMenuItem(int level) {
  if (level >= 0 && level < kLevelCount) LevelItem(level)->setChecked(true);
}

int TfrmKMain::CheckedLevelMenuItem() const {
  for (int level = 0; level < kLevelCount; ++level)
    if (LevelItem(level)->isChecked()) return level;
  return -1;
}

void TfrmKMain::SetLevelButtonCaption(const QString& caption) { levelButton_->setText(caption); }

void TfrmKMain::ShowGameWonDialog() {
  if (!gameWon_) CreateLongLivedWindows();
  gameWon_->Execute();
}
