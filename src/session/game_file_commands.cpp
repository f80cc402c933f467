/*
 * Runs the save and open game commands through the view's file dialog. Both build the dialog from
 * the remembered save folder, store the chosen file's folder in the preferences, and hand the file
 * to the game-state code. Saving asks before replacing an existing file. Opening reads the file's
 * lines first, so a missing or unreadable file leaves the current game running.
 */
#include "session/game_file_commands.h"

#include <vector>

#include "session/game_session.h"
#include "session/game_state_file.h"
#include "shared/game_view.h"
#include "storage/file_util.h"
#include "storage/ini_file.h"
#include "storage/preferences.h"
#include "storage/text_util.h"

namespace {

std::string FileNameOnly(const std::string& path) {
  const size_t slash = path.find_last_of('/');
  // Only '/' counts as a separator; a path without one is returned whole.
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The dialogs' folder: "Dir_Save", or the documents folder when it is unset.
std::string SaveFolder() { return Preferences().Read(Pref::Dir_Save, std::string()); }

// Remembers the folder of the chosen file. A preferences file that cannot be
// written only shows its message; the command goes on.
void RememberSaveFolder(const TSudoku_Base& game, const std::string& path) {
  try {
    TPreferences prefs = Preferences();
    prefs.Write(Pref::Dir_Save, ExtractFilePath(path));
  } catch (const EIniFileError& error) {
    game.View().ShowMessage(error.what(), TMsgIcon::Warning, TMsgButtons::OK);
  }
}

TGameFileDialog GameFileDialog(bool save) {
  TGameFileDialog dialog;
  dialog.Save = save;
  dialog.Title = save ? kSaveDialogTitle : kOpenDialogTitle;
  dialog.Filter = GameFileFilter();
  dialog.DefaultExtension = save ? kSaveDialogExtension : "";
  dialog.Folder = SaveFolder();
  return dialog;
}

}  // namespace

std::string GameFileFilter() {
  return std::string(kProgramTitle) + " Games (*" + kSavedGameExtension + ")|*" + kSavedGameExtension;
}

std::string ReplaceFileQuestion(const std::string& fileName) {
  return "The file: " + fileName + " " + "already exists. Do you want to replace the existing file?";
}

bool SaveGameCommand(TSudoku_Interface& game, const std::string& defaultName) {
  TGameView& view = game.View();
  TGameFileDialog dialog = GameFileDialog(true);
  // `kept` refers to a name held across calls, so the next save dialog offers the last chosen
  // file. A blank one falls back to the game's name, and a non-empty defaultName overrides both.
  std::string& kept = SaveDialogFileName();
  dialog.FileName = Trim(kept).empty() ? game.GameName : kept;
  if (!defaultName.empty()) dialog.FileName = defaultName;
  // Answering No to the replace question reopens the dialog for another name; Cancel leaves
  // without saving, and Yes saves over the chosen file.
  while (true) {
    if (!view.ChooseGameFile(dialog)) return false;
    kept = dialog.FileName;
    // The folder is stored before the existence check, so it is remembered even when the user then
    // cancels the replace question.
    RememberSaveFolder(game, dialog.FileName);
    if (!FileExists(dialog.FileName)) break;
    const TMsgAnswer answer = view.ShowMessage(ReplaceFileQuestion(FileNameOnly(dialog.FileName)),
                                               TMsgIcon::Warning, TMsgButtons::YesNoCancel);
    if (answer == TMsgAnswer::Cancel) return false;
    if (answer == TMsgAnswer::Yes) break;
  }
  return SaveGameState(game, kWriteSavedGame, dialog.FileName);
}

bool OpenGameCommand(TSudoku_Interface& game) {
  TGameView& view = game.View();
  TGameFileDialog dialog = GameFileDialog(false);
  if (!view.ChooseGameFile(dialog)) return false;
  const std::string path = dialog.FileName;
  RememberSaveFolder(game, path);
  // Only a file that can be read ends the game in progress.
  std::vector<std::string> lines;
  const TGameFileRead read = ReadGameFileLines(path, lines);
  if (read != TGameFileRead::Ok) {
    view.ShowMessage((read == TGameFileRead::Missing ? kMsgFileNotFound : kMsgErrorReadingFile) + path,
                     TMsgIcon::Information, TMsgButtons::OK);
    return false;
  }
  // Reached only once the lines could be read; the start itself is given the path, not the lines
  // already read.
  return StartGame(game, kStartSavedGame, -1, path, false, game.PlayerName);
}
