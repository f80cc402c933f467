// Start-up on a data folder or preferences that cannot be written or used:
// each problem shows its message once and the game is played without
// storing; nothing aborts.
#include <sys/stat.h>

#include <QEventLoop>
#include <algorithm>
#include <fstream>
#include <map>

#include "main_fixture.h"
#include "storage/ini_file.h"

namespace {

// The data root's place is taken by a file, so neither "fold.dat" nor
// "cnfg.dat" can be written below it (a read-only folder would not stop root).
class UnwritableDataFolderTest : public MainWindowTest {
protected:
  void SetUp() override {
    folder.Write("xdg", "a file where the data folders should be");
    MainWindowTest::SetUp();
  }
};

// A folder in the place of "cnfg.dat": the preferences read as empty and
// every write of them fails, whoever runs the game.
class UnwritablePreferencesTest : public MainWindowTest {
protected:
  void SetUp() override {
    MainWindowTest::SetUp();
    ASSERT_EQ(::mkdir(DataPath("cnfg.dat").c_str(), 0777), 0);
  }
};

// How often each text was shown.
std::map<std::string, int> Counted(const std::vector<std::string>& texts) {
  std::map<std::string, int> counts;
  for (const std::string& text : texts) ++counts[text];
  return counts;
}

}  // namespace

TEST_F(UnwritableDataFolderTest, EachProblemOfTheStartIsShownOnce) {
  TMessageBoxAnswers answers;
  ASSERT_NO_THROW(StartWindow());
  ASSERT_FALSE(answers.Texts.empty());
  for (const auto& [text, count] : Counted(answers.Texts)) EXPECT_EQ(count, 1) << text;
  EXPECT_TRUE(Game().Playing);
}

TEST_F(UnwritablePreferencesTest, TheWriteErrorIsShownOnceAndTheGamePlaysUnstored) {
  TMessageBoxAnswers answers;
  ASSERT_NO_THROW(StartWindow());
  const std::string message = "无法写入文件: " + DataPath("cnfg.dat");
  EXPECT_EQ(Counted(answers.Texts)[message], 1);
  for (const auto& [text, count] : Counted(answers.Texts)) EXPECT_EQ(count, 1) << text;
  EXPECT_TRUE(Game().Playing);
  EXPECT_EQ(Game().PlayerName, "Player 1");
  EXPECT_TRUE(DirectoryExists(DataPath("cnfg.dat")));
}

TEST_F(MainWindowTest, APreferencesFileFarTooLargeIsToldOnceWhenTheWindowIdlesAndKeptWhole) {
  const std::string huge = "[Preference]\r\nLevel=3\r\n" + std::string(kMaxProfileFileBytes, 'x') + "\r\n";
  {
    std::ofstream out(DataPath("cnfg.dat"), std::ios::binary);
    out << huge;
  }
  TMessageBoxAnswers answers;
  ASSERT_NO_THROW(StartWindow());
  // The window's event loop waits for input a while.
  QEventLoop idle;
  QTimer::singleShot(200, &idle, &QEventLoop::quit);
  idle.exec();
  const std::string message = "文件太大, 不能使用: " + DataPath("cnfg.dat");
  EXPECT_EQ(Counted(answers.Texts)[message], 1);
  EXPECT_TRUE(Game().Playing);
  std::string after;
  ASSERT_TRUE(ReadFileBytes(DataPath("cnfg.dat"), after));
  EXPECT_TRUE(after == huge);
}

TEST_F(UnwritableDataFolderTest, TheFirstStartShowsTheWriteErrorAndPlaysUnstored) {
  TMessageBoxAnswers answers;
  ASSERT_NO_THROW(StartWindow());
  const std::string message = "无法写入文件: " + DataPath("cnfg.dat");
  EXPECT_NE(std::find(answers.Texts.begin(), answers.Texts.end(), message), answers.Texts.end());
  EXPECT_TRUE(Game().Playing);
  EXPECT_EQ(Game().PlayerName, "Player 1");
  EXPECT_EQ(window->StatusPanelText(5).toStdString(), "Player 1");
  EXPECT_FALSE(DataExists("cnfg.dat"));
}
