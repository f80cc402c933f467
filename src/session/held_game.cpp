#include "session/held_game.h"

#include <cctype>
#include <cerrno>
#include <vector>

#include "session/game_session.h"
#include "session/game_state_file.h"
#include "session/scrambled_lines.h"
#include "shared/game_view.h"
#include "storage/app_config.h"
#include "storage/file_util.h"

namespace {

// Enough of a game file to resume from: the version line, the lines up to
// the board texts, a whole game line with a game number, and the boards.
bool IsReadableHeldGame(const std::string& path) {
  std::vector<std::string> lines;
  if (ReadGameFileLines(path, lines) != TGameFileRead::Ok) return false;
  const size_t boardLines = 13;  // the version, the game line ... Board, Givens, Solution
  if (lines.size() < boardLines || lines[0] != kGameFileVersion) return false;
  const std::string gameLine = UnscrambleLine(lines[1]);
  if (gameLine.size() < static_cast<size_t>(kGameLineLength)) return false;
  const size_t numberAt = 201, numberWidth = 13;  // columns 202-214
  const std::string number = gameLine.substr(numberAt, numberWidth);
  const size_t first = number.find_first_not_of(' ');
  if (first == std::string::npos || !std::isdigit(static_cast<unsigned char>(number[first]))) return false;
  for (size_t i = boardLines - 3; i < boardLines; ++i)
    if (UnscrambleLine(lines[i]).find_first_not_of(' ') == std::string::npos) return false;
  return true;
}

// Moves the damaged file out of the way under a name of its own; the path it
// is kept under, or the old one when it could not be moved.
std::string KeepDamagedHeldGame(const std::string& path) {
  for (int number = 1; number < 100; ++number) {
    const std::string kept = path + kDamagedHeldGameSuffix + (number > 1 ? std::to_string(number) : "");
    if (RenameNoReplace(path, kept)) return kept;
    if (errno != EEXIST) break;
  }
  return path;
}

}  // namespace

std::string HeldGamePath() { return ApplicationConfig().DataFolderPath + kHeldGameFileName; }

bool HoldGame(TSudoku_Interface& game) {
  if (!SaveGameState(game, kWriteHeldGame, HeldGamePath())) return false;
  game.Playing = false;
  EndGame(game);  // with no game in progress it records nothing
  return true;
}

bool ResumeHeldGame(TSudoku_Interface& game, bool start) {
  const std::string path = HeldGamePath();
  if (!FileExists(path)) return false;
  if (!start) return true;
  if (!IsReadableHeldGame(path)) {
    const std::string kept = KeepDamagedHeldGame(path);
    game.View().ShowMessage(std::string(kMsgHeldGameUnreadable) + "\r" + kMsgHeldGameKeptAs + kept,
                            TMsgIcon::Warning, TMsgButtons::OK);
    return false;
  }
  StartGame(game, kStartHeldGame, -1, path, false, game.PlayerName);
  return true;
}

bool RunHoldAndExitDialog(TSudoku_Interface& game) {
  TGameView& view = game.View();
  switch (view.ShowHoldAndExitDialog()) {
    case THoldAndExitChoice::Hold:
      view.RepaintWindow();
      return HoldGame(game);
    case THoldAndExitChoice::Exit:
      return true;
    case THoldAndExitChoice::Cancel:
      break;
  }
  game.HoldRequested = false;
  return false;
}
