// The offer of a new hi-score entry at the end of a game, and the hi-score
// dialog's command that stops offering it.
#include "session/hi_score_offer.h"

#include "statistics/hi_scores.h"
#include "statistics/statistics_fixture.h"
#include "storage/preferences.h"

namespace {

class HiScoreOfferTest : public StatisticsTest {
protected:
  // Enters a result and offers the new entry, as the end of a game does.
  int Enter(int64_t score, int64_t seconds, int level = 1) {
    const int rank = EnterHiScore(game, level, Now(), Now(), seconds, score, "000000777", true, 0, 0, 0,
                                  kHiScoreKeyPrefix, game.PlayerName, failures);
    OfferNewHiScore(game, level, rank);
    return rank;
  }
};

TEST_F(HiScoreOfferTest, ANewEntryIsOfferedAtItsRankOnlyWhileConfirmEnterHiScoresIsSet) {
  // 150 points on the default table: below "* Marilyn" (152), above "* Bill" (144).
  EXPECT_EQ(Enter(150, 300), 7);
  ASSERT_EQ(view.HiScoreDialogs.size(), 1u);
  EXPECT_EQ(view.HiScoreDialogs[0].Mode, THiScoreDialogMode::NewEntry);
  EXPECT_EQ(view.HiScoreDialogs[0].Row, 7);
  EXPECT_EQ(view.HiScoreDialogs[0].Level, 1);
  EXPECT_EQ(view.HiScoreDialogs[0].Caption, "Congratulations! Your score has made the \"9x9 Easy\" Hi-Scores list!");
  // A result outside the table is offered nothing.
  EXPECT_EQ(Enter(40, 100), -1);
  EXPECT_EQ(view.HiScoreDialogs.size(), 1u);
  // Without ConfirmEnterHiScores the entry is written silently.
  game.ConfirmEnterHiScores = false;
  EXPECT_EQ(Enter(500, 10), 0);
  EXPECT_EQ(view.HiScoreDialogs.size(), 1u);
  EXPECT_EQ(ParseHiScoreEntry(ReadHiScoreTable(game, 1, failures)[0]).Score, 500);
}

TEST_F(HiScoreOfferTest, StopOfferingTheDialogAsksAndWritesThePreference) {
  view.Answers = {TMsgAnswer::Cancel};
  EXPECT_FALSE(StopOfferingHiScoreDialog(game));
  EXPECT_TRUE(game.ConfirmEnterHiScores);
  EXPECT_TRUE(StopOfferingHiScoreDialog(game));
  EXPECT_FALSE(game.ConfirmEnterHiScores);
  EXPECT_FALSE(Preferences().Read(Pref::ConfirmEnterHiScores));
  EXPECT_EQ(Shown().at(0).Text,
            "The enter Hi-Scores dialog box will not open again.\rIf you want, you can change this option in the "
            "\"Customize\" dialog box.");
  EXPECT_EQ(Shown().at(0).Buttons, TMsgButtons::OKCancel);
}

}  // namespace
