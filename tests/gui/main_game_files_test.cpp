// The save and open dialogs as the player meets them: the folder they open
// in, and a name typed without an extension that the open dialog must list.
#include <QDir>
#include <QFileDialog>
#include <sys/stat.h>

#include "main_fixture.h"
#include "mainwindow/main_view.h"
#include "session/game_session.h"

namespace {

// Answers the next file dialogs in order: notes where each opened and what
// it adds to a bare name, then types the given name and accepts it (an
// empty name cancels).
class TFileDialogAnswers : public QObject {
public:
  explicit TFileDialogAnswers(QStringList names) : names_(std::move(names)) {
    timer_.setInterval(5);
    QObject::connect(&timer_, &QTimer::timeout, [this] { Poll(); });
    timer_.start();
  }
  QStringList Folders;
  QStringList Suffixes;

private:
  void Poll() {
    auto* box = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    if (!box || !box->isVisible()) return;
    Folders << box->directory().absolutePath();
    Suffixes << box->defaultSuffix();
    const QString name = names_.isEmpty() ? QString() : names_.takeFirst();
    if (name.isEmpty()) {
      box->reject();
      return;
    }
    box->selectFile(name);
    static_cast<QDialog*>(box)->accept();  // as the dialog's own button does
  }
  QStringList names_;
  QTimer timer_;
};

}  // namespace

class GameFileDialogsTest : public MainWindowTest {
protected:
  // The documents folder is found through the desktop's user folders, which
  // must not be the real ones.
  GameFileDialogsTest() : config_("XDG_CONFIG_HOME", folder.Path() + "config") {
    ::mkdir(Home().c_str(), 0700);
  }
  std::string Home() const { return folder.Path() + "home"; }

private:
  TScopedEnv config_;
};

TEST_F(GameFileDialogsTest, TheDialogsStartInAFolderThatExists) {
  const std::string games = Home() + "/games";
  ::mkdir(games.c_str(), 0700);
  // Without a documents folder: the home folder, never the working folder.
  EXPECT_EQ(GameFileDialogFolder("").toStdString(), Home());
  EXPECT_EQ(GameFileDialogFolder(Home() + "/gone/").toStdString(), Home());
  EXPECT_EQ(GameFileDialogFolder(games).toStdString(), games);
  // With one: the documents folder, where no folder was kept or it is gone.
  const std::string documents = Home() + "/Documents";
  ::mkdir(documents.c_str(), 0700);
  EXPECT_EQ(GameFileDialogFolder("").toStdString(), documents);
  EXPECT_EQ(GameFileDialogFolder(Home() + "/gone/").toStdString(), documents);
  EXPECT_EQ(GameFileDialogFolder(games).toStdString(), games);
}

TEST_F(GameFileDialogsTest, ANameTypedWithoutExtensionIsSavedAsAGameTheOpenDialogLists) {
  StartWindow();
  const std::string number = Game().GameNumber;
  TFileDialogAnswers answers({QStringLiteral("mygame"), QStringLiteral("mygame.skg")});
  window->Action("mnuSaveGame")->trigger();
  ASSERT_EQ(answers.Folders.size(), 1);
  EXPECT_EQ(answers.Folders[0].toStdString(), Home());
  EXPECT_TRUE(FileExists(Home() + "/mygame.skg"));
  EXPECT_FALSE(FileExists(Home() + "/mygame.gam"));
  EXPECT_TRUE(QDir(QString::fromStdString(Home())).entryList({QStringLiteral("*.skg")}, QDir::Files).contains("mygame.skg"));

  // The open dialog starts where the game was saved and opens it.
  StartGame(Game(), kStartNewGame, Game().GameIndex, std::string(), false, Game().PlayerName);
  ASSERT_NE(Game().GameNumber, number);
  window->Action("mnuLoadGame")->trigger();
  ASSERT_EQ(answers.Folders.size(), 2);
  EXPECT_EQ(answers.Folders[1].toStdString(), Home());
  EXPECT_TRUE(answers.Suffixes[1].isEmpty());  // opening takes any name as it is
  EXPECT_EQ(Game().GameNumber, number);
}
