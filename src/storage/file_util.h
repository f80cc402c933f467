#pragma once
// File helpers of the storage layer (POSIX). Folder paths end with "/".
// A stored file is never deleted and then re-created: its new contents go to
// a temporary file in the same folder that is renamed over it, so a crash
// leaves either the old file or the new one, never neither.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

bool FileExists(const std::string& path);       // a regular file (or a link to one)
bool DirectoryExists(const std::string& path);
// Creates the folder and any missing parents; true when it exists afterwards.
bool ForceDirectories(const std::string& path);

std::string IncludeTrailingSlash(const std::string& path);
// The folder part of a path, with its final "/"; "" when the path has none.
std::string ExtractFilePath(const std::string& path);

// The file's bytes, or its first `maxBytes` of them.
bool ReadFileBytes(const std::string& path, std::string& bytes, size_t maxBytes = SIZE_MAX);

// Lines as a text list reads them: CR LF, LF or a lone CR ends a line, and a
// final line end adds no empty line.
std::vector<std::string> SplitLines(const std::string& text);
bool LoadLines(const std::string& path, std::vector<std::string>& lines);
// Each line followed by CR LF, written through a replacement file.
bool SaveLines(const std::string& path, const std::vector<std::string>& lines);

// Renames without replacing an existing file: false (errno EEXIST) when `to`
// exists, which then stays as it was.
bool RenameNoReplace(const std::string& from, const std::string& to);

// Writes the whole file through a replacement file; false (errno set) when it
// could not be written, the old file then being untouched.
bool ReplaceFileContents(const std::string& path, const std::string& bytes);

// Creates a file that does not exist yet, whole or not at all: the bytes go
// to a replacement file that takes the name only when no file has it. False
// when the file exists or could not be written.
bool CreateFileContents(const std::string& path, const std::string& bytes);

// Replacement files are named "rpl" + six letters or digits + ".tmp".
inline constexpr const char* kReplacementFilePrefix = "rpl";
inline constexpr const char* kReplacementFileSuffix = ".tmp";
bool IsReplacementFileName(const std::string& name);
// Removes the replacement files that a process killed between writing one
// and renaming it left in the folder: regular files with exactly our names,
// untouched for at least `minimumAgeSeconds` (a younger one may be written
// right now by a second copy of the game). Returns how many were removed.
int RemoveStaleReplacementFiles(const std::string& folder, int64_t minimumAgeSeconds);

// A temporary file "rpl*.tmp" in the folder of `target` that takes the
// target's place on Commit. Writes are buffered. Destroying an uncommitted
// one removes the temporary file.
class TReplacementFile {
public:
  explicit TReplacementFile(const std::string& target);
  ~TReplacementFile();
  TReplacementFile(const TReplacementFile&) = delete;
  TReplacementFile& operator=(const TReplacementFile&) = delete;

  bool Ok() const { return fd_ >= 0; }  // the temporary file was created
  const std::string& Path() const { return path_; }
  const std::string& Target() const { return target_; }

  // false when the bytes could not be written whole (a full disk, ...).
  bool Write(const char* data, size_t size);
  bool Write(const std::string& text) { return Write(text.data(), text.size()); }

  // Flushes, syncs, gives the file the target's permissions and renames it
  // over the target (a link is followed, so its file is replaced). A target
  // that exists read-only is refused, as an in-place write would be. False
  // when any step fails: the target is then untouched and the temporary file
  // is removed.
  bool Commit();
  // The same for a target that must not exist yet: false (errno EEXIST),
  // the existing file untouched, when it does.
  bool CommitNew();
  // Removes the temporary file without touching the target.
  void Discard();

private:
  bool Flush();
  bool Finish(bool replace);
  std::string target_;
  std::string path_;
  int fd_ = -1;
  std::string buffer_;
};

// Crash-safety tests: every call that changes a stored file (a rename of a
// replacement over its target, a write in place, an append, a cut, a delete)
// first passes through NoteFileChange. With a limit of N set, the N-th such
// call (from 1) ends the process at once with _exit(kFileChangeLimitExitCode),
// before it changes anything, as a kill would. Off (0) unless a test sets it;
// counting costs one increment.
inline constexpr int kFileChangeLimitExitCode = 86;
void NoteFileChange();
void SetFileChangeLimitForTests(int64_t limit);  // 0: never stop; resets the count
int64_t FileChangeCount();                       // calls since the last SetFileChangeLimitForTests

// Tests put a failing rename here to see how callers handle a replacement
// that cannot take the target's place; nullptr restores ::rename.
using TRenameFunction = int (*)(const char* from, const char* to);
void SetReplacementRenameForTests(TRenameFunction rename);
