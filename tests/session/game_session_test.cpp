/*
 * Tests of the game session functions, run against the view of SessionTest, which records
 * captions, panels, sounds, messages, dialogs and named calls, and answers questions from the
 * Answers queue in order. Each test drives a game through StartGame, EndGame, RestartGame,
 * ShowSolution, ConfirmAbandon and the level menu functions, then checks the game's fields, the
 * order of the view's calls, the preference slots and the game log. In RestartGame the second call
 * finds no scripted answer and still goes ahead, so an empty queue accepts. LevelChangeTest begins
 * with an Easy game in play and the menu already moved to another level, so each of its tests
 * starts from the question ChangeLevelFromMenu asks.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <sys/stat.h>
#include <string>
#include <vector>

#include "engine/generator.h"
#include "engine/random_source.h"
#include "engine/score.h"
#include "session/game_session.h"
#include "session/level_menu.h"
#include "session_fixture.h"
#include "shared/number_format.h"

namespace {

// Compares all 81 cells of two grids and returns false at the first cell that differs, so only
// equal grids reach the final return.
bool SameGrid(const TGrid& a, const TGrid& b) {
  for (int c = 0; c < 9; ++c)
    for (int r = 0; r < 9; ++r)
      if (a[c][r] != b[c][r]) return false;
  return true;
}

}  // namespace

// Adds helpers to SessionTest, whose game, view and data folder every test below uses.
class GameSessionTest : public SessionTest {
protected:
  // Reads slots First to First+Count-1 through a fresh TPreferences, so the vector holds Count
  // entries in slot order, empty slots included as "".
  std::vector<std::string> Slots(const TSlotPref& slots) {
    TPreferences prefs = Preferences();
    std::vector<std::string> values;
    for (int i = 0; i < slots.Count; ++i) values.push_back(prefs.ReadSlot(slots, slots.First + i));
    return values;
  }
  // An ASSERT inside a void helper ends only the helper, so a failed start is reported while the
  // calling test goes on.
  void StartNew(int index = 1) { ASSERT_TRUE(StartGame(game, kStartNewGame, index, "", false, "Player 1")); }
  // The number is set before the call because a chosen-number start plays game.GameNumber rather
  // than drawing one, as the checks on GameNumber after each StartNumber show.
  void StartNumber(const std::string& number, int index = 1) {
    game.GameNumber = number;
    ASSERT_TRUE(StartGame(game, kStartChosenNumber, index, "", false, "Player 1"));
  }
};

// ---- Starting -------------------------------------------------------------------

TEST_F(GameSessionTest, ANewGameStartsFromScratch) {
  // Every field gets a value other than its start value, so the checks after StartNew prove that
  // each one was reset.
  game.Points = 55;
  game.Moves = game.UndoCount = game.UndoPenalty = game.RedoCount = game.RedoPenalty = 3;
  game.ErrorCount = game.ErrorPenalty = game.SuggestCount = game.SuggestPenalty = 4;
  game.BookmarkCount = game.BookmarkPenalty = game.PlacedCount = 5;
  game.HintColumn = game.HintRow = 2;
  game.FileNote = "note";
  game.BookmarkFile = "mark";
  game.SelectedColumn = game.SelectedRow = 0;
  game.SelectedNumber = 6;
  game.NumberStyle = 0;
  game.UndoList = {"u"};
  game.RedoList = {"r"};
  game.UndoUsed = game.RedoUsed = 1;
  game.SolutionShown = true;

  // A fixed draw: one Easy number in twenty gives a puzzle the generator
  // cannot empty to 45 cells.
  RandomSeed = 4242;
  // Uses kStartNewGame, so the nine-digit number below is drawn rather than taken from the game.
  StartNew();
  EXPECT_TRUE(game.Playing);
  EXPECT_TRUE(game.ClockRunning);
  EXPECT_FALSE(game.SolutionShown);
  // The thirteen counters were set to 3, 4, 5 and 55 above; a sum of zero shows they no longer
  // hold those values.
  EXPECT_EQ(game.Points + game.Moves + game.UndoCount + game.UndoPenalty + game.RedoCount + game.RedoPenalty +
                game.ErrorCount + game.ErrorPenalty + game.SuggestCount + game.SuggestPenalty +
                game.BookmarkCount + game.BookmarkPenalty + game.PlacedCount,
            0);
  EXPECT_EQ(game.HintColumn, -1);
  EXPECT_EQ(game.HintRow, -1);
  EXPECT_EQ(game.FileNote, "");
  EXPECT_EQ(game.BookmarkFile, "");
  // The selection goes back to column 4 and row 4, the middle of the 0 to 8 range.
  EXPECT_EQ(game.SelectedColumn, 4);
  EXPECT_EQ(game.SelectedRow, 4);
  EXPECT_EQ(game.SelectedNumber, -3);
  EXPECT_EQ(game.NumberStyle, 2);
  EXPECT_TRUE(game.UndoList.empty());
  EXPECT_TRUE(game.RedoList.empty());
  EXPECT_EQ(game.UndoUsed + game.RedoUsed, 0);
  EXPECT_EQ(game.CellCount, 81);
  EXPECT_EQ(game.StartTime, Now());
  // A nine-digit number and its puzzle of the level.
  ASSERT_EQ(game.GameNumber.size(), 9u);
  EXPECT_EQ(game.GameNumber.find_first_not_of("0123456789"), std::string::npos);
  EXPECT_EQ(game.Level, 1);
  EXPECT_EQ(game.GameName, "9x9 Easy");
  EXPECT_TRUE(SameGrid(game.Board, game.Givens));
  EXPECT_EQ(game.GivenCount, CountGivens(game));
  // With the seed fixed, 45 cells are emptied, so 81 - 45 gives the 36 givens that the panel shows
  // as "起始: 36".
  EXPECT_EQ(game.GivenCount, 81 - 45);
  // What the window shows.
  EXPECT_EQ(view.Caption, "Vornix 2008 - 9x9 Easy");
  EXPECT_TRUE(view.GameCommandsEnabled);
  EXPECT_TRUE(Called("clear halo"));
  EXPECT_TRUE(Called("release numbers"));
  EXPECT_TRUE(Called("board 0"));
  EXPECT_EQ(view.LevelButton, "容易的");
  EXPECT_EQ(view.Panels[kPanelGameNumber], "#" + game.GameNumber);
  EXPECT_EQ(view.Panels[kPanelGivens], "起始: 36");
  EXPECT_EQ(view.Panels[kPanelClock], "时间: 0:00:00");
  EXPECT_EQ(view.BusyDepth, 0);
  // "New" is off by default.
  EXPECT_TRUE(view.Sounds.empty());
}

// Checks that the number is drawn before the background and that draws made while the background
// is chosen change neither the number nor the puzzle.
TEST_F(GameSessionTest, TheNumberIsDrawnBeforeTheBackgroundAndNeitherChangesThePuzzle) {
  game.RandomBackground = true;
  // Seven extra draws during the background: if the number were drawn after them, it would no
  // longer match expected.
  view.DuringBackground = [] {
    for (int i = 0; i < 7; ++i) NextRandom(1000);
  };
  // The same seed before MakeGameNumber and before StartNew makes both read the same random
  // sequence, so equal numbers show the number was drawn first.
  RandomSeed = 4242;
  const std::string expected = MakeGameNumber();
  RandomSeed = 4242;
  StartNew();
  EXPECT_EQ(game.GameNumber, expected);
  EXPECT_TRUE(Called("random background"));
  EXPECT_LT(CallIndex("random background"), CallIndex("board 0"));
  // The same number without any background gives the same puzzle.
  TSudoku_Interface other;
  SetupGrid(other);
  other.GameNumber = expected;
  other.Level = 1;
  GeneratePuzzle(other);
  EXPECT_TRUE(SameGrid(game.Givens, other.Givens));
  EXPECT_TRUE(SameGrid(game.Solution, other.Solution));

  // Only a new game without keep background changes the background.
  view.ClearCalls();
  // Keep background set, a restart and a chosen number: none of them may pick a background.
  ASSERT_TRUE(StartGame(game, kStartNewGame, 1, "", true, "Player 1"));
  ASSERT_TRUE(RestartGame(game, true));
  StartNumber("000000001");
  EXPECT_FALSE(Called("random background"));
  game.RandomBackground = false;
  StartNew();
  EXPECT_FALSE(Called("random background"));
}

// Only kStartNewGame plays "New"; the restart plays "Restart".
TEST_F(GameSessionTest, NewAndRestartPlayTheirSoundsWhenSwitchedOn) {
  game.SoundsNewGame = true;
  StartNew();
  EXPECT_EQ(view.Sounds, (std::vector<std::string>{"New"}));
  ASSERT_TRUE(RestartGame(game, true));
  EXPECT_EQ(view.Sounds, (std::vector<std::string>{"New", "Restart"}));
  // With SoundsRestart off, neither the restart nor the chosen-number start adds a sound, so the
  // list stays at two.
  game.SoundsRestart = false;
  game.SoundsEnabled = true;
  ASSERT_TRUE(RestartGame(game, true));
  StartNumber("000000007");
  EXPECT_EQ(view.Sounds.size(), 2u);
}

// The twenty slots hold 101 to 120, and slot 5 is then overwritten with 42, so 105 is gone before
// the game starts.
TEST_F(GameSessionTest, GameNumbersPlayedLastAreKeptNewestFirstEachOnce) {
  {
    TPreferences prefs = Preferences();
    // FormatNumber pads to nine digits, so 101 becomes "000000101", the form the slots are
    // compared in.
    for (int i = 1; i <= 20; ++i) prefs.WriteSlot(Pref::Game_Numbers, i, FormatNumber(100 + i, 9));
    prefs.WriteSlot(Pref::Game_Numbers, 5, "000000042");
  }
  // Starting 42 moves it to the front and closes its old place: 42, 101 to 104, 106 to 120, which
  // is twenty entries.
  StartNumber("000000042");
  std::vector<std::string> numbers = Slots(Pref::Game_Numbers);
  ASSERT_EQ(numbers.size(), 20u);
  EXPECT_EQ(numbers[0], "000000042");
  EXPECT_EQ(numbers[1], "000000101");
  EXPECT_EQ(numbers[4], "000000104");
  EXPECT_EQ(numbers[5], "000000106");  // the old place of 42 closed up
  EXPECT_EQ(numbers[19], "000000120");
  // Starting it again leaves it once, at the front.
  StartNumber("000000042");
  EXPECT_EQ(Slots(Pref::Game_Numbers), numbers);
  // A new number pushes the last one out.
  StartNumber("000000043");
  numbers = Slots(Pref::Game_Numbers);
  EXPECT_EQ(numbers[0], "000000043");
  EXPECT_EQ(numbers[1], "000000042");
  EXPECT_EQ(numbers[19], "000000119");
  // The keys are "Game001" to "Game020".
  TIniFile ini(ApplicationConfig().PreferencesPath());
  EXPECT_EQ(ini.ReadString("Game_Numbers", "Game001", ""), "000000043");
  EXPECT_EQ(ini.ReadString("Game_Numbers", "Game020", ""), "000000119");
}

// A level not yet listed goes to the front as a five-digit index; a level already listed keeps its
// place.
TEST_F(GameSessionTest, LevelsPlayedLastKeepTheirPlace) {
  StartNumber("000000001", 1);
  EXPECT_EQ(Slots(Pref::Last_Played_Games)[0], "00001");
  // After indexes 1, 0 and 2 the list reads 2, 0, 1, and the fourth slot stays empty.
  StartNumber("000000001", 0);
  StartNumber("000000001", 2);
  std::vector<std::string> indexes = Slots(Pref::Last_Played_Games);
  EXPECT_EQ(std::vector<std::string>(indexes.begin(), indexes.begin() + 4),
            (std::vector<std::string>{"00002", "00000", "00001", ""}));
  StartNumber("000000001", 1);  // already there: no change
  EXPECT_EQ(Slots(Pref::Last_Played_Games), indexes);
}

TEST_F(GameSessionTest, SessionCountsStartAgainForAnotherLevelOrPlayer) {
  StartNumber("000000001", 1);
  game.SessionWon = 3;
  game.SessionLost = 4;
  // Same level and player: the replaced game counts as one more loss (4 to 5), and nothing is
  // reset.
  StartNumber("000000002", 1);
  EXPECT_EQ(game.SessionLost, 5);  // the game replaced was recorded, nothing reset
  EXPECT_EQ(game.SessionWon, 3);
  // Another level starts both session counts from zero.
  StartNumber("000000003", 2);
  EXPECT_EQ(game.SessionWon + game.SessionLost, 0);
  // SessionWon is set first so that the switch to Player 2 visibly clears it.
  game.SessionWon = 2;
  ASSERT_TRUE(StartGame(game, kStartChosenNumber, 2, "", false, "Player 2"));
  EXPECT_EQ(game.PlayerName, "Player 2");
  EXPECT_EQ(game.SessionWon, 0);
}

// SaveDialogFileName returns something assignable, so the test can set the remembered name
// directly.
TEST_F(GameSessionTest, TheSaveDialogForgetsItsNameForAnotherLevel) {
  StartNumber("000000001", 1);
  SaveDialogFileName() = "/tmp/easy.skg";
  StartNumber("000000002", 1);
  EXPECT_EQ(SaveDialogFileName(), "/tmp/easy.skg");
  // Level 3 differs from the level the name was chosen under, so the name is cleared; level 1
  // again kept it.
  StartNumber("000000003", 3);
  EXPECT_EQ(SaveDialogFileName(), "");
}

// ---- Giving up ------------------------------------------------------------------

TEST_F(GameSessionTest, CancelInTheAbandonQuestionKeepsTheGameUntouchedAndUnrecorded) {
  // With ConfirmQuitGame on, starting over a game in progress asks first.
  game.ConfirmQuitGame = true;
  StartNumber("000000011");
  PlaceNextFromSolution();
  // A copy of the whole game, so points and board can be compared after the refused start.
  const TSudoku_Interface before = game;
  view.Messages.clear();
  view.ClearCalls();
  // Cancel to the abandon question makes StartGame return false before anything is recorded.
  view.Answers.push_back(TMsgAnswer::Cancel);
  EXPECT_FALSE(StartGame(game, kStartNewGame, 1, "", false, "Player 1"));
  ASSERT_EQ(view.Messages.size(), 1u);
  EXPECT_EQ(view.Messages[0].Text, "放弃这个游戏?");
  EXPECT_EQ(view.Messages[0].Icon, TMsgIcon::Confirmation);
  EXPECT_EQ(view.Messages[0].Buttons, TMsgButtons::OKCancel);
  // The window is repainted even though the start was refused.
  EXPECT_TRUE(Called("repaint window"));
  EXPECT_TRUE(game.Playing);
  EXPECT_EQ(game.GameNumber, "000000011");
  EXPECT_EQ(game.Moves, 1);
  EXPECT_EQ(game.Points, before.Points);
  EXPECT_TRUE(SameGrid(game.Board, before.Board));
  EXPECT_TRUE(RecordedGames().empty());
  EXPECT_EQ(game.SessionLost, 0);

  // OK gives it up: recorded as lost, then the new game starts.
  view.Answers.push_back(TMsgAnswer::OK);
  EXPECT_TRUE(StartGame(game, kStartNewGame, 1, "", false, "Player 1"));
  EXPECT_EQ(RecordedGames(), std::vector<std::string>{"Lost"});
  EXPECT_NE(game.GameNumber, "000000011");
  EXPECT_EQ(game.Moves, 0);
}

// ConfirmAbandon returns true at once when no game is playing or the game is won, and false at
// once while the winning animation runs.
TEST_F(GameSessionTest, ConfirmAbandonAsksOnlyForAnUnfinishedGame) {
  game.ConfirmQuitGame = true;
  EXPECT_TRUE(ConfirmAbandon(game));  // no game
  game.Playing = true;
  game.Won = true;
  EXPECT_TRUE(ConfirmAbandon(game));
  game.Won = false;
  game.AnimationRunning = true;
  EXPECT_FALSE(ConfirmAbandon(game));  // never during the winning animation
  game.AnimationRunning = false;
  // With the preference off it returns true without any message, as the empty list at the next
  // check shows.
  game.ConfirmQuitGame = false;
  EXPECT_TRUE(ConfirmAbandon(game));
  EXPECT_TRUE(view.Messages.empty());
  game.ConfirmQuitGame = true;
  view.Answers.push_back(TMsgAnswer::OK);
  // A caller's own question replaces the default text.
  EXPECT_TRUE(ConfirmAbandon(game, "Other question?"));
  EXPECT_EQ(view.Messages.back().Text, "Other question?");
}

TEST_F(GameSessionTest, GivingUpRecordsALossWithoutBonusOrDialog) {
  StartNumber("000000012");
  PlaceNextFromSolution();
  // Advances the clock by 65 seconds; these reach the log below.
  PlayFor(65);
  ASSERT_TRUE(EndGame(game));
  EXPECT_FALSE(game.Playing);
  EXPECT_FALSE(game.ClockRunning);
  // The 10 points of the one placed number stay, with no bonus added for a game given up.
  EXPECT_EQ(game.Points, 10);
  EXPECT_EQ(game.EndTime, Now());
  EXPECT_EQ(RecordedGames(), std::vector<std::string>{"Lost"});
  EXPECT_EQ(game.SessionLost, 1);
  EXPECT_FALSE(view.GameCommandsEnabled);
  EXPECT_FALSE(Called("animation"));
  EXPECT_FALSE(Called("game won dialog"));
  // The elapsed time went to the log.
  const std::string log = Data(kStatLogFileName);
  // The elapsed seconds sit at column 18 as six zero-padded digits: 65 becomes "000065".
  EXPECT_EQ(log.substr(18, 6), "000065");
  // Ending again does nothing.
  EXPECT_TRUE(EndGame(game));
  EXPECT_EQ(RecordedGames().size(), 1u);
}

TEST_F(GameSessionTest, AShownSolutionEndsTheGameAsLost) {
  StartNumber("000000013");
  ShowSolution(game);  // asks first; the fake answers Yes
  EXPECT_FALSE(game.Playing);
  EXPECT_EQ(RecordedGames(), std::vector<std::string>{"Lost"});
  EXPECT_EQ(game.Points, 0);
  EXPECT_FALSE(Called("animation"));
}

// ---- Winning ----------------------------------------------------------------------

TEST_F(GameSessionTest, FillingTheLastCellWinsWithBonusesAnimationAndDialog) {
  // Level 0 is set on the game and passed as the index, so the level bonus below is the one for
  // this level.
  game.Level = 0;
  StartNumber("000000014", 0);
  FillAllButOne();
  PlayFor(300);
  // The net score before the last number, used to work out the expected bonuses.
  const int32_t net = NetScore(game);
  view.ClearCalls();
  view.Sounds.clear();
  PlaceNextFromSolution();
  EXPECT_FALSE(game.Playing);
  EXPECT_FALSE(game.Won);  // cleared once the end is done
  EXPECT_FALSE(game.AnimationRunning);
  // Net score before the last number plus its 10; a quarter as time bonus and a tenth as level bonus.
  const int32_t finalNet = net + 10;
  // For example, a net of 90 gives finalNet 100, a time bonus of 25 and a level bonus of 10, for
  // 135 in all.
  EXPECT_EQ(NetScore(game), finalNet + RoundHalfEven(finalNet * 25, 100) + RoundHalfEven(finalNet * 10, 100));
  EXPECT_EQ(RecordedGames(), std::vector<std::string>{"Won"});
  EXPECT_EQ(game.SessionWon, 1);
  // Congratulations, then the animation after its sound, then the dialog.
  EXPECT_EQ(view.Messages.back().Text, "祝贺你赢得了游戏!");
  const int begin = CallIndex("begin animation"), sound = CallIndex("sound Won"), run = CallIndex("animation"),
            dialog = CallIndex("game won dialog");
  // Begin is asserted to be found before the order checks rely on its index.
  ASSERT_GE(begin, 0);
  EXPECT_LT(begin, sound);
  EXPECT_LT(sound, run);
  EXPECT_LT(run, dialog);
  EXPECT_EQ(view.Panels[kPanelScore], "得分: " + std::to_string(NetScore(game)));
  EXPECT_EQ(view.BusyDepth, 0);
}

// Checks that a failure while writing statistics is reported while the recording is still busy,
// before the hi-score dialog opens.
TEST_F(GameSessionTest, AStatisticsFileThatCannotBeWrittenIsShownBeforeTheNewHiScore) {
  game.ConfirmEnterHiScores = true;
  StartNumber("000000014", 1);
  FillAllButOne();
  // A folder in the progression file's place: that step alone fails.
  ASSERT_EQ(::mkdir(DataPath("Stat_prg_Player 1.dat").c_str(), 0777), 0);
  view.Messages.clear();
  // What stood when each message box opened: hi-score dialogs, hourglasses.
  std::vector<std::pair<size_t, int>> atMessage;
  // Records the number of hi-score dialogs and the busy depth at each message box, then reinstalls
  // itself so later messages are watched too.
  std::function<void()> watch = [&] {
    atMessage.emplace_back(view.HiScoreDialogs.size(), view.BusyDepth);
    view.DuringMessage = watch;
  };
  view.DuringMessage = watch;
  PlaceNextFromSolution();
  view.DuringMessage = nullptr;
  // The congratulations of the completed board, then the failed step.
  ASSERT_EQ(view.Messages.size(), 2u);
  EXPECT_EQ(view.Messages[0].Text, "祝贺你赢得了游戏!");
  EXPECT_EQ(view.Messages[1].Text, "Open error: " + DataPath("Stat_prg_Player 1.dat"));
  EXPECT_EQ(view.Messages[1].Icon, TMsgIcon::Information);
  EXPECT_EQ(view.Messages[1].Buttons, TMsgButtons::OK);
  // Shown while the hourglass of the recording is up, before the dialog.
  ASSERT_EQ(atMessage.size(), 2u);
  // At the second message no hi-score dialog has opened yet and the hourglass is still up.
  EXPECT_EQ(atMessage[1].first, 0u);
  EXPECT_GT(atMessage[1].second, 0);
  ASSERT_EQ(view.HiScoreDialogs.size(), 1u);
  EXPECT_EQ(view.HiScoreDialogs[0].Mode, THiScoreDialogMode::NewEntry);
  EXPECT_EQ(view.HiScoreDialogs[0].Level, 1);
  EXPECT_EQ(RecordedGames(), std::vector<std::string>{"Won"});
}

// Each case gives the dialog preference and the statistics switch, then whether the dialog shows
// and how many games are recorded.
TEST_F(GameSessionTest, TheGameWonDialogFollowsItsPreferenceAndTheStatisticsSwitch) {
  struct TCase {
    bool ShowDialog;
    int StatisticsDisabled;
    bool Shown;
    size_t Recorded;
  };
  // The dialog shows only when its preference is on and statistics are enabled; disabled
  // statistics also record nothing.
  for (const TCase& c : {TCase{true, 0, true, 1}, TCase{false, 0, false, 1}, TCase{true, 1, false, 0}}) {
    SCOPED_TRACE(std::to_string(c.ShowDialog) + " " + std::to_string(c.StatisticsDisabled));
    {
      // The block ends this TPreferences before the game starts.
      TPreferences prefs = Preferences();
      prefs.Write(Pref::Show_Game_Won_Dialog_Box, c.ShowDialog);
    }
    game.StatisticsDisabled = c.StatisticsDisabled;
    const size_t before = RecordedGames().size();
    StartNumber("000000015", 0);
    FillAllButOne();
    view.ClearCalls();
    PlaceNextFromSolution();
    EXPECT_EQ(Called("game won dialog"), c.Shown);
    // The animation runs in every case, whatever the dialog and statistics settings.
    EXPECT_TRUE(Called("animation"));
    EXPECT_EQ(RecordedGames().size() - before, c.Recorded);
  }
}

TEST_F(GameSessionTest, ClosingTheWindowDuringTheAnimationClosesItAfterwards) {
  StartNumber("000000016", 0);
  FillAllButOne();
  // Imitates a close request during the animation: the animation stops and the window is marked to
  // close after the game.
  view.DuringAnimation = [this] {
    // The close request of the main window while the animation runs.
    game.AnimationRunning = false;
    game.CloseAfterGame = 1;
  };
  view.ClearCalls();
  CompleteBoard();  // the end itself, as a completed board reaches it
  // EndGame returns false when the window is to close, closes it and skips the dialog, yet the win
  // is still recorded.
  EXPECT_FALSE(EndGame(game));
  EXPECT_TRUE(Called("close window"));
  EXPECT_FALSE(Called("game won dialog"));
  EXPECT_EQ(RecordedGames(), std::vector<std::string>{"Won"});
}

TEST_F(GameSessionTest, AStartThatMeetsAClosingWindowStartsNothing) {
  StartNumber("000000017", 0);
  FillAllButOne();
  CompleteBoard();  // complete, the end not yet run
  // The pending end runs first and its animation marks the window to close, so the start is
  // refused and the old number stays.
  view.DuringAnimation = [this] { game.CloseAfterGame = 1; };
  EXPECT_FALSE(StartGame(game, kStartNewGame, 0, "", false, "Player 1"));
  EXPECT_EQ(game.GameNumber, "000000017");
  EXPECT_FALSE(game.Playing);
}

// ---- Restarting ---------------------------------------------------------------------

TEST_F(GameSessionTest, RestartAsksRecordsALossAndGeneratesTheSamePuzzle) {
  StartNumber("000000018");
  TGrid givens;
  // TGrid is an array and cannot be assigned, so the givens are copied byte for byte.
  std::memcpy(givens, game.Givens, sizeof givens);
  PlaceNextFromSolution();
  PlaceNextFromSolution();

  // Cancel to the restart question leaves the two moves and records nothing.
  view.Answers.push_back(TMsgAnswer::Cancel);
  EXPECT_FALSE(RestartGame(game, false));
  ASSERT_EQ(view.Messages.size(), 1u);
  // The game number follows on a second line, after "\r".
  EXPECT_EQ(view.Messages[0].Text, "Restart this game?\rGame number: 000000018");
  EXPECT_EQ(view.Messages[0].Icon, TMsgIcon::Confirmation);
  EXPECT_EQ(view.Messages[0].Buttons, TMsgButtons::OKCancel);
  EXPECT_EQ(game.Moves, 2);
  EXPECT_TRUE(RecordedGames().empty());

  // No answer is queued, so the question is accepted: the loss is recorded and the same givens
  // return with no moves.
  EXPECT_TRUE(RestartGame(game, false));
  EXPECT_EQ(RecordedGames(), std::vector<std::string>{"Lost"});
  EXPECT_TRUE(game.Playing);
  EXPECT_EQ(game.GameNumber, "000000018");
  EXPECT_EQ(game.Moves, 0);
  EXPECT_TRUE(SameGrid(game.Givens, givens));
  EXPECT_TRUE(SameGrid(game.Board, givens));
}

TEST_F(GameSessionTest, RestartWithoutAGameDoesNothingUnlessSilent) {
  game.GameNumber = "000000019";
  // Without a game in play, a restart that asks does nothing and shows no message.
  EXPECT_FALSE(RestartGame(game, false));
  EXPECT_FALSE(game.Playing);
  EXPECT_TRUE(view.Messages.empty());
  // The game won dialog's restart: no question, the same number again.
  EXPECT_TRUE(RestartGame(game, true));
  EXPECT_TRUE(game.Playing);
  EXPECT_EQ(game.GameNumber, "000000019");
  EXPECT_TRUE(view.Messages.empty());
}

// ---- Levels -----------------------------------------------------------------------

TEST_F(GameSessionTest, TheLevelMenuDecidesLevelAndEntry) {
  // The checked item decides the level and the entry; passing true also writes Pref::Level.
  view.CheckedLevel = 3;
  SetLevelFromMenu(game, true);
  EXPECT_EQ(game.Level, 3);
  EXPECT_EQ(game.GameIndex, 3);
  EXPECT_EQ(game.GameName, "9x9 Difficult");
  EXPECT_EQ(view.LevelButton, "困难的");
  EXPECT_EQ(Preferences().Read(Pref::Level), 3);
  // The caption has no game name because no game is being played.
  EXPECT_EQ(view.Caption, "Vornix 2008");
  // Without writing, the preference stays.
  view.CheckedLevel = 0;
  SetLevelFromMenu(game, false);
  EXPECT_EQ(game.Level, 0);
  EXPECT_EQ(Preferences().Read(Pref::Level), 3);
}

TEST_F(GameSessionTest, LevelsWithoutAnItemShowMedium) {
  // Levels 0 to 4 have menu items; 5 and 9 have none and show Medium, item 2.
  for (int level : {0, 1, 2, 3, 4, 5, 9}) {
    game.Level = static_cast<int8_t>(level);
    ShowLevelInMenu(game);
    EXPECT_EQ(view.CheckedLevel, level >= 0 && level <= 4 ? level : 2);
  }
  // Entry 7 does not exist, so the level stays at 4 and the entry follows it to 4.
  game.GameIndex = 7;
  game.Level = 4;
  SetLevelFromGameIndex(game);  // no such entry: the level stays and gives the entry
  EXPECT_EQ(game.Level, 4);
  EXPECT_EQ(game.GameIndex, 4);
  game.GameIndex = 0;
  SetLevelFromGameIndex(game);
  EXPECT_EQ(game.Level, 0);
  EXPECT_EQ(view.CheckedLevel, 0);
}

// The menu is unchanged at level 1, yet starting from its entry still replaces the game and
// records it as lost.
TEST_F(GameSessionTest, AChangeToTheLevelInPlayStillStartsANewGame) {
  view.CheckedLevel = 1;
  StartNumber("000000020", 1);
  SetLevelFromMenu(game, true);
  StartNew(game.GameIndex);
  EXPECT_NE(game.GameNumber, "000000020");
  EXPECT_EQ(RecordedGames(), std::vector<std::string>{"Lost"});
  EXPECT_EQ(Preferences().Read(Pref::Level), 1);
}

TEST_F(GameSessionTest, WithoutAMenuTheLevelOfTheGameCounts) {
  // With no view there is no menu, so the game's own level decides the entry, and level 5 falls
  // back to 2.
  game.AttachView(nullptr);  // the silent view keeps no menu
  game.Level = 4;
  SetLevelFromMenu(game, false);
  EXPECT_EQ(game.GameIndex, 4);
  game.Level = 5;
  SetLevelFromMenu(game, false);
  EXPECT_EQ(game.Level, 2);
  // The view is attached again so the rest of the fixture sees it.
  game.AttachView(&view);
}

TEST_F(GameSessionTest, APreferencesFileThatCannotBeWrittenDoesNotStopTheGame) {
  // A folder where the preferences file should be: no write can replace it.
  ASSERT_EQ(::mkdir(ApplicationConfig().PreferencesPath().c_str(), 0700), 0);
  StartNumber("000000021");
  EXPECT_TRUE(game.Playing);
  EXPECT_EQ(game.GivenCount, 36);
  // The failed write is reported once, and the game is still playing with its 36 givens.
  ASSERT_EQ(view.Messages.size(), 1u);
  EXPECT_EQ(view.Messages[0].Text, "无法写入文件: " + ApplicationConfig().PreferencesPath());
  view.CheckedLevel = 2;
  SetLevelFromMenu(game, true);
  EXPECT_EQ(game.Level, 2);
  // Writing the level from the menu fails again and adds a second message, but the level is still
  // set.
  EXPECT_EQ(view.Messages.size(), 2u);
}

// ---- Changing the level during a game ----------------------------------------------

class LevelChangeTest : public GameSessionTest {
protected:
  // Easy is written as the preference, game 20 starts at Easy, then the menu shows level 3, the
  // state just before the player confirms a level change.
  void SetUp() override {
    GameSessionTest::SetUp();
    game.ConfirmQuitGame = true;
    view.CheckedLevel = 1;
    SetLevelFromMenu(game, true);
    StartNumber("000000020", 1);
    view.Messages.clear();
    view.CheckedLevel = 3;  // the player puts down 困难的
  }
  // The level column of each line of the game log.
  std::vector<std::string> RecordedNames() const {
    std::vector<std::string> names;
    for (const std::string& line : SplitLines(Data(kStatLogFileName)))
      if (line.find("9x9 ") != std::string::npos) names.push_back(line.substr(line.find("9x9 "), 13));
    return names;
  }
};

TEST_F(LevelChangeTest, ACancelledChangeLeavesLevelMenuCaptionAndPreference) {
  for (TMsgAnswer refusal : {TMsgAnswer::No, TMsgAnswer::Cancel}) {
    SCOPED_TRACE(refusal == TMsgAnswer::No ? "No to the level question" : "Cancel to the abandon question");
    view.CheckedLevel = 3;
    // No refuses the level question; Yes then Cancel accepts it but refuses to abandon the game.
    view.Answers = refusal == TMsgAnswer::No ? std::deque<TMsgAnswer>{TMsgAnswer::No}
                                             : std::deque<TMsgAnswer>{TMsgAnswer::Yes, TMsgAnswer::Cancel};
    EXPECT_FALSE(ChangeLevelFromMenu(game));
    EXPECT_TRUE(game.Playing);
    EXPECT_EQ(game.GameNumber, "000000020");
    EXPECT_EQ(game.Level, 1);
    EXPECT_EQ(game.GameIndex, 1);
    // Either refusal puts the menu check back on Easy.
    EXPECT_EQ(view.CheckedLevel, 1);
    EXPECT_EQ(view.LevelButton, "容易的");
    EXPECT_EQ(view.Caption, "Vornix 2008 - 9x9 Easy");
    EXPECT_EQ(Preferences().Read(Pref::Level), 1);
    EXPECT_TRUE(RecordedGames().empty());
  }
  // Given up afterwards, the game is recorded under its own level.
  ASSERT_TRUE(ConfirmAbandon(game));
  EndGame(game);
  EXPECT_EQ(RecordedNames(), std::vector<std::string>{"9x9 Easy     "});
}

TEST_F(LevelChangeTest, AnAcceptedChangeRecordsTheOldGameUnderItsLevelThenStartsTheNew) {
  // Yes to the level question, then OK to give up the game in play.
  view.Answers = {TMsgAnswer::Yes, TMsgAnswer::OK};
  EXPECT_TRUE(ChangeLevelFromMenu(game));
  // The old game is logged under Easy, its own level, and not under the level just chosen.
  EXPECT_EQ(RecordedNames(), std::vector<std::string>{"9x9 Easy     "});
  EXPECT_TRUE(game.Playing);
  EXPECT_NE(game.GameNumber, "000000020");
  EXPECT_EQ(game.Level, 3);
  EXPECT_EQ(view.LevelButton, "困难的");
  EXPECT_EQ(view.Caption, "Vornix 2008 - 9x9 Difficult");
  EXPECT_EQ(Preferences().Read(Pref::Level), 3);
}
