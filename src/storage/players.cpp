/*
 * Keeps the player list and the current player in the preferences, checks new names, makes stored
 * names safe, and renames a player across the statistics files, the progression file and the
 * preferences. A rename is journalled: RenamePlayer writes a journal holding a mark and both
 * names, does each step, then deletes the journal. StartUpPlayer replays a journal left behind by
 * an interrupted run through CompleteInterruptedRename before it reads any name. It then renames
 * stored names that hold forbidden characters, or, when no current player is stored, writes the
 * first three default players in one batch.
 */
#include "storage/players.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <unistd.h>

#include "storage/app_config.h"
#include "storage/data_files.h"
#include "storage/file_util.h"
#include "storage/text_util.h"

std::string ForbiddenCharactersMessage() {
  return std::string("玩家的名字不能包含任何以下字符: \\ / : * ? ") + '"' + " < > |";
}

std::string RenameForbiddenNameMessage(const std::string& name) {
  return std::string("A Player name cannot contain any of the following characters: \\ / : * ? ") + '"' +
         " < > |" + "\r" + "Please rename the Player name:  " + name;
}

std::string StartNewGameForPlayerMessage(const std::string& name) {
  return std::string("Start a new game for player") + " " + name + "?";
}

std::vector<std::string> ReadPlayers(const TPreferences& prefs) { return prefs.ReadSlotList(Pref::Users); }

void WritePlayers(TPreferences& prefs, const std::vector<std::string>& players) {
  prefs.WriteSlotList(Pref::Users, players);
}

// stable_sort keeps names that CompareText rates equal in their stored list order.
void SortPlayerNames(std::vector<std::string>& names) {
  std::stable_sort(names.begin(), names.end(),
                   [](const std::string& a, const std::string& b) { return CompareText(a, b) < 0; });
}

std::vector<std::string> SortedPlayerNames(const TPreferences& prefs) {
  std::vector<std::string> names = ReadPlayers(prefs);
  SortPlayerNames(names);
  return names;
}

std::string StartUpPlayer(TPreferences& prefs, TFailures& failures) {
  // The replay comes first, so the list and current player read below already carry a rename that
  // an interrupted run left unfinished.
  CompleteInterruptedRename(ExtractFilePath(prefs.File().FileName()), failures);
  std::string current = prefs.Read(Pref::UserDefault);
  if (!current.empty()) {
    // A rename may have changed the current player, so it is read again.
    if (MakeStoredPlayerNamesSafe(prefs, failures)) current = prefs.Read(Pref::UserDefault);
    // A preferences file that could not take the safe name: the game plays
    // under it all the same, never under the forbidden one.
    return HasForbiddenNameCharacter(current) ? SafePlayerName(current, ReadPlayers(prefs)) : current;
  }
  current = kDefaultPlayers[0];
  // Until Commit the writes stay in memory. Commit is called explicitly so that a write failure
  // leaves this function as EIniFileError, instead of being dropped by the destructor.
  TIniWriteBatch writes;  // the first start's players in one replacement of the file
  prefs.Write(Pref::UserDefault, current);
  // The three default players fill the first three slots, starting at Pref::Users.First.
  for (int i = 0; i < 3; ++i) prefs.WriteSlot(Pref::Users, Pref::Users.First + i, kDefaultPlayers[i]);
  writes.Commit();
  return current;
}

// Each forbidden character becomes '_', then " 2", " 3", … is appended until no entry of others
// matches exactly (case counts); "a/b" with others {"a_b"} gives "a_b 2".
std::string SafePlayerName(const std::string& name, const std::vector<std::string>& others) {
  std::string safe = name;
  for (char& c : safe)
    if (std::strchr(kForbiddenNameCharacters, c) != nullptr && c != '\0') c = '_';
  auto taken = [&](const std::string& candidate) {
    return std::find(others.begin(), others.end(), candidate) != others.end();
  };
  const std::string base = safe;
  for (int number = 2; taken(safe); ++number) safe = base + " " + std::to_string(number);
  return safe;
}

// Returns true whenever a forbidden name was found, whether or not its rename succeeded; each
// forbidden name is handled once, even if it is both listed and current.
bool MakeStoredPlayerNamesSafe(TPreferences& prefs, TFailures& failures) {
  const std::vector<std::string> players = ReadPlayers(prefs);
  const std::string current = prefs.Read(Pref::UserDefault);
  std::vector<std::string> forbidden;
  for (const std::string& name : players)
    if (HasForbiddenNameCharacter(name) && std::find(forbidden.begin(), forbidden.end(), name) == forbidden.end())
      forbidden.push_back(name);
  if (HasForbiddenNameCharacter(current) && std::find(forbidden.begin(), forbidden.end(), current) == forbidden.end())
    forbidden.push_back(current);
  if (forbidden.empty()) return false;

  const std::string dataFolder = ExtractFilePath(prefs.File().FileName());
  for (const std::string& name : forbidden) {
    // Others are read again for each name because the previous rename changed the list: "a/b" and
    // "a:b" become "a_b" and then "a_b 2".
    std::vector<std::string> others = ReadPlayers(prefs);
    others.push_back(prefs.Read(Pref::UserDefault));
    const std::string safe = SafePlayerName(name, others);
    // The statistics, the list and the current player follow the safe name.
    RenamePlayer(dataFolder, name, nullptr, safe, failures);
    // The warning names the safe name and is added even when RenamePlayer reported failures.
    failures.push_back({RenameForbiddenNameMessage(safe), TMsgIcon::Warning});
  }
  return true;
}

std::string CurrentPlayer(const TPreferences& prefs) { return prefs.Read(Pref::UserDefault); }

void SetCurrentPlayer(TPreferences& prefs, const std::string& name) { prefs.Write(Pref::UserDefault, name); }

std::string CleanPlayerName(const std::string& name) { return TrimSpaces(name); }

bool HasForbiddenNameCharacter(const std::string& name) {
  return name.find_first_of(kForbiddenNameCharacters) != std::string::npos;
}

// Checks run in a fixed order (empty, too long, forbidden character, duplicate) and the first that
// fails is returned; the length is counted in bytes after trimming.
TPlayerNameProblem CheckPlayerName(const std::string& name, const std::vector<std::string>& players,
                                   const std::string* renamedFrom) {
  const std::string clean = CleanPlayerName(name);
  if (clean.empty()) return TPlayerNameProblem::Empty;
  if (clean.size() > kMaxPlayerNameBytes) return TPlayerNameProblem::TooLong;
  if (HasForbiddenNameCharacter(clean)) return TPlayerNameProblem::ForbiddenCharacter;
  const std::string key = TrimRight(clean);
  // Keeping a player's own name during a rename is not a duplicate; names are compared exactly,
  // after right trimming, so case differences count as different names.
  if (renamedFrom && TrimRight(*renamedFrom) == key) return TPlayerNameProblem::None;
  for (const std::string& player : players)
    if (TrimRight(player) == key) return TPlayerNameProblem::Duplicate;
  return TPlayerNameProblem::None;
}

std::string PlayerNameMessage(TPlayerNameProblem problem) {
  switch (problem) {
    case TPlayerNameProblem::Empty: return kMsgEnterOneCharacter;
    case TPlayerNameProblem::TooLong: return kMsgPlayerNameTooLong;
    case TPlayerNameProblem::ForbiddenCharacter: return ForbiddenCharactersMessage();
    case TPlayerNameProblem::Duplicate: return kMsgPlayerNameExists;
    case TPlayerNameProblem::None: break;
  }
  return std::string();
}

std::optional<std::string> FindForbiddenPlayerName(const std::vector<std::string>& players) {
  for (const std::string& player : players)
    if (HasForbiddenNameCharacter(player)) return player;
  return std::nullopt;
}

std::optional<std::string> PlayerFileName(const std::string& prefix, const std::string& player,
                                          const std::string& suffix) {
  // A '/' would put the file in another folder, and a NUL would cut the path short, so such names
  // get no file name.
  if (player.find('/') != std::string::npos || player.find('\0') != std::string::npos) return std::nullopt;
  const std::string name = prefix + player + suffix;
  // With an empty prefix and suffix, a name of "." or ".." would denote a folder, not a file.
  if (name.empty() || name == "." || name == "..") return std::nullopt;
  return name;
}

std::optional<std::string> ProgressionFileName(const std::string& player) {
  return PlayerFileName(kProgressionFilePrefix, player, kProgressionFileSuffix);
}

namespace {

// CompleteInterruptedRename rebuilds this text from the names it reads and accepts the journal
// only if the bytes are identical.
std::string RenameJournalText(const std::string& oldName, const std::string& newName) {
  return std::string(kRenameJournalMark) + "\r\n" + oldName + "\r\n" + newName + "\r\n";
}

// The player list and the current player of the folder's preferences follow
// the rename, in one write of the file. False, with the failure added, when
// they could not be written.
bool RenameInPlayerList(const std::string& folder, const std::string& oldName, const std::string& newName,
                        TFailures& failures) {
  const std::string path = folder + kPreferencesFileName;
  // Without a preferences file there is no list to follow, which is not a failure.
  if (!FileExists(path)) return true;
  try {
    TMemIniFile prefs(path);
    for (int i = 0; i < Pref::Users.Count; ++i) {
      const std::string key = SlotKey(Pref::Users, Pref::Users.First + i);
      // Every slot that holds exactly the old name is changed; TMemIniFile sends all these changes
      // to the disk in a single replacement.
      if (prefs.ReadString(Pref::Users.Section, key, "") == oldName) prefs.WriteString(Pref::Users.Section, key, newName);
    }
    if (prefs.ReadString(Pref::UserDefault.Section, Pref::UserDefault.Key, "") == oldName)
      prefs.WriteString(Pref::UserDefault.Section, Pref::UserDefault.Key, newName);
    prefs.UpdateFile();
  } catch (const EIniFileError& error) {
    failures.push_back({error.what(), TMsgIcon::Information});
    return false;
  }
  return true;
}

}  // namespace

bool RenamePlayer(const std::string& dataFolder, const std::string& oldName, TProgressLabel* progress,
                  const std::string& newName, TFailures& failures) {
  if (progress) {
    progress->Value = 0;
    if (progress->Show) progress->Show(0);
  }
  const std::string folder = IncludeTrailingSlash(dataFolder);
  const std::string journal = folder + kRenameJournalFileName;
  // A folder that cannot take the journal cannot take the rename either;
  // the steps then show their own failures.
  const bool journaled = oldName != newName && ReplaceFileContents(journal, RenameJournalText(oldName, newName));
  bool ok = true;  // Each file is optional: a missing one is skipped, not a failure.
  auto replace = [&](const char* file, int column, const std::string& from, const std::string& to) {
    const std::string path = folder + file;
    if (FileExists(path) && !ReplaceColumnText(path, column, from, progress, to, failures)) ok = false;
  };
  // Only key lines of exactly that name: the key is followed by "=".
  replace(kStatFileName, 1, oldName + "=", newName + "=");
  const std::string oldSection = "[" + TrimRight(oldName) + "]";
  const std::string newSection = "[" + TrimRight(newName) + "]";
  replace(kStatOverallFileName, 1, oldSection, newSection);
  replace(kStatUniFileName, 1, oldSection, newSection);
  // Log and score lines keep names in fixed-width fields, so both names are fitted to
  // kRecordNameWidth before they are compared.
  const std::string oldField = FitText(oldName, kRecordNameWidth);
  const std::string newField = FitText(newName, kRecordNameWidth);
  replace(kStatLogFileName, kLogNameColumn, oldField, newField);
  replace(kStatScoresFileName, kScoreLineNameColumn, oldField, newField);
  replace(kSeriesScoresFileName, kScoreLineNameColumn, oldField, newField);

  const std::optional<std::string> oldFile = ProgressionFileName(oldName);
  const std::optional<std::string> newFile = ProgressionFileName(newName);
  // RenameNoReplace keeps an existing file of the new name; that case is reported as a failure.
  if (oldFile && newFile && *oldFile != *newFile && FileExists(folder + *oldFile)) {
    const std::string from = folder + *oldFile, to = folder + *newFile;
    if (!RenameNoReplace(from, to)) {
      failures.push_back({RenameErrorMessage(from, to), TMsgIcon::Information});
      ok = false;
    }
  }
  // The list follows the rename even after earlier steps failed, so it is never left naming a
  // player whose files were already moved.
  ok = RenameInPlayerList(folder, oldName, newName, failures) && ok;
  // The journal is removed even after failures, so a rename that keeps failing is not retried at
  // every start.
  if (journaled) {
    NoteFileChange();
    ::unlink(journal.c_str());
  }
  return ok;
}

bool CompleteInterruptedRename(const std::string& dataFolder, TFailures& failures) {
  const std::string journal = IncludeTrailingSlash(dataFolder) + kRenameJournalFileName;
  if (!FileExists(journal)) return false;
  // Two names and the mark fit in far less; more is not a journal of ours.
  const size_t kMaxJournalBytes = 1024;
  std::string bytes;
  // Reading one byte beyond the limit shows whether the file is larger than the limit.
  const bool read = ReadFileBytes(journal, bytes, kMaxJournalBytes + 1) && bytes.size() <= kMaxJournalBytes;
  const std::vector<std::string> lines = SplitLines(bytes);
  const bool ours = read && lines.size() == 3 && lines[0] == kRenameJournalMark && !lines[1].empty() &&
                    !lines[2].empty() && bytes == RenameJournalText(lines[1], lines[2]);
  // A journal that fails any of these checks is deleted without acting on it.
  if (!ours) {
    NoteFileChange();
    ::unlink(journal.c_str());
    return false;
  }
  // The result of the replay is not passed on: true only means that a journal was found and
  // replayed.
  RenamePlayer(dataFolder, lines[1], nullptr, lines[2], failures);
  return true;
}
