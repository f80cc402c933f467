// vornix-assetgen: draws every picture and synthesises every sound of the
// game, and writes them as the inputs that rcc packs into "Vornix.rgf" and
// the gp pack "b01.rgf", with the gp lists and the help pictures. Run by the
// build; the output is the same bytes at every run.
//
//   vornix-assetgen --regular-font F --bold-font F --module-qrc Q --pack-qrc Q
//                   --gp-dir D --help-images D [--app-icons D]
//
// --app-icons writes the application icon for the desktop's icon theme:
// D/<size>x<size>/apps/vornix.png.
#include <QCommandLineParser>
#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QBuffer>
#include <QSaveFile>
#include <cstdio>
#include <exception>

#include "generator.h"
#include "help_pictures.h"
#include "paint_kit.h"

namespace {

QString LoadFamily(const QString& path) {
  const int id = QFontDatabase::addApplicationFont(path);
  if (id < 0) return QString();
  const QStringList families = QFontDatabase::applicationFontFamilies(id);
  for (const QString& family : families)
    if (family == QLatin1String("Noto Sans CJK SC")) return family;
  return families.isEmpty() ? QString() : families.first();
}

bool WriteFile(const QString& path, const QByteArray& bytes) {
  QDir().mkpath(QFileInfo(path).absolutePath());
  QFile old(path);
  if (old.open(QIODevice::ReadOnly) && old.readAll() == bytes) return true;
  old.close();
  QSaveFile file(path);
  return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
}

QByteArray Png(const QImage& image) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "PNG");
  return bytes;
}

// The sizes of the hicolor icon theme's fixed-size folders.
constexpr int kThemeIconSizes[] = {16, 22, 24, 32, 48, 64, 128, 256};

// The folder of a .qrc file's resources: beside it, named after it.
QString StageFolder(const QString& qrcPath) {
  const QFileInfo info(qrcPath);
  return info.absolutePath() + QLatin1Char('/') + info.completeBaseName();
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  QCommandLineParser parser;
  const QCommandLineOption regular("regular-font", "Regular font file.", "file");
  const QCommandLineOption bold("bold-font", "Bold font file.", "file");
  const QCommandLineOption moduleQrc("module-qrc", "The .qrc of Vornix.rgf to write.", "file");
  const QCommandLineOption packQrc("pack-qrc", "The .qrc of gp/b01.rgf to write.", "file");
  const QCommandLineOption gpDir("gp-dir", "Folder of the gp lists.", "folder");
  const QCommandLineOption helpDir("help-images", "Folder of the help pictures.", "folder");
  const QCommandLineOption appIcons("app-icons", "Folder of the icon theme's application icons.", "folder");
  parser.addOptions({regular, bold, moduleQrc, packQrc, gpDir, helpDir, appIcons});
  parser.process(app);
  for (const auto& option : {regular, bold, moduleQrc, packQrc, gpDir, helpDir})
    if (!parser.isSet(option)) {
      std::fprintf(stderr, "vornix-assetgen: --%s is needed\n", qPrintable(option.names().first()));
      return 2;
    }

  const QString regularFamily = LoadFamily(parser.value(regular));
  const QString boldFamily = LoadFamily(parser.value(bold));
  if (regularFamily.isEmpty() || boldFamily.isEmpty()) {
    std::fprintf(stderr, "vornix-assetgen: cannot load the font files\n");
    return 1;
  }
  SetPictureFonts(regularFamily, boldFamily);

  try {
    TResourceSet module;
    AddBoardPictures(module);
    AddBackgrounds(module);
    AddToolbarIcons(module);
    AddCursors(module);
    AddSounds(module);
    AddDialogPictures(module);

    TResourceSet pack;
    AddPackPictures(pack);

    const QString moduleQrcPath = parser.value(moduleQrc), packQrcPath = parser.value(packQrc);
    const QString gp = parser.value(gpDir);
    bool ok = module.Write(StageFolder(moduleQrcPath), moduleQrcPath) &&
              pack.Write(StageFolder(packQrcPath), packQrcPath) &&
              WriteFile(gp + "/b01.dat", PackBackgroundList()) &&
              WriteFile(gp + "/t01.dat", PackTableList());
    for (const auto& picture : HelpPictures(module))
      ok = ok && WriteFile(parser.value(helpDir) + QLatin1Char('/') + picture.first, picture.second);
    if (parser.isSet(appIcons))
      for (int size : kThemeIconSizes)
        ok = ok && WriteFile(QStringLiteral("%1/%2x%2/apps/vornix.png").arg(parser.value(appIcons)).arg(size),
                             Png(AppIconImage(size)));
    if (!ok) {
      std::fprintf(stderr, "vornix-assetgen: cannot write the output files\n");
      return 1;
    }
  } catch (const std::exception& error) {
    std::fprintf(stderr, "vornix-assetgen: %s\n", error.what());
    return 1;
  }
  return 0;
}
