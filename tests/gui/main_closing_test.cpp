// Closing the main window: the quit question, the hold rules, the window
// state written at close, and the held game resumed by the next start-up.

#include "engine/moves.h"
#include "main_fixture.h"
#include "mainwindow/window_state.h"
#include "session/held_game.h"
#include "storage/ini_file.h"

// One correct digit is entered so that the held game has a move, points and an undo entry for the
// resumed game to carry.
TEST_F(MainWindowTest, ClosingWithAGameInProgressHoldsItAndTheNextStartResumesIt) {
  StartWindow();
  TSudoku_Interface& game = Game();
  int column = 0, row = 0;
  ASSERT_TRUE(FirstEmptyCell(column, row));
  MoveSelection(game, 0, column, row);
  const int digit = game.Solution[column][row];
  // The key is found by offsetting kKey1 by the digit, so the digit typed is the solution's own.
  KeyEntry(game, kKey1 + digit, kShiftNone);
  const std::string number = game.GameNumber;
  const int moves = game.Moves;
  const int points = game.Points;

  // CloseWindow reports whether the window really closed. Closing with a game in progress writes
  // the hold file and ends the game.
  ASSERT_TRUE(CloseWindow());
  EXPECT_TRUE(DataExists(kHeldGameFileName));
  EXPECT_FALSE(game.Playing);

  StartWindow();
  TSudoku_Interface& resumed = Game();
  EXPECT_TRUE(resumed.Playing);
  EXPECT_EQ(resumed.GameNumber, number);
  EXPECT_EQ(resumed.Board[column][row], digit);
  EXPECT_EQ(resumed.Moves, moves);
  EXPECT_EQ(resumed.Points, points);
  EXPECT_FALSE(resumed.UndoList.empty());
  // Resuming consumes the hold file, so the game is not resumed a second time.
  EXPECT_FALSE(DataExists(kHeldGameFileName));
}

// With ConfirmSaveAndExit off and its type set to 2, closing writes no hold file.
TEST_F(MainWindowTest, WithoutTheSilentHoldClosingLeavesTheGameUnheld) {
  TPreferences prefs = Prefs();
  prefs.Write(Pref::ConfirmSaveAndExit, false);
  prefs.Write(Pref::ConfirmSaveAndExitType, 2);
  StartWindow();
  ASSERT_TRUE(CloseWindow());
  EXPECT_FALSE(DataExists(kHeldGameFileName));
}

TEST_F(MainWindowTest, CancelInTheQuitQuestionKeepsTheProgramAndTheGame) {
  Prefs().Write(Pref::ConfirmQuit, true);
  StartWindow();
  const std::string number = Game().GameNumber;
  TMessageBoxAnswers boxes;
  boxes.Answers = {QMessageBox::Cancel};
  // The close is refused, and the quit question's text is kept for the check below.
  EXPECT_FALSE(CloseWindow());
  EXPECT_EQ(boxes.Texts, (std::vector<std::string>{"退出 Vornix 2008"}));
  EXPECT_TRUE(window->isVisible());
  EXPECT_TRUE(Game().Playing);
  EXPECT_EQ(Game().GameNumber, number);
  EXPECT_FALSE(DataExists(kHeldGameFileName));

  // With the same window, answering Ok closes it and then holds the game.
  boxes.Answers = {QMessageBox::Ok};
  EXPECT_TRUE(CloseWindow());
  EXPECT_TRUE(DataExists(kHeldGameFileName));
}

TEST_F(MainWindowTest, TheHoldAndExitCommandAsksAndCancelClearsTheRequest) {
  StartWindow();
  // The dialog's Cancel: Esc on the modal dialog.
  QTimer::singleShot(50, [] {
    if (QWidget* dialog = QApplication::activeModalWidget()) PressKey(dialog, Qt::Key_Escape);
  });
  window->Action("mnuHoldAndExit")->trigger();
  QApplication::processEvents();
  EXPECT_TRUE(window->isVisible());
  // Cancel must also withdraw the hold request, not just keep the window open.
  EXPECT_FALSE(Game().HoldRequested);
  EXPECT_TRUE(Game().Playing);
  EXPECT_FALSE(DataExists(kHeldGameFileName));
}

TEST_F(MainWindowTest, TheWindowStateIsWrittenAtClose) {
  StartWindow(false);
  window->setWindowState(Qt::WindowNoState);
  window->move(120, 90);
  window->resize(900, 700);
  QApplication::processEvents();
  Game().SelectedNumber = 4;
  // The small number toolbar is chosen so that the close writes ToolBarNumberLarge as false.
  window->Action("mnuNumberSmall")->trigger();
  ASSERT_TRUE(CloseWindow());
  TPreferences prefs = Prefs();
  EXPECT_EQ(prefs.Read(Pref::MainWindowState_Left), window->frameGeometry().left());
  EXPECT_EQ(prefs.Read(Pref::MainWindowState_Width, 0), window->frameGeometry().width());
  EXPECT_FALSE(prefs.Read(Pref::MainWindowState_Maximized));
  EXPECT_FALSE(prefs.Read(Pref::Full_Screen));
  EXPECT_EQ(prefs.Read(Pref::MainClientWidth), Canvas().width());
  EXPECT_EQ(prefs.Read(Pref::ToolBarNumber), 4);
  EXPECT_FALSE(prefs.Read(Pref::ToolBarNumberLarge));
  // The raw file keeps this flag as "0", while the legend's visibility is stored as "N".
  EXPECT_EQ(prefs.File().ReadString("Preference", "ToolBarNumberLarge", ""), "0");
  EXPECT_EQ(prefs.File().ReadString("Settings", "Random_Game_Type", ""), "2");
  EXPECT_EQ(prefs.File().ReadString("Forms", "info_legend_Visible", ""), "N");
}

// While maximized, only the maximized flag is written. The earlier left of 77 and width of 640
// survive.
TEST_F(MainWindowTest, ClosingMaximizedLeavesThePositionKeysAsTheyWere) {
  TPreferences prefs = Prefs();
  prefs.Write(Pref::MainWindowState_Left, 77);
  prefs.Write(Pref::MainWindowState_Width, 640);
  StartWindow(false);
  window->showMaximized();
  QApplication::processEvents();
  ASSERT_TRUE(CloseWindow());
  EXPECT_TRUE(prefs.Read(Pref::MainWindowState_Maximized));
  EXPECT_EQ(prefs.Read(Pref::MainWindowState_Left), 77);
  EXPECT_EQ(prefs.Read(Pref::MainWindowState_Width, 0), 640);
}

TEST_F(MainWindowTest, AFirstStartOpensAtFiftyFiftyAndAsksToBeMaximized) {
  StartWindow(false);
  // For a 1280×1024 screen, the first start puts the window at 50,50 and takes 150 off each
  // dimension: 1130×874.
  const TWindowState state = ReadWindowState(Prefs(), 1280, 1024);
  EXPECT_EQ(state.Left, 50);
  EXPECT_EQ(state.Top, 50);
  EXPECT_EQ(state.Width, 1130);
  EXPECT_EQ(state.Height, 874);
  EXPECT_TRUE(state.Maximized);
}

// The preferences path lies in a folder that does not exist. Writing then reports false instead of
// throwing.
TEST(WindowStateWrite, AFailingPreferencesFileIsSkippedWithoutAnError) {
  TTempFolder folder;
  TPreferences prefs(folder.Path() + "missing/cnfg.dat");
  TClosingWindow closing;
  bool ok = true;
  EXPECT_NO_THROW(ok = WriteWindowState(prefs, closing));
  EXPECT_FALSE(ok);
}
