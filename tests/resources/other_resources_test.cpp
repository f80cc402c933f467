// Backgrounds, cursors, icons, sounds, dialog pictures and the gp folder.
#include <QFile>
#include <QPixmap>
#include <QProcess>
#include <QRegularExpression>
#include <QDir>
#include <QDirIterator>
#include <QTemporaryDir>
#include <QtEndian>
#include <cmath>

#include "module_fixture.h"

// Fourteen backgrounds are checked. Each one's raw bytes must begin with the fixed leading
// signature before decoding, so a picture stored in another format that Qt could still decode
// would fail here. The decoded size must be at least 1024x768.
TEST_F(ModuleTest, BackgroundsAreLargeJpegPictures) {
  for (int n = 412; n <= 426; ++n) {
    // Number 421 is skipped because no background has it; the names test expects B421 to give a
    // null image.
    if (n == 421) continue;
    SCOPED_TRACE(n);
    const QString name = QStringLiteral("B%1").arg(n);
    EXPECT_TRUE(module_->Data(name, TResourceKind::JpegData).startsWith("\xFF\xD8\xFF"));
    const QImage picture = module_->Image(name, TResourceKind::JpegData);
    EXPECT_GE(picture.width(), 1024);
    EXPECT_GE(picture.height(), 768);
  }
}

// The six shapes each come in an A and a B variant, giving twelve cursors.
TEST_F(ModuleTest, CursorsHaveHotSpotsOnTheirTips) {
  for (const char* shape : {"ARROW1", "ARROW2", "RIGHT_HAND1", "RIGHT_HAND2", "LEFT_HAND1", "LEFT_HAND2"})
    for (const char* variant : {"A", "B"}) {
      const QString name = QStringLiteral("CUR_%1%2").arg(shape, variant);
      SCOPED_TRACE(name.toStdString());
      const QImage image = module_->Image(name, TResourceKind::Cursor);
      // ASSERT returns from the whole test, not just this iteration. It guards the pixel reads
      // below, which assume a 32x32 image and a hot spot inside it.
      ASSERT_EQ(image.size(), QSize(32, 32));
      const QPoint hot = module_->HotSpot(name);
      ASSERT_TRUE(image.rect().contains(hot));
      // The hot spot is a solid pixel of the tip: nothing solid lies above
      // it, and it is the topmost point of the pointer.
      EXPECT_GE(qAlpha(image.pixel(hot)), 128);
      // Alpha below 128 counts as see-through, so every row above the hot spot must be see-through
      // across all 32 columns.
      for (int y = 0; y < hot.y(); ++y)
        for (int x = 0; x < 32; ++x) EXPECT_LT(qAlpha(image.pixel(x, y)), 128) << x << "," << y;
      // The QCursor built by the module must carry the same hot spot that HotSpot reports for the
      // name.
      const QCursor cursor = module_->Cursor(name);
      EXPECT_EQ(cursor.hotSpot(), hot);
    }
  // The large variants are larger.
  EXPECT_TRUE(module_->Image("CUR_ARROW2A", TResourceKind::Cursor).copy(0, 24, 32, 8) !=
              module_->Image("CUR_ARROW1A", TResourceKind::Cursor).copy(0, 24, 32, 8));
}

// Each entry pairs a name and kind with the exact size it must decode to.
TEST_F(ModuleTest, PicturesHaveTheSizesTheirPlacesNeed) {
  const struct {
    const char* name;
    TResourceKind kind;
    int w, h;
  } sizes[] = {{"SPLASH", TResourceKind::Bitmap, 479, 311},
               {"NEW_xp_24x24", TResourceKind::Icon, 24, 24},
               {"UNDO_256_24x24_DISABLED", TResourceKind::Icon, 24, 24},
               {"PRINTER_xp_16x16", TResourceKind::Icon, 16, 16},
               {"NUM_BOLD_05_256_16x16", TResourceKind::Icon, 16, 16},
               {"POINTER_LEFT_HAND2", TResourceKind::Icon, 35, 35},
               {"TREE_INCLUDED", TResourceKind::Icon, 16, 16},
               {"COMMENT_YES", TResourceKind::Bitmap, 16, 16},
               {"SOUND_ENABLED", TResourceKind::Bitmap, 16, 16},
               {"MAINICON", TResourceKind::Icon, 256, 256}};
  // The name is streamed into the failure message so a wrong size points to its entry.
  for (const auto& s : sizes) EXPECT_EQ(module_->Image(s.name, s.kind).size(), QSize(s.w, s.h)) << s.name;
  // Small pictures drawn over other things keep their alpha.
  EXPECT_EQ(qAlpha(module_->Image("COMMENT_YES", TResourceKind::Bitmap).pixel(0, 0)), 0);
  // Icon takes only a name, with no kind argument.
  EXPECT_FALSE(module_->Icon("HELP_xp_16x16").isNull());
  // The disabled undo is grey.
  const QImage disabled = module_->Image("UNDO_256_24x24_DISABLED", TResourceKind::Icon);
  // Fully transparent pixels are skipped because their colour is never seen. Every other pixel
  // must have equal red, green and blue.
  for (int y = 0; y < 24; ++y)
    for (int x = 0; x < 24; ++x) {
      const QRgb c = disabled.pixel(x, y);
      if (qAlpha(c) > 0) {
        EXPECT_TRUE(qRed(c) == qGreen(c) && qGreen(c) == qBlue(c));
      }
    }
}

TEST_F(ModuleTest, SoundsAreShortNormalisedPcm) {
  for (const char* name : {"New", "Restart", "Place_a_number", "Undo", "Redo", "Won", "Hi_Scor", "Scores", "About"}) {
    SCOPED_TRACE(name);
    const QByteArray wave = module_->Data(name, TResourceKind::Wave);
    // More than 44 bytes guarantees the fixed-offset header reads below stay inside the data.
    ASSERT_GT(wave.size(), 44);
    // These read little-endian integers at byte offsets of the canonical WAVE header.
    const auto u16 = [&](int at) { return qFromLittleEndian<quint16>(wave.constData() + at); };
    const auto u32 = [&](int at) { return qFromLittleEndian<quint32>(wave.constData() + at); };
    EXPECT_EQ(wave.mid(12, 4), QByteArray("fmt "));
    EXPECT_EQ(u16(20), 1);   // PCM
    EXPECT_EQ(u16(22), 1);   // mono
    EXPECT_EQ(u16(34), 16);  // bits
    const quint32 rate = u32(24), bytes = u32(40);
    // The data size plus the 44-byte header must equal the whole size. This means no extra chunks
    // exist and the first sample sits at offset 44.
    ASSERT_EQ(bytes + 44, quint32(wave.size()));
    // Mono 16-bit audio uses two bytes per sample. For example, 22050 data bytes at 11025 Hz give
    // 22050 / 2 / 11025 = 1.0 second.
    const double seconds = bytes / 2.0 / rate;
    EXPECT_GT(seconds, 0.05);
    EXPECT_LT(seconds, 5.0);
    int peak = 0;
    const int count = int(bytes / 2);
    // Each sample is reinterpreted as signed 16-bit before taking its magnitude.
    for (int i = 0; i < count; ++i) peak = std::max(peak, std::abs(int(qint16(u16(44 + 2 * i)))));
    // A peak of 32767 × 10^(−1/20) ≈ 29204 lies within 40 of 29195.
    EXPECT_NEAR(peak, 29195, 40);  // -1 dBFS
    // The first and last samples must stay within 200 of zero, so each sound starts and ends near
    // silence.
    EXPECT_LT(std::abs(int(qint16(u16(44)))), 200);
    EXPECT_LT(std::abs(int(qint16(u16(44 + 2 * (count - 1))))), 200);
  }
}

// This is a plain test with its own module, so the pack is opened apart from the shared fixture
// module.
TEST(GpFolder, PackListsNameResourcesOfThePack) {
  TResourceModule pack;
  ASSERT_TRUE(pack.Open(BinFolder() + "/gp/b01.rgf"));
  // Each list file is paired with the kind its named pictures are stored as.
  for (const auto& list : {std::make_pair("b01.dat", TResourceKind::JpegData), std::make_pair("t01.dat", TResourceKind::Bitmap)}) {
    QFile file(BinFolder() + "/gp/" + list.first);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly | QIODevice::Text)) << list.first;
    int entries = 0;
    while (!file.atEnd()) {
      const QString line = QString::fromUtf8(file.readLine()).trimmed();
      // Blank lines and bracketed section headers carry no entry.
      if (line.isEmpty() || line.startsWith('[')) continue;
      const int equals = line.indexOf('=');
      // A position above zero requires a non-empty name before the equals sign.
      ASSERT_GT(equals, 0) << line.toStdString();
      EXPECT_FALSE(line.mid(equals + 1).isEmpty());
      // The text left of the equals sign is the resource name looked up in the pack.
      const QImage picture = pack.Image(line.left(equals), list.second);
      EXPECT_FALSE(picture.isNull()) << line.toStdString();
      if (list.second == TResourceKind::JpegData) {
        EXPECT_GE(picture.width(), 1024);
      }
      ++entries;
    }
    // Each list must name at least one picture.
    EXPECT_GT(entries, 0) << list.first;
  }
}

// The generator gives the same bytes at every run.
TEST(Generator, TwoRunsWriteTheSameFiles) {
  // The generator writes into two separate empty folders with the same fonts and arguments, so any
  // byte difference comes from the run itself.
  QTemporaryDir first, second;
  ASSERT_TRUE(first.isValid() && second.isValid());
  for (const QTemporaryDir* dir : {&first, &second}) {
    QProcess run;
    // The child's error output is passed through to the test output, while its standard output
    // stays in the QProcess buffer.
    run.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    run.start(QStringLiteral(VORNIX_ASSETGEN),
              {"--regular-font", VORNIX_FONT_REGULAR, "--bold-font", VORNIX_FONT_BOLD, "--module-qrc",
               dir->filePath("vornix.qrc"), "--pack-qrc", dir->filePath("b01.qrc"), "--gp-dir", dir->filePath("gp"),
               "--help-images", dir->filePath("help")});
    // Each run may take up to 120 seconds. A timeout or a non-zero exit stops the test.
    ASSERT_TRUE(run.waitForFinished(120000));
    ASSERT_EQ(run.exitCode(), 0);
  }
  QStringList files;
  // This walks the first folder recursively and keeps paths relative to it, so the same name
  // locates the counterpart in the second folder.
  QDirIterator it(first.path(), QDir::Files, QDirIterator::Subdirectories);
  while (it.hasNext()) files << QDir(first.path()).relativeFilePath(it.next());
  // More than 150 files keeps the comparison from passing on a run that wrote almost nothing.
  EXPECT_GT(files.size(), 150);
  for (const QString& name : files) {
    QFile a(first.filePath(name)), b(second.filePath(name));
    ASSERT_TRUE(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly)) << name.toStdString();
    EXPECT_TRUE(a.readAll() == b.readAll()) << name.toStdString() << " differs between runs";
  }
}

// The help pages beside the program: the start page exists and every link
// and picture of every page is there.
TEST(HelpPages, EveryLinkAndPictureResolves) {
  const QDir help(BinFolder() + "/help");
  ASSERT_TRUE(help.exists("index.html"));
  const QStringList pages = help.entryList({"*.html"}, QDir::Files);
  EXPECT_GE(pages.size(), 7);
  // The pattern captures quoted src or href values that contain no '#' or ':'. So
  // href="rules.html" is checked, while href="#top", href="rules.html#x" and any value with a
  // scheme colon are not matched at all.
  const QRegularExpression reference(QStringLiteral("(?:src|href)=\"([^\"#:]+)\""));
  for (const QString& page : pages) {
    QFile file(help.filePath(page));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString html = QString::fromUtf8(file.readAll());
    // Each page must declare the utf-8 charset with exactly this quoting.
    EXPECT_TRUE(html.contains(QStringLiteral("charset=\"utf-8\""))) << page.toStdString();
    auto matches = reference.globalMatch(html);
    while (matches.hasNext()) {
      const QString target = matches.next().captured(1);
      // Targets are resolved against the help folder itself. The page list is taken only from that
      // folder, not its subfolders.
      EXPECT_TRUE(QFileInfo::exists(help.filePath(target))) << page.toStdString() << " -> " << target.toStdString();
    }
  }
}
