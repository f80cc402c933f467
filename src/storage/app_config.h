#pragma once
// The configuration object: where the game keeps its files, and the few
// values the whole program shares. Created first at start-up and freed last.
//
// Folders (all paths end with "/"):
//  - program folder: the folder of the game's own files, "Vornix.rgf", the
//    "gp" catalogues, "help", and optionally a preset "Marrowby_fold.dat" or
//    "fold.dat" for the data folder. In the build folder they lie beside the
//    program; an installed game finds them in its share folder (see
//    GameFilesFolder);
//  - data root: the per-user data folder ($XDG_DATA_HOME, by default
//    $HOME/.local/share) + "Pellwood/Vornix/", or the program folder + "Data/"
//    when there is no home at all; it holds "fold.dat";
//  - data folder: the data root itself, or the folder that "fold.dat" names;
//    it holds "cnfg.dat" and every statistics file.
//
// "fold.dat" is a text file of CR LF lines of which only the first counts: the
// full path of the data folder, or "[Default Data Folder]" (any line that
// begins with it) for the data root. Trailing blanks are ignored and a missing
// final "/" is added.
#include <cstddef>
#include <string>

#include "shared/failure.h"

inline constexpr const char* kProductFolderName = "Pellwood/Vornix/";
inline constexpr const char* kFoldFileName = "fold.dat";
inline constexpr const char* kPresetFoldFileName = "Marrowby_fold.dat";
inline constexpr const char* kDefaultDataFolderLine = "[Default Data Folder]";
inline constexpr const char* kPreferencesFileName = "cnfg.dat";
inline constexpr const char* kOldPreferencesFileName = "cfg.dat";
inline constexpr const char* kPreferencesCopyFileName = "copycnfg.dat";
inline constexpr const char* kResourceModuleName = "Vornix.rgf";

// A folder named by "fold.dat" serves only as an absolute path of at most
// this many bytes, without control characters, in UTF-8, that is or can be
// made a folder the game may write in. Anything else (a relative path, random
// bytes, a path the system cannot take) gives the default folder, with the
// message below. The file itself is left as it is.
inline constexpr size_t kMaxDataFolderPathBytes = 1024;
bool UsableDataFolder(const std::string& folder);
// "不能使用数据文件夹: " + the line (cut to a readable length) + CR +
// "将使用默认的数据文件夹: " + the default folder.
inline constexpr const char* kMsgUnusableDataFolder = "不能使用数据文件夹: ";
inline constexpr const char* kMsgUsingDefaultDataFolder = "将使用默认的数据文件夹: ";
inline constexpr size_t kShownFolderBytes = 200;
std::string UnusableDataFolderMessage(const std::string& line, const std::string& defaultFolder);

// Replacement files older than this are left over from a killed run and are
// removed at start-up; a younger one may belong to a second copy of the game.
inline constexpr int kStaleReplacementFileSeconds = 10 * 60;

class TApplication_Config {
public:
  // Keeps the names only; StartApplicationConfig runs the start-up steps.
  // An empty program folder means the files folder of the running program.
  explicit TApplication_Config(std::string folderName = kProductFolderName,
                               std::string programFolder = std::string());

  // Fields, in the order the game keeps them.
  std::string FolderName;           // "Pellwood/Vornix/"
  std::string DataFolderPath;       // worked out at start-up; ends with "/"
  std::string PreferencesFileName;  // "cnfg.dat"
  bool StartingUp = false;          // until the main window's first activation
  int Cursor = 10;                  // pointer choice (preference Cursor)
  int LastWidth = -1;               // main window size last laid out; -1: none
  int LastHeight = -1;
  // What StartUp could not do, for the start-up to show once a window can.
  TFailures StartUpFailures;

  const std::string& ProgramFolder() const { return programFolder_; }
  // The resource module beside the program; the window layer opens it.
  std::string ResourceModulePath() const { return programFolder_ + kResourceModuleName; }

  // The per-user data folder + the folder name, or the program folder +
  // "Data/". Throws EVornixError("Cannont find personal documents folder")
  // when the environment names a home that is not an absolute path.
  std::string DataRoot() const;
  std::string FoldFilePath() const { return DataRoot() + kFoldFileName; }

  // Works the data folder out from "fold.dat" (creating it with the default
  // line when missing), creates the folder and returns it. A folder that
  // cannot serve goes to `failures` and the data root is returned instead.
  std::string DataFolder(TFailures& failures) const;

  // The data folder found at start-up + the preferences file name.
  std::string PreferencesPath() const { return DataFolderPath + PreferencesFileName; }

  // Stores the folder (blanks trimmed; empty for the default) in "fold.dat".
  // It counts from the next start; no file is moved. On failure the message
  // goes to `failures` and false is returned.
  bool SetStoreFolder(const std::string& folder, TFailures& failures);

  // The start-up steps after creation: the preset copy, the take-over of an
  // old "cfg.dat", the data folder, the removal of stale replacement files,
  // StartingUp. What failed is kept in StartUpFailures.
  void StartUp();

private:
  void CopyPresetFoldFile() const;
  void TakeOverOldPreferences(const std::string& folder) const;
  std::string programFolder_;
};

// The message of a "fold.dat" (or other small file) that could not be saved.
std::string ErrorSavingFileMessage(const std::string& path);
// The message of a resource module that cannot be opened.
std::string ResourceModuleMissingMessage(const std::string& path);

// The folder of the running program, with a final "/".
std::string RunningProgramFolder();

// Where an installed game keeps its files, relative to the folder of the
// program ("../share/vornix" for the usual bin and share folders).
extern const char* const kInstalledFilesFolder;
// The folder of the game's own files for a program in `programFolder`: the
// program's folder itself when "Vornix.rgf" lies there (the build folder),
// else the installed files folder when it holds "Vornix.rgf", else the
// program's folder (whose missing module the start-up then reports). Ends
// with "/".
std::string GameFilesFolder(const std::string& programFolder);

// The one configuration object of the program. StartApplicationConfig creates
// it and runs the start-up steps; ApplicationConfig throws EVornixError when
// there is none; ShutdownApplicationConfig frees it.
TApplication_Config& StartApplicationConfig(const std::string& folderName = kProductFolderName,
                                            const std::string& programFolder = std::string());
TApplication_Config& ApplicationConfig();
bool HasApplicationConfig();
void ShutdownApplicationConfig();
