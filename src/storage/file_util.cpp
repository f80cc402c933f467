/*
 * Implements the storage layer's file helpers with POSIX calls. Whole-file writes go through
 * TReplacementFile: a mkostemps file beside the target collects buffered bytes. Finish then
 * flushes it, sets its permissions, syncs and closes it, and renames it over the target (Commit)
 * or only onto a free name (CommitNew). Any failure unlinks the temporary file. Each rename first
 * passes NoteFileChange, whose test limit can end the process there, and tests can swap the rename
 * that Commit uses. RemoveStaleReplacementFiles deletes the temporaries that a killed run left
 * behind.
 */
#include "storage/file_util.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Bytes collect up to this size before a write call. A single write of at least this size goes
// straight to the file.
const size_t kWriteBufferSize = 64 * 1024;

// Only Finish's replacing rename goes through this; RenameNoReplace calls the system directly.
TRenameFunction renameFunction = ::rename;

int64_t fileChangeCount = 0;
// Zero turns the limit off.
int64_t fileChangeLimit = 0;

bool WriteAll(int fd, const char* data, size_t size) {
  while (size > 0) {
    // write may take fewer bytes than asked for. The loop carries on from where it stopped and
    // retries when a signal interrupts it.
    const ssize_t written = ::write(fd, data, size);
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    data += written;
    size -= static_cast<size_t>(written);
  }
  return true;
}

// A link to a file is replaced through the file it names, so the link stays.
std::string ResolveLink(const std::string& path) {
  struct stat st {};
  // A path that is not a link, or cannot be examined, is returned unchanged.
  if (::lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return path;
  char resolved[PATH_MAX];
  // When realpath fails, for example for a link whose file is missing, the link path itself is
  // used, and a commit then replaces the link.
  if (::realpath(path.c_str(), resolved) == nullptr) return path;
  return resolved;
}

}  // namespace

void NoteFileChange() {
  ++fileChangeCount;
  // _exit skips destructors and exit handlers, so the replacement files stay as a kill would leave
  // them. The check comes before the change is made.
  if (fileChangeLimit != 0 && fileChangeCount >= fileChangeLimit) ::_exit(kFileChangeLimitExitCode);
}

void SetFileChangeLimitForTests(int64_t limit) {
  fileChangeLimit = limit;
  fileChangeCount = 0;
}

int64_t FileChangeCount() { return fileChangeCount; }

void SetReplacementRenameForTests(TRenameFunction rename) { renameFunction = rename ? rename : ::rename; }

bool RenameNoReplace(const std::string& from, const std::string& to) {
  // Counted before the attempt, so a test limit can stop the process ahead of the rename.
  NoteFileChange();
  if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
  // EINVAL or ENOSYS means the kernel or file system lacks the flag. Any other error is a real
  // failure.
  if (errno != EINVAL && errno != ENOSYS) return false;
  // A file system without the flag: check, then rename.
  if (FileExists(to)) {
    errno = EEXIST;
    return false;
  }
  return std::rename(from.c_str(), to.c_str()) == 0;
}

bool CreateFileContents(const std::string& path, const std::string& bytes) {
  TReplacementFile out(path);
  return out.Ok() && out.Write(bytes) && out.CommitNew();
}

bool FileExists(const std::string& path) {
  struct stat st {};
  // stat follows links, and anything found that is not a directory counts, including a pipe or a
  // device.
  return !path.empty() && ::stat(path.c_str(), &st) == 0 && !S_ISDIR(st.st_mode);
}

bool DirectoryExists(const std::string& path) {
  struct stat st {};
  return !path.empty() && ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool ForceDirectories(const std::string& path) {
  if (path.empty()) return false;
  std::string folder = path;
  while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
  if (folder.size() >= PATH_MAX) return false;  // no such path can be made
  // Each step looks at the first `end` bytes of the folder, cut in place.
  auto step = [&folder](size_t end, bool make) {
    // Cutting the string in place with a NUL avoids copying each prefix. At end == size this byte
    // is already the terminator.
    const char kept = folder[end];
    folder[end] = '\0';
    struct stat st {};
    const char* part = folder.c_str();
    const bool done = (make && ::mkdir(part, 0777) == 0) ||
                      ((!make || errno == EEXIST) && ::stat(part, &st) == 0 && S_ISDIR(st.st_mode));
    folder[end] = kept;
    return done;
  };
  // Back to the nearest folder that exists, then forward making each missing
  // one: loops, not a recursion, since the path can come from a file.
  size_t end = folder.size();
  // For "/a/b/c" with only "/a" existing, the walk back tries "/a/b/c", then "/a/b", then stops at
  // "/a", with end = 2.
  while (!step(end, false)) {
    const size_t slash = folder.find_last_of('/', end - 1);
    // Nothing exists above this point, so the forward pass starts from the beginning. For "/a" it
    // then makes "/a", and for "x/y" it makes "x" first.
    if (slash == std::string::npos || slash == 0) {
      end = 0;
      break;
    }
    end = slash;
  }
  while (end < folder.size()) {
    // Starting the search at end + 1 skips the slash at end. When no slash is left, the whole path
    // is the last step.
    end = std::min(folder.find('/', end + 1), folder.size());
    if (!step(end, true)) return false;
  }
  return true;
}

std::string IncludeTrailingSlash(const std::string& path) {
  // An empty path gives "/".
  return !path.empty() && path.back() == '/' ? path : path + "/";
}

std::string ExtractFilePath(const std::string& path) {
  const size_t slash = path.find_last_of('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

bool ReadFileBytes(const std::string& path, std::string& bytes, size_t maxBytes) {
  bytes.clear();
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  char block[8192];
  bool ok = true;
  while (bytes.size() < maxBytes) {
    // Never asks for more than remains of maxBytes. With a limit of 1026, the first read asks for
    // 1026 bytes.
    const ssize_t got = ::read(fd, block, std::min(sizeof block, maxBytes - bytes.size()));
    if (got < 0) {
      if (errno == EINTR) continue;
      // A read error returns false, but bytes keeps whatever was read before it.
      ok = false;
      break;
    }
    if (got == 0) break;
    bytes.append(block, static_cast<size_t>(got));
  }
  ::close(fd);
  return ok;
}

std::vector<std::string> SplitLines(const std::string& text) {
  std::vector<std::string> lines;
  size_t start = 0;
  const size_t n = text.size();
  while (start < n) {
    size_t end = start;
    while (end < n && text[end] != '\r' && text[end] != '\n') ++end;
    lines.push_back(text.substr(start, end - start));
    // A CR directly followed by LF is one line end. For example, "a\r\n\nb" gives "a", "" and "b".
    if (end < n && text[end] == '\r' && end + 1 < n && text[end + 1] == '\n') ++end;
    start = end + 1;
  }
  return lines;
}

bool LoadLines(const std::string& path, std::vector<std::string>& lines) {
  std::string bytes;
  if (!ReadFileBytes(path, bytes)) {
    // A failed read leaves no stale lines behind.
    lines.clear();
    return false;
  }
  lines = SplitLines(bytes);
  return true;
}

bool SaveLines(const std::string& path, const std::vector<std::string>& lines) {
  std::string bytes;
  // An empty list writes an empty file.
  for (const std::string& line : lines) bytes += line + "\r\n";
  return ReplaceFileContents(path, bytes);
}

bool ReplaceFileContents(const std::string& path, const std::string& bytes) {
  TReplacementFile file(path);
  if (!file.Ok()) return false;
  return file.Write(bytes) && file.Commit();
}

bool IsReplacementFileName(const std::string& name) {
  const std::string prefix = kReplacementFilePrefix, suffix = kReplacementFileSuffix;
  // The exact length of 3 + 6 + 4 = 13 bytes rules out longer names that merely share the prefix
  // and the suffix.
  if (name.size() != prefix.size() + 6 + suffix.size() || name.compare(0, prefix.size(), prefix) != 0 ||
      name.compare(name.size() - suffix.size(), suffix.size(), suffix) != 0)
    return false;
  // mkstemp fills the six places with ASCII letters and digits.
  for (size_t i = prefix.size(); i < prefix.size() + 6; ++i) {
    const char c = name[i];
    if (!((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'))) return false;
  }
  return true;
}

int RemoveStaleReplacementFiles(const std::string& folder, int64_t minimumAgeSeconds) {
  DIR* dir = ::opendir(folder.c_str());
  if (dir == nullptr) return 0;
  const std::string prefix = IncludeTrailingSlash(folder);
  const time_t now = ::time(nullptr);
  int removed = 0;
  while (const dirent* entry = ::readdir(dir)) {
    const std::string name = entry->d_name;
    if (!IsReplacementFileName(name)) continue;
    const std::string path = prefix + name;
    struct stat st {};
    // lstat does not follow links, so links and folders with matching names are never removed.
    if (::lstat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) continue;
    // A file's time may run a little ahead of time(): file systems can stamp
    // with a finer clock. With no minimum age, the age is not asked.
    if (minimumAgeSeconds > 0 && now - st.st_mtime < minimumAgeSeconds) continue;
    if (::unlink(path.c_str()) == 0) ++removed;
  }
  ::closedir(dir);
  return removed;
}

TReplacementFile::TReplacementFile(const std::string& target) : target_(ResolveLink(target)) {
  // The folder comes from the resolved target, so the temporary file lies beside the real file and
  // the rename stays within one file system.
  std::string pattern = ExtractFilePath(target_) + kReplacementFilePrefix + "XXXXXX" + kReplacementFileSuffix;
  // The suffix length tells mkostemps where the six X's are.
  fd_ = ::mkostemps(&pattern[0], static_cast<int>(std::char_traits<char>::length(kReplacementFileSuffix)),
                    O_CLOEXEC);
  // path_ is set only on success. Otherwise Ok is false and every write or commit fails.
  if (fd_ >= 0) path_ = pattern;
}

TReplacementFile::~TReplacementFile() { Discard(); }

bool TReplacementFile::Write(const char* data, size_t size) {
  if (fd_ < 0) return false;
  // The buffer is flushed when the new bytes would overflow it. After that, the buffer is empty,
  // so a large write below keeps the byte order.
  if (buffer_.size() + size > kWriteBufferSize && !Flush()) return false;
  if (size >= kWriteBufferSize) return WriteAll(fd_, data, size);
  buffer_.append(data, size);
  return true;
}

bool TReplacementFile::Flush() {
  const bool ok = WriteAll(fd_, buffer_.data(), buffer_.size());
  // The buffer is cleared even when the write fails.
  buffer_.clear();
  return ok;
}

bool TReplacementFile::Commit() { return Finish(true); }

bool TReplacementFile::CommitNew() { return Finish(false); }

bool TReplacementFile::Finish(bool replace) {
  // After this check, every path closes the descriptor and sets fd_ to -1, so a second Finish
  // returns false.
  if (fd_ < 0) return false;
  bool ok = Flush();
  // A file the user made read-only stays as it is, as an in-place write
  // would fail on it.
  if (ok && replace && FileExists(target_) && ::access(target_.c_str(), W_OK) != 0) ok = false;
  // Keep the permissions of the file being replaced; a new file gets the
  // usual ones (mkstemp would leave it private).
  struct stat st {};
  mode_t mode;
  if (replace && ::stat(target_.c_str(), &st) == 0) {
    mode = st.st_mode & 07777;
  } else {
    // POSIX reads the umask only by setting it, so it is put back at once. With umask 022 the file
    // gets 0644.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    mode = 0666 & ~mask;
  }
  // The sync comes before the rename, so the name never points to contents that are not yet on
  // disk.
  ok = ok && ::fchmod(fd_, mode) == 0 && ::fsync(fd_) == 0;
  // The failing step's errno is saved before close can change it.
  const int saved = errno;
  ok = ::close(fd_) == 0 && ok;
  fd_ = -1;
  if (ok && replace) {
    // Counted before the rename, as RenameNoReplace does.
    NoteFileChange();
    ok = renameFunction(path_.c_str(), target_.c_str()) == 0;
  } else if (ok) {
    ok = RenameNoReplace(path_, target_);
  }
  if (!ok) {
    // The failing call's errno is kept across the unlink, so callers see why the step failed.
    const int failure = errno ? errno : saved;
    ::unlink(path_.c_str());
    errno = failure;
  }
  // Clearing path_ stops the destructor's Discard from unlinking the file that now has the
  // target's name.
  path_.clear();
  return ok;
}

// Each part is cleared after use, so a second call, or the destructor after a commit, does
// nothing.
void TReplacementFile::Discard() {
  if (fd_ >= 0) {
    ::close(fd_);
    fd_ = -1;
  }
  if (!path_.empty()) {
    ::unlink(path_.c_str());
    path_.clear();
  }
  buffer_.clear();
}
