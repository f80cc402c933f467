/*
 * Works out where the game's own files and each user's data live, and keeps the one configuration
 * object that the whole program shares. StartApplicationConfig builds a TApplication_Config and
 * then runs StartUp. The constructor only fixes the program folder. StartUp copies a preset
 * "fold.dat" into the data root, reads the data folder through DataFolder, takes over an old
 * preferences file and clears stale replacement files. Problems that must wait for a window go
 * into StartUpFailures instead of being thrown. ApplicationConfig throws before
 * StartApplicationConfig and after ShutdownApplicationConfig.
 */
#include "storage/app_config.h"

#include <climits>
#include <cstdlib>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

#include "shared/sudoku_errors.h"
#include "storage/file_util.h"
#include "storage/text_util.h"

namespace {

// Owns the single configuration object. It is empty before StartApplicationConfig and after
// ShutdownApplicationConfig.
std::unique_ptr<TApplication_Config> theConfig;

// An unset variable and an empty one both give "", so callers treat them alike.
std::string Environment(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

}  // namespace

std::string ErrorSavingFileMessage(const std::string& path) {
  return "Error saving the file: " + path + "\r" +
         "Try to change the Windows User and repeat the operation. Select an \"Administrator\" or the "
         "User that previously created the file.";
}

std::string UnusableDataFolderMessage(const std::string& line, const std::string& defaultFolder) {
  // The line may be any bytes: control characters are shown as "?", and a
  // long one is cut (never inside a character).
  std::string shown = line.size() > kShownFolderBytes ? TrimRight(FitText(line, kShownFolderBytes)) + "..." : line;
  // Only single bytes below 0x20 and DEL are replaced. Bytes of 0x80 and above pass, so letters of
  // a UTF-8 path still show. For example, a 300-byte line is cut to at most 200 bytes, its
  // trailing blanks are dropped and "..." is added.
  for (char& c : shown)
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) c = '?';
  return std::string(kMsgUnusableDataFolder) + shown + "\r" + kMsgUsingDefaultDataFolder + defaultFolder;
}

bool UsableDataFolder(const std::string& folder) {
  // An empty, relative or too long path fails before any byte is looked at.
  if (folder.empty() || folder[0] != '/' || folder.size() > kMaxDataFolderPathBytes) return false;
  // Random bytes are no folder name: no control characters, valid UTF-8.
  for (size_t i = 0; i < folder.size();) {
    const unsigned char c = static_cast<unsigned char>(folder[i]);
    if (c < 0x20 || c == 0x7F) return false;
    // The lead byte fixes the sequence length: 110xxxxx gives 2, 1110xxxx gives 3 and 11110xxx
    // gives 4. A stray continuation byte, or a lead of 0xF8 or above, gives 0. For example, "é" is
    // C3 A9: C3 >> 5 is 6, so the length is 2, and A9 & 0xC0 is 0x80.
    const size_t length = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 0;
    // A sequence cut off by the end of the string fails instead of being read past the end.
    if (length == 0 || i + length > folder.size()) return false;
    for (size_t k = 1; k < length; ++k)
      if ((static_cast<unsigned char>(folder[i + k]) & 0xC0) != 0x80) return false;
    i += length;
  }
  // The check creates a missing folder as a side effect. W_OK and X_OK together mean files can be
  // created inside it.
  return ForceDirectories(folder) && ::access(folder.c_str(), W_OK | X_OK) == 0;
}

std::string ResourceModuleMissingMessage(const std::string& path) {
  return "Can't find/load " + AsciiLowerCase(path);
}

std::string RunningProgramFolder() {
  char buffer[PATH_MAX];
  const ssize_t n = ::readlink("/proc/self/exe", buffer, sizeof buffer - 1);
  // With no link to read, the folder falls back to the working directory.
  if (n <= 0) return "./";
  // The final "/" is kept, so "/opt/game/bin/run" gives "/opt/game/bin/".
  return ExtractFilePath(std::string(buffer, static_cast<size_t>(n)));
}

#ifndef VORNIX_INSTALLED_FILES_DIR
// The build may set this folder; by default it is relative to the program folder.
#define VORNIX_INSTALLED_FILES_DIR "../share/vornix"
#endif
const char* const kInstalledFilesFolder = VORNIX_INSTALLED_FILES_DIR;

std::string GameFilesFolder(const std::string& programFolder) {
  const std::string beside = IncludeTrailingSlash(programFolder);
  // The program's own folder is tried first, so a build folder wins over an installed copy.
  if (FileExists(beside + kResourceModuleName)) return beside;
  const std::string installed = IncludeTrailingSlash(beside + kInstalledFilesFolder);
  // When neither folder has the module, the program folder is returned, and the start-up reports
  // the missing module later.
  if (!FileExists(installed + kResourceModuleName)) return beside;
  // Without the "..": the path reads well in a message.
  char resolved[PATH_MAX];
  // If realpath fails, the path that still holds ".." is returned; it names the same folder.
  if (::realpath(installed.c_str(), resolved)) return IncludeTrailingSlash(resolved);
  return installed;
}

// A given program folder is used as it is, apart from a final "/". Only an empty one triggers the
// search from the running program. No file is touched here.
TApplication_Config::TApplication_Config(std::string folderName, std::string programFolder)
    : FolderName(std::move(folderName)),
      PreferencesFileName(kPreferencesFileName),
      programFolder_(IncludeTrailingSlash(programFolder.empty() ? GameFilesFolder(RunningProgramFolder())
                                                                : programFolder)) {}

std::string TApplication_Config::DataRoot() const {
  // The per-user data folder of the desktop: $XDG_DATA_HOME when it is an
  // absolute path (a relative one is ignored, as the desktop rules say), else
  // $HOME/.local/share.
  std::string base;
  const std::string xdg = Environment("XDG_DATA_HOME");
  if (!xdg.empty() && xdg[0] == '/') {
    base = xdg;
  } else {
    const std::string home = Environment("HOME");
    // A HOME of only blanks counts as no home. A non-blank relative one throws instead of falling
    // back.
    if (!TrimRight(home).empty()) {
      if (home[0] != '/') throw EVornixError("Cannont find personal documents folder");
      base = IncludeTrailingSlash(home) + ".local/share";
    }
  }
  base = TrimRight(base);
  // With no usable XDG_DATA_HOME and no HOME, the data goes under the program folder.
  if (base.empty()) return programFolder_ + "Data/";
  // For example, with XDG_DATA_HOME unset and HOME "/home/a", this gives "/home/a/.local/share/" +
  // FolderName, with a final "/".
  return IncludeTrailingSlash(IncludeTrailingSlash(base) + FolderName);
}

std::string TApplication_Config::DataFolder(TFailures& failures) const {
  const std::string root = DataRoot();
  const std::string foldPath = root + kFoldFileName;
  // On a first run a default "fold.dat" is written. A failed save is only a warning, since the
  // root is used anyway.
  if (!FileExists(foldPath)) {
    ForceDirectories(root);
    if (!SaveLines(foldPath, {kDefaultDataFolderLine}))
      failures.push_back({ErrorSavingFileMessage(foldPath), TMsgIcon::Warning});
  }
  // Only the first line counts, so a file of any size is read no further
  // than a line of a usable folder can reach.
  std::string bytes, line;
  if (ReadFileBytes(foldPath, bytes, kMaxDataFolderPathBytes + 2)) {
    const std::vector<std::string> lines = SplitLines(bytes);
    // A failed read leaves the line empty, and an empty line counts as the default.
    if (!lines.empty()) line = TrimRight(lines[0]);
  }
  // StartsWith lets a line such as "[Default Data Folder] old" still select the root.
  if (line.empty() || StartsWith(line, kDefaultDataFolderLine)) {
    ForceDirectories(root);
    return root;
  }
  const std::string folder = IncludeTrailingSlash(line);
  if (!UsableDataFolder(folder)) {
    // The message shows the line as it was read. "fold.dat" stays unchanged, so the same warning
    // comes at every start.
    failures.push_back({UnusableDataFolderMessage(line, root), TMsgIcon::Warning});
    ForceDirectories(root);
    return root;
  }
  return folder;
}

bool TApplication_Config::SetStoreFolder(const std::string& folder, TFailures& failures) {
  // No check is made here: any non-blank text is stored, and DataFolder judges it at the next
  // start.
  std::string line = Trim(folder);
  if (line.empty()) line = kDefaultDataFolderLine;
  const std::string foldPath = FoldFilePath();
  struct stat st {};
  // Adds owner write permission to an existing "fold.dat" and keeps its other mode bits, since
  // Commit refuses a target it cannot write.
  if (::stat(foldPath.c_str(), &st) == 0) ::chmod(foldPath.c_str(), (st.st_mode & 07777) | S_IWUSR);
  // The replacement file is created beside the target, so its folder must exist first.
  ForceDirectories(ExtractFilePath(foldPath));
  if (SaveLines(foldPath, {line})) return true;
  failures.push_back({ErrorSavingFileMessage(foldPath), TMsgIcon::Warning});
  return false;
}

// The preset name is preferred over a plain "fold.dat". Copying happens only while the data root
// has no "fold.dat", so a user's choice is never overwritten.
void TApplication_Config::CopyPresetFoldFile() const {
  std::string source = programFolder_ + kPresetFoldFileName;
  if (!FileExists(source)) source = programFolder_ + kFoldFileName;
  if (!FileExists(source)) return;
  const std::string target = FoldFilePath();
  if (FileExists(target)) return;
  std::vector<std::string> lines;
  if (!LoadLines(source, lines)) return;
  ForceDirectories(ExtractFilePath(target));
  // The result is ignored: on failure DataFolder writes the default file instead.
  SaveLines(target, lines);
}

// Each target is written only when it is missing, so an existing "cnfg.dat" or copy keeps its
// contents.
void TApplication_Config::TakeOverOldPreferences(const std::string& folder) const {
  const std::string oldPath = folder + kOldPreferencesFileName;
  if (!FileExists(oldPath)) return;
  std::vector<std::string> lines;
  if (!LoadLines(oldPath, lines)) return;
  const std::string newPath = folder + kPreferencesFileName;
  if (!FileExists(newPath)) SaveLines(newPath, lines);
  const std::string copyPath = folder + kPreferencesCopyFileName;
  if (!FileExists(copyPath)) SaveLines(copyPath, lines);
  // The old file goes only once its lines are safe in "cnfg.dat".
  if (FileExists(newPath)) ::unlink(oldPath.c_str());
}

void TApplication_Config::StartUp() {
  // This must run before DataFolder, which would otherwise write a default "fold.dat" first.
  CopyPresetFoldFile();
  // Worked out once, so a "fold.dat" that cannot serve is reported once.
  const std::string folder = DataFolder(StartUpFailures);
  // The old file is looked for in the chosen data folder, so this step must follow DataFolder.
  TakeOverOldPreferences(folder);
  PreferencesFileName = kPreferencesFileName;
  DataFolderPath = folder;
  if (!FileExists(PreferencesPath())) ForceDirectories(DataFolderPath);
  // Replacement files of a run that was killed before it could rename them.
  RemoveStaleReplacementFiles(DataFolderPath, kStaleReplacementFileSeconds);
  // The data root gets its own pass, since "fold.dat" is replaced there. The pass is skipped when
  // the root is the data folder, which was already cleaned.
  if (DataRoot() != DataFolderPath) RemoveStaleReplacementFiles(DataRoot(), kStaleReplacementFileSeconds);
  StartingUp = true;
}

// theConfig is set only after StartUp returns. If StartUp throws, the config built here is
// destroyed and any earlier object stays. A second call replaces the object that earlier
// references point to.
TApplication_Config& StartApplicationConfig(const std::string& folderName, const std::string& programFolder) {
  auto config = std::make_unique<TApplication_Config>(folderName, programFolder);
  config->StartUp();
  theConfig = std::move(config);
  return *theConfig;
}

TApplication_Config& ApplicationConfig() {
  if (!theConfig) throw EVornixError("Error no configuration");
  return *theConfig;
}

bool HasApplicationConfig() { return theConfig != nullptr; }

void ShutdownApplicationConfig() { theConfig.reset(); }
