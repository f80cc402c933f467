// Folders and configuration: data root, "fold.dat", presets, the take-over
// of an old "cfg.dat" and the store folder, all inside a temporary home.
#include "storage/app_config.h"

#include <ctime>
#include <sys/time.h>

#include "shared/sudoku_errors.h"
#include "storage/file_util.h"
#include "storage/text_util.h"

#include "storage_fixture.h"

namespace {

// The line end every file of these tests is written and expected with.
const std::string C = "\r\n";

// Fixture with a temporary data home and home folder set through the environment; each test builds
// configurations through Config or the global start and checks files relative to the temporary
// folder.
class AppConfigTest : public StorageTest {
protected:
  // The per-user data folder lives in the temporary folder; the program
  // folder beside it.
  std::string DataHome() const { return folder.Path() + "share/"; }
  // The data root: the product folders under the data home.
  std::string Root() const { return DataHome() + "Pellwood/Vornix/"; }
  std::string Program() const { return folder.Path() + "program/"; }
  // A configuration of its own, apart from the global one that StartApplicationConfig holds.
  TApplication_Config Config() const { return TApplication_Config(kProductFolderName, Program()); }

  // Puts the resource module file into the program folder before each test.
  void SetUp() override { folder.Write("program/Vornix.rgf", "rcc"); }
  // The texts of what the configuration handed back to be shown.
  std::vector<std::string> FailureTexts() const {
    std::vector<std::string> texts;
    for (const TFailure& f : failures) texts.push_back(f.Text);
    return texts;
  }

  // Messages handed back by DataFolder and SetStoreFolder, gathered across calls until cleared.
  TFailures failures;

  // XDG_DATA_HOME points at the temporary data home while the fixture lives, so the data root lies
  // inside the temporary folder.
  TScopedEnv xdg{"XDG_DATA_HOME", DataHome()};
  // HOME too points inside the temporary folder; it serves when XDG_DATA_HOME is unset or
  // relative.
  TScopedEnv home{"HOME", folder.Path() + "home"};
};

TEST_F(AppConfigTest, FirstStartCreatesFoldDatAndUsesTheDataRootAsDataFolder) {
  TApplication_Config& config = StartApplicationConfig(kProductFolderName, Program());
  EXPECT_EQ(config.DataRoot(), Root());
  EXPECT_EQ(config.DataFolderPath, Root());
  // The default-folder line tells later starts to use the data root itself.
  EXPECT_EQ(Get("share/Pellwood/Vornix/fold.dat"), "[Default Data Folder]" + C);
  EXPECT_EQ(config.PreferencesPath(), Root() + "cnfg.dat");
  EXPECT_EQ(config.ResourceModulePath(), Program() + "Vornix.rgf");
  EXPECT_TRUE(config.StartingUp);
  EXPECT_EQ(config.Cursor, 10);
  EXPECT_EQ(config.LastWidth, -1);
  // ApplicationConfig hands back the very object the start created, until shutdown.
  EXPECT_EQ(&ApplicationConfig(), &config);
  EXPECT_TRUE(config.StartUpFailures.empty());
  ShutdownApplicationConfig();
  EXPECT_FALSE(HasApplicationConfig());
  // After shutdown there is no configuration and the accessor throws.
  EXPECT_THROW(ApplicationConfig(), EVornixError);
  EXPECT_TRUE(Shown().empty());
}

TEST_F(AppConfigTest, TheDataRootFollowsTheEnvironment) {
  {
    // Without XDG_DATA_HOME the root falls back to .local/share under HOME, and without HOME as
    // well to a Data folder beside the program.
    TScopedEnv noXdg("XDG_DATA_HOME", std::nullopt);
    EXPECT_EQ(Config().DataRoot(), folder.Path() + "home/.local/share/Pellwood/Vornix/");
    TScopedEnv noHome("HOME", std::nullopt);
    EXPECT_EQ(Config().DataRoot(), Program() + "Data/");
  }
  {
    // A relative XDG_DATA_HOME is ignored, as the desktop rules say.
    TScopedEnv relative("XDG_DATA_HOME", "relative/share");
    EXPECT_EQ(Config().DataRoot(), folder.Path() + "home/.local/share/Pellwood/Vornix/");
    TScopedEnv badHome("HOME", "not/absolute");
    // With both XDG_DATA_HOME and HOME relative, DataRoot throws instead of falling back to the
    // program folder as it does when HOME is unset.
    try {
      Config().DataRoot();
      ADD_FAILURE() << "no error";
    } catch (const EVornixError& e) {
      EXPECT_STREQ(e.what(), "Cannont find personal documents folder");
    }
  }
}

TEST_F(AppConfigTest, FoldDatNamesTheDataFolder) {
  struct Case {
    std::string content, folder;
  } cases[] = {
      {folder.Path() + "elsewhere" + C, folder.Path() + "elsewhere/"},
      {folder.Path() + "with slash/   " + C + "second line" + C, folder.Path() + "with slash/"},
      {"[Default Data Folder] old text" + C, Root()},
      {C + folder.Path() + "ignored" + C, Root()},
      {"", Root()},
  };
  // Worked through: an absolute line gains a final slash; trailing blanks and any later line are
  // dropped; a line starting with the default marker, an empty first line and an empty file all
  // give the data root.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.content);
    Put("share/Pellwood/Vornix/fold.dat", c.content);
    EXPECT_EQ(Config().DataFolder(failures), c.folder);
    // Whichever folder is named is made if missing.
    EXPECT_TRUE(folder.Exists(c.folder.substr(folder.Path().size())));
  }
}

TEST_F(AppConfigTest, AFoldDatThatCannotServeGivesTheDefaultFolderWithAMessage) {
  Put("file", "a file, not a folder");
  std::string deep = folder.Path();
  // 60,000 path components, far more than a path may hold.
  for (int i = 0; i < 60000; ++i) deep += "x/";
  const std::string cases[] = {
      "relative/games",
      std::string("\x8f\xfe\x01\x7f/\x00\xc3(\x9b", 10),  // random bytes
      folder.Path() + "\x8f\xfe\x9b/games",                   // not UTF-8
      folder.Path() + "bad\x01name",                          // a control character
      folder.Path() + "file/games",                            // cannot be made
      deep,                                                    // far too long
  };
  for (const std::string& line : cases) {
    SCOPED_TRACE(line.substr(0, 80));
    failures.clear();
    Put("share/Pellwood/Vornix/fold.dat", line + C);
    // Every case falls back to the data root with one warning built from the line trimmed on the
    // right.
    EXPECT_EQ(Config().DataFolder(failures), Root());
    EXPECT_EQ(FailureTexts(), std::vector<std::string>{UnusableDataFolderMessage(TrimRight(line), Root())});
    EXPECT_EQ(failures.front().Icon, TMsgIcon::Warning);
    // The file is left for the player to mend; nothing of the line was made.
    EXPECT_EQ(Get("share/Pellwood/Vornix/fold.dat"), line + C);
    EXPECT_EQ(folder.List(), (std::vector<std::string>{"file", "program", "share"}));
  }
}

TEST_F(AppConfigTest, TheUnusableFolderMessageShowsAReadableLine) {
  // A control character in the line is shown as "?" in the message.
  EXPECT_EQ(UnusableDataFolderMessage("games\x01here", "/home/al/.local/share/Pellwood/Vornix/"),
            "不能使用数据文件夹: games?here\r将使用默认的数据文件夹: /home/al/.local/share/Pellwood/Vornix/");
  // A long line is cut to 200 bytes, never inside a character.
  const std::string line = "/" + std::string(198, 'a') + "数据";
  // Worked: the slash and 198 letters are 199 bytes and the next character takes three, ending at
  // byte 202, so the cut falls after 199 bytes and "..." follows.
  EXPECT_EQ(UnusableDataFolderMessage(line, "/d/"),
            "不能使用数据文件夹: /" + std::string(198, 'a') + "...\r将使用默认的数据文件夹: /d/");
}

TEST_F(AppConfigTest, StartUpReportsAnUnusableFoldDatOnce) {
  Put("share/Pellwood/Vornix/fold.dat", "games" + C);
  TApplication_Config& config = StartApplicationConfig(kProductFolderName, Program());
  EXPECT_EQ(config.DataFolderPath, Root());
  // One failure, kept in StartUpFailures for the caller to show.
  EXPECT_EQ(config.StartUpFailures.size(), 1u);
  EXPECT_EQ(config.StartUpFailures.at(0).Text, UnusableDataFolderMessage("games", Root()));
  ShutdownApplicationConfig();
}

TEST_F(AppConfigTest, StartUpRemovesStaleReplacementFilesOfTheDataFolderAndTheDataRoot) {
  Put("share/Pellwood/Vornix/fold.dat", folder.Path() + "games" + C);
  Put("share/Pellwood/Vornix/rplRoot01.tmp", "half a fold.dat");
  Put("games/rplData01.tmp", "half a Stat.dat");
  Put("games/rplData02.tmp", "being written now");
  Put("games/Stat.dat", "kept");
  // Access and modification times an hour back, while rplData02 keeps the current time.
  const timeval past[2] = {{::time(nullptr) - 3600, 0}, {::time(nullptr) - 3600, 0}};
  ASSERT_EQ(::utimes(Path("share/Pellwood/Vornix/rplRoot01.tmp").c_str(), past), 0);
  ASSERT_EQ(::utimes(Path("games/rplData01.tmp").c_str(), past), 0);
  StartApplicationConfig(kProductFolderName, Program());
  // The aged replacement file is removed, the fresh one stays, and "Stat.dat" is untouched.
  EXPECT_EQ(folder.List("games"), (std::vector<std::string>{"Stat.dat", "rplData02.tmp"}));
  // The data root is cleaned as well, leaving only "fold.dat".
  EXPECT_EQ(folder.List("share/Pellwood/Vornix"), std::vector<std::string>{"fold.dat"});
  ShutdownApplicationConfig();
}

TEST_F(AppConfigTest, APresetBesideTheProgramIsCopiedOnlyWhenTheDataRootHasNone) {
  Put("program/fold.dat", folder.Path() + "plain" + C);
  // A prefixed preset beside the plain one.
  Put("program/Marrowby_fold.dat", folder.Path() + "marrowby" + C);
  TApplication_Config& config = StartApplicationConfig(kProductFolderName, Program());
  // With both present, the prefixed preset is the one used.
  EXPECT_EQ(config.DataFolderPath, folder.Path() + "marrowby/");
  // The preset is copied into the data root byte for byte.
  EXPECT_EQ(Get("share/Pellwood/Vornix/fold.dat"), folder.Path() + "marrowby" + C);

  // Once the data root has its own "fold.dat", the presets beside the program are not read.
  Put("share/Pellwood/Vornix/fold.dat", "[Default Data Folder]" + C);
  EXPECT_EQ(StartApplicationConfig(kProductFolderName, Program()).DataFolderPath, Root());
  ShutdownApplicationConfig();
}

TEST_F(AppConfigTest, AnOldCfgDatIsTakenOver) {
  // The old file mixes a bare "\n" with a missing final line end.
  const std::string old = "[Preference]" + C + "Level=3\n" + "UserDefault=Al";
  Put("share/Pellwood/Vornix/fold.dat", "[Default Data Folder]" + C);
  Put("share/Pellwood/Vornix/cfg.dat", old);
  StartApplicationConfig(kProductFolderName, Program());
  // Taken over, every line ends in CR LF.
  const std::string lines = "[Preference]" + C + "Level=3" + C + "UserDefault=Al" + C;
  EXPECT_EQ(Get("share/Pellwood/Vornix/cnfg.dat"), lines);
  // A copy with the same lines is kept as well.
  EXPECT_EQ(Get("share/Pellwood/Vornix/copycnfg.dat"), lines);
  EXPECT_FALSE(folder.Exists("share/Pellwood/Vornix/cfg.dat"));

  // With a "cnfg.dat" already there it stays as it is; "cfg.dat" still goes.
  Put("share/Pellwood/Vornix/cfg.dat", "[Preference]" + C + "Level=0" + C);
  Put("share/Pellwood/Vornix/cnfg.dat", "current");
  StartApplicationConfig(kProductFolderName, Program());
  EXPECT_EQ(Get("share/Pellwood/Vornix/cnfg.dat"), "current");
  EXPECT_EQ(Get("share/Pellwood/Vornix/copycnfg.dat"), lines);
  EXPECT_FALSE(folder.Exists("share/Pellwood/Vornix/cfg.dat"));
  ShutdownApplicationConfig();
}

TEST_F(AppConfigTest, SetStoreFolderWritesTheTrimmedFolderOrTheDefaultLine) {
  TApplication_Config config = Config();
  // Blanks around the folder are trimmed and the line is written without a final slash, which
  // DataFolder adds back.
  EXPECT_TRUE(config.SetStoreFolder("  " + folder.Path() + "games  ", failures));
  EXPECT_EQ(Get("share/Pellwood/Vornix/fold.dat"), folder.Path() + "games" + C);
  EXPECT_EQ(config.DataFolder(failures), folder.Path() + "games/");
  // An empty folder writes the default-folder line.
  EXPECT_TRUE(config.SetStoreFolder("", failures));
  EXPECT_EQ(Get("share/Pellwood/Vornix/fold.dat"), "[Default Data Folder]" + C);
  EXPECT_EQ(config.DataFolder(failures), Root());
  EXPECT_TRUE(failures.empty());
}

TEST_F(AppConfigTest, AFoldDatThatCannotBeSavedIsShownAndTheDefaultFolderServes) {
  // The data home is a file, so nothing can be made below it.
  Put("share", "not a folder");
  TApplication_Config config = Config();
  const std::string foldPath = Root() + "fold.dat";
  const std::string message = "Error saving the file: " + foldPath + "\r" +
                              "Try to change the Windows User and repeat the operation. Select an \"Administrator\" "
                              "or the User that previously created the file.";
  // DataFolder still gives the data root and adds the saving message once; the failed
  // SetStoreFolder adds it a second time.
  EXPECT_EQ(config.DataFolder(failures), Root());
  EXPECT_FALSE(config.SetStoreFolder(folder.Path() + "games", failures));
  EXPECT_EQ(FailureTexts(), (std::vector<std::string>{message, message}));
}

TEST_F(AppConfigTest, TheResourceModuleMessageNamesThePathInLowerCase) {
  // The whole path is lowered, folders as well as the file name.
  EXPECT_EQ(ResourceModuleMissingMessage("/Opt/Vornix/Vornix.rgf"), "Can't find/load /opt/vornix/vornix.rgf");
}

// The game's files beside the program (the build folder) or in the share
// folder of an installed game; the folder with "Vornix.rgf" wins.
TEST(GameFilesFolderTest, BesideTheProgramOrInTheInstalledShareFolder) {
  // The installed files folder, taken relative to the program's folder.
  const std::string installed = std::string(kInstalledFilesFolder) + "/";
  struct {
    const char* name;
    bool beside, inShare;
    bool expectShare;
  } cases[] = {
      {"build folder", true, false, false},
      {"installed", false, true, true},
      {"both: beside wins", true, true, false},
      {"neither: beside, for the message", false, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case gets a fresh temporary folder, so no case sees another's files.
    TTempFolder folder;
    const std::string bin = folder.Path() + "prefix/bin/";
    folder.Write("prefix/bin/vornix", "elf");
    if (c.beside) folder.Write("prefix/bin/Vornix.rgf", "rcc");
    if (c.inShare) folder.Write("prefix/bin/" + installed + "Vornix.rgf", "rcc");
    const std::string found = GameFilesFolder(bin);
    if (c.expectShare) {
      // Resolved: no ".." in the path a message may show.
      EXPECT_EQ(found.find(".."), std::string::npos) << found;
      EXPECT_TRUE(FileExists(found + "Vornix.rgf")) << found;
      EXPECT_NE(found, bin);
    } else {
      // Beside the program, or with neither, the program folder itself comes back.
      EXPECT_EQ(found, bin);
    }
    // A program folder given without the final slash gives the same result.
    EXPECT_EQ(GameFilesFolder(folder.Path() + "prefix/bin"), found) << "without the final slash";
  }
}

}  // namespace
