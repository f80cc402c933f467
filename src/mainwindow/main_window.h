#pragma once
// The main window: the menus, the main toolbar with its level button, the
// number toolbar with the two mode buttons, the board canvas in the middle
// and the status bar of eight panels. It owns the one game object, the
// one-second clock and the long-lived windows (the game won dialog; the
// number pop-up lives with the canvas), and it implements the core's view
// seam through TMainView.
//
// Its commands are the rows of one table (action_table.h); the actions,
// menus, bars and their stored layout are made in main_window_bars.cpp, the
// handlers live in main_window_commands.cpp, closing in main_window_closing.cpp.
//
// Start-up runs in the order the program needs (see startup.cpp): the window
// is created (FormCreate), the game object is set up, the window state
// restored, and the first game starts when the application first comes to
// the foreground. Closing asks the confirmations and may hold the game.
#include <QMainWindow>
#include <QPointer>
#include <QString>
#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/status_bar.h"
#include "engine/sudoku_class.h"
#include "mainwindow/action_table.h"
#include "mainwindow/toolbar_layout.h"

class QAction;
class QLabel;
class QMenu;
class QScreen;
class QTimer;
class QToolBar;
class QToolButton;
class TBoardCanvas;
class TfrmKGameWon;
class TMainView;
class TResourceModule;
class THelpViewer;
class C_THintBalloonControl;

inline constexpr int kStatusPanelCount = 8;

// "The Statistics are disabled. ..." of the three statistics commands.
inline constexpr const char* kStatisticsDisabledMessage =
    "The Statistics are disabled. To enable the Statistics, change the value in the \"Customize\" dialog box.";
inline constexpr const char* kQuitQuestion = "退出 Vornix 2008";

// The widths of the status bar panels 0..6 (panel 7 takes the rest).
inline constexpr std::array<int, 7> kStatusPanelWidths = {90, 100, 75, 60, 70, 150, 100};

// The panels in the order they give way when the status bar is too narrow for
// them all: the empty rest first, the clock last.
inline constexpr std::array<int, kStatusPanelCount> kStatusPanelsLeastNeededFirst = {
    kStatusPanelCount - 1, kPanelGivens, kPanelMoves, kPanelGameNumber,
    kPanelPlayer,          kPanelScore,  kPanelToPlace, kPanelClock};

// Large fonts: the factor by which the panels widen for a screen height.
double PanelWidthFactor(int screenHeight);

class TfrmKMain : public QMainWindow {
  Q_OBJECT

public:
  // FormCreate: the menus, bars and status bar, the icons from the module,
  // the help handler, the balloon control; the canvas with the game object.
  explicit TfrmKMain(const TResourceModule& module, QWidget* parent = nullptr);
  ~TfrmKMain() override;

  TSudoku_Interface& Game() { return *game_; }
  TBoardCanvas& Canvas() { return *canvas_; }
  const TResourceModule& Module() const { return module_; }
  THelpViewer& Help() { return *help_; }
  C_THintBalloonControl& Balloons() { return *balloons_; }

  // --- Start-up ---------------------------------------------------------------
  // Setting up the game object: the toolbar layout brought up to date and
  // loaded, the grids, the player, the image set, caption, level menu and
  // status bar, the board preferences, the game preferences, the background,
  // the number toolbar and the cursor.
  void SetupGameObject();
  // The window's position, size and state from the preferences.
  void RestoreWindowState();
  // The game won dialog (the number pop-up comes with the canvas).
  void CreateLongLivedWindows();
  // The application came to the foreground: the board shown; the first time
  // also the large-font panels and the first game (held or new).
  void m_AppActivate();
  // The application lost the foreground: every balloon closes.
  void fnAppDeactivate();
  // Hide, show again and fit the board afresh.
  void WindowRefresh();

  // --- The bar manager ---------------------------------------------------------
  // The layout file of the data folder.
  std::string LayoutFilePath() const;
  // Loads "tb_data.dat" (after the version upgrade); writes it back.
  void LoadToolbarLayout();
  void SaveToolbarLayout();
  // The bar reset: the bars and their items as the window designs them,
  // docked at the top.
  void ResetBars();
  // The items of a bar the player may arrange ("ToolbarMain", "mnuFile",
  // "mnuGame", ...; CustomBars()) as it now stands.
  std::vector<TItemLink> BarLinks(const std::string& bar) const;
  // Builds such a bar from links, at once on the window: unknown names, names
  // that do not fit the bar and repeats are skipped; none left gives the
  // designed bar.
  void BuildBar(const std::string& bar, const std::vector<TItemLink>& links);
  // The bars dialog ("定制..." of the toolbars' menu), modal.
  void CustomizeBars();

  // --- The view's window side ---------------------------------------------------
  void SetStatusPanel(int panel, const QString& text);
  QString StatusPanelText(int panel) const;
  int StatusPanelWidth(int panel) const;
  void RepaintStatusBar();
  // The session's game commands (pause, give up, the bookmarks): enabled
  // while a game is in progress.
  void EnableGameCommands(bool enabled);
  // The selection moved: the valid-move hint follows its rule again.
  void RefreshSuggestMoveCommand();
  void CheckLevelMenuItem(int level);
  int CheckedLevelMenuItem() const;
  void SetLevelButtonCaption(const QString& caption);
  // A close asked for during the winning animation: no question any more.
  void CloseAfterAnimation();
  void ShowGameWonDialog();

  // --- Commands -----------------------------------------------------------------------
  void mnuNewClick();
  void mnuRestartGameClick();
  void mnuSelectClick();
  void mnuSaveGameClick();
  void mnuLoadGameClick();
  void mnuPlayersClick();
  void mnuHoldAndExitClick();
  void mnuEsciClick();
  void mnuUndoClick();
  void mnuRedoClick();
  void mnuInsertBookMarkClick();
  void mnuGotoBookMarkClick();
  void mnuPauseClick();
  void mnuQuitGameClick();
  void mnuLevelsClick(int level);
  void mnuSolveClick();
  void mnuTutorSuggestMoveClick();
  void mnuStatisticsClick();
  void mnuHiScoresClick();
  void mnuCustomizeClick();
  void mnuCommentsClick();
  void mnuLogStatisticsClick();
  void mnuPrintClick();
  void mnuHelpContentsClick();
  void mnuAboutClick();
  void tbNumberClick(int digit);
  void mnuNumberLargeClick();
  void mnuNumberSmallClick();
  // The key handler: every key goes to the game's keyboard entry.
  void FormKeyDown(int qtKey, Qt::KeyboardModifiers modifiers);

  // Closing: the confirmations, the window state, the hold rules. True when
  // the window may close.
  bool FormCloseQuery();
  // What the close writes once it goes ahead.
  void FormClose();

  // The commands' actions, menus and toolbars by the names the game gives them
  // ("mnuNew", "tbNumber3", "mnuFile", "ToolbarMain"); an unknown name throws
  // std::out_of_range. The rows of MainActions() make them.
  QAction* Action(const std::string& name) const;
  QMenu* Menu(const std::string& name) const;
  QToolBar* Toolbar(const std::string& name) const;
  // The level drop-down of the main toolbar (tbLevels_Large).
  QToolButton* LevelButton() const { return levelButton_; }

protected:
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void showEvent(QShowEvent* event) override;
  // The toolbars' menu (a right click on a bar): the toolbars, then "定制...".
  QMenu* createPopupMenu() override;

private:
  // The actions, menus, toolbars and status bar; the bars' designed state kept
  // for the bar reset (main_window_bars.cpp).
  void CreateBars();
  void CreateActions();
  void CreateMenus();
  void CreateToolbars();
  void CreateStatusBar();
  // The level drop-down button, an item of the toolbars only.
  void CreateLevelButton(const TMainAction& row, int iconSize, Qt::ToolButtonStyle style);
  void PlaceToolbarsAsDesigned();
  // The number toolbar back in its row when a stored layout moved or hid it.
  void KeepNumberToolbarInPlace();
  void WidenStatusPanels();
  // The panels laid out for the status bar's width: their designed widths
  // where these fit, else as wide as their texts, else without the panels
  // least needed; a panel is never narrower than its text.
  void FitStatusPanels();
  void SetStatusPanelIcon(int panel, int smallImage);
  // The level item of a level (0..4) from the table.
  QAction* LevelItem(int level) const;
  QScreen* Screen() const;
  // Whether a row's rule lets its command be used now, and every action set
  // to its rule.
  bool RuleHolds(TActionRule rule) const;
  void RefreshCommandStates();
  // A write refused while the game object is set up (a data folder that
  // cannot be written, a full disk): the start goes on without storing, and
  // the message, each text once, shows when the window first comes up, where
  // the splash cannot cover it.
  void ReportStartUpWriteError(const std::string& text);

  const TResourceModule& module_;
  std::unique_ptr<TSudoku_Interface> game_;
  TBoardCanvas* canvas_ = nullptr;
  std::unique_ptr<TMainView> view_;
  THelpViewer* help_ = nullptr;
  C_THintBalloonControl* balloons_ = nullptr;
  QPointer<TfrmKGameWon> gameWon_;
  std::map<std::string, QAction*> actions_;
  std::map<std::string, QMenu*> menus_;
  std::map<std::string, QToolBar*> toolbars_;
  // What a bar shows of each item it may hold, by item name: the actions, the
  // level submenu's action and the level button's.
  std::map<std::string, QAction*> barItems_;
  QToolButton* levelButton_ = nullptr;
  QTimer* timer1_ = nullptr;  // Timer1: the one-second clock
  // The game commands' state as the session last set it; none before the
  // first game starts or ends.
  std::optional<bool> gameCommandsEnabled_;
  std::array<QLabel*, kStatusPanelCount> panelText_{};
  std::array<QLabel*, kStatusPanelCount> panelIcon_{};
  std::array<QWidget*, kStatusPanelCount> panels_{};
  // The widths the panels 0..6 take where there is room (widened for large fonts).
  std::array<int, kStatusPanelCount - 1> panelWidths_ = kStatusPanelWidths;
  bool fittingPanels_ = false;
  QByteArray designedBarState_;
  std::vector<std::string> startUpWriteErrors_;  // messages still to show
  int randomGameType_ = 2;
  bool panelsWidened_ = false;
  bool closeWithoutQuestion_ = false;
  bool closing_ = false;
  bool firstShow_ = true;
  bool firstActivation_ = false;  // the first activation waits for the window's size
};
