#pragma once
// Player profiles: the list of up to 20 named players in section "Users" of
// the preferences, the current player (UserDefault), the name rules with
// their messages, and the rename carried through every statistics file.
// The players dialogs (list and name box) use these; they hold no rules of
// their own.
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "shared/failure.h"
#include "storage/preferences.h"
#include "storage/util_ini.h"

inline constexpr int kMaxPlayers = 20;
// A name is at most 30 bytes: the width of the name field of the log and
// hi-score records, so a stored name is always whole in them. The name box
// takes no more.
inline constexpr size_t kMaxPlayerNameBytes = 30;
inline constexpr const char* kDefaultPlayers[] = {"Player 1", "Player 2", "Player 3"};
// Characters a name may not hold (the messages list the first nine).
// Square brackets too: a name is a section name and a key of the statistics
// files, which are found by a plain byte search for "[" name "]", so a name
// with a bracket could stand for another player's record.
inline constexpr const char* kForbiddenNameCharacters = "\\/:*?\"<>|;=+[]";

// Messages of the players dialogs.
inline constexpr const char* kMsgEnterOneCharacter = "请输入至少一个字符.";
inline constexpr const char* kMsgPlayerNameExists = "This player name already exists.";
inline constexpr const char* kMsgPlayerNameTooLong = "玩家的名字不能超过30个字节(一个汉字占3个字节).";
inline constexpr const char* kMsgCannotDeleteCurrentPlayer = "It is impossible to delete the selected player.";
inline constexpr const char* kMsgConfirmDeletePlayer = "你确定要删除所选择的玩家吗?\r注意:这个玩家的统计信息也会被删除.";
inline constexpr const char* kMsgSelectPlayer = "Select a player.";
inline constexpr const char* kMsgPlayerRenamed = "玩家被重命名.";
inline constexpr const char* kRenameProgressCaption = "进行中: ";
// "玩家的名字不能包含任何以下字符: \ / : * ? " + '"' + " < > |"
std::string ForbiddenCharactersMessage();
// The choice check's message for a stored name with a forbidden character.
std::string RenameForbiddenNameMessage(const std::string& name);
// "Start a new game for player" + " " + name + "?"
std::string StartNewGameForPlayerMessage(const std::string& name);

// The stored names, slots User001..User020 in order, empty slots skipped.
std::vector<std::string> ReadPlayers(const TPreferences& prefs);
// Names to the slots in list order, the remaining slots emptied; names past
// the twentieth are not stored.
void WritePlayers(TPreferences& prefs, const std::vector<std::string>& players);
// Lists shown to users are sorted by name without regard to case.
void SortPlayerNames(std::vector<std::string>& names);
std::vector<std::string> SortedPlayerNames(const TPreferences& prefs);

// The current player at start-up. On the first start (UserDefault empty)
// "Player 1" becomes current and the three default players are stored.
// An interrupted rename is completed first (CompleteInterruptedRename), then
// stored names the rules forbid (older files, hand edits) are made safe
// (MakeStoredPlayerNamesSafe), so no such name reaches a statistics file.
// What the caller is to show joins `failures`, in order. The renames can be
// long: the caller shows the busy pointer.
std::string StartUpPlayer(TPreferences& prefs, TFailures& failures);

// A name with a forbidden character stands for another player's record in
// the statistics files (a key line "[" name "]=" reads as a header). Each
// stored name that holds one, in the list or as the current player, is
// renamed to SafePlayerName throughout the statistics files of the
// preferences' folder (RenamePlayer) and in the list, and the players'
// message (a warning, added to `failures` after the rename's own) asks the
// user to give it a better name. True when a name changed.
bool MakeStoredPlayerNamesSafe(TPreferences& prefs, TFailures& failures);
// The name with each forbidden character turned into "_", and made unlike
// the names of `others` by a number at its end.
std::string SafePlayerName(const std::string& name, const std::vector<std::string>& others);
std::string CurrentPlayer(const TPreferences& prefs);
void SetCurrentPlayer(TPreferences& prefs, const std::string& name);

// The name as it is stored: the preferences drop blanks around values, so
// the rules judge the name without them.
std::string CleanPlayerName(const std::string& name);

enum class TPlayerNameProblem { None, Empty, TooLong, ForbiddenCharacter, Duplicate };
bool HasForbiddenNameCharacter(const std::string& name);
// Checks a typed name (cleaned first) against the rules and the other
// players. `renamedFrom` is the player being renamed, or null for a new one;
// a rename that keeps the name skips the duplicate check. Duplicates compare
// case-sensitively, trailing blanks ignored.
TPlayerNameProblem CheckPlayerName(const std::string& name, const std::vector<std::string>& players,
                                   const std::string* renamedFrom);
std::string PlayerNameMessage(TPlayerNameProblem problem);  // "" for None
// The first name holding a forbidden character, if any.
std::optional<std::string> FindForbiddenPlayerName(const std::vector<std::string>& players);

// The one place where a player's name becomes part of a file name: prefix +
// name + suffix, refused (nullopt) when it would not be a plain file name in
// the data folder, i.e. when the name holds "/" or a NUL byte or the whole
// name is "", "." or "..". A hand-edited "cnfg.dat" can hold any name.
std::optional<std::string> PlayerFileName(const std::string& prefix, const std::string& player,
                                          const std::string& suffix);
// "Stat_prg_" + player + ".dat" under the same rule.
std::optional<std::string> ProgressionFileName(const std::string& player);

// Carries a rename through the statistics files of the data folder, each
// skipped when it does not exist: the record keys of "Stat.dat", the player
// sections of "Stat_glo.dat" and "Stat_uni.dat", the name fields of
// "Stat_log.dat", "Stat_scr.dat" and "Series_scr.dat", and the progression
// file's name; then the stored player list and current player of the
// folder's "cnfg.dat", where they hold the old name. Sets the progress label
// to 0 first; the caller shows the busy pointer. File errors join `failures`
// and the rename goes on with the next file; the result tells whether every
// step went well.
//
// The files change one by one, so the rename is journaled: the rename
// journal (old and new name) is written before the first file changes and
// removed after the last, and a rename that a kill interrupted is carried
// out again at the next start (CompleteInterruptedRename). Each step finds
// nothing left to do in a file it already changed.
bool RenamePlayer(const std::string& dataFolder, const std::string& oldName, TProgressLabel* progress,
                  const std::string& newName, TFailures& failures);

// "Rename" CR LF, the old name CR LF, the new name CR LF.
inline constexpr const char* kRenameJournalFileName = "Stat_ren.dat";
inline constexpr const char* kRenameJournalMark = "Rename";
// At start-up: completes the rename the journal of the data folder names, if
// any; a journal that is not ours in form is removed. True when a rename was
// completed.
bool CompleteInterruptedRename(const std::string& dataFolder, TFailures& failures);
