// Recording finished games: the files of a short scenario byte for byte, the
// statistics switch, the streaks and totals, and damaged or unwritable files.
#include <sys/stat.h>

#include "statistics/clear_values.h"
#include "statistics/game_recording.h"
#include "statistics/hi_scores.h"
#include "statistics/level_record.h"
#include "statistics/overall_score.h"
#include "statistics_fixture.h"

namespace {

struct TGame {
  const char* Player;
  int Level;
  bool Won;
  int Points;
  int UndoCount, UndoPenalty, RedoCount, RedoPenalty, SuggestCount, SuggestPenalty;
  int ErrorCount, ErrorPenalty, BookmarkCount, BookmarkPenalty;
  int Moves;
  int Elapsed;
  TDateParts End;
  const char* Number;
};

class RecordingTest : public StatisticsTest {
protected:
  // Records the game at the clock's time, shows the failures it hands back
  // and keeps the rank of its new hi-score entry.
  void Record(bool won, int elapsed) {
    const TGameRecorded recorded = RecordFinishedGame(game, won, elapsed, Now(), Now());
    ShowFailures(view, recorded.Failures);
    ranks.push_back(recorded.HiScoreRank);
  }

  void Play(const TGame& g) {
    game.PlayerName = g.Player;
    game.GameIndex = g.Level;
    game.GameName = GameListName(game, g.Level);
    game.Points = g.Points;
    game.UndoCount = g.UndoCount;
    game.UndoPenalty = g.UndoPenalty;
    game.RedoCount = g.RedoCount;
    game.RedoPenalty = g.RedoPenalty;
    game.SuggestCount = g.SuggestCount;
    game.SuggestPenalty = g.SuggestPenalty;
    game.ErrorCount = g.ErrorCount;
    game.ErrorPenalty = g.ErrorPenalty;
    game.BookmarkCount = g.BookmarkCount;
    game.BookmarkPenalty = g.BookmarkPenalty;
    game.Moves = g.Moves;
    game.GameNumber = g.Number;
    clock.Set(EncodeDateTime(g.End));
    Record(g.Won, g.Elapsed);
  }

  // A game of the current player and level with a net score and nothing else.
  void PlaySimple(bool won, int score, int elapsed = 100) {
    game.Points = score;
    game.UndoPenalty = game.RedoPenalty = game.SuggestPenalty = game.ErrorPenalty = game.BookmarkPenalty = 0;
    Record(won, elapsed);
  }

  TLevelRecord Record(int level, const std::string& player) {
    return ReadLevelRecord(game, level, player).Record;
  }

  std::vector<int> ranks;  // of each game recorded, -1 where it made no table
};

// Six games of two players, then the statistics of one player at one level
// cleared. The expected files are written out by hand from the formats.
const TGame kScenario[] = {
    {"Player 1", 1, true, 179, 2, 10, 1, 5, 1, 10, 2, 4, 0, 0, 45, 300, {2008, 3, 15, 21, 5, 9, 0}, "123456789"},
    {"Player 1", 1, true, 90, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 40, 420, {2008, 3, 15, 21, 20, 0, 0}, "987654321"},
    {"Player 1", 1, true, 30, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 38, 500, {2008, 3, 15, 21, 40, 0, 0}, "000000042"},
    {"Player 1", 1, false, 5, 0, 0, 0, 0, 3, 30, 0, 0, 0, 0, 12, 120, {2008, 4, 2, 9, 15, 30, 0}, "555555555"},
    {"Player 2", 2, true, 120, 0, 0, 0, 0, 0, 0, 0, 0, 1, 10, 50, 900, {2008, 4, 2, 10, 0, 0, 0}, "314159265"},
    {"Player 2", 1, false, 10, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 3, 60, {2008, 4, 2, 10, 30, 0, 0}, "271828182"},
};

TEST_F(RecordingTest, ScenarioFromAnEmptyDataFolderGivesTheExpectedFiles) {
  Play(kScenario[0]);
  // The first game creates every file; the log holds one line.
  EXPECT_EQ(Data("Stat_glo.dat").substr(0, 22), "[Version]\r\nVOvS=0300\r\n");
  EXPECT_EQ(Data("Stat_log.dat").size(), 264u);
  // 150 points on the default table: below "* Marilyn" (152), above "* Bill" (144).
  EXPECT_EQ(ranks, std::vector<int>{7});

  for (int i = 1; i < 4; ++i) Play(kScenario[i]);
  EXPECT_EQ(Data("Stat.dat"), ReadStatisticsFixture("scenario_Stat_after_four.dat"));
  EXPECT_EQ(game.SessionWon, 3);
  EXPECT_EQ(game.SessionLost, 1);

  for (int i = 4; i < 6; ++i) Play(kScenario[i]);
  ClearStatistics(game, 1, std::string("Player 2"));

  EXPECT_EQ(Data("Stat.dat"), ReadStatisticsFixture("scenario_Stat.dat"));
  EXPECT_EQ(Data("Stat_log.dat"), ReadStatisticsFixture("scenario_Stat_log.dat"));
  EXPECT_EQ(Data("Stat_scr.dat"), ReadStatisticsFixture("scenario_Stat_scr.dat"));
  EXPECT_EQ(Data("Stat_prg_Player 1.dat"), ReadStatisticsFixture("scenario_Stat_prg_Player 1.dat"));
  EXPECT_EQ(Data("Stat_prg_Player 2.dat"), ReadStatisticsFixture("scenario_Stat_prg_Player 2.dat"));
  EXPECT_EQ(ranks, std::vector<int>({7, 15, -1, -1, 12, -1}));  // games 1, 2 and 5 entered their tables
  EXPECT_TRUE(Shown().empty());

  // The overall scores: the sums of the level bests, lost games included
  // (Player 2: 110 at Medium and 10 at Easy).
  const std::vector<TOverallScore> ranking = ReadOverallScores(game, failures);
  ASSERT_EQ(ranking.size(), 2u);
  EXPECT_EQ(ranking[0].Player, "Player 1");
  EXPECT_EQ(ranking[0].Score, 150);
  EXPECT_EQ(ranking[0].Time, 300);
  EXPECT_EQ(ranking[1].Player, "Player 2");
  EXPECT_EQ(ranking[1].Score, 120);
  EXPECT_EQ(ranking[1].Time, 960);
}

TEST_F(RecordingTest, DisabledStatisticsOnlyCreateMissingFiles) {
  game.StatisticsDisabled = 1;
  PlaySimple(true, 150);
  EXPECT_EQ(Data("Stat.dat"), "[Version]\r\nVersion=0300\r\n");
  EXPECT_EQ(Data("Stat_scr.dat"), "[Version]\r\nVersion=0300\r\n");
  EXPECT_EQ(Data("Stat_glo.dat"), "[Version]\r\nVOvS=0300\r\n");
  EXPECT_TRUE(DataExists("Stat_prg_Player 1.dat"));
  EXPECT_EQ(Data("Stat_prg_Player 1.dat"), "");
  EXPECT_FALSE(DataExists("Stat_log.dat"));
  EXPECT_EQ(game.SessionWon, 0);
  EXPECT_EQ(ranks, std::vector<int>{-1});
}

TEST_F(RecordingTest, StreaksAndTotalScoreFollowTheResults) {
  PlaySimple(true, 50);
  PlaySimple(true, 50);
  PlaySimple(true, 50);
  PlaySimple(false, -20);  // a game given up with a negative score lowers the total
  EXPECT_EQ(Data("Stat.dat").substr(Data("Stat.dat").find("Player 1=")),
            "Player 1=" + LevelRecordText(3, 1, 3, 1, 0, 1, 130) + "\r\n");
  PlaySimple(false, -200);
  PlaySimple(true, 10);
  const TLevelRecord record = Record(1, "Player 1");
  EXPECT_EQ(record.LongestWinning, 3);
  EXPECT_EQ(record.LongestLosing, 2);
  EXPECT_EQ(record.CurrentWinning, 1);
  EXPECT_EQ(record.CurrentLosing, 0);
  EXPECT_EQ(record.TotalScore, -60);
}

TEST_F(RecordingTest, PrintedPuzzlesAreLostGamesWithoutTime) {
  // The print layout's own record: level, player and code of the live game.
  TSudoku_Interface print;
  print.GameIndex = 3;
  print.GameName = "9x9 Difficult";
  print.PlayerName = "Player 1";
  print.ScoreType = "01";
  print.GameNumber = "000000007";
  RecordFinishedGame(print, false, 0, Now(), Now());
  RecordFinishedGame(print, false, 0, Now(), Now());
  EXPECT_EQ(Record(3, "Player 1").Lost, 2);
  EXPECT_EQ(Data("Stat_log.dat").substr(18, 6), "000000");
  EXPECT_EQ(Data("Stat_prg_Player 1.dat"), std::string("!$)5!$)5"));
}

TEST_F(RecordingTest, DamagedRecordCountsAsZerosFromTheBadFieldAndIsRepaired) {
  EnsureStatisticsFiles(game);
  PutData("Stat.dat", "[Version]\r\nVersion=0300\r\n\r\n[00001]\r\nPlayer 1=000004 ****** 000009 000009 000004 "
                      "000000 000000000400 000000000000\r\nPlayer 2=" + LevelRecordText(1, 1, 1, 1, 1, 0, 5) + "\r\n");
  PlaySimple(true, 100);
  // Won 4 read, everything after the asterisks counted as 0, then the win added.
  EXPECT_EQ(Data("Stat.dat"), "[Version]\r\nVersion=0300\r\n\r\n[00001]\r\nPlayer 1=" +
                                  LevelRecordText(5, 0, 1, 0, 1, 0, 100) + "\r\nPlayer 2=" +
                                  LevelRecordText(1, 1, 1, 1, 1, 0, 5) + "\r\n");
}

TEST_F(RecordingTest, ShortDamagedRecordIsRewrittenWholeWithoutTouchingTheNextLine) {
  EnsureStatisticsFiles(game);
  PutData("Stat.dat", "[Version]\r\nVersion=0300\r\n\r\n[00001]\r\nPlayer 1=000002 0\r\nPlayer 2=" +
                          LevelRecordText(1, 1, 1, 1, 1, 0, 5) + "\r\n");
  PlaySimple(false, 7);
  EXPECT_EQ(Data("Stat.dat"), "[Version]\r\nVersion=0300\r\n\r\n[00001]\r\nPlayer 1=" +
                                  LevelRecordText(2, 1, 0, 1, 0, 1, 7) + "\r\nPlayer 2=" +
                                  LevelRecordText(1, 1, 1, 1, 1, 0, 5) + "\r\n");
}

TEST_F(RecordingTest, LogWithoutFinalLineEndGetsOneBeforeTheNewLine) {
  EnsureStatisticsFiles(game);
  PutData("Stat_log.dat", "a cut line");
  PlaySimple(true, 10);
  const std::string log = Data("Stat_log.dat");
  EXPECT_EQ(log.substr(0, 12), "a cut line\r\n");
  EXPECT_EQ(log.size(), 12u + 264u);
}

// A folder in a file's place cannot be opened for writing, by anyone.
TEST_F(RecordingTest, AnUnwritableFileStopsItsStepOnlyWithTheErrorShown) {
  ASSERT_EQ(::mkdir(DataPath("Stat.dat").c_str(), 0777), 0);
  PlaySimple(true, 150);
  EXPECT_EQ(MessageTexts(), std::vector<std::string>{"Open error"});
  // The steps before and after it went on.
  EXPECT_EQ(Data("Stat_log.dat").size(), 264u);
  EXPECT_EQ(Data("Stat_prg_Player 1.dat").size(), 4u);
  EXPECT_NE(Data("Stat_scr.dat").find("Player 1"), std::string::npos);
  EXPECT_EQ(game.SessionWon, 1);
}

TEST_F(RecordingTest, ProgressionFileThatCannotBeOpenedIsReportedAndSkipped) {
  ASSERT_EQ(::mkdir(DataPath("Stat_prg_Player 1.dat").c_str(), 0777), 0);
  PlaySimple(true, 10);
  EXPECT_EQ(MessageTexts(), std::vector<std::string>{"Open error: " + DataPath("Stat_prg_Player 1.dat")});
  EXPECT_EQ(Record(1, "Player 1").Won, 1);
}

TEST_F(RecordingTest, PlayerNameThatCannotNameAFileSkipsOnlyTheProgression) {
  game.PlayerName = "a/b";
  PlaySimple(true, 10);
  EXPECT_EQ(MessageTexts(), std::vector<std::string>{"Open error: " + DataPath("Stat_prg_a/b.dat")});
  EXPECT_EQ(Record(1, "a/b").Won, 1);
  EXPECT_FALSE(DataExists("a"));
}

TEST_F(RecordingTest, DamagedOverallScoresDoNotStopTheRecording) {
  EnsureStatisticsFiles(game);
  PutData("Stat_glo.dat", "[Version]\r\nVOvS=0300\r\n\r\n[Player 1]\r\nT01=garbage\r\n");
  PlaySimple(true, 150);
  EXPECT_EQ(MessageTexts(), std::vector<std::string>{kMsgOverallScoresReset});
  EXPECT_FALSE(DataExists("Stat_glo.dat"));
  EXPECT_EQ(Record(1, "Player 1").Won, 1);
  EXPECT_EQ(Data("Stat_log.dat").size(), 264u);
}

}  // namespace
