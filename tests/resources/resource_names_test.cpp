// Every name the game asks the module for exists with its kind, and a name
// it lacks gives an empty result.
#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <vector>

#include "module_fixture.h"

// The fixture's static pointer is defined once here, because the header that declares it is
// included by more than one test file.
TResourceModule* ModuleTest::module_ = nullptr;

namespace {

// A resource name paired with the kind it must be found under.
struct TNamed {
  QString name;
  TResourceKind kind;
};

// Collects every name and kind the test expects in the module, in groups built from shared stems.
std::vector<TNamed> AllNames() {
  std::vector<TNamed> names;
  auto add = [&](const QString& name, TResourceKind kind) { names.push_back({name, kind}); };
  // Each of the four sizes adds one table and two sets of large and small numbers: five names per
  // size, twenty in all.
  for (const char* size : {"030x030", "040x040", "050x050", "060x060"}) {
    add(QStringLiteral("table_09x09_%1_0001").arg(size), TResourceKind::Bitmap);
    for (const char* set : {"0001", "0002"}) {
      add(QStringLiteral("numbers_%1_%2").arg(size, set), TResourceKind::Bitmap);
      add(QStringLiteral("numbers_small_%1_%2").arg(size, set), TResourceKind::Bitmap);
    }
  }
  for (const char* name : {"sel_cell_alph", "BMP_PAUSE_1", "BMP_PAUSE_2", "COMMENT_YES", "SOUND_ENABLED", "SPLASH",
                           "NO_VALUES", "HISCORE_VIEW", "HISCORE_NEW", "ADVICE_COLORS", "ADVICE_640X480"})
    add(name, TResourceKind::Bitmap);
  // These are the same fourteen backgrounds as the picture test, with 421 left out.
  for (int n = 412; n <= 426; ++n)
    if (n != 421) add(QStringLiteral("B%1").arg(n), TResourceKind::JpegData);
  for (const char* shape : {"ARROW1", "ARROW2", "RIGHT_HAND1", "RIGHT_HAND2", "LEFT_HAND1", "LEFT_HAND2"})
    for (const char* variant : {"A", "B"}) add(QStringLiteral("CUR_%1%2").arg(shape, variant), TResourceKind::Cursor);
  // These twenty stems get only the 24x24 toolbar size.
  for (const char* stem : {"NEW_", "OPEN_", "RESTART_", "UNDO_", "REDO_", "LAYOUT_", "STATS_", "HELP_", "CENTER_",
                           "MOVELEFT_", "MOVERIGHT_", "MOVEUP_", "MOVEDOWN_", "SAVE_", "OPTIONSLAYOUT_", "PLAY_",
                           "RESHUFFLE_", "FULL_SCREEN_", "EXIT_", "LEVELS_"})
    add(QStringLiteral("%1xp_24x24").arg(stem), TResourceKind::Icon);
  // These thirty-two stems get the 16x16 size. Only some stems also appear in the 24x24 group.
  for (const char* stem : {"NEW_", "OPEN_", "RESTART_", "UNDO_", "REDO_", "LAYOUT_", "STATS_", "HELP_", "SELECT_",
                           "BOOKMARK_", "PAUSE_", "SAVE_", "FAVORITES_", "CUSTOMIZE_", "PLAYERS_", "CENTER_",
                           "MOVELEFT_", "MOVERIGHT_", "MOVEUP_", "MOVEDOWN_", "OPTIONSLAYOUT_", "PLAY_", "WEBPAGE_",
                           "SCORE_", "TIME_", "RANDOM_", "FULL_SCREEN_", "DELETE_", "NUMBER_LARGE_", "NUMBER_SMALL_",
                           "NOTE_", "PRINTER_"})
    add(QStringLiteral("%1xp_16x16").arg(stem), TResourceKind::Icon);
  add("UNDO_256_24x24_DISABLED", TResourceKind::Icon);
  add("REDO_256_24x24_DISABLED", TResourceKind::Icon);
  for (int d = 1; d <= 9; ++d) {
    // The digit is zero-padded to width two, so d = 5 gives "NUM_BOLD_05_256_16x16".
    add(QStringLiteral("NUM_BOLD_%1_256_16x16").arg(d, 2, 10, QLatin1Char('0')), TResourceKind::Icon);
    add(QStringLiteral("NUM_%1_256_16x16").arg(d, 2, 10, QLatin1Char('0')), TResourceKind::Icon);
  }
  for (const char* name : {"MAINICON", "MAINICON_16", "MAINICON_32", "MAINICON_48", "HOLD_AND_EXIT", "TREE_INCLUDED",
                           "TREE_EXCLUDED", "POINTER_ARROW_SMALL", "POINTER_ARROW_LARGE", "POINTER_RIGHT_HAND1",
                           "POINTER_RIGHT_HAND2", "POINTER_LEFT_HAND1", "POINTER_LEFT_HAND2"})
    add(name, TResourceKind::Icon);
  for (const char* name : {"New", "Restart", "Place_a_number", "Undo", "Redo", "Won", "Hi_Scor", "Scores", "About"})
    add(name, TResourceKind::Wave);
  return names;
}

}  // namespace

// ASSERT on Contains ends the test at the first missing name, since decoding a missing entry would
// only add noise.
TEST_F(ModuleTest, EveryNameExistsWithItsKindAndDecodes) {
  for (const TNamed& named : AllNames()) {
    SCOPED_TRACE(named.name.toStdString());
    ASSERT_TRUE(module_->Contains(named.name, named.kind));
    if (named.kind == TResourceKind::Wave) {
      const QByteArray wave = module_->Data(named.name, named.kind);
      // A wave must have RIFF at offset 0 and WAVE at offset 8.
      EXPECT_TRUE(wave.startsWith("RIFF") && wave.mid(8, 4) == "WAVE");
    } else {
      // Every non-wave kind must decode to a non-null image.
      EXPECT_FALSE(module_->Image(named.name, named.kind).isNull());
    }
  }
}

// Upper, lower and mixed spellings of known names must all be found, and both spellings of a
// background must give identical bytes.
TEST_F(ModuleTest, NamesMatchWithoutRegardToCase) {
  EXPECT_TRUE(module_->Contains("SEL_CELL_ALPH", TResourceKind::Bitmap));
  EXPECT_TRUE(module_->Contains("Numbers_060X060_0001", TResourceKind::Bitmap));
  EXPECT_TRUE(module_->Contains("place_a_number", TResourceKind::Wave));
  EXPECT_EQ(module_->Data("b418", TResourceKind::JpegData), module_->Data("B418", TResourceKind::JpegData));
}

TEST_F(ModuleTest, MissingNamesAndWrongKindsGiveEmptyResults) {
  // The stop name of the sound preview, a twelfth image set, a five-digit
  // set number's asterisks, the background that does not exist, and a
  // background asked for as a bitmap (numbers below 500 are JPEG data).
  EXPECT_TRUE(module_->Data("_t1dz", TResourceKind::Wave).isEmpty());
  // Url also returns empty for a missing name, not just Data.
  EXPECT_TRUE(module_->Url("_t1dz", TResourceKind::Wave).isEmpty());
  EXPECT_TRUE(module_->Image("numbers_060x060_0012", TResourceKind::Bitmap).isNull());
  EXPECT_TRUE(module_->Image("numbers_060x060_****", TResourceKind::Bitmap).isNull());
  EXPECT_TRUE(module_->Image("B421", TResourceKind::JpegData).isNull());
  EXPECT_TRUE(module_->Image("B***", TResourceKind::JpegData).isNull());
  EXPECT_TRUE(module_->Image("B418", TResourceKind::Bitmap).isNull());
  // The 24x24 toolbar icons are named with "xp", so this "256" spelling must not resolve.
  EXPECT_TRUE(module_->Icon("NEW_256_24x24").isNull());
  // A cursor name the module lacks gives a hot spot of (0, 0).
  EXPECT_EQ(module_->HotSpot("CUR_NONE"), QPoint(0, 0));
  // A name may not climb out of its kind's folder.
  EXPECT_TRUE(module_->Find("../RCDATA/B418", TResourceKind::Bitmap).isEmpty());
  EXPECT_TRUE(module_->Find("", TResourceKind::Bitmap).isEmpty());
}

// The qrc URL must lead to the same bytes as Data. Prefixing its path with ':' turns it into a Qt
// resource file path that QFile can open.
TEST_F(ModuleTest, WaveUrlReadsTheSameBytes) {
  const QUrl url = module_->Url("Won", TResourceKind::Wave);
  ASSERT_EQ(url.scheme(), QStringLiteral("qrc"));
  QFile file(QLatin1Char(':') + url.path());
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_EQ(file.readAll(), module_->Data("Won", TResourceKind::Wave));
}

// A failed Open leaves the module closed. A closed module returns empty data and answers false to
// Contains, including after Close on a module that was open.
TEST(ResourceModule, OpenFailsOnMissingOrForeignFilesAndClosedModuleFindsNothing) {
  TResourceModule module;
  EXPECT_FALSE(module.Open(BinFolder() + "/no_such_module.rgf"));
  // An existing file that is not a module must also fail to open.
  EXPECT_FALSE(module.Open(BinFolder() + "/gp/b01.dat"));  // a text file, not a module
  EXPECT_FALSE(module.IsOpen());
  EXPECT_TRUE(module.Data("New", TResourceKind::Wave).isEmpty());
  ASSERT_TRUE(module.Open(BinFolder() + "/Vornix.rgf"));
  EXPECT_TRUE(module.Contains("New", TResourceKind::Wave));
  module.Close();
  EXPECT_FALSE(module.Contains("New", TResourceKind::Wave));
}

// Each module sees only its own names: the pack's picture is not found in the main module, and a
// main background is not found in the pack.
TEST(ResourceModule, TwoModulesKeepTheirOwnNames) {
  TResourceModule main, pack;
  ASSERT_TRUE(main.Open(BinFolder() + "/Vornix.rgf"));
  ASSERT_TRUE(pack.Open(BinFolder() + "/gp/b01.rgf"));
  EXPECT_TRUE(pack.Contains("GP01_AURORA", TResourceKind::JpegData));
  EXPECT_FALSE(main.Contains("GP01_AURORA", TResourceKind::JpegData));
  EXPECT_FALSE(pack.Contains("B418", TResourceKind::JpegData));
}
