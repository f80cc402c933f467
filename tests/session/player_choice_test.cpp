// The players dialog's choice of a player and what is kept when it closes.
#include <gtest/gtest.h>

#include "session/player_choice.h"
#include "session_fixture.h"
#include "storage/players.h"

class PlayerChoiceTest : public SessionTest {
protected:
  // A fixed game number and kStartChosenNumber make every test start the same game, and ASSERT
  // stops the test if the start fails.
  void StartGameOf(const std::string& player) {
    game.GameNumber = "000000777";
    ASSERT_TRUE(StartGame(game, kStartChosenNumber, 1, "", false, player));
  }
  // The player column of every log line.
  std::vector<std::string> LoggedPlayers() const {
    std::vector<std::string> players;
    // Only lines of exactly kLogLineLength count. The player column is the 30 characters from
    // offset 82, trimmed on the right.
    for (const std::string& line : SplitLines(Data(kStatLogFileName)))
      if (line.size() == kLogLineLength) players.push_back(TrimRight(line.substr(82, 30)));
    return players;
  }
};

TEST_F(PlayerChoiceTest, TheSamePlayerLeavesTheGameAlone) {
  StartGameOf("Player 1");
  game.ConfirmQuitGame = true;
  // The dialog's name differs only by trailing blanks, so it counts as the same player: no
  // question is asked and nothing is recorded.
  EXPECT_TRUE(ChoosePlayer(game, "Player 1", "Player 1  "));
  EXPECT_TRUE(view.Messages.empty());
  EXPECT_TRUE(game.Playing);
  EXPECT_TRUE(RecordedGames().empty());
}

TEST_F(PlayerChoiceTest, AnotherPlayerEndsTheGameForTheOneWhoPlayedIt) {
  StartGameOf("Player 1");
  // Session tallies are set beforehand to show that changing the player resets them to zero.
  game.SessionWon = 2;
  game.ConfirmQuitGame = true;
  view.Answers.push_back(TMsgAnswer::OK);
  EXPECT_TRUE(ChoosePlayer(game, "Player 1", "Bob"));
  ASSERT_EQ(view.Messages.size(), 1u);
  EXPECT_EQ(view.Messages[0].Text, "Start a new game for player Bob?");
  EXPECT_EQ(view.Messages[0].Buttons, TMsgButtons::OKCancel);
  EXPECT_FALSE(game.Playing);
  // The abandoned game is logged as lost under the player who played it, not under the newly
  // chosen one.
  EXPECT_EQ(RecordedGames(), (std::vector<std::string>{"Lost"}));
  EXPECT_EQ(LoggedPlayers(), (std::vector<std::string>{"Player 1"}));
  EXPECT_EQ(game.SessionWon, 0);
  EXPECT_EQ(game.SessionLost, 0);
}

TEST_F(PlayerChoiceTest, CancellingTheQuestionKeepsGameAndPlayer) {
  StartGameOf("Player 1");
  game.ConfirmQuitGame = true;
  view.Answers.push_back(TMsgAnswer::Cancel);
  // A Cancel answer makes ChoosePlayer return false and leaves the running game unrecorded.
  EXPECT_FALSE(ChoosePlayer(game, "Player 1", "Bob"));
  EXPECT_TRUE(game.Playing);
  EXPECT_TRUE(RecordedGames().empty());
}

TEST_F(PlayerChoiceTest, WithoutTheConfirmationTheGameEndsWithoutAQuestion) {
  StartGameOf("Player 1");
  game.ConfirmQuitGame = false;
  EXPECT_TRUE(ChoosePlayer(game, "Player 1", "Bob"));
  EXPECT_TRUE(view.Messages.empty());
  EXPECT_EQ(RecordedGames(), (std::vector<std::string>{"Lost"}));
}

TEST_F(PlayerChoiceTest, SavingStoresTheListOnlyWhenItChangedAndAlwaysThePlayer) {
  TPreferences prefs = Preferences();
  WritePlayers(prefs, {"Amy", "Player 1"});
  // No list is handed over here, so the stored list stays as written while the current player is
  // still stored.
  SavePlayerChoice(game, view, "Amy", nullptr);
  EXPECT_EQ(game.PlayerName, "Amy");
  EXPECT_EQ(CurrentPlayer(Preferences()), "Amy");
  EXPECT_EQ(ReadPlayers(Preferences()), (std::vector<std::string>{"Amy", "Player 1"}));
  EXPECT_EQ(view.BusyPauses, (std::vector<int>{100}));

  // A 21st name is in the list the dialog hands over, but not stored.
  std::vector<std::string> list;
  for (int i = 1; i <= 21; ++i) list.push_back("P" + std::to_string(i));
  SavePlayerChoice(game, view, "P1", &list);
  std::vector<std::string> stored = list;
  // Only the first 20 of the 21 names handed over are expected in the preferences.
  stored.pop_back();
  EXPECT_EQ(ReadPlayers(Preferences()), stored);
  EXPECT_EQ(CurrentPlayer(Preferences()), "P1");
}
