// The about dialog: its sound when it becomes active, the hourglass while
// it is made.
#include <QLabel>
#include <QPushButton>

#include "dialogs/about_dialog.h"
#include "dialogs_fixture.h"
#include "engine/event_sounds.h"

namespace {

using AboutTest = DialogTest;

// Two WindowActivate events are sent to the same dialog, yet only one about sound is recorded, so
// the sound plays on the first activation only. A second dialog made after game.SoundsAbout is
// cleared adds nothing, which leaves the count at one.
TEST_F(AboutTest, BecomingActivePlaysItsSoundOnce) {
  TfrmKAbout about(nullptr, game, module);
  EXPECT_EQ(about.lblTitle->text(), QStringLiteral("Vornix 2008"));
  EXPECT_FALSE(about.imgIcon->pixmap().isNull());
  EXPECT_TRUE(about.lblDataFolder->text().contains(QString::fromStdString(ApplicationConfig().DataFolderPath)));
  QEvent activate(QEvent::WindowActivate);
  QCoreApplication::sendEvent(&about, &activate);
  QCoreApplication::sendEvent(&about, &activate);
  EXPECT_EQ(view.Sounds, std::vector<std::string>{kSoundAbout});
  game.SoundsAbout = false;
  TfrmKAbout silent(nullptr, game, module);
  QCoreApplication::sendEvent(&silent, &activate);
  EXPECT_EQ(view.Sounds.size(), 1u);
}

// Inside the modal callback the dialog is already on screen, and BusyDepth is 0 there, so the
// hourglass was lifted before the dialog showed. BusyCount of 1 afterwards means it was raised
// exactly once while ShowAboutDialog built the dialog.
TEST_F(AboutTest, ShowAboutDialogShowsTheHourglassWhileItIsMade) {
  WhenModal<TfrmKAbout>([&](TfrmKAbout& about) {
    EXPECT_EQ(view.BusyDepth, 0);
    about.btnOK->click();
  });
  ShowAboutDialog(nullptr, game, module);
  EXPECT_EQ(view.BusyCount, 1);
}

}  // namespace
