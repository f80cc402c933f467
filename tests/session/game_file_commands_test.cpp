#include <gtest/gtest.h>

#include <string>
#include <sys/stat.h>
#include <vector>

#include "engine/undo.h"
#include "session/game_file_commands.h"
#include "session/game_session.h"
#include "session/scrambled_lines.h"
#include "session_fixture.h"

class GameFileCommandsTest : public SessionTest {
protected:
  void SetUp() override {
    SessionTest::SetUp();
    game.GameNumber = "000000051";
    ASSERT_TRUE(StartGame(game, kStartChosenNumber, 1, "", false, "Player 1"));
    PlaceNextFromSolution();
    view.ClearCalls();
    view.Messages.clear();
  }
  std::string DirSave() { return Preferences().Read(Pref::Dir_Save, "none"); }
};

TEST_F(GameFileCommandsTest, SaveShowsItsDialogAndRemembersTheFolder) {
  view.FileChoices = {folder.File("games/first.skg")};
  ::mkdir(folder.File("games").c_str(), 0700);
  ASSERT_TRUE(SaveGameCommand(game));
  ASSERT_EQ(view.FileDialogs.size(), 1u);
  const TGameFileDialog& dialog = view.FileDialogs[0];
  EXPECT_TRUE(dialog.Save);
  EXPECT_EQ(dialog.Title, "Save game");
  EXPECT_EQ(dialog.Filter, "Vornix 2008 Games (*.skg)|*.skg");
  EXPECT_EQ(dialog.DefaultExtension, "skg");
  EXPECT_EQ(dialog.Folder, "");  // the documents folder
  EXPECT_EQ(dialog.FileName, "9x9 Easy");
  EXPECT_EQ(DirSave(), folder.File("games/"));
  EXPECT_TRUE(folder.Exists("games/first.skg"));
  EXPECT_EQ(UnscrambleLine(SplitLines(folder.Read("games/first.skg"))[1]).substr(0, 1), "2");

  // The next save starts in that folder with the name chosen last; a
  // default name replaces it.
  view.FileChoices = {""};
  EXPECT_FALSE(SaveGameCommand(game));
  EXPECT_EQ(view.FileDialogs[1].Folder, folder.File("games/"));
  EXPECT_EQ(view.FileDialogs[1].FileName, folder.File("games/first.skg"));
  view.FileChoices = {""};
  EXPECT_FALSE(SaveGameCommand(game, "other"));
  EXPECT_EQ(view.FileDialogs[2].FileName, "other");
}

TEST_F(GameFileCommandsTest, AnExistingFileIsReplacedOnlyAfterYes) {
  folder.Write("old.skg", "old");
  // No: the dialog again; Cancel there stops.
  view.FileChoices = {folder.File("old.skg"), ""};
  view.Answers = {TMsgAnswer::No};
  EXPECT_FALSE(SaveGameCommand(game));
  ASSERT_EQ(view.Messages.size(), 1u);
  EXPECT_EQ(view.Messages[0].Text,
            "The file: old.skg already exists. Do you want to replace the existing file?");
  EXPECT_EQ(view.Messages[0].Icon, TMsgIcon::Warning);
  EXPECT_EQ(view.Messages[0].Buttons, TMsgButtons::YesNoCancel);
  EXPECT_EQ(view.FileDialogs.size(), 2u);
  EXPECT_EQ(folder.Read("old.skg"), "old");
  // Cancel in the question stops at once.
  view.FileChoices = {folder.File("old.skg")};
  view.Answers = {TMsgAnswer::Cancel};
  EXPECT_FALSE(SaveGameCommand(game));
  EXPECT_EQ(folder.Read("old.skg"), "old");
  // No, another name, saved there.
  view.FileChoices = {folder.File("old.skg"), folder.File("new.skg")};
  view.Answers = {TMsgAnswer::No};
  EXPECT_TRUE(SaveGameCommand(game));
  EXPECT_TRUE(folder.Exists("new.skg"));
  EXPECT_EQ(folder.Read("old.skg"), "old");
  // Yes replaces.
  view.FileChoices = {folder.File("old.skg")};
  view.Answers = {TMsgAnswer::Yes};
  EXPECT_TRUE(SaveGameCommand(game));
  EXPECT_EQ(folder.Read("old.skg"), folder.Read("new.skg"));
}

TEST_F(GameFileCommandsTest, OpenStartsTheSavedGame) {
  view.FileChoices = {folder.File("saved.skg")};
  ASSERT_TRUE(SaveGameCommand(game));
  const std::string board = BoardText(game);
  game.GameNumber = "000000052";
  ASSERT_TRUE(StartGame(game, kStartChosenNumber, 3, "", false, "Player 1"));

  view.FileDialogs.clear();
  view.FileChoices = {folder.File("saved.skg")};
  ASSERT_TRUE(OpenGameCommand(game));
  ASSERT_EQ(view.FileDialogs.size(), 1u);
  EXPECT_FALSE(view.FileDialogs[0].Save);
  EXPECT_EQ(view.FileDialogs[0].Title, "Open a saved game");
  EXPECT_EQ(view.FileDialogs[0].Filter, "Vornix 2008 Games (*.skg)|*.skg");
  EXPECT_EQ(view.FileDialogs[0].Folder, folder.Path());
  EXPECT_EQ(game.GameNumber, "000000051");
  EXPECT_EQ(game.Level, 1);
  EXPECT_EQ(BoardText(game), board);
  EXPECT_EQ(game.Moves, 1);
  // The game it replaced was recorded, as was the one before.
  EXPECT_EQ(RecordedGames(), (std::vector<std::string>{"Lost", "Lost"}));
}

TEST_F(GameFileCommandsTest, AFileThatCannotBeOpenedLeavesTheGameInProgressAlone) {
  const std::string board = BoardText(game);
  view.FileChoices = {""};
  EXPECT_FALSE(OpenGameCommand(game));
  view.FileChoices = {folder.File("missing.skg")};
  EXPECT_FALSE(OpenGameCommand(game));
  ASSERT_EQ(view.Messages.size(), 1u);
  EXPECT_EQ(view.Messages[0].Text, "File not found: " + folder.File("missing.skg"));
  EXPECT_TRUE(game.Playing);
  EXPECT_EQ(game.GameNumber, "000000051");
  EXPECT_EQ(BoardText(game), board);
  EXPECT_TRUE(RecordedGames().empty());
}

// A game that has ended, saved and opened again, is there to be looked at: it
// never plays on to a second record, nor to a win.
TEST_F(GameFileCommandsTest, AnEndedGameOpensAsEndedAndIsNeverRecordedAgain) {
  struct TCase {
    const char* How;
    bool ShowTheSolution;
  };
  for (const TCase& c : {TCase{"solution shown", true}, TCase{"given up", false}}) {
    SCOPED_TRACE(c.How);
    game.GameNumber = "000000051";
    ASSERT_TRUE(StartGame(game, kStartChosenNumber, 1, "", false, "Player 1"));
    PlaceNextFromSolution();
    const size_t recordedBefore = RecordedGames().size();
    if (c.ShowTheSolution) {
      view.Answers = {TMsgAnswer::Yes};
      ShowSolution(game);
    } else {
      EndGame(game);
    }
    ASSERT_FALSE(game.Playing);
    ASSERT_EQ(RecordedGames().size(), recordedBefore + 1);
    const std::string board = BoardText(game);

    view.FileChoices = {folder.File("ended.skg")};
    view.Answers = {TMsgAnswer::Yes};  // replaces the file of the case before
    ASSERT_TRUE(SaveGameCommand(game));
    EXPECT_EQ(UnscrambleLine(SplitLines(folder.Read("ended.skg"))[5]), "[Ended]");
    view.FileChoices = {folder.File("ended.skg")};
    ASSERT_TRUE(OpenGameCommand(game));
    EXPECT_EQ(BoardText(game), board);
    EXPECT_FALSE(game.Playing);
    EXPECT_FALSE(game.ClockRunning);
    EXPECT_FALSE(view.GameCommandsEnabled);
    EXPECT_EQ(view.Caption, "Vornix 2008");
    // A click on any cell changes nothing and records nothing.
    Place(0, 0, 0);
    Place(8, 8, 8);
    EXPECT_EQ(BoardText(game), board);
    EXPECT_EQ(RecordedGames().size(), recordedBefore + 1);
    // Another game after it records only itself.
    game.GameNumber = "000000052";
    ASSERT_TRUE(StartGame(game, kStartChosenNumber, 1, "", false, "Player 1"));
    EXPECT_EQ(RecordedGames().size(), recordedBefore + 1);
  }
}

// A solved board in a file saved before ended games were marked opens ended
// too: a click on it cannot win it.
TEST_F(GameFileCommandsTest, ASolvedBoardWithoutTheMarkOpensEnded) {
  view.Answers = {TMsgAnswer::Yes};
  ShowSolution(game);
  game.Playing = true;  // written as a game in progress: no mark
  view.FileChoices = {folder.File("solved.skg")};
  ASSERT_TRUE(SaveGameCommand(game));
  game.Playing = false;
  EXPECT_EQ(UnscrambleLine(SplitLines(folder.Read("solved.skg"))[5]), "");
  const size_t recorded = RecordedGames().size();
  view.FileChoices = {folder.File("solved.skg")};
  ASSERT_TRUE(OpenGameCommand(game));
  EXPECT_FALSE(game.Playing);
  Place(0, 0, game.Solution[0][0]);
  EXPECT_EQ(RecordedGames().size(), recorded);
  EXPECT_TRUE(view.Messages.empty() || view.Messages.back().Text.find("祝贺") == std::string::npos);
}
