#pragma once
// The preferences file "cnfg.dat" in the data folder: the one table of every
// section and key it holds, with the form and the default of each, and the
// readers and writers of the forms.
//
// The file goes through TIniFile (profile rules: names match without regard
// to case, blanks dropped, a missing file or key gives the default, a write is
// on disk at once). Nothing is cached: each caller reads or writes the keys it
// needs when it needs them.
//
// Forms of the values:
//  - Y/N: the text "Y" or "N". Read: "Y" is true, anything else false.
//  - Y/N, true unless N: read as true for anything but "N".
//  - integer: decimal text of a signed 32-bit number; a missing, malformed or
//    out-of-range value gives the default.
//  - boolean: the platform's own form "1" / "0" (ToolBarNumberLarge only).
//  - text: any text; empty or missing means none.
//  - code: the two-character game-type code ("01"); anything else reads as
//    the default, since the code is written into fixed-width records.
//
// Two keys are read under another capitalisation than they are written
// ("Background_def", "Show_Main_Popup_Menu"); the case rule makes them the
// same key, so the table holds the written spelling only.
#include <climits>
#include <string>
#include <vector>

#include "storage/ini_file.h"

// ---------------------------------------------------------------------------
// Descriptors, one type per form, so a key can only be read in its own form.

struct TYesNoPref {
  const char* Section;
  const char* Key;
  bool Default;
  bool TrueUnlessN;  // read "anything but N" as true
};

struct TIntegerPref {
  const char* Section;
  const char* Key;
  int Default;
  int Min = INT_MIN;  // values outside Min..Max read as the default
  int Max = INT_MAX;
  bool CallerDefault = false;  // the default depends on the screen or platform
};

struct TBooleanPref {
  const char* Section;
  const char* Key;
  bool Default;
};

struct TTextPref {
  const char* Section;
  const char* Key;
  const char* Default;
  bool CallerDefault = false;
};

struct TCodePref {
  const char* Section;
  const char* Key;
  const char* Default;
};

// Numbered keys Prefix + three digits: First, First + 1, ... (Count of them;
// 0 means as many as are used).
struct TSlotPref {
  const char* Section;
  const char* Prefix;
  int First;
  int Count;
};

// ---------------------------------------------------------------------------
// The table.

inline constexpr const char* kSectionPreference = "Preference";
inline constexpr const char* kSectionUsers = "Users";
inline constexpr const char* kSectionGameNumbers = "Game_Numbers";
inline constexpr const char* kSectionLastPlayedGames = "Last Played Games";
inline constexpr const char* kSectionCustomBackgrounds = "Customized backgrounds";
inline constexpr const char* kSectionShowMessages = "Show_Messages";
inline constexpr const char* kSectionSettings = "Settings";
inline constexpr const char* kSectionParameters = "Parameters";
inline constexpr const char* kSectionForms = "Forms";

namespace Pref {
// -- "Preference": players and game choice
inline constexpr TTextPref UserDefault{kSectionPreference, "UserDefault", ""};  // current player
inline constexpr TIntegerPref Level{kSectionPreference, "Level", 1, 0, 4};       // 0 Very Easy .. 4 Very Difficult
inline constexpr TIntegerPref Game{kSectionPreference, "Game", 1, 0, 4};         // current game-list entry
inline constexpr TCodePref Score_Type{kSectionPreference, "Score_Type", "01"};   // game-type code

// -- "Preference": confirmations, dialogs, statistics
inline constexpr TYesNoPref ConfirmQuit{kSectionPreference, "ConfirmQuit", false, true};
inline constexpr TYesNoPref ConfirmQuitGame{kSectionPreference, "ConfirmQuitGame", false, false};
inline constexpr TYesNoPref ConfirmSaveAndExit{kSectionPreference, "ConfirmSaveAndExit", false, false};
// With ConfirmSaveAndExit "N": 1 holds the game without asking, else no hold.
inline constexpr TIntegerPref ConfirmSaveAndExitType{kSectionPreference, "ConfirmSaveAndExitType", 1};
inline constexpr TYesNoPref ConfirmEnterHiScores{kSectionPreference, "ConfirmEnterHiScores", true, false};
inline constexpr TYesNoPref Show_Game_Won_Dialog_Box{kSectionPreference, "Show_Game_Won_Dialog_Box", true, false};
inline constexpr TYesNoPref Disable_Statistics{kSectionPreference, "Disable_Statistics", false, false};
inline constexpr TYesNoPref Show_Stat_Progression{kSectionPreference, "Show_Stat_Progression", true, false};
inline constexpr TYesNoPref Tips_StartUp{kSectionPreference, "Tips_StartUp", false, true};
inline constexpr TYesNoPref Show_Total_Moves{kSectionPreference, "Show_Total_Moves", false, false};

// -- "Preference": board look, backgrounds, animation, sounds
inline constexpr TIntegerPref Grid_Set{kSectionPreference, "Grid_Set", 1};
// Default: the cell size chosen from the screen size.
inline constexpr TTextPref Grid_Set_Size{kSectionPreference, "Grid_Set_Size", "", true};
inline constexpr TYesNoPref Automatic_Grid_Size{kSectionPreference, "Automatic_Grid_Size", true, false};
inline constexpr TYesNoPref Automatic_Tile_Size{kSectionPreference, "Automatic_Tile_Size", true, false};
inline constexpr TTextPref Customized_Grid_Set{kSectionPreference, "Customized_Grid_Set", ""};
inline constexpr TTextPref Additional_Grid_Set{kSectionPreference, "Additional_Grid_Set", ""};
inline constexpr TYesNoPref Random_Tile_Set{kSectionPreference, "Random_Tile_Set", false, false};
inline constexpr TIntegerPref Background_bmp{kSectionPreference, "Background_bmp", 418};
// Default: the button-face colour; a stored 0 reads as it too (ReadBackgroundColour).
inline constexpr TIntegerPref Background_Col{kSectionPreference, "Background_Col", 0, INT_MIN, INT_MAX, true};
inline constexpr TIntegerPref Background_Fixed_Col{kSectionPreference, "Background_Fixed_Col", 0};
inline constexpr TYesNoPref Background_Def{kSectionPreference, "Background_Def", false, false};
inline constexpr TYesNoPref Fade_Background{kSectionPreference, "Fade_Background", true, false};
inline constexpr TTextPref Customized_Background{kSectionPreference, "Customized_Background", ""};
inline constexpr TTextPref Additional_Background{kSectionPreference, "Additional_Background", ""};
inline constexpr TYesNoPref Random_Background{kSectionPreference, "Random_Background", true, false};
// "(Random)", "Festoons", "Circles", "Lines", "Open order", "Left to right",
// "Up to down" or "(None)".
inline constexpr TTextPref Winning_Animations{kSectionPreference, "Winning_Animations", "(Random)"};
inline constexpr TIntegerPref Winning_Animations_Time{kSectionPreference, "Winning_Animations_Time", 30};
inline constexpr TYesNoPref Winning_Animation{kSectionPreference, "Winning_Animation", false, false};  // written only
inline constexpr TYesNoPref Show_Partial_Hidden_Tile{kSectionPreference, "Show_Partial_Hidden_Tile", false,
                                                     false};  // written only
inline constexpr TIntegerPref Cursor{kSectionPreference, "Cursor", 10};  // 10: the standard pointer
inline constexpr TYesNoPref Show_ToolTips{kSectionPreference, "Show_ToolTips", true, false};
inline constexpr TYesNoPref Show_Main_PopUp_Menu{kSectionPreference, "Show_Main_PopUp_Menu", true, false};
inline constexpr TTextPref Skin_name{kSectionPreference, "Skin_name", ""};
inline constexpr TYesNoPref Use_Skins{kSectionPreference, "Use_Skins", false, false};
// 0 unlimited undo and redo, 1 one step only, 2 none.
inline constexpr TIntegerPref Undo_Enabled{kSectionPreference, "Undo_Enabled", 0, 0, 2};
inline constexpr TYesNoPref Sounds_Enabled{kSectionPreference, "Sounds_Enabled", true, false};
inline constexpr TYesNoPref Sounds_About{kSectionPreference, "Sounds_About", true, false};
inline constexpr TYesNoPref Sounds_NewHiScores{kSectionPreference, "Sounds_NewHiScores", true, false};
inline constexpr TYesNoPref Sounds_GameWon{kSectionPreference, "Sounds_GameWon", true, false};
inline constexpr TYesNoPref Sounds_HiScores{kSectionPreference, "Sounds_HiScores", true, false};
inline constexpr TYesNoPref Sounds_NewGame{kSectionPreference, "Sounds_NewGame", false, false};
inline constexpr TYesNoPref Sounds_Place_a_Number{kSectionPreference, "Sounds_Place_a_Number", true, false};
inline constexpr TYesNoPref Sounds_Redo{kSectionPreference, "Sounds_Redo", true, false};
inline constexpr TYesNoPref Sounds_Restart{kSectionPreference, "Sounds_Restart", true, false};
inline constexpr TYesNoPref Sounds_Undo{kSectionPreference, "Sounds_Undo", true, false};

// -- "Preference": main window and toolbars
inline constexpr TIntegerPref MainWindowState_Left{kSectionPreference, "MainWindowState_Left", 50};
inline constexpr TIntegerPref MainWindowState_Top{kSectionPreference, "MainWindowState_Top", 50};
// Defaults: the screen width and height less 150.
inline constexpr TIntegerPref MainWindowState_Width{kSectionPreference, "MainWindowState_Width", 0, INT_MIN,
                                                    INT_MAX, true};
inline constexpr TIntegerPref MainWindowState_Height{kSectionPreference, "MainWindowState_Height", 0, INT_MIN,
                                                     INT_MAX, true};
inline constexpr TYesNoPref MainWindowState_Maximized{kSectionPreference, "MainWindowState_Maximized", true, false};
inline constexpr TYesNoPref Full_Screen{kSectionPreference, "Full_Screen", false, false};
inline constexpr TIntegerPref MainClientWidth{kSectionPreference, "MainClientWidth", -1};  // -1: not recorded
inline constexpr TIntegerPref MainClientHeight{kSectionPreference, "MainClientHeight", -1};
// Defaults: the current screen width and height.
inline constexpr TIntegerPref ScreenWidth{kSectionPreference, "ScreenWidth", 0, INT_MIN, INT_MAX, true};
inline constexpr TIntegerPref ScreenHeight{kSectionPreference, "ScreenHeight", 0, INT_MIN, INT_MAX, true};
inline constexpr TYesNoPref ToolBar_Large{kSectionPreference, "ToolBar_Large", true, false};
inline constexpr TYesNoPref ToolBar_Flat{kSectionPreference, "ToolBar_Flat", true, false};
// "Y" on every desktop this game runs on.
inline constexpr TYesNoPref Statusbar{kSectionPreference, "Statusbar", true, false};
inline constexpr TBooleanPref ToolBarNumberLarge{kSectionPreference, "ToolBarNumberLarge", true};  // NumberMode
inline constexpr TIntegerPref ToolBarNumber{kSectionPreference, "ToolBarNumber", 0};  // written only

// -- Other sections
inline constexpr TIntegerPref Random_Game_Type{kSectionSettings, "Random_Game_Type", 2};
// Default: the personal documents folder.
inline constexpr TTextPref Dir_Save{kSectionParameters, "Dir_Save", "", true};
inline constexpr TTextPref TB_Vers{kSectionParameters, "TB_Vers", ""};  // toolbar layout version
inline constexpr TIntegerPref info_legend_Left{kSectionForms, "info_legend_Left", 0};        // written only
inline constexpr TIntegerPref info_legend_Top{kSectionForms, "info_legend_Top", 0};          // written only
inline constexpr TYesNoPref info_legend_Visible{kSectionForms, "info_legend_Visible", false, false};  // written only

// Numbered keys: player names, the game numbers chosen last and the game-list
// entries played last (newest first, five-digit identifiers), and the
// pictures the user added (a new one takes the first free number).
inline constexpr TSlotPref Users{kSectionUsers, "User", 1, 20};
inline constexpr TSlotPref Game_Numbers{kSectionGameNumbers, "Game", 1, 20};
inline constexpr TSlotPref Last_Played_Games{kSectionLastPlayedGames, "Game", 1, 20};
inline constexpr TSlotPref Customized_Backgrounds{kSectionCustomBackgrounds, "Background", 0, 0};

// Advisory messages of section "Show_Messages": one Y/N key per message,
// true unless N, default "Y"; "N" once the user asked not to see it again.
inline constexpr const char* Screen_Under_256_Colors = "Screen_Under_256_Colors";
}  // namespace Pref

// The keys the customize dialog also writes under the game-type code, as
// code + "_" + key (for example "01_Grid_Set"), each with the plain key's
// value. Nothing reads them back.
inline constexpr const char* kGameTypeCopiedKeys[] = {"Grid_Set", "Grid_Set_Size", "Customized_Grid_Set",
                                                      "Additional_Grid_Set", "Automatic_Tile_Size"};
std::string GameTypeCopyKey(const std::string& code, const std::string& key);

// Prefix + the number in three digits ("User001", "Background000").
std::string SlotKey(const TSlotPref& slots, int number);

// ---------------------------------------------------------------------------
// Readers and writers of the forms, on any profile file.

bool ReadYesNo(const TIniFile& ini, const std::string& section, const std::string& key, bool defaultValue);
bool ReadTrueUnlessN(const TIniFile& ini, const std::string& section, const std::string& key, bool defaultValue);
void WriteYesNo(TIniFile& ini, const std::string& section, const std::string& key, bool value);
// Two ASCII letters or digits, else the default.
std::string ReadCode(const TIniFile& ini, const std::string& section, const std::string& key,
                     const std::string& defaultCode);
bool IsGameTypeCode(const std::string& code);
// Integers, the platform boolean and texts: TIniFile::ReadInteger, ReadBool,
// ReadString and their writers.

// ---------------------------------------------------------------------------
// The preferences file.

class TPreferences {
public:
  explicit TPreferences(std::string path) : ini_(std::move(path)) {}

  TIniFile& File() { return ini_; }
  const TIniFile& File() const { return ini_; }

  bool Read(const TYesNoPref& pref) const;
  int Read(const TIntegerPref& pref) const;  // throws EVornixError for a caller-default key
  int Read(const TIntegerPref& pref, int callerDefault) const;
  bool Read(const TBooleanPref& pref) const;
  std::string Read(const TTextPref& pref) const;  // throws EVornixError for a caller-default key
  std::string Read(const TTextPref& pref, const std::string& callerDefault) const;
  std::string Read(const TCodePref& pref) const;

  // Writers write only the form's own texts ("Y"/"N", "1"/"0", decimal).
  void Write(const TYesNoPref& pref, bool value);
  void Write(const TIntegerPref& pref, int value);
  void Write(const TBooleanPref& pref, bool value);
  void Write(const TTextPref& pref, const std::string& value);
  void Write(const TCodePref& pref, const std::string& value);  // a non-code writes the default

  std::string ReadSlot(const TSlotPref& slots, int number) const;
  void WriteSlot(const TSlotPref& slots, int number, const std::string& value);
  // The non-empty values of the slots, in slot order.
  std::vector<std::string> ReadSlotList(const TSlotPref& slots) const;
  // Writes the values to the slots in order and empties the remaining slots;
  // values beyond Count are not stored.
  void WriteSlotList(const TSlotPref& slots, const std::vector<std::string>& values);

  // The advisory switch of section "Show_Messages".
  bool ShowsMessage(const std::string& messageKey) const;
  void SetShowsMessage(const std::string& messageKey, bool shows);

  // Copies the plain keys of kGameTypeCopiedKeys under the current
  // Score_Type code.
  void WriteGameTypeCopies();

private:
  TIniFile ini_;
};

// The table as data, for listings and checks: every key above once, with its
// form and its default as the file would hold it ("" for caller defaults).
enum class TPrefForm { YesNo, TrueUnlessN, Integer, Boolean, Text, Code };
struct TPrefDescription {
  std::string Section;
  std::string Key;
  TPrefForm Form;
  std::string Default;
  bool CallerDefault;
};
const std::vector<TPrefDescription>& AllPreferences();

// The preferences file of the running configuration (data folder + "cnfg.dat").
TPreferences Preferences();

// Shared routines.
bool ReadToolbarLarge(const TPreferences& prefs);    // ToolBar_Large, default "Y"
bool ReadStatusbarChoice(const TPreferences& prefs);  // Statusbar "Y", default "Y"
// Background_Col, where a stored 0 (or none) means the button-face colour.
int ReadBackgroundColour(const TPreferences& prefs, int buttonFaceColour);

