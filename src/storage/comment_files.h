#pragma once
// The notes of each game-list entry (each level): the file "Comments_" +
// the entry's name + ".rtf" in the data folder, in the Rich Text Format. A
// file exists only while its entry has notes: saving empty notes deletes it.
#include <string>

#include "storage/rtf_document.h"

inline constexpr const char* kCommentFilePrefix = "Comments_";
inline constexpr const char* kCommentFileExtension = ".rtf";

// The data folder's comment file of an entry ("9x9 Medium" gives
// ".../Comments_9x9 Medium.rtf").
std::string CommentFilePath(const std::string& gameListName);
// Whether the entry has a comment file: a regular file (or a link to one).
bool CommentFileExists(const std::string& gameListName);

// The notes of an entry: what can be read of its file, empty notes when
// there is none or it cannot be read.
TRtfDocument LoadComments(const std::string& gameListName);

// Writes the notes through a replacement file, or deletes the file when the
// notes are empty. False (errno set) when the file could not be written or
// deleted; the old file is then as it was.
bool SaveComments(const std::string& gameListName, const TRtfDocument& notes);
