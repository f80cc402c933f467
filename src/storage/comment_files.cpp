#include "storage/comment_files.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdio>

#include "storage/app_config.h"
#include "storage/file_util.h"
#include "storage/rtf_reader.h"
#include "storage/rtf_writer.h"

std::string CommentFilePath(const std::string& gameListName) {
  return ApplicationConfig().DataFolderPath + kCommentFilePrefix + gameListName + kCommentFileExtension;
}

bool CommentFileExists(const std::string& gameListName) {
  struct stat st {};
  return ::stat(CommentFilePath(gameListName).c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

TRtfDocument LoadComments(const std::string& gameListName) {
  std::string bytes;
  // Only a regular file: a pipe or device put in its place is never opened,
  // so it cannot hang the dialog.
  if (!CommentFileExists(gameListName) || !ReadFileBytes(CommentFilePath(gameListName), bytes)) bytes.clear();
  return ReadRtf(bytes);
}

bool SaveComments(const std::string& gameListName, const TRtfDocument& notes) {
  const std::string path = CommentFilePath(gameListName);
  if (notes.Empty()) return std::remove(path.c_str()) == 0 || errno == ENOENT;
  return ReplaceFileContents(path, WriteRtf(notes));
}
