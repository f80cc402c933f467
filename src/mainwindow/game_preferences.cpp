/*
 * Copies stored preferences into the game object's fields, reading each one once; nothing is
 * written back here.
 */
#include "mainwindow/game_preferences.h"

void ReadGamePreferences(TSudoku_Base& game, const TPreferences& prefs) {
  game.ConfirmQuitGame = prefs.Read(Pref::ConfirmQuitGame);
  // Stored as 1 or 0 whatever non-zero value the preference reads as.
  game.StatisticsDisabled = prefs.Read(Pref::Disable_Statistics) ? 1 : 0;
  game.ConfirmEnterHiScores = prefs.Read(Pref::ConfirmEnterHiScores);
  // The raw value is compared with kUndoUnlimited, kUndoOnce and kUndoOff when undo and redo run.
  game.UndoMode = prefs.Read(Pref::Undo_Enabled);
  game.RandomBackground = prefs.Read(Pref::Random_Background);
  game.ScoreType = prefs.Read(Pref::Score_Type);

  game.SoundsEnabled = prefs.Read(Pref::Sounds_Enabled);
  game.SoundsNewGame = prefs.Read(Pref::Sounds_NewGame);
  game.SoundsRestart = prefs.Read(Pref::Sounds_Restart);
  game.SoundsPlaceNumber = prefs.Read(Pref::Sounds_Place_a_Number);
  game.SoundsUndo = prefs.Read(Pref::Sounds_Undo);
  game.SoundsRedo = prefs.Read(Pref::Sounds_Redo);
  game.SoundsGameWon = prefs.Read(Pref::Sounds_GameWon);
  game.SoundsHiScores = prefs.Read(Pref::Sounds_HiScores);
  game.SoundsNewHiScores = prefs.Read(Pref::Sounds_NewHiScores);
  game.SoundsAbout = prefs.Read(Pref::Sounds_About);

  game.NumberMode = prefs.Read(Pref::ToolBarNumberLarge);
}

void ReadStoredLevel(TSudoku_Base& game, const TPreferences& prefs) {
  const int level = prefs.Read(Pref::Level);
  // The level is narrowed to int8_t, while GameIndex keeps the full int; both start from the same
  // stored value.
  game.Level = static_cast<int8_t>(level);
  game.GameIndex = level;
}
