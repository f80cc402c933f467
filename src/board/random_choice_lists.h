#pragma once
// The random-choice lists "Rnd_cfg.dat" (data folder, a profile file): which
// grid sets (section "Tables") and backgrounds (section "Backgrounds") a new
// game may pick at random. One key per entry offered in the customize dialog,
// the key being the entry's text. A background's value is the mark ("y"
// included, "n" excluded, a blank unset), a blank and its code: 0 or below the
// default green, 1 the plain colour, 2..1000 a built-in picture, above 1000 a
// fixed colour, -102 a picture of the user's, -103 a pack picture. A grid
// set's value is the mark, its size letter and its code ("y001B").
// The empty marker "Rnd_read.dat" says the lists are up to date.
#include <string>
#include <vector>

inline constexpr const char* kRandomListsFileName = "Rnd_cfg.dat";
inline constexpr const char* kRandomListsMarkerName = "Rnd_read.dat";
inline constexpr const char* kRandomSectionTables = "Tables";
inline constexpr const char* kRandomSectionBackgrounds = "Backgrounds";

inline constexpr int kKindCustomizedPicture = -102;
inline constexpr int kKindPackPicture = -103;

// The built-in background pictures offered by name, "B" + number in the module.
struct TBuiltInBackground {
  const char* Name;
  int Number;
};
const std::vector<TBuiltInBackground>& BuiltInBackgrounds();

// One entry offered for the random choice.
struct TRandomChoiceEntry {
  std::string Text;     // the key: the name shown in the dialog
  int Kind = 0;         // picture number, set number, -102 or -103
  char Mark = 'y';      // 'y', 'n' or ' '
  std::string Heading;  // grid sets: the heading above it (gives the size letter)
};

// What the lists hold for an entry.
std::string RandomBackgroundValue(const TRandomChoiceEntry& entry);
std::string RandomTableValue(const TRandomChoiceEntry& entry);

// The entries the customize dialog offers, in its order: the user's own
// pictures (section "Customized backgrounds" of the preferences), the
// built-in pictures, the pack pictures; and the grid sets "Plain", "3D Font"
// and the pack sets.
std::vector<TRandomChoiceEntry> OfferedBackgrounds(const std::string& preferencesPath, const std::string& gpFolder);
std::vector<TRandomChoiceEntry> OfferedTables(const std::string& gpFolder);

// The marks already stored in "Rnd_cfg.dat" applied to the entries: included
// when the stored value begins with "y" or the key is missing.
void ApplyStoredMarks(std::vector<TRandomChoiceEntry>& entries, const std::string& dataFolder,
                      const std::string& section);

// Erases and rewrites both sections of "Rnd_cfg.dat" in the data folder, then
// creates the marker "Rnd_read.dat" when it is missing. Throws EIniFileError
// when the file cannot be written.
void WriteRandomChoiceLists(const std::string& dataFolder, const std::vector<TRandomChoiceEntry>& tables,
                            const std::vector<TRandomChoiceEntry>& backgrounds);

// The lists written afresh from what is offered now, keeping stored marks
// (what a missing "Rnd_read.dat" asks for).
void RefreshRandomChoiceLists(const std::string& dataFolder, const std::string& preferencesPath,
                              const std::string& gpFolder);

// The background entries that take part in the random choice: every entry of
// "Backgrounds" whose value does not begin with "n", as (key, value).
std::vector<std::pair<std::string, std::string>> RandomCandidates(const std::string& dataFolder);
// The code in a stored value: the number after the mark and the blank; 0 when
// it is not a number. A value whose mark was blank and has lost its blanks to
// the profile rules ("418") reads the same.
int RandomChoiceCode(const std::string& value);

// A user's picture key "name (folder)" turned into the folder followed by the
// name.
std::string CustomizedKeyToPath(const std::string& key);
