#pragma once
// The event sounds: each is a wave of the resource module, heard only when
// its own switch and the master switch "Sounds_Enabled" are both on.
#include <string>

#include "engine/sudoku_class.h"

inline constexpr const char* kSoundNew = "New";
inline constexpr const char* kSoundRestart = "Restart";
inline constexpr const char* kSoundPlaceNumber = "Place_a_number";
inline constexpr const char* kSoundUndo = "Undo";
inline constexpr const char* kSoundRedo = "Redo";
inline constexpr const char* kSoundWon = "Won";
inline constexpr const char* kSoundHiScores = "Hi_Scor";
inline constexpr const char* kSoundNewHiScores = "Scores";
inline constexpr const char* kSoundAbout = "About";

// Plays `name` through the view when `eventSwitch` and SoundsEnabled are on.
void PlayEventSound(const TSudoku_Base& game, const std::string& name, bool eventSwitch);
