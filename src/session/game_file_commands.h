#pragma once
// The save and open commands of game files, with their file dialogs. The
// folder last used is kept in the preference "Dir_Save".
#include <string>

#include "engine/sudoku_class.h"

inline constexpr const char* kSavedGameExtension = ".skg";
// Added to a name typed without an extension: the filter's own, so that the
// open dialog lists every game saved this way.
inline constexpr const char* kSaveDialogExtension = "skg";
inline constexpr const char* kSaveDialogTitle = "Save game";
inline constexpr const char* kOpenDialogTitle = "Open a saved game";

// "Vornix 2008 Games (*.skg)|*.skg"
std::string GameFileFilter();
// "The file: " + name + " already exists. Do you want to replace the existing file?"
std::string ReplaceFileQuestion(const std::string& fileName);

// The save command: the save dialog proposes the name last chosen for this
// game-list entry, else GameName; a non-empty default name replaces it. An
// existing file is replaced only after Yes (No shows the dialog again,
// Cancel stops). True when the game was written.
bool SaveGameCommand(TSudoku_Interface& game, const std::string& defaultName = std::string());

// The open command: the open dialog, then the chosen game starts (kind 4).
// A chosen file that cannot be read is refused with its message before the
// game in progress is touched. True when the game was opened.
bool OpenGameCommand(TSudoku_Interface& game);
