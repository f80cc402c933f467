// The comment files of the game-list entries: where they live, saving,
// deleting empty notes, and reading what is there.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "storage/comment_files.h"
#include "storage/file_util.h"
#include "storage/rtf_reader.h"
#include "storage/rtf_writer.h"
#include "support/plain_data_folder_test.h"

namespace {

using CommentFilesTest = TPlainDataFolderTest;

// Notes of one paragraph holding a single run in the default character format.
TRtfDocument Notes(const std::string& text) {
  TRtfDocument notes;
  notes.Paragraphs.push_back({{TRtfRun{TRtfCharFormat(), text}}});
  return notes;
}

TEST_F(CommentFilesTest, NotesAreSavedAsRtfAndEmptyNotesDeleteTheFile) {
  // Each entry's comments live in the data folder under "Comments_" plus the entry name plus
  // ".rtf".
  EXPECT_EQ(CommentFilePath("9x9 Medium"), DataPath("Comments_9x9 Medium.rtf"));
  EXPECT_FALSE(CommentFileExists("9x9 Medium"));
  EXPECT_TRUE(LoadComments("9x9 Medium").Empty());

  ASSERT_TRUE(SaveComments("9x9 Medium", Notes("中等 notes")));
  // The file holds exactly what WriteRtf makes of the same notes.
  EXPECT_EQ(Data("Comments_9x9 Medium.rtf"), WriteRtf(Notes("中等 notes")));
  EXPECT_EQ(LoadComments("9x9 Medium").PlainText(), "中等 notes");
  EXPECT_FALSE(CommentFileExists("9x9 Easy"));

  // Empty notes delete the file rather than writing an empty document.
  ASSERT_TRUE(SaveComments("9x9 Medium", TRtfDocument()));
  EXPECT_FALSE(CommentFileExists("9x9 Medium"));
  // Deleting what is not there is no failure.
  EXPECT_TRUE(SaveComments("9x9 Medium", TRtfDocument()));
}

TEST_F(CommentFilesTest, AFileThatCannotBeReplacedIsLeftAsItWas) {
  PutData("Comments_9x9 Easy.rtf", "{\\rtf1 old}");
  // Every replacement rename now fails, so the save cannot put its new file in place.
  SetReplacementRenameForTests([](const char*, const char*) { return -1; });
  EXPECT_FALSE(SaveComments("9x9 Easy", Notes("new")));
  // The real rename is restored before the checks, for later saves.
  SetReplacementRenameForTests(nullptr);
  EXPECT_EQ(Data("Comments_9x9 Easy.rtf"), "{\\rtf1 old}");
  EXPECT_EQ(LoadComments("9x9 Easy").PlainText(), "old");
}

TEST_F(CommentFilesTest, OnlyARegularFileIsRead) {
  // A FIFO under the comment file's name.
  ASSERT_EQ(mkfifo(DataPath("Comments_9x9 Easy.rtf").c_str(), 0644), 0);
  // It is not a regular file, so it counts as absent.
  EXPECT_FALSE(CommentFileExists("9x9 Easy"));
  EXPECT_TRUE(LoadComments("9x9 Easy").Empty());  // returns at once
}

}  // namespace
