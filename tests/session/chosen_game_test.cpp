// Starting a game by its number: the rules of a typed number and the start.
#include <gtest/gtest.h>

#include <cstring>

#include "session/chosen_game.h"
#include "session_fixture.h"

// A longer number keeps its last nine digits (1234567890123 gives 567890123), and a shorter one is
// padded with zeros on the left. Any non-digit, including a space or a sign, gives NotDigits. An
// empty number, or one whose nine kept digits are all zero, gives Refused.
TEST(ChosenGameNumberTest, ATypedNumberBecomesNineDigitsOrIsRefused) {
  const struct {
    const char* Typed;
    TChosenNumberProblem Problem;
    const char* Number;
  } cases[] = {
      {"12", TChosenNumberProblem::None, "000000012"},
      {"1234567890123", TChosenNumberProblem::None, "567890123"},
      {"123456789", TChosenNumberProblem::None, "123456789"},
      {"0000000001", TChosenNumberProblem::None, "000000001"},
      {" 12", TChosenNumberProblem::NotDigits, ""},
      {"12 ", TChosenNumberProblem::NotDigits, ""},
      {"-5", TChosenNumberProblem::NotDigits, ""},
      {"1a", TChosenNumberProblem::NotDigits, ""},
      {"", TChosenNumberProblem::Refused, ""},
      {"0", TChosenNumberProblem::Refused, ""},
      {"000", TChosenNumberProblem::Refused, ""},
      {"1000000000", TChosenNumberProblem::Refused, ""},  // its last nine digits are zeros
  };
  for (const auto& c : cases) {
    // Both the problem and the resulting number are checked, and the typed text is quoted in
    // failures so spaces are visible.
    const TChosenNumber result = ChosenGameNumber(c.Typed);
    EXPECT_EQ(result.Problem, c.Problem) << '"' << c.Typed << '"';
    EXPECT_EQ(result.Number, c.Number) << '"' << c.Typed << '"';
  }
}

class ChosenGameTest : public SessionTest {};

// Names must match in case. Trailing spaces are accepted, and an unknown or empty name gives -1.
TEST_F(ChosenGameTest, GameTypeNamesGiveTheirIndex) {
  EXPECT_EQ(GameIndexOfName(game, "9x9 Very Easy"), 0);
  EXPECT_EQ(GameIndexOfName(game, "9x9 Difficult   "), 3);
  EXPECT_EQ(GameIndexOfName(game, "9x9 Very Difficult"), 4);
  EXPECT_EQ(GameIndexOfName(game, "9x9 easy"), -1);
  EXPECT_EQ(GameIndexOfName(game, ""), -1);
}

TEST_F(ChosenGameTest, TheChosenGameStartsAfterTheRunningOneIsRecordedAsLost) {
  game.GameNumber = "000000777";
  ASSERT_TRUE(StartGame(game, kStartChosenNumber, 1, "", false, "Player 1"));
  game.ConfirmQuitGame = true;
  // OK answers the single abandon question. The running game is then recorded as lost before the
  // chosen one starts, and the player name carries over.
  view.Answers.push_back(TMsgAnswer::OK);
  ASSERT_TRUE(StartChosenGame(game, "000000012", 3));
  EXPECT_EQ(view.Messages.size(), 1u) << "the abandon question is asked once";
  EXPECT_EQ(RecordedGames(), (std::vector<std::string>{"Lost"}));
  EXPECT_TRUE(game.Playing);
  EXPECT_EQ(game.GameNumber, "000000012");
  EXPECT_EQ(game.GameIndex, 3);
  EXPECT_EQ(game.PlayerName, "Player 1");

  // The same number and level give the same puzzle as any other start of it.
  TGrid puzzle;
  // The puzzle is copied, then the same number and level are started through StartGame. Both
  // boards must be byte-for-byte equal.
  memcpy(puzzle, game.Board, sizeof puzzle);
  game.GameNumber = "000000012";
  ASSERT_TRUE(StartGame(game, kStartChosenNumber, 3, "", false, "Player 1"));
  EXPECT_EQ(memcmp(&puzzle, &game.Board, sizeof puzzle), 0);
}

TEST_F(ChosenGameTest, DecliningToAbandonKeepsTheRunningGame) {
  game.GameNumber = "000000777";
  ASSERT_TRUE(StartGame(game, kStartChosenNumber, 1, "", false, "Player 1"));
  game.ConfirmQuitGame = true;
  // Cancel makes StartChosenGame return false. The running game, its number and level stay, and
  // nothing is recorded.
  view.Answers.push_back(TMsgAnswer::Cancel);
  EXPECT_FALSE(StartChosenGame(game, "000000012", 3));
  EXPECT_TRUE(game.Playing);
  EXPECT_EQ(game.GameNumber, "000000777");
  EXPECT_EQ(game.GameIndex, 1);
  EXPECT_TRUE(RecordedGames().empty());
}
