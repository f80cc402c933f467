// Backgrounds: the rounded MulDiv, the 256-band fade, the fit rule, each kind
// with its fall-back, and the random choice over "Rnd_cfg.dat".
#include <QPainter>
#include <fstream>
#include <set>
#include <sstream>

#include "board/background_paint.h"
#include "board/pack_lists.h"
#include "board/random_choice_lists.h"
#include "board_fixture.h"
#include "storage/ini_file.h"
#include "storage/preferences.h"

// Each case is x * y / z rounded to the nearest integer with halves pushed away from zero: 255 *
// 128 / 256 = 127.5 gives 128 and its negative gives -128, 2 / 3 gives 1, and 7 * 100 / -256 =
// -2.73 gives -3. A zero divisor yields -1, and the last case needs its product 10^10, beyond int
// range, held wider than int to reach 1428571429.
TEST(BoardBackgroundPaint, MulDivRoundsHalvesAwayFromZero) {
  const struct {
    int x, y, z, result;
  } cases[] = {{255, 128, 256, 128}, {1, 1, 2, 1},    {-1, 1, 2, -1}, {1, 1, 3, 0},        {2, 1, 3, 1},
               {-255, 128, 256, -128}, {7, 100, -256, -3}, {5, 5, 0, -1}, {100000, 100000, 7, 1428571429}};
  for (const auto& c : cases) EXPECT_EQ(MulDiv(c.x, c.y, c.z), c.result) << c.x << " " << c.y << " " << c.z;
}

TEST(BoardBackgroundPaint, WindowsColoursAndSystemColours) {
  EXPECT_EQ(WindowsColour(0x00FF8040), QColor(0x40, 0x80, 0xFF));  // red in the low byte
  EXPECT_EQ(WindowsColour(-2147483633), QColor(0, 128, 0));        // the button face paints green
}

TEST(BoardBackgroundPaint, GradientHas256BandsFromTheBottom) {
  // 512 rows: every band is two rows; band k shows MulDiv(k, colour, 256).
  QImage picture(3, 512, QImage::Format_RGB32);
  picture.fill(Qt::white);
  {
    QPainter painter(&picture);
    // The first colour lands at the top and the second at the bottom: with black below, the top
    // rows hold 200 * 255 / 256, not the full 200.
    PaintVerticalGradient(painter, QRect(0, 0, 3, 512), QColor(200, 100, 50), Qt::black);
  }
  for (int y = 0; y < 512; ++y) {
    // Rows count down from the top while bands count up from the bottom: y = 0 and 1 give k = 255,
    // y = 510 and 511 give k = 0.
    const int k = (511 - y) / 2;
    // For k = 255 red is MulDiv(255, 200, 256) = 199.2, rounded to 199; band 0 is plain black.
    EXPECT_EQ(picture.pixel(1, y), qRgb(MulDiv(k, 200, 256), MulDiv(k, 100, 256), MulDiv(k, 50, 256))) << y;
  }
  // A short rectangle: bands of no height are skipped (here the first and
  // the last), so the top row shows band 254 and the bottom row band 1; the
  // colours only darken downwards.
  QImage shortOne(1, 100, QImage::Format_RGB32);
  shortOne.fill(Qt::white);
  {
    QPainter painter(&shortOne);
    // Only 100 rows for 256 bands leaves most bands under one row, which is why some vanish.
    PaintVerticalGradient(painter, QRect(0, 0, 1, 100), QColor(0, 255, 0), QColor(0, 0, 40));
  }
  // Each band is the bottom colour plus MulDiv(k, top - bottom, 256): for k = 254 green is 64770 /
  // 256 = 253.0, giving 253, and blue is 40 + MulDiv(254, -40, 256) = 40 - 40 = 0.
  EXPECT_EQ(shortOne.pixel(0, 0), qRgb(0, MulDiv(254, 255, 256), 40 + MulDiv(254, -40, 256)));
  // Band 1 gives green MulDiv(1, 255, 256) = 0.996, rounded to 1, and blue 40 + 0 = 40, since
  // -0.16 rounds to 0.
  EXPECT_EQ(shortOne.pixel(0, 99), qRgb(0, 1, 40));
  for (int y = 1; y < 100; ++y) EXPECT_LE(qGreen(shortOne.pixel(0, y)), qGreen(shortOne.pixel(0, y - 1)));
}

TEST(BoardBackgroundPaint, SmallPicturesAreTiledLargeOnesStretched) {
  QImage tile(511, 600, QImage::Format_RGB32);
  // Every tile pixel takes its colour from its own coordinates, so a matching probe shows the
  // source pixel was copied unscaled from x mod 511, y mod 600.
  for (int y = 0; y < tile.height(); ++y)
    for (int x = 0; x < tile.width(); ++x) tile.setPixel(x, y, qRgb(x % 256, y % 256, (x + y) % 256));
  QImage target(1400, 1300, QImage::Format_RGB32);
  target.fill(Qt::black);
  // Tiling leaves the target at its own 1400 x 1300 size; the stretch below resizes it to the
  // requested 900 x 700.
  FitPicture(target, tile, 1100, 1250);
  EXPECT_EQ(target.size(), QSize(1400, 1300));
  // The probes sit in the first, second and third tiles across and the first, second and third
  // down: (521, 1220) must equal tile pixel (10, 20), as 521 - 511 = 10 and 1220 - 2 * 600 = 20.
  const QPoint probes[] = {{3, 7}, {511 + 3, 7}, {1022 + 5, 9}, {3, 600 + 5}, {511 + 10, 1200 + 20}};
  for (const QPoint& p : probes)
    EXPECT_EQ(target.pixel(p), tile.pixel(p.x() % 511, p.y() % 600)) << p.x() << "," << p.y();

  QImage photo(512, 384, QImage::Format_RGB32);
  photo.fill(QColor(10, 200, 30));
  // A one-colour photo gives the same result whatever filter the stretch uses, so the centre and
  // the corner must both keep the fill.
  FitPicture(target, photo, 900, 700);
  EXPECT_EQ(target.size(), QSize(900, 700));
  EXPECT_EQ(target.pixel(450, 350), qRgb(10, 200, 30));
  EXPECT_EQ(target.pixel(0, 0), qRgb(10, 200, 30));
}

class BoardBackgroundTest : public BoardTest {
protected:
  // The 900 x 700 image is first filled with (1, 2, 3), a colour no background here produces, so
  // any pixel still holding it was left untouched; the default 700 x 500 area leaves margins where
  // that can be checked.
  QImage Painted(int kind, int colour, int fixed, const std::string& name, int w = 700, int h = 500) {
    QImage picture(900, 700, QImage::Format_RGB32);
    picture.fill(QColor(1, 2, 3));
    canvas->Background().Paint(picture, w, h, kind, colour, fixed, name);
    return picture;
  }
  void SaveBitmap(const std::string& name, int w, int h, QColor colour) {
    QImage picture(w, h, QImage::Format_RGB32);
    picture.fill(colour);
    ASSERT_TRUE(picture.save(QString::fromStdString(dataFolder + name), "BMP"));
  }
  TPreferences prefs = Preferences();
};

TEST_F(BoardBackgroundTest, DefaultGreenAndPlainColours) {
  // The fade is turned off first so each pixel shows the flat colour rather than one band of it.
  canvas->Background().Settings.FadeBackground = false;
  EXPECT_EQ(Painted(kBackgroundDefaultGreen, 0, 0, "").pixel(700, 500), qRgb(0, 128, 0));  // to w + 1, h + 1
  EXPECT_EQ(Painted(kBackgroundDefaultGreen, 0, 0, "").pixel(701, 501), qRgb(1, 2, 3));
  // The colour value is read with red in the low byte, so 0x0000FF paints pure red.
  EXPECT_EQ(Painted(kBackgroundColour, 0x0000FF, 0, "").pixel(10, 10), qRgb(255, 0, 0));
  // A fixed colour above 0 wins whatever the kind.
  EXPECT_EQ(Painted(418, 0x0000FF, 0xFF0000, "").pixel(10, 10), qRgb(0, 0, 255));
  canvas->Background().Settings.FadeBackground = true;
  const QImage faded = Painted(kBackgroundColour, 0x0000FF, 0, "");
  // With the fade on, the top row is band 255 of a fade from red to black: MulDiv(255, 255, 256) =
  // 254.0, giving 254.
  EXPECT_EQ(faded.pixel(10, 0), qRgb(MulDiv(255, 255, 256), 0, 0));
  EXPECT_EQ(faded.pixel(10, 500), qRgb(0, 0, 0));
}

TEST_F(BoardBackgroundTest, BuiltInPicturesAndTheOverflowingNumber) {
  const QImage picture = Painted(418, 0, 0, "", 800, 600);
  // A built-in 1280 x 960 picture is stretched to the area and the picture takes its size.
  EXPECT_EQ(picture.size(), QSize(800, 600));
  // 1000 has no three-digit name (B***): nothing is painted.
  EXPECT_EQ(Painted(1000, 0, 0, "").pixel(5, 5), qRgb(1, 2, 3));
  // From 500 on the pictures are bitmaps; none exists, so nothing is painted.
  EXPECT_EQ(Painted(512, 0, 0, "").pixel(5, 5), qRgb(1, 2, 3));
  // A missing built-in picture is skipped without a message, unlike the customized and pack
  // pictures below.
  EXPECT_TRUE(view.Messages.empty());
}

TEST_F(BoardBackgroundTest, CustomizedPictureFromTheDataFolder) {
  SaveBitmap("sunset.bmp", 100, 80, QColor(250, 120, 10));
  // The preference holds only "sunset", with no folder or extension, and the painter still finds
  // sunset.bmp in the data folder.
  prefs.Write(Pref::Customized_Background, std::string("sunset"));
  const QImage picture = Painted(kBackgroundCustomized, 0, 0, "");
  EXPECT_EQ(picture.pixel(650, 450), qRgb(250, 120, 10));  // tiled over the area
  EXPECT_TRUE(view.Messages.empty());
  // A name passed in wins over the preference; a path is used as it stands.
  SaveBitmap("dawn.bmp", 90, 90, QColor(20, 30, 240));
  EXPECT_EQ(Painted(kBackgroundCustomized, 0, 0, dataFolder + "dawn.bmp").pixel(5, 5), qRgb(20, 30, 240));
}

TEST_F(BoardBackgroundTest, MissingOrBrokenCustomizedPictureFallsBackToGreenForGood) {
  const struct {
    const char* file;  // written into the data folder first, unless empty
    const char* message;
  } cases[] = {{"", "Customized background image not found: "}, {"broken.bmp", "Image is not valid: "}};
  // Both cases use the same path, so the missing-file case must run first, before the second case
  // writes broken.bmp.
  for (const auto& c : cases) {
    view.Messages.clear();
    const std::string path = dataFolder + "broken.bmp";
    // home.Write takes a path relative to the home folder, so the home prefix is cut from the data
    // folder's full path.
    if (*c.file) home.Write(path.substr(home.Path().size()), "not a picture");
    prefs.Write(Pref::Customized_Background, path);
    // The preferences and settings are set away from the defaults so that the fall-back can be
    // seen rewriting each one.
    prefs.Write(Pref::Background_Def, false);
    prefs.Write(Pref::Fade_Background, false);
    canvas->Background().Settings = TBackgroundSettings();
    canvas->Background().Settings.CustomizedBackground = true;
    canvas->Background().Settings.FadeBackground = false;
    canvas->resize(300, 200);
    canvas->BuildBackground(true);
    ASSERT_EQ(view.Messages.size(), 1u) << c.message;
    EXPECT_EQ(view.Messages[0].Text, c.message + path);
    EXPECT_TRUE(canvas->Background().Settings.DefaultBackground);
    EXPECT_FALSE(canvas->Background().Settings.CustomizedBackground);
    EXPECT_TRUE(canvas->Background().Settings.FadeBackground);
    // The fall-back empties both picture names in the preferences file and stores "Y" for the
    // default and fade switches.
    EXPECT_EQ(prefs.File().ReadString("Preference", "Customized_Background", "?"), "");
    EXPECT_EQ(prefs.File().ReadString("Preference", "Additional_Background", "?"), "");
    EXPECT_EQ(prefs.File().ReadString("Preference", "Background_Def", "?"), "Y");
    EXPECT_EQ(prefs.File().ReadString("Preference", "Fade_Background", "?"), "Y");
    // Painted green, fading.
    EXPECT_EQ(canvas->Background().Image().pixel(10, 0), qRgb(0, 128, 0));
    // The next build reports nothing.
    canvas->BuildBackground(true);
    // CustomizedBackground is now false, so the second build loads no file and the count stays at
    // 1.
    EXPECT_EQ(view.Messages.size(), 1u);
  }
}

TEST_F(BoardBackgroundTest, PackPicturesAndAMissingPack) {
  EXPECT_EQ(Painted(kBackgroundAdditional, 0, 0, "GP01_OCEAN", 640, 480).size(), QSize(640, 480));
  EXPECT_TRUE(view.Messages.empty());

  home.Write(dataFolder.substr(home.Path().size()) + kRandomListsMarkerName, "");
  prefs.Write(Pref::Additional_Background, std::string("GP09_GONE"));
  Painted(kBackgroundAdditional, 0, 0, "");
  ASSERT_EQ(view.Messages.size(), 1u);
  EXPECT_EQ(view.Messages[0].Text, "Error loading the Background: GP09_GONE\rPlease install again Vornix Graphics Pack");
  // A failed pack picture deletes the marker; a later test shows that a missing marker makes the
  // lists be written again before a choice.
  EXPECT_FALSE(home.Exists(dataFolder.substr(home.Path().size()) + kRandomListsMarkerName));
  EXPECT_TRUE(canvas->Background().Settings.DefaultBackground);
  EXPECT_EQ(prefs.File().ReadString("Preference", "Additional_Background", "?"), "");
}

TEST_F(BoardBackgroundTest, ButtonFaceColourPaintsGreen) {
  prefs.Write(Pref::Background_bmp, 0);
  prefs.Write(Pref::Fade_Background, false);
  canvas->ReadBoardPreferences();
  EXPECT_LT(canvas->Background().Settings.BackgroundColour, 0);
  canvas->resize(400, 300);
  canvas->BuildBackground(true);
  EXPECT_EQ(canvas->Background().Image().pixel(200, 150), qRgb(0, 128, 0));
}

// ---------------------------------------------------------------------------
// The random-choice lists

TEST(BoardPackLists, ReadAndMapBothWays) {
  TTempFolder gp;
  // The heading line is not taken as an entry; the entries of both lists follow in file order, b01
  // before b02.
  gp.Write("b01.dat", "[Vornix 图片包]\r\nGP01_AURORA=Aurora\r\nGP01_OCEAN=Ocean Waves\r\n");
  gp.Write("b02.dat", "GP02_OCEAN=Ocean\r\nGP01_AURORA_2=Aurora Two\r\n");
  TFailures failures;
  const std::vector<std::string> list = ReadPackList(gp.Path(), "BackGrounds", failures);
  EXPECT_EQ(list, (std::vector<std::string>{"GP01_AURORA=Aurora", "GP01_OCEAN=Ocean Waves", "GP02_OCEAN=Ocean",
                                            "GP01_AURORA_2=Aurora Two"}));
  // Display names are matched whole: "Ocean" finds only GP02_OCEAN, not the "Ocean Waves" entry,
  // and "Waves" finds nothing.
  EXPECT_EQ(PackResourceName(list, "Ocean"), "GP02_OCEAN");
  EXPECT_EQ(PackResourceName(list, "Waves"), "");
  EXPECT_EQ(PackDisplayName(list, "GP01_AURORA"), "Aurora");
  EXPECT_EQ(PackDisplayName(list, "GP01"), "Aurora");  // a plain prefix test
  EXPECT_EQ(PackDisplayName(list, "GP03"), "");
  // No table lists exist in this folder, so the result is empty and no failure is added.
  EXPECT_TRUE(ReadPackList(gp.Path(), "tables", failures).empty());  // no list: nothing, no message
  EXPECT_TRUE(failures.empty());
  EXPECT_TRUE(ReadPackList(gp.Path(), "pictures", failures).empty());
  ASSERT_EQ(failures.size(), 1u);
  EXPECT_EQ(failures[0].Text, "File not found:");
  EXPECT_EQ(failures[0].Icon, TMsgIcon::Warning);
}

TEST(BoardPackLists, SectionsKeepTheirHeadingsInFileOrder) {
  TTempFolder gp;
  // A blank line does not end a section, so Alpha stays under Sets; an empty section is still
  // kept.
  gp.Write("t01.dat", "GP01_LOOSE=Loose\r\n[Sets]\r\nGP01_B=Beta\r\n\r\nGP01_A=Alpha\r\n[Empty]\r\n");
  gp.Write("t02.dat", "[Sets]\nGP02_C=Gamma\n");
  const std::vector<TPackSection> sections = ReadPackSections(gp.Path(), "TABLES");
  ASSERT_EQ(sections.size(), 4u);
  // Entries before any section line fall under an empty heading; a heading
  // met again in the second list is a section of its own.
  EXPECT_EQ(sections[0].Heading, "");
  EXPECT_EQ(sections[0].Entries, std::vector<std::string>{"GP01_LOOSE=Loose"});
  EXPECT_EQ(sections[1].Heading, "Sets");
  EXPECT_EQ(sections[1].Entries, (std::vector<std::string>{"GP01_B=Beta", "GP01_A=Alpha"}));
  EXPECT_EQ(sections[2].Heading, "Empty");
  EXPECT_TRUE(sections[2].Entries.empty());
  EXPECT_EQ(sections[3].Heading, "Sets");
  EXPECT_EQ(sections[3].Entries, std::vector<std::string>{"GP02_C=Gamma"});
  EXPECT_TRUE(ReadPackSections(gp.Path(), "backgrounds").empty());
  EXPECT_TRUE(ReadPackSections(gp.Path(), "pictures").empty());
}

TEST(BoardRandomLists, ValuesAndCodes) {
  // A background value is the mark, a space and the code; a customized picture's code is
  // kKindCustomizedPicture, -102.
  EXPECT_EQ(RandomBackgroundValue({"Leaves", 416, 'y', ""}), "y 416");
  EXPECT_EQ(RandomBackgroundValue({"Mine", kKindCustomizedPicture, 'n', ""}), "n -102");
  EXPECT_EQ(RandomTableValue({"Plain", 1, 'y', ""}), "y001B");
  EXPECT_EQ(RandomTableValue({"3D Font", 7, 'n', "large sets"}), "nL003N");
  EXPECT_EQ(RandomTableValue({"Slate", kKindPackPicture, 'y', "normal"}), "yB-103");
  const struct {
    const char* value;
    int code;
  } codes[] = {{"y 418", 418}, {" 418", 418}, {"418", 418}, {"y -103", -103}, {"y 16711680", 16711680},
               {"y abc", 0},   {"", 0},        {"y", 0}};
  // The number after an optional mark and optional space is read; text that is not a number, or no
  // number at all, gives 0.
  for (const auto& c : codes) EXPECT_EQ(RandomChoiceCode(c.value), c.code) << c.value;
  // The key has the form "name (folder)": trailing spaces are dropped, and a missing slash is
  // added after the folder, so "/data" gives "/data/sunset.jpg".
  EXPECT_EQ(CustomizedKeyToPath("sunset.jpg (/home/ann/Pictures/)  "), "/home/ann/Pictures/sunset.jpg");
  EXPECT_EQ(CustomizedKeyToPath("sunset.jpg (/data)"), "/data/sunset.jpg");
  // A name with " (" of its own: the split that names an existing file wins.
  TTempFolder pictures;
  pictures.Write("Pics (old)/my pic (1).bmp", "x");
  const std::string folder = pictures.Path() + "Pics (old)/";
  EXPECT_EQ(CustomizedKeyToPath("my pic (1).bmp (" + folder + ")"), folder + "my pic (1).bmp");
  // Nothing exists: the first " (" divides.
  EXPECT_EQ(CustomizedKeyToPath("a (b).jpg (/nowhere)"), "b).jpg (/nowhere/a");
}

TEST(BoardRandomLists, WriterKeepsStoredMarksAndIsByteExact) {
  TTempFolder folder;
  folder.Write("gp/b01.dat", "[Vornix 图片包]\r\nGP01_AURORA=Aurora\r\nGP01_OCEAN=Ocean Waves\r\n");
  folder.Write("gp/t01.dat", "[Vornix 图片包]\r\nGP01_TABLE_SLATE=Slate\r\n");
  folder.Write("data/cnfg.dat",
               "[Customized backgrounds]\r\nBackground000=sunset.jpg (/home/ann/Pictures/)\r\n");
  // Stored marks: kept for what is still offered; gone entries are dropped.
  folder.Write("data/Rnd_cfg.dat", "[Backgrounds]\r\nAbstract=n 418\r\nOcean Waves=n -103\r\nGone=y 999\r\n"
                                   "[Tables]\r\n3D Font=n002B\r\n");
  RefreshRandomChoiceLists(folder.Path() + "data/", folder.File("data/cnfg.dat"), folder.Path() + "gp/");
  // The file is read in binary so its "\r\n" line ends reach the byte comparison unchanged.
  std::ifstream expected(std::string(VORNIX_TEST_DATA_DIR) + "/board/Rnd_cfg.dat", std::ios::binary);
  ASSERT_TRUE(expected) << "missing tests/data/board/Rnd_cfg.dat";
  std::ostringstream bytes;
  bytes << expected.rdbuf();
  EXPECT_EQ(folder.Read("data/Rnd_cfg.dat"), bytes.str());
  EXPECT_TRUE(folder.Exists("data/Rnd_read.dat"));
  EXPECT_EQ(folder.Read("data/Rnd_read.dat"), "");
}

TEST_F(BoardBackgroundTest, MissingMarkerWritesTheListsBeforeTheChoice) {
  game.RandomBackground = false;
  canvas->resize(300, 200);
  canvas->PickRandomBackground();
  const TIniFile lists(dataFolder + kRandomListsFileName);
  EXPECT_EQ(lists.ReadString(kRandomSectionBackgrounds, "Abstract", "?"), "y 418");
  EXPECT_EQ(lists.ReadString(kRandomSectionBackgrounds, "Ocean Waves", "?"), "y -103");  // from the built gp folder
  EXPECT_EQ(lists.ReadString(kRandomSectionTables, "Plain", "?"), "y001B");
  EXPECT_TRUE(home.Exists(dataFolder.substr(home.Path().size()) + kRandomListsMarkerName));
  // Without the random switch the background stays as it was.
  EXPECT_EQ(canvas->Background().Settings.BackgroundNumber, 418);
}

TEST_F(BoardBackgroundTest, RandomChoiceTakesOnlyIncludedEntries) {
  // The marker is written first so PickRandomBackground does not rewrite the lists over the
  // entries each pick puts in.
  home.Write(dataFolder.substr(home.Path().size()) + kRandomListsMarkerName, "");
  SaveBitmap("dawn.bmp", 90, 90, QColor(20, 30, 240));
  TIniFile lists(dataFolder + kRandomListsFileName);
  game.RandomBackground = true;
  canvas->resize(300, 200);
  // Each pick replaces the whole background section, clears old messages and returns a copy of the
  // resulting settings.
  const auto pick = [&](const std::vector<std::pair<std::string, std::string>>& entries) {
    lists.EraseSection(kRandomSectionBackgrounds);
    for (const auto& e : entries) lists.WriteString(kRandomSectionBackgrounds, e.first, e.second);
    view.Messages.clear();
    canvas->PickRandomBackground();
    return canvas->Background().Settings;
  };
  // An excluded entry never comes out; one with a blank mark may.
  std::set<int> seen;
  // Over forty draws the number must only ever be 416 or 412, and both must turn up.
  for (int draw = 0; draw < 40; ++draw) {
    const TBackgroundSettings b = pick({{"Abstract", "n 418"}, {"Leaves", "y 416"}, {"Peach and Yellow Petals", " 412"}});
    seen.insert(b.BackgroundNumber);
    EXPECT_EQ(prefs.Read(Pref::Background_bmp), b.BackgroundNumber);
    EXPECT_FALSE(b.DefaultBackground || b.CustomizedBackground || b.AdditionalBackground);
  }
  EXPECT_EQ(seen, (std::set<int>{412, 416}));

  // Everything excluded, or nothing listed: the default green.
  EXPECT_TRUE(pick({{"Abstract", "n 418"}}).DefaultBackground);
  EXPECT_TRUE(pick({}).DefaultBackground);
  // The plain colour without a stored colour: the default green too.
  EXPECT_TRUE(pick({{"Colour", "y 1"}}).DefaultBackground);
  prefs.Write(Pref::Background_Col, 0x0000FF);
  const TBackgroundSettings plain = pick({{"Colour", "y 1"}});
  EXPECT_FALSE(plain.DefaultBackground);
  EXPECT_EQ(plain.BackgroundColour, 0x0000FF);
  // The fade is on, so the top row shows band 255 of red: MulDiv(255, 255, 256) gives 254.
  EXPECT_EQ(canvas->Background().Image().pixel(5, 0), qRgb(254, 0, 0));

  // A fixed colour above 1000 (Windows order: this one is blue), faded.
  EXPECT_EQ(pick({{"Blue", "y 16711680"}}).FixedColour, 16711680);
  EXPECT_EQ(canvas->Background().Image().pixel(5, 0), qRgb(0, 0, 254));

  // A pack picture by its display name.
  const TBackgroundSettings pack = pick({{"Ocean Waves", "y -103"}});
  EXPECT_TRUE(pack.AdditionalBackground);
  EXPECT_EQ(prefs.Read(Pref::Additional_Background), "GP01_OCEAN");
  EXPECT_TRUE(view.Messages.empty());

  // A picture of the user's: the key turned into its path.
  const TBackgroundSettings own = pick({{"dawn.bmp (" + dataFolder + ")", "y -102"}});
  EXPECT_TRUE(own.CustomizedBackground);
  EXPECT_EQ(prefs.Read(Pref::Customized_Background), dataFolder + "dawn.bmp");
  EXPECT_EQ(prefs.Read(Pref::Additional_Background), "");
  EXPECT_EQ(canvas->Background().Image().pixel(5, 5), qRgb(20, 30, 240));
  EXPECT_TRUE(view.Messages.empty());

  // 1000 is a built-in number whose name overflows (B***): nothing is found.
  EXPECT_EQ(pick({{"Thousand", "y 1000"}}).BackgroundNumber, 1000);
  EXPECT_TRUE(view.Messages.empty());
}

TEST_F(BoardBackgroundTest, ABuildThatWouldChangeNothingKeepsThePicture) {
  canvas->resize(640, 480);
  canvas->BuildBackground(true);
  const int builds = canvas->Background().Builds();
  // Even a forced build with the same size and settings leaves the count unchanged.
  canvas->BuildBackground(true);
  EXPECT_EQ(canvas->Background().Builds(), builds);
  canvas->resize(641, 480);  // another size
  canvas->BuildBackground(true);
  EXPECT_EQ(canvas->Background().Builds(), builds + 1);
  canvas->Background().Settings.BackgroundNumber = 416;  // another picture
  canvas->BuildBackground(true);
  EXPECT_EQ(canvas->Background().Builds(), builds + 2);
  // Toggling the fade changes the settings, so only the flag passed to the build decides whether
  // it repaints.
  canvas->Background().Settings.FadeBackground = !canvas->Background().Settings.FadeBackground;
  canvas->BuildBackground(false);  // not forced: kept
  EXPECT_EQ(canvas->Background().Builds(), builds + 2);
}
