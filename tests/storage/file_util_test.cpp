// Folder creation and the clean-up of replacement files left by a killed run.
#include "storage/file_util.h"

#include <algorithm>
#include <climits>
#include <ctime>
#include <sys/stat.h>
#include <sys/time.h>
#include <unistd.h>

#include "storage_fixture.h"

namespace {

class FileUtilTest : public StorageTest {
protected:
  // Sets the file's modification time `seconds` into the past.
  void Age(const std::string& name, int seconds) const {
    const timeval past[2] = {{::time(nullptr) - seconds, 0}, {::time(nullptr) - seconds, 0}};
    ASSERT_EQ(::lutimes(Path(name).c_str(), past), 0);
  }
};

std::string Components(const std::string& name, int count) {
  std::string path;
  for (int i = 0; i < count; ++i) path += name + "/";
  return path;
}

TEST_F(FileUtilTest, ForceDirectoriesMakesEveryMissingFolderOfAPath) {
  EXPECT_TRUE(ForceDirectories(Path("a/b/c/")));
  EXPECT_TRUE(DirectoryExists(Path("a/b/c")));
  EXPECT_TRUE(ForceDirectories(Path("a/b//d")));  // doubled slashes are one
  EXPECT_TRUE(DirectoryExists(Path("a/b/d")));
  EXPECT_TRUE(ForceDirectories(Path("a/b")));  // already there
  // As deep as the system takes a path: made one by one, no recursion.
  const int room = PATH_MAX - 100 - static_cast<int>(folder.Path().size());
  const std::string deep = Path(Components("d", room / 2));
  EXPECT_TRUE(ForceDirectories(deep));
  EXPECT_TRUE(DirectoryExists(deep));
}

TEST_F(FileUtilTest, ForceDirectoriesFailsWhereNoFolderCanBe) {
  Put("file", "x");
  EXPECT_FALSE(ForceDirectories(Path("file/sub/more")));
  EXPECT_FALSE(ForceDirectories(""));
  // A path of 60,000 components (from a damaged "fold.dat", say) is refused
  // without making any of it.
  EXPECT_FALSE(ForceDirectories(Path(Components("x", 60000))));
  EXPECT_FALSE(folder.Exists("x"));
}

TEST_F(FileUtilTest, OnlyOurOwnStaleReplacementFilesAreRemoved) {
  const std::vector<std::string> stale = {"rplAb3xYz.tmp", "rpl000000.tmp"};
  const std::vector<std::string> kept = {
      "rplAb3xY.tmp",       // one place short
      "rplAb3xYzz.tmp",     // one place too many
      "rplAb-xYz.tmp",      // not a letter or digit
      "rplAb3xYz.tmp.bak",  // another name that only begins like ours
      "xrplAb3xYz.tmp",
      "RPLAb3xYz.tmp",
      "rplAb3xYz.TMP",
      "Stat.dat",
  };
  for (const std::string& name : stale) Put(name, "half written");
  for (const std::string& name : kept) Put(name, "not ours");
  Put("rplyoung1.tmp", "being written by a second copy of the game");
  ASSERT_EQ(::mkdir(Path("rplFolder.tmp").c_str(), 0777), 0);
  ASSERT_EQ(::symlink(Path("Stat.dat").c_str(), Path("rplLink00.tmp").c_str()), 0);
  for (const std::string& name : folder.List())
    if (name != "rplyoung1.tmp") Age(name, 3600);

  EXPECT_EQ(RemoveStaleReplacementFiles(folder.Path(), 600), 2);
  std::vector<std::string> expected = kept;
  expected.insert(expected.end(), {"rplFolder.tmp", "rplLink00.tmp", "rplyoung1.tmp"});
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(folder.List(), expected);
  EXPECT_EQ(Get("Stat.dat"), "not ours");
}

}  // namespace
