// The advisory messages: shown through the questions until the player ticks
// the do-not-show-again box, which the preferences keep.
#include "session/advisory_message.h"

#include <gtest/gtest.h>

#include "support/fake_view.h"
#include "support/temp_folder.h"

namespace {

// The line ending the preferences file is expected to use.
const std::string C = "\r\n";

class AdvisoryMessageTest : public ::testing::Test {
protected:
  std::string Get(const std::string& name) const { return folder.Read(name); }
  void Put(const std::string& name, const std::string& bytes) const { folder.Write(name, bytes); }

  TTempFolder folder;
  TFakeView view;
  // The preferences are bound to cnfg.dat inside the test's own temporary folder.
  TPreferences prefs{folder.File("cnfg.dat")};
};

TEST_F(AdvisoryMessageTest, AnAdvisoryMessageShowsUntilTheUserDeclinesIt) {
  const std::string text = "At this time your video driver supports 256 colors or less.";
  // With no tick queued, the message is shown with its text and page, and the preference still
  // says to show it.
  ShowAdvisoryMessage(view, prefs, text, Pref::Screen_Under_256_Colors, 3);
  ASSERT_EQ(view.Advisories.size(), 1u);
  EXPECT_EQ(view.Advisories[0].Text, text);
  EXPECT_EQ(view.Advisories[0].Page, 3);
  EXPECT_TRUE(prefs.ShowsMessage(Pref::Screen_Under_256_Colors));

  // The queued tick is consumed by the next advisory shown.
  view.AdvisoryTicks.push_back(true);
  ShowAdvisoryMessage(view, prefs, text, Pref::Screen_Under_256_Colors, 3);
  // The tick is saved as N under the message's key.
  EXPECT_EQ(Get("cnfg.dat"), "[Show_Messages]" + C + "Screen_Under_256_Colors=N" + C);
  // Once declined, the message is not shown, so the count stays at two.
  ShowAdvisoryMessage(view, prefs, text, Pref::Screen_Under_256_Colors, 3);
  EXPECT_EQ(view.Advisories.size(), 2u);

  // Any value but "N" shows it again.
  Put("cnfg.dat", "[show_messages]" + C + "screen_under_256_colors=no" + C);
  ShowAdvisoryMessage(view, prefs, text, Pref::Screen_Under_256_Colors, 3);
  EXPECT_EQ(view.Advisories.size(), 3u);
}

}  // namespace
