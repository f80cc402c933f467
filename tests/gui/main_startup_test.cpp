// Start-up on a data folder that cannot be written: every refused write shows
// its message and the game is played without storing; nothing aborts.
#include <algorithm>

#include "main_fixture.h"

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

}  // namespace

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
