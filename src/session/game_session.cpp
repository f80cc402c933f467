#include "session/game_session.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <vector>

#include "engine/clock_tick.h"
#include "engine/event_sounds.h"
#include "engine/game_end.h"
#include "engine/game_time.h"
#include "engine/generator.h"
#include "engine/moves.h"
#include "engine/random_source.h"
#include "engine/score.h"
#include "engine/status_bar.h"
#include "session/game_state_file.h"
#include "session/level_menu.h"
#include "shared/game_view.h"
#include "shared/number_format.h"
#include "statistics/game_recording.h"
#include "session/hi_score_offer.h"
#include "statistics/hi_scores.h"
#include "storage/ini_file.h"
#include "storage/preferences.h"

namespace {

constexpr int kGameIndexWidth = 5;  // "Last Played Games" holds five-digit indexes

// A completed board or a shown solution reaches EndGame through the engine's
// end handler: the session registers it wherever its code is in the program.
[[maybe_unused]] const bool endGameRegistered = (SetEndGameHandler(EndGame), true);

// Puts the game number first in "Game_Numbers": every equal entry goes (an
// empty one takes its place at the end, so the list stays full), the number
// goes in front, and the first slots are written back.
void RememberGameNumber(TPreferences& prefs, const std::string& gameNumber) {
  const TSlotPref& slots = Pref::Game_Numbers;
  std::vector<std::string> numbers;
  for (int i = 0; i < slots.Count; ++i) {
    const std::string value = prefs.ReadSlot(slots, slots.First + i);
    if (value != gameNumber) numbers.push_back(value);
  }
  numbers.insert(numbers.begin(), gameNumber);
  numbers.resize(static_cast<size_t>(slots.Count));
  prefs.WriteSlotList(slots, numbers);
}

// Puts the game index in front of "Last Played Games" unless it is there
// already, where it keeps its place.
void RememberGameIndex(TPreferences& prefs, int gameIndex) {
  const TSlotPref& slots = Pref::Last_Played_Games;
  const std::string entry = FormatNumber(gameIndex, kGameIndexWidth);
  std::vector<std::string> indexes;
  for (int i = 0; i < slots.Count; ++i) indexes.push_back(prefs.ReadSlot(slots, slots.First + i));
  if (std::find(indexes.begin(), indexes.end(), entry) != indexes.end()) return;
  indexes.insert(indexes.begin(), entry);
  indexes.resize(static_cast<size_t>(slots.Count));
  prefs.WriteSlotList(slots, indexes);
}

void ResetForNewGame(TSudoku_Interface& game) {
  game.HintColumn = game.HintRow = -1;
  game.FileNote.clear();
  game.BookmarkFile.clear();
  game.Points = 0;
  game.Moves = 0;
  game.UndoCount = game.UndoPenalty = 0;
  game.RedoCount = game.RedoPenalty = 0;
  game.ErrorCount = game.ErrorPenalty = 0;
  game.SuggestCount = game.SuggestPenalty = 0;
  game.BookmarkCount = game.BookmarkPenalty = 0;
  game.PlacedCount = 0;
  game.View().ClearSelectionHalo();
  game.SelectedColumn = game.LastColumn / 2;
  game.SelectedRow = game.LastRow / 2;
  game.AnimationRunning = false;
  game.Won = false;
  game.EndedGameLoaded = false;
  game.UndoList.clear();
  game.RedoList.clear();
  game.UndoUsed = game.RedoUsed = 0;
}

}  // namespace

std::string& SaveDialogFileName() {
  static std::string fileName;
  return fileName;
}

std::string WindowCaption(const TSudoku_Base& game) {
  return game.Playing ? std::string(kProgramTitle) + " - " + game.GameName : std::string(kProgramTitle);
}

void RefreshCaption(const TSudoku_Base& game) { game.View().SetWindowCaption(WindowCaption(game)); }

int CountGivens(const TSudoku_Base& game) {
  int count = 0;
  for (int column = 0; column <= game.LastColumn; ++column)
    for (int row = 0; row <= game.LastRow; ++row) {
      if (game.Board[column][row] == kEmptyCell) continue;
      if (game.NumberStyle < 2 || game.Givens[column][row] != kEmptyCell) ++count;
    }
  return count;
}

// The game just read stands as it ended: no game in progress, the clock
// showing the time it had, nothing recorded.
static void ShowEndedGame(TSudoku_Interface& game) {
  Timer1Timer(game);
  game.Playing = false;
  game.ClockRunning = false;
  game.SelectedColumn = game.SelectedRow = -1;
  TGameView& view = game.View();
  view.EnableGameCommands(false);
  view.ShowSelection(-1, -1);
  RefreshCaption(game);
  RefreshStatusBar(game);
  view.RepaintStatusBar();
}

bool ConfirmAbandon(TSudoku_Interface& game, const std::string& question) {
  if (game.AnimationRunning) return false;
  if (!game.ConfirmQuitGame) return true;
  if (!game.Playing || game.Won) return true;
  TGameView& view = game.View();
  const TMsgAnswer answer = view.ShowMessage(question, TMsgIcon::Confirmation, TMsgButtons::OKCancel);
  view.RepaintWindow();
  return answer != TMsgAnswer::Cancel;
}

bool StartGame(TSudoku_Interface& game, int kind, int index, std::string file, bool keepBackground,
               std::string player) {
  if (!ConfirmAbandon(game)) return false;
  if (!EndGame(game)) return false;

  TGameView& view = game.View();
  TBusyCursor busy(game.View());
  const int32_t oldIndex = game.GameIndex;

  game.Playing = true;
  game.ClockRunning = true;
  game.SolutionShown = false;
  RefreshCaption(game);
  ResetForNewGame(game);
  view.EnableGameCommands(true);
  game.StartTime = Now();
  game.CellCount = (game.LastColumn + 1) * (game.LastRow + 1);

  LoadGameState(game, kind, file, index);

  if (kind == kStartNewGame) PlayEventSound(game, kSoundNew, game.SoundsNewGame);
  if (kind == kStartRestart) PlayEventSound(game, kSoundRestart, game.SoundsRestart);
  if (kind == kStartNewGame) DrawGameNumber(game);

  if (game.GameIndex != oldIndex) {
    game.SessionWon = game.SessionLost = 0;
    SaveDialogFileName().clear();
  }
  if (game.PlayerName != player) {
    game.PlayerName = player;
    game.SessionWon = game.SessionLost = 0;
  }

  // The lists of numbers and levels played last. A preferences file that
  // cannot be written must not keep the game from starting: its message is
  // shown and the game goes on.
  try {
    TIniWriteBatch writes;  // both lists in one replacement of the file
    TPreferences prefs = Preferences();
    RememberGameNumber(prefs, game.GameNumber);
    RememberGameIndex(prefs, game.GameIndex);
    writes.Commit();
  } catch (const EIniFileError& error) {
    view.ShowMessage(error.what(), TMsgIcon::Warning, TMsgButtons::OK);
  }

  view.ReleaseNumberButtons();
  game.SelectedNumber = kDigitSelect;
  game.NumberStyle = 2;

  // Drawn after the game number and before the generator reseeds, so the
  // background never changes the puzzle.
  if (kind == kStartNewGame && !keepBackground && game.RandomBackground) view.PickRandomBackground();

  if (kind == kStartNewGame || kind == kStartRestart || kind == kStartChosenNumber) GeneratePuzzle(game);

  AfterLoad(game);
  // A saved game that had ended (marked so, or solved on the board) opens to
  // be looked at, never to be played or recorded a second time.
  if (kind == kStartSavedGame && (game.EndedGameLoaded || IsBoardComplete(game))) ShowEndedGame(game);
  return true;
}

// The end of a game after the winning animation, or at once for a game
// that was not won: a close asked for during the animation closes the window
// now; otherwise a won game shows the game won dialog.
static bool FinishEndGame(TSudoku_Interface& game, bool won) {
  TGameView& view = game.View();
  if (game.CloseAfterGame == 1) {
    view.CloseMainWindow();
    return false;
  }
  if (won && !game.Playing) {
    view.RepaintWindow();
    const bool showDialog = Preferences().Read(Pref::Show_Game_Won_Dialog_Box);
    if (game.StatisticsDisabled == 0 && showDialog) view.ShowGameWonDialog();
  }
  view.RepaintWindow();
  return true;
}

bool EndGame(TSudoku_Interface& game) {
  if (!game.Playing) return true;
  TGameView& view = game.View();

  view.RepaintWindow();
  game.Won = IsBoardComplete(game) && !game.SolutionShown;
  const bool won = game.Won;

  auto busy = std::make_unique<TBusyCursor>(view);
  game.EndTime = Now();
  game.ClockRunning = false;
  const int32_t elapsed = ElapsedSeconds(game);

  if (won) {
    AddWinningBonuses(game, elapsed);
    RefreshStatusBar(game);
  }

  game.Playing = false;
  view.EnableGameCommands(false);

  // What could not be written is shown before the hi-score dialog opens.
  const TGameRecorded recorded = RecordFinishedGame(game, won, elapsed, game.EndTime, game.EndTime);
  ShowFailures(view, recorded.Failures);
  OfferNewHiScore(game, game.GameIndex, recorded.HiScoreRank);

  Timer1Timer(game);
  view.RepaintStatusBar();

  game.Won = false;
  game.CloseAfterGame = 0;
  busy.reset();
  if (!won) return FinishEndGame(game, false);

  game.AnimationRunning = true;  // the animation's input filter clears it
  view.BeginWinningAnimation();
  PlayEventSound(game, kSoundWon, game.SoundsGameWon);
  // The animation runs from the event loop; the rest of the end follows it.
  // A view that shows none finishes before RunWinningAnimation returns.
  const auto finished = std::make_shared<std::optional<bool>>();
  view.RunWinningAnimation([&game, finished] {
    game.AnimationRunning = false;
    *finished = FinishEndGame(game, true);
  });
  return finished->value_or(false);
}

bool RestartGame(TSudoku_Interface& game, bool silent) {
  if (!silent) {
    if (!game.Playing) return false;
    TGameView& view = game.View();
    if (view.ShowMessage(std::string("Restart this game?") + "\r" + "Game number: " + game.GameNumber,
                         TMsgIcon::Confirmation, TMsgButtons::OKCancel) == TMsgAnswer::Cancel) {
      view.RepaintWindow();
      return false;
    }
  }
  EndGame(game);
  StartGame(game, kStartRestart, game.GameIndex, std::string(), false, game.PlayerName);
  return true;
}

void AfterLoad(TSudoku_Interface& game) {
  game.HintColumn = game.HintRow = -1;
  RefreshCaption(game);
  // The full redraw counts the givens; counted here so the status bar is
  // right whatever the view draws.
  game.GivenCount = CountGivens(game);
  game.View().RedrawBoard(false);
  RefreshStatusBar(game);
}
