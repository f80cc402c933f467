// The main window driven as a player drives it: the status panels, the
// keyboard, the number toolbar and its modes, the number pop-up, the level
// menu and the enabling of the game commands.
#include <QAction>
#include <QComboBox>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <map>
#include <stdexcept>

#include "board/keyboard_input.h"
#include "board/number_popup.h"
#include "dialogs/comments_dialog.h"
#include "dialogs/customize_dialog.h"
#include "dialogs/game_won_dialog.h"
#include "dialogs/players_dialog.h"
#include "dialogs/print_dialog.h"
#include "dialogs/select_game_number_dialog.h"
#include "engine/cell_geometry.h"
#include "engine/moves.h"
#include "engine/score.h"
#include "event_wait.h"
#include "main_fixture.h"
#include "mainwindow/action_table.h"
#include "mainwindow/toolbar_images.h"

namespace {

// Converts to std::string so that gtest comparisons below take plain strings and print readable
// text when they fail.
std::string Text(const QString& text) { return text.toStdString(); }

// The commands that follow the game in progress.
const char* const kGameCommands[] = {"mnuPause", "mnuQuitGame", "mnuInsertBookmark", "mnuGotoBookmark"};

}  // namespace

TEST_F(MainWindowTest, TheFirstGameFillsTheStatusPanelsWithTheirTexts) {
  StartWindow();
  TSudoku_Interface& game = Game();
  ASSERT_TRUE(game.Playing);
  EXPECT_EQ(Text(window->StatusPanelText(0)), "得分: 0");
  // Only the prefix is checked because the clock runs from the start, so any time from 0:00:00 to
  // 0:00:09 passes.
  EXPECT_EQ(Text(window->StatusPanelText(1)).rfind("时间: 0:00:0", 0), 0u) << Text(window->StatusPanelText(1));
  // Panel 2 counts the cells still to fill. For example, with 30 givens it reads "待放置: 51", and
  // after one placement further down it reads 80 - 30 = 50.
  EXPECT_EQ(Text(window->StatusPanelText(2)), "待放置: " + std::to_string(81 - game.GivenCount));
  EXPECT_EQ(Text(window->StatusPanelText(3)), "起始: " + std::to_string(game.GivenCount));
  EXPECT_EQ(Text(window->StatusPanelText(4)), "动作: 0");
  EXPECT_EQ(Text(window->StatusPanelText(5)), "Player 1");
  EXPECT_EQ(Text(window->StatusPanelText(6)), "#" + game.GameNumber);
  EXPECT_EQ(Text(window->StatusPanelText(7)), "");
  // The caption joins the program name and the game's size and level. Later tests show the caption
  // losing the game part when no game runs.
  EXPECT_EQ(Text(window->windowTitle()), "Vornix 2008 - 9x9 Easy");
  // The designed widths are the least a panel takes.
  for (int panel = 0; panel < 7; ++panel)
    EXPECT_GE(window->StatusPanelWidth(panel), kStatusPanelWidths[static_cast<size_t>(panel)]) << panel;

  // A number placed with the keyboard moves the score, the count and the moves.
  int column = 0, row = 0;
  // The test needs an empty cell, because a given cell takes no number.
  ASSERT_TRUE(FirstEmptyCell(column, row));
  MoveSelection(game, 0, column, row);
  // Solution digits are zero-based, so a stored 4 is typed as Key_1 + 4 = "5". The same index is
  // used for Marks, where Ctrl+5 lands in Marks[...][4].
  const int digit = game.Solution[column][row];
  PressKey(&Canvas(), Qt::Key_1 + digit);
  EXPECT_EQ(game.Board[column][row], digit);
  // The expected score comes from NetScore on the live game state rather than a fixed number,
  // because the score depends on the game drawn.
  EXPECT_EQ(Text(window->StatusPanelText(0)), "得分: " + std::to_string(NetScore(game)));
  EXPECT_EQ(Text(window->StatusPanelText(2)), "待放置: " + std::to_string(80 - game.GivenCount));
  EXPECT_EQ(Text(window->StatusPanelText(4)), "动作: 1");
}

TEST_F(MainWindowTest, KeyboardNavigationWrapsAtTheEdges) {
  StartWindow();
  TSudoku_Interface& game = Game();
  struct TCase {
    int fromColumn, fromRow;
    Qt::Key key;
    int column, row;
  };
  // Each case gives a start cell, a key and the cell expected after it. For example, {8, 3, Right}
  // leaves the right edge and comes back in at column 0 of the same row. Home and End jump to
  // column 0 or 8 of the row, and PageUp and PageDown jump to row 0 or 8 of the column.
  const TCase cases[] = {
      {8, 3, Qt::Key_Right, 0, 3}, {0, 3, Qt::Key_Left, 8, 3}, {4, 0, Qt::Key_Up, 4, 8},
      {4, 8, Qt::Key_Down, 4, 0},  {5, 5, Qt::Key_Home, 0, 5}, {5, 5, Qt::Key_End, 8, 5},
      {5, 5, Qt::Key_PageUp, 5, 0}, {5, 5, Qt::Key_PageDown, 5, 8},
  };
  for (const TCase& c : cases) {
    MoveSelection(game, 0, c.fromColumn, c.fromRow);
    PressKey(&Canvas(), c.key);
    // Streaming c.key adds the key code to the failure message, so a failing case can be told
    // apart from the others.
    EXPECT_EQ(game.SelectedColumn, c.column) << c.key;
    EXPECT_EQ(game.SelectedRow, c.row) << c.key;
  }
  // Home with nothing selected selects column 0 of the last row.
  game.SelectedColumn = game.SelectedRow = -1;
  PressKey(&Canvas(), Qt::Key_Home);
  EXPECT_EQ(game.SelectedColumn, 0);
  EXPECT_EQ(game.SelectedRow, 8);
}

TEST_F(MainWindowTest, KeysOfTheBoardMapToTheGameKeyCodes) {
  // This test calls the pure key mapping only, so no window is started.
  EXPECT_EQ(BoardKeyCode(Qt::Key_1, Qt::NoModifier), kKey1);
  // Ctrl does not change the code of a digit: Ctrl+9 gives the same kKey1 + 8 as plain 9.
  EXPECT_EQ(BoardKeyCode(Qt::Key_9, Qt::ControlModifier), kKey1 + 8);
  // Keypad digits have their own base, so keypad 5 is kKeyPad1 + 4 and not kKey1 + 4.
  EXPECT_EQ(BoardKeyCode(Qt::Key_5, Qt::KeypadModifier), kKeyPad1 + 4);
  EXPECT_EQ(BoardKeyCode(Qt::Key_Delete, Qt::NoModifier), kKeyDelete);
  // A result of 0 means the key is not a board key. This holds for the digit 0 and for letters.
  EXPECT_EQ(BoardKeyCode(Qt::Key_0, Qt::NoModifier), 0);
  EXPECT_EQ(BoardKeyCode(Qt::Key_A, Qt::NoModifier), 0);
  // Modifiers map to flags that combine with OR, so Ctrl+Shift gives both bits.
  EXPECT_EQ(BoardShiftState(Qt::ControlModifier | Qt::ShiftModifier), kShiftCtrl | kShiftShift);
  EXPECT_EQ(BoardShiftState(Qt::AltModifier), kShiftAlt);
}

TEST_F(MainWindowTest, CtrlDigitAndPencilModeToggleMarksAndCtrlDeleteClearsThem) {
  StartWindow();
  TSudoku_Interface& game = Game();
  int column = 0, row = 0;
  ASSERT_TRUE(FirstEmptyCell(column, row));
  MoveSelection(game, 0, column, row);

  // In number mode, Ctrl with a digit sets a mark instead of placing the digit, so the cell stays
  // empty.
  PressKey(&Canvas(), Qt::Key_5, Qt::ControlModifier);
  EXPECT_EQ(game.Marks[column][row][4], 1);
  EXPECT_EQ(game.Board[column][row], kEmptyCell);

  // The small and large number actions act as an exclusive pair: triggering one clears NumberMode
  // and unchecks the other.
  window->Action("mnuNumberSmall")->trigger();
  EXPECT_FALSE(game.NumberMode);
  EXPECT_FALSE(window->Action("mnuNumberLarge")->isChecked());
  // In pencil mode a plain digit toggles its mark. Mark 4, set by Ctrl+5 above, goes back to 0.
  PressKey(&Canvas(), Qt::Key_5);
  EXPECT_EQ(game.Marks[column][row][4], 0);
  PressKey(&Canvas(), Qt::Key_3);
  EXPECT_EQ(game.Marks[column][row][2], 1);

  // Ctrl+Delete clears all nine marks of the cell at once, whatever mode is active.
  PressKey(&Canvas(), Qt::Key_Delete, Qt::ControlModifier);
  for (int d = 0; d < 9; ++d) EXPECT_EQ(game.Marks[column][row][d], 0) << d;

  window->Action("mnuNumberLarge")->trigger();
  EXPECT_TRUE(game.NumberMode);
  EXPECT_FALSE(window->Action("mnuNumberSmall")->isChecked());
}

TEST_F(MainWindowTest, TheNumberToolbarPlacesInTheSelectedCellInEitherMode) {
  StartWindow();
  TSudoku_Interface& game = Game();
  int column = 0, row = 0;
  ASSERT_TRUE(FirstEmptyCell(column, row));
  MoveSelection(game, 0, column, row);
  const int digit = game.Solution[column][row];

  window->Action("mnuNumberSmall")->trigger();
  // The number buttons are named tbNumber1 to tbNumber9, so a zero-based digit d is button d + 1.
  window->Action("tbNumber" + std::to_string(digit + 1))->trigger();
  EXPECT_EQ(game.Marks[column][row][digit], 1);
  EXPECT_EQ(game.Board[column][row], kEmptyCell);
  // Besides marking the cell, the button records the chosen number in SelectedNumber.
  EXPECT_EQ(game.SelectedNumber, digit);

  window->Action("mnuNumberLarge")->trigger();
  window->Action("tbNumber" + std::to_string(digit + 1))->trigger();
  EXPECT_EQ(game.Board[column][row], digit);

  // The clear button empties the cell and sets SelectedNumber to the kDigitClear value, not to a
  // digit.
  window->Action("tbNumberClear")->trigger();
  EXPECT_EQ(game.Board[column][row], kEmptyCell);
  EXPECT_EQ(game.SelectedNumber, kDigitClear);

  // With no cell selected the buttons do nothing.
  game.SelectedColumn = game.SelectedRow = -1;
  // The canvas keeps its own selection display, so it is reset together with the game's fields
  // before the no-selection check.
  Canvas().ShowSelection(-1, -1);
  // The move panel text is saved so that the test can show that the button press counted no move.
  const std::string board = Text(window->StatusPanelText(4));
  window->Action("tbNumber" + std::to_string(digit + 1))->trigger();
  EXPECT_EQ(game.Board[column][row], kEmptyCell);
  EXPECT_EQ(Text(window->StatusPanelText(4)), board);
}

TEST_F(MainWindowTest, TheNumberPopUpOpensOnARightClickAndPlacesItsNumber) {
  StartWindow();
  TSudoku_Interface& game = Game();
  int column = 0, row = 0;
  ASSERT_TRUE(FirstEmptyCell(column, row));
  const QPoint at = CellCentreOnCanvas(column, row);
  // A right click both selects the cell under the pointer and opens the number pop-up.
  ClickMouse(&Canvas(), Qt::RightButton, at);
  TfrmKNumPopUp& popUp = Canvas().NumberPopUp();
  ASSERT_TRUE(popUp.isVisible());
  EXPECT_EQ(game.SelectedColumn, column);
  EXPECT_EQ(game.SelectedRow, row);

  const int digit = game.Solution[column][row];
  // Button(false, d) is a number from the placing row of the pop-up. A click places the number and
  // hides the pop-up.
  popUp.Button(false, digit)->click();
  EXPECT_FALSE(popUp.isVisible());
  EXPECT_EQ(game.Board[column][row], digit);

  // The "标记" bar sets a mark in another empty cell.
  ASSERT_TRUE(FirstEmptyCell(column, row));
  ClickMouse(&Canvas(), Qt::RightButton, CellCentreOnCanvas(column, row));
  ASSERT_TRUE(popUp.isVisible());
  // Button(true, 6) is from the "标记" row and sets mark index 6 without placing a number.
  popUp.Button(true, 6)->click();
  EXPECT_EQ(game.Marks[column][row][6], 1);
  EXPECT_EQ(game.Board[column][row], kEmptyCell);
}

TEST_F(MainWindowTest, ALeftClickOnlySelectsWhateverNumberWasChosenBefore) {
  StartWindow();
  TSudoku_Interface& game = Game();
  int column = 0, row = 0;
  ASSERT_TRUE(FirstEmptyCell(column, row));
  // A number chosen earlier is set so the test can show that a left click does not place it.
  game.SelectedNumber = 3;
  ClickMouse(&Canvas(), Qt::LeftButton, CellCentreOnCanvas(column, row));
  EXPECT_EQ(game.SelectedColumn, column);
  EXPECT_EQ(game.SelectedRow, row);
  EXPECT_EQ(game.Board[column][row], kEmptyCell);
  EXPECT_FALSE(Canvas().NumberPopUp().isVisible());
}

// The end of the start-up as the player sees it (what the start-up
// benchmark waits for): told once, when the first game's board is painted.
TEST_F(MainWindowTest, TheFirstPaintOfAGameBoardIsToldOnce) {
  StartWindow(false, false);
  // The spy is attached before the window is shown, so the signal from the first paint is caught.
  QSignalSpy painted(&Canvas(), &TBoardCanvas::firstBoardPainted);
  window->show();
  window->m_AppActivate();
  QApplication::processEvents();
  ASSERT_TRUE(Game().Playing);
  EXPECT_EQ(painted.count(), 1);
  // A repaint and a new game must not send the signal again; the count stays at exactly one.
  Canvas().repaint();
  window->Action("mnuNew")->trigger();
  QApplication::processEvents();
  EXPECT_EQ(painted.count(), 1);
}

TEST_F(MainWindowTest, GameCommandsAreEnabledWhileAGameIsInProgress) {
  StartWindow(false, false);
  // With these StartWindow arguments no game runs until m_AppActivate, so the bookmark commands
  // start disabled.
  EXPECT_FALSE(window->Action("mnuInsertBookmark")->isEnabled());
  EXPECT_FALSE(window->Action("mnuGotoBookmark")->isEnabled());
  window->m_AppActivate();
  for (const char* name : kGameCommands) EXPECT_TRUE(window->Action(name)->isEnabled()) << name;
  EXPECT_TRUE(window->Action("mnuUndo")->isEnabled());
  EXPECT_TRUE(window->Action("mnuRedo")->isEnabled());

  // Giving up ends the game: the commands wait for the next one, and the
  // caption drops the game's name.
  window->Action("mnuQuitGame")->trigger();
  EXPECT_FALSE(Game().Playing);
  for (const char* name : kGameCommands) EXPECT_FALSE(window->Action(name)->isEnabled()) << name;
  EXPECT_EQ(Text(window->windowTitle()), "Vornix 2008");
  EXPECT_TRUE(window->Action("mnuUndo")->isEnabled());

  // A new game enables the game commands again.
  window->Action("mnuNew")->trigger();
  EXPECT_TRUE(Game().Playing);
  EXPECT_TRUE(window->Action("mnuPause")->isEnabled());
}

TEST_F(MainWindowTest, CtrlUOpensTheCustomizeDialogOnItsFirstPage) {
  StartWindow(false);
  QAction* customize = window->Action("mnuCustomize");
  EXPECT_TRUE(customize->isEnabled());
  EXPECT_TRUE(customize->isVisible());
  EXPECT_EQ(customize->shortcut(), QKeySequence(QStringLiteral("Ctrl+U")));
  int page = -1;
  // trigger() blocks while the modal dialog runs. A zero-delay timer therefore runs this lambda
  // inside the dialog's event loop: it reads the page and cancels, so trigger() can return. The
  // comments, select, players and print tests use the same pattern.
  QTimer::singleShot(0, [&] {
    if (auto* dialog = qobject_cast<TfrmKCustomize*>(QApplication::activeModalWidget())) {
      page = dialog->pgcCustomize->currentIndex();
      dialog->btnCancel->click();
    }
  });
  customize->trigger();
  EXPECT_EQ(page, 0);
}

TEST_F(MainWindowTest, TheCommentsCommandOpensTheCommentsDialog) {
  StartWindow();
  QAction* comments = window->Action("mnuComments");
  EXPECT_TRUE(comments->isEnabled());
  bool opened = false;
  QTimer::singleShot(0, [&] {
    auto* dialog = qobject_cast<TfrmKComments*>(QApplication::activeModalWidget());
    opened = dialog != nullptr;
    if (dialog) {
      // The dialog opens on the entry of the game in progress.
      EXPECT_EQ(dialog->ShownEntry(), Game().GameName);
      dialog->btnClose->click();
    }
  });
  comments->trigger();
  EXPECT_TRUE(opened);
}

TEST_F(MainWindowTest, F3ChoosesAGameByNumberAndCtrlLOpensThePlayers) {
  StartWindow();
  EXPECT_TRUE(window->Action("mnuSelect")->isEnabled());
  EXPECT_TRUE(window->Action("mnuPlayers")->isEnabled());
  // The game-won dialog already exists as a child of the window, so its 选择 button can be checked
  // without winning a game.
  auto* won = window->findChild<TfrmKGameWon*>();
  ASSERT_NE(won, nullptr);
  EXPECT_TRUE(won->tbSelect->isEnabled()) << "the game won dialog's 选择 opens the same dialog";

  bool answered = false;
  QTimer::singleShot(0, [&] {
    // The timer may fire before the dialog becomes the active modal widget, so the lambda waits
    // for it before going on.
    WaitUntil([] { return qobject_cast<TfrmKSelectGameNumber*>(QApplication::activeModalWidget()) != nullptr; });
    auto* dialog = qobject_cast<TfrmKSelectGameNumber*>(QApplication::activeModalWidget());
    if (!dialog) return;
    EXPECT_TRUE(dialog->btnViewLog->isEnabled()) << "记录 opens the game log";
    dialog->cboNumbers->setEditText(QStringLiteral("12"));
    dialog->btnOk->click();
    answered = true;
  });
  window->Action("mnuSelect")->trigger();
  EXPECT_TRUE(answered);
  // The entered "12" becomes a nine-digit game number padded with zeros.
  EXPECT_EQ(Game().GameNumber, "000000012");
  EXPECT_TRUE(Game().Playing);

  answered = false;
  QTimer::singleShot(0, [&] {
    WaitUntil([] { return qobject_cast<TfrmKPlayers*>(QApplication::activeModalWidget()) != nullptr; });
    auto* dialog = qobject_cast<TfrmKPlayers*>(QApplication::activeModalWidget());
    if (!dialog) return;
    // The players list is read before Cancel, and Cancel must keep the current player.
    answered = dialog->lstPlayers->count() == 3;
    dialog->btnCancel->click();
  });
  window->Action("mnuPlayers")->trigger();
  EXPECT_TRUE(answered) << "the three players of the first start";
  EXPECT_EQ(Game().PlayerName, "Player 1");
}

TEST_F(MainWindowTest, ThePrintCommandOpensThePrintDialog) {
  StartWindow();
  QAction* print = window->Action("mnuPrint");
  EXPECT_TRUE(print->isEnabled());
  bool opened = false;
  QTimer::singleShot(0, [&] {
    auto* dialog = qobject_cast<TfrmKPrint*>(QApplication::activeModalWidget());
    opened = dialog != nullptr;
    if (dialog) dialog->btnCancel->click();
  });
  print->trigger();
  EXPECT_TRUE(opened);
}

TEST_F(MainWindowTest, TheValidMoveHintIsEnabledOnlyOnASelectedCellToFill) {
  StartWindow();
  TSudoku_Interface& game = Game();
  QAction* hint = window->Action("mnuTutorSuggestMove");
  int column = 0, row = 0;
  ASSERT_TRUE(FirstEmptyCell(column, row));
  MoveSelection(game, 0, column, row);
  EXPECT_TRUE(hint->isEnabled());

  // The loop looks for the first given cell, column by column. The condition on givenColumn stops
  // both loops once a given cell is found.
  int givenColumn = -1, givenRow = -1;
  for (int c = 0; c < 9 && givenColumn < 0; ++c)
    for (int r = 0; r < 9 && givenColumn < 0; ++r)
      if (game.Givens[c][r] != kEmptyCell) givenColumn = c, givenRow = r;
  ASSERT_GE(givenColumn, 0);
  MoveSelection(game, 0, givenColumn, givenRow);
  // The hint is disabled on a given cell, since there is nothing to fill there.
  EXPECT_FALSE(hint->isEnabled());

  MoveSelection(game, 0, column, row);
  ASSERT_TRUE(hint->isEnabled());
  game.SelectedColumn = game.SelectedRow = -1;
  Canvas().ShowSelection(-1, -1);
  // Clearing the selection in the game and on the canvas disables the hint as well.
  EXPECT_FALSE(hint->isEnabled());
}

// The table makes every command: a row without a handler must not look
// usable, and two commands on one key would leave that key dead.
TEST_F(MainWindowTest, EveryRowOfTheActionTableIsACommandOnAKeyOfItsOwn) {
  StartWindow(false);
  std::map<QString, std::string> keys;
  for (const TMainAction& row : MainActions()) {
    // Level submenu rows have no action of their own; only their menu title is compared with the
    // caption in the table.
    if (row.Kind == TActionKind::LevelsSubmenu) {
      EXPECT_EQ(window->Menu(row.Name)->title(), QString::fromUtf8(row.Caption));
      continue;
    }
    if (row.Kind == TActionKind::LevelButton) continue;
    QAction* action = window->Action(row.Name);
    EXPECT_EQ(Text(action->objectName()), row.Name);
    // A row with neither handler must come out disabled, so it cannot look usable.
    const bool handled = row.Handler.Plain || row.Handler.Tagged;
    EXPECT_TRUE(handled || !action->isEnabled()) << row.Name;
    if (action->shortcut().isEmpty()) continue;
    // emplace keeps the first command for a key and returns fresh == false on a second one.
    // previous then names the command that already holds the key.
    const auto [previous, fresh] = keys.emplace(action->shortcut().toString(), row.Name);
    EXPECT_TRUE(fresh) << row.Name << " and " << previous->second;
  }
  // Action() throws std::out_of_range for an unknown name instead of returning null.
  EXPECT_THROW(window->Action("mnuNoSuchCommand"), std::out_of_range);
}

TEST_F(MainWindowTest, MenusCarryTheirCaptionsAndShortcuts) {
  StartWindow(false);
  struct TItem {
    QAction* Item;
    const char* Caption;
    QKeySequence Shortcut;
  };
  // Captions keep their "(&X)" accelerators in the action text. An empty QKeySequence means the
  // item has no shortcut.
  const TItem items[] = {
      {window->Action("mnuNew"), "新游戏", QKeySequence(Qt::Key_F2)},
      {window->Action("mnuRestart"), "重新开始", QKeySequence(Qt::CTRL | Qt::Key_F2)},
      {window->Action("mnuSelect"), "选择游戏编号(&E)...", QKeySequence(Qt::Key_F3)},
      {window->Action("mnuSaveGame"), "保存(&S)", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F12)},
      {window->Action("mnuLoadGame"), "打开保存的游戏...", QKeySequence()},
      {window->Action("mnuPlayers"), "玩家(&P)...", QKeySequence(Qt::CTRL | Qt::Key_L)},
      {window->Action("mnuUndo"), "撤销(&U)", QKeySequence(Qt::CTRL | Qt::Key_Z)},
      {window->Action("mnuRedo"), "重做(&R)", QKeySequence(Qt::CTRL | Qt::Key_Y)},
      {window->Action("mnuPause"), "暂停(&P)", QKeySequence(Qt::CTRL | Qt::Key_P)},
      {window->Action("mnuQuitGame"), "放弃游戏(&X)", QKeySequence(Qt::CTRL | Qt::Key_Q)},
      {window->Action("mnuTutorSuggestMove"), "显示正确的策略(&M)", QKeySequence(Qt::Key_M)},
      {window->Action("mnuStatistics"), "游戏统计(&G)...", QKeySequence(Qt::Key_F4)},
      {window->Action("mnuHiScores"), "高分榜(&H)...", QKeySequence(Qt::Key_F9)},
      {window->Action("mnuCustomize"), "定制(&U)...", QKeySequence(Qt::CTRL | Qt::Key_U)},
      {window->Action("mnuHelpContents"), "内容(&C)", QKeySequence(Qt::Key_F1)},
  };
  for (const TItem& item : items) {
    EXPECT_EQ(Text(item.Item->text()), item.Caption);
    EXPECT_EQ(item.Item->shortcut(), item.Shortcut) << item.Caption;
  }
  std::vector<std::string> menus;
  for (QAction* menu : window->menuBar()->actions()) menus.push_back(Text(menu->text()));
  EXPECT_EQ(menus, (std::vector<std::string>{"文件(&F)", "游戏(&G)", "统计(&S)", "工具(&T)", "帮助(&H)"}));

  std::vector<std::string> main;
  const QList<QAction*> mainButtons = window->Toolbar("ToolbarMain")->actions();
  for (QAction* button : mainButtons)
    main.push_back(button->isSeparator() ? "|" : button == mainButtons[1] ? "level" : Text(button->text()));
  EXPECT_EQ(main, (std::vector<std::string>{"新建", "level", "|", "撤销", "重做", "|", "统计", "|", "帮助", "|", "退出"}));
  EXPECT_EQ(Text(window->LevelButton()->text()), "容易的");

  std::vector<std::string> numbers;
  for (QAction* button : window->Toolbar("ToolbarNumbers")->actions())
    numbers.push_back(button->isSeparator() ? "|" : Text(button->text()));
  // The number buttons carry space-padded digits as their text. The last button has empty text.
  EXPECT_EQ(numbers, (std::vector<std::string>{"  1  ", "  2  ", "  3  ", "  4  ", "  5  ", "  6  ", "  7  ", "  8  ",
                                               "  9  ", "|", "数字", "铅笔标记", "|", ""}));
}

TEST_F(MainWindowTest, ALevelChangeAsksDuringAGameAndNoKeepsTheOldLevel) {
  StartWindow();
  TMessageBoxAnswers boxes;
  // The message box answers No, so the running game must survive the level change.
  boxes.Answers = {QMessageBox::No};
  const std::string number = Game().GameNumber;
  window->Action("mnuLevelsDifficult")->trigger();  // "困难的"
  ASSERT_EQ(boxes.Texts, (std::vector<std::string>{"放弃这个游戏?"}));
  EXPECT_TRUE(Game().Playing);
  EXPECT_EQ(Game().GameNumber, number);
  // The level stays at 1 in the game and in the checked menu item.
  EXPECT_EQ(window->CheckedLevelMenuItem(), 1);
  EXPECT_EQ(Game().Level, 1);

  // With no game in progress the level changes at once, is stored, and a
  // game of that level starts.
  window->Action("mnuQuitGame")->trigger();
  window->Action("mnuLevelsDifficult")->trigger();
  // With no game running the level changes without asking, so the box count stays at the single
  // question from before.
  EXPECT_EQ(boxes.Texts.size(), 1u);
  EXPECT_TRUE(Game().Playing);
  EXPECT_EQ(Game().Level, 3);
  EXPECT_EQ(Text(window->LevelButton()->text()), "困难的");
  // The new level is written to the preferences as well as applied to the game.
  EXPECT_EQ(Prefs().Read(Pref::Level), 3);
  EXPECT_EQ(Text(window->windowTitle()), "Vornix 2008 - 9x9 Difficult");
}

TEST_F(MainWindowTest, WithStatisticsDisabledTheStatisticsCommandsOnlyTellSo) {
  Prefs().Write(Pref::Disable_Statistics, true);
  StartWindow();
  for (const char* name : {"mnuHiScores", "mnuStatistics", "tbStats_Large", "mnuLogStatistics"}) {
    // A fresh box recorder for each command means Texts holds only that command's message.
    TMessageBoxAnswers boxes;
    window->Action(name)->trigger();
    EXPECT_EQ(boxes.Texts, (std::vector<std::string>{
                               "The Statistics are disabled. To enable the Statistics, change the value in the "
                               "\"Customize\" dialog box."}))
        << name;
  }
}

TEST_F(MainWindowTest, TheStatusBarAndToolbarsShowTheirIcons) {
  StartWindow(false);
  EXPECT_FALSE(ToolbarImages().Small(SmallImage::Score).isNull());
  EXPECT_FALSE(ToolbarImages().Large(LargeImage::Levels).isNull());
  // Index 14 of the small images is empty, so Small returns a null image there.
  EXPECT_TRUE(ToolbarImages().Small(14).isNull());  // a place no command uses
  EXPECT_EQ(ToolbarImages().LargeCount(), 22);
  EXPECT_EQ(ToolbarImages().SmallCount(), 52);
  EXPECT_FALSE(window->Action("tbNew_Large")->icon().isNull());
  EXPECT_FALSE(window->Action("tbNumberClear")->icon().isNull());
}

TEST(StatusPanelWidthFactor, FollowsTheScreenHeight) {
  // Only heights of exactly 480 and 600 get smaller factors, 1.2 and 1.3. Every other height
  // checked, above or below these, gets 1.6.
  EXPECT_DOUBLE_EQ(PanelWidthFactor(480), 1.2);
  EXPECT_DOUBLE_EQ(PanelWidthFactor(600), 1.3);
  EXPECT_DOUBLE_EQ(PanelWidthFactor(500), 1.6);
  EXPECT_DOUBLE_EQ(PanelWidthFactor(768), 1.6);
  EXPECT_DOUBLE_EQ(PanelWidthFactor(400), 1.6);
}

TEST_F(MainWindowTest, PauseHoldsTheClockUntilAKeyPressEndsIt) {
  StartWindow();
  TSudoku_Interface& game = Game();
  bool shownDuringPause = false;
  bool clockStoodDuringPause = false;
  bool buttonDownDuringPause = false;
  // After 100 ms, while the pause is running, the lambda samples the pause screen, the clock and
  // the pause button. It then presses Space, which ends the pause.
  QTimer::singleShot(100, [&] {
    shownDuringPause = Canvas().PauseScreenShown();
    clockStoodDuringPause = !game.ClockRunning;
    buttonDownDuringPause = window->Action("mnuPause")->isChecked();
    PressKey(&Canvas(), Qt::Key_Space);
  });
  window->Action("mnuPause")->trigger();  // returns at once; the pause runs from the event loop
  // WaitUntil lets the event loop run until the pause screen goes, so that the timer above can
  // fire.
  EXPECT_TRUE(WaitUntil([&] { return !Canvas().PauseScreenShown(); }));
  EXPECT_TRUE(shownDuringPause);
  EXPECT_TRUE(clockStoodDuringPause);
  EXPECT_TRUE(buttonDownDuringPause);
  EXPECT_FALSE(Canvas().PauseScreenShown());
  EXPECT_FALSE(window->Action("mnuPause")->isChecked());
  // After the pause the clock runs again and the pause button is no longer checked.
  EXPECT_TRUE(game.ClockRunning);
}
