/*
 * Both routines loop over pread and pwrite until the whole request is done, retrying calls a
 * signal interrupted. WriteAt calls NoteFileChange before writing, so every write is noted even
 * when it later fails.
 */
#include "storage/positional_io.h"

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

#include "storage/file_util.h"

size_t ReadAt(int fd, int64_t offset, char* buffer, size_t size) {
  size_t total = 0;
  while (total < size) {
    const ssize_t got = ::pread(fd, buffer + total, size - total, static_cast<off_t>(offset + total));
    if (got < 0 && errno == EINTR) continue;
    // A zero return means end of file; the bytes read so far are returned.
    if (got <= 0) break;
    total += static_cast<size_t>(got);
  }
  return total;
}

bool WriteAt(int fd, int64_t offset, const std::string& bytes) {
  NoteFileChange();
  size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::pwrite(fd, bytes.data() + done, bytes.size() - done, static_cast<off_t>(offset + done));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<size_t>(n);
  }
  return true;
}

int64_t FileSize(int fd) {
  struct stat st {};
  return ::fstat(fd, &st) == 0 ? static_cast<int64_t>(st.st_size) : 0;
}
