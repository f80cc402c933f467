/*
 * Turns the background settings into the board's picture. Build folds the size, the screen, every
 * setting and the stored picture names into a text key, and repaints only when nothing is painted
 * yet or when a forced call comes with a changed key. It hands the first kind in the settings'
 * order to Paint. Paint fills a plain or faded colour, loads a user file or a pack picture, or
 * draws a built-in resource; a failed load is reported, switched to the default green in both the
 * settings and the preferences, and painted green. PickRandom rewrites the settings for a new game
 * from the random lists.
 */
#include "board/board_background.h"

#include <QFileInfo>
#include <QPainter>
#include <QStringList>
#include <cstdio>

#include "board/background_paint.h"
#include "board/pack_lists.h"
#include "board/random_choice_lists.h"
#include "engine/random_source.h"
#include "platform/resource_module.h"
#include "shared/game_view.h"
#include "shared/number_format.h"
#include "storage/app_config.h"
#include "storage/preferences.h"

namespace {

const char* const kMsgImageNotValid = "Image is not valid: ";
const char* const kMsgCustomizedNotFound = "Customized background image not found: ";
const char* const kMsgErrorLoadingBackground = "Error loading the Background: ";
const char* const kMsgInstallGraphicsPack = "Please install again Vornix Graphics Pack";

// ASCII-only lowering, so "PHOTO.JPG" ends in "jpg" whatever the locale.
std::string Lower(std::string text) {
  for (char& c : text)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return text;
}

// JPEG by the name's ending ("jpg", "jpe", "jpeg"), otherwise a Windows bitmap.
QImage ReadPictureFile(const std::string& path) {
  const std::string lower = Lower(path);
  const auto endsWith = [&lower](const std::string& tail) {
    return lower.size() >= tail.size() && lower.compare(lower.size() - tail.size(), tail.size(), tail) == 0;
  };
  // The name alone picks the decoder; a failed load leaves a null image, which callers test.
  const bool jpeg = endsWith("jpg") || endsWith("jpe") || endsWith("jpeg");
  QImage picture;
  picture.load(QString::fromStdString(path), jpeg ? "JPG" : "BMP");
  return picture;
}

// Writes preferences, showing the error of a profile that cannot be written.
template <typename TWrite>
void WritePreferences(TGameQuestions& questions, TWrite write) {
  // Only EVornixError is caught and shown as a warning with OK, so painting carries on after a
  // profile that cannot be written.
  try {
    TPreferences prefs = Preferences();
    write(prefs);
  } catch (const EVornixError& error) {
    questions.ShowMessage(error.what(), TMsgIcon::Warning, TMsgButtons::OK);
  }
}

}  // namespace

QSize BackgroundArea(QSize canvasSize, QSize screenSize, int availableHeight) {
  // Outside start-up, or before a configuration exists, the canvas itself is the area.
  if (!HasApplicationConfig() || !ApplicationConfig().StartingUp) return canvasSize;
  const TPreferences prefs = Preferences();
  int w = prefs.Read(Pref::MainClientWidth), h = prefs.Read(Pref::MainClientHeight);
  if (screenSize.width() != prefs.Read(Pref::ScreenWidth, screenSize.width()) ||
      screenSize.height() != prefs.Read(Pref::ScreenHeight, screenSize.height()))
    w = h = -1;
  // -1, whether saved or set above for a changed screen, means unknown: a saved 800 by -1 on the
  // same screen gives 800 by availableHeight.
  if (w == -1) w = screenSize.width();
  if (h == -1) h = availableHeight;
  return QSize(w, h);
}

TBoardBackground::TBoardBackground(const TSudoku_Interface& game, const TResourceModule& module)
    : game_(game), module_(module) {}

void TBoardBackground::Build(QSize area, QSize screenSize, bool force) {
  TBackgroundSettings& b = Settings;
  // Negative system colours are turned into green in the settings themselves, so the key and later
  // paints agree.
  if (b.BackgroundColour < 0) b.BackgroundColour = kDefaultGreenColour;
  if (b.FixedColour < 0) b.FixedColour = kDefaultGreenColour;
  // The same size and choice paint the same picture: a rebuild that would
  // change nothing (the first fit after start-up, a random pick that comes to
  // the same background) keeps the picture it has.
  const TPreferences prefs = Preferences();
  const QStringList parts = {
      QString::number(area.width()), QString::number(area.height()), QString::number(screenSize.width()),
      QString::number(screenSize.height()), QString::number(b.DefaultBackground),
      QString::number(b.CustomizedBackground), QString::number(b.AdditionalBackground),
      QString::number(b.BackgroundNumber), QString::number(b.BackgroundColour), QString::number(b.FixedColour),
      QString::number(b.FadeBackground), QString::number(DisplayHasManyColours()),
      QString::fromStdString(b.CustomizedBackground ? prefs.Read(Pref::Customized_Background) : std::string()),
      QString::fromStdString(b.AdditionalBackground ? prefs.Read(Pref::Additional_Background) : std::string())};
  const QString key = parts.join(QLatin1Char('|'));
  // A forced call with an unchanged key and a painted image becomes an unforced one, which returns
  // just below.
  if (force && key == key_ && !image_.isNull()) force = false;
  if (!force && image_.width() != 0) return;
  ++builds_;
  area_ = area;
  // A black canvas at least the screen's size in each dimension; a resampled picture replaces it
  // with one of exactly the area's size, which PaintedRect allows for.
  image_ = QImage(screenSize.expandedTo(area), QImage::Format_RGB32);
  image_.fill(Qt::black);
  const int w = area.width(), h = area.height();
  // Colours go in as both plain and fixed values; Paint lets a fixed colour above 0 win.
  if (b.DefaultBackground) Paint(image_, w, h, kBackgroundDefaultGreen, 0, 0, std::string());
  else if (b.CustomizedBackground) Paint(image_, w, h, kBackgroundCustomized, 0, 0, std::string());
  else if (b.AdditionalBackground) Paint(image_, w, h, kBackgroundAdditional, 0, 0, std::string());
  else if (b.BackgroundNumber != 0) Paint(image_, w, h, b.BackgroundNumber, 0, 0, std::string());
  else Paint(image_, w, h, kBackgroundColour, b.BackgroundColour, b.FixedColour, std::string());
  // Stored after painting, for the next call's comparison.
  key_ = key;
}

void TBoardBackground::FallBackToDefaultGreen() {
  // Both the settings and the preferences change, so the failed choice is not read back later.
  Settings.CustomizedBackground = false;
  Settings.AdditionalBackground = false;
  Settings.DefaultBackground = true;
  Settings.FadeBackground = true;
  WritePreferences(game_.View(), [](TPreferences& prefs) {
    prefs.Write(Pref::Customized_Background, std::string());
    prefs.Write(Pref::Additional_Background, std::string());
    prefs.Write(Pref::Background_Def, true);
    prefs.Write(Pref::Fade_Background, true);
  });
}

void TBoardBackground::Paint(QImage& picture, int width, int height, int kind, int colour, int fixedColour,
                             const std::string& name) {
  if (picture.isNull()) return;
  // Covers columns 0 to width and rows 0 to height inclusive.
  const QRect area(0, 0, width + 1, height + 1);
  const auto paintPlain = [&](const QColor& plain) {
    QPainter painter(&picture);
    painter.fillRect(area, plain);
    if (Settings.FadeBackground && DisplayHasManyColours()) PaintVerticalGradient(painter, area, plain, Qt::black);
  };

  // A fixed colour above 0 wins over any kind: kind 7 with fixedColour 0x0000FF paints plain red,
  // not a picture.
  if (kind == kBackgroundColour || fixedColour > 0) {
    paintPlain(WindowsColour(fixedColour > 0 ? fixedColour : colour));
    return;
  }
  // Kind 0 and any negative kind paint the default green.
  if (kind <= kBackgroundDefaultGreen) {
    paintPlain(WindowsColour(kDefaultGreenColour));
    return;
  }
  if (kind == kBackgroundCustomized) {
    std::string path = name.empty() ? Preferences().Read(Pref::Customized_Background) : name;
    // A bare name is a bitmap of the data folder.
    if (path.find('/') == std::string::npos) path = ApplicationConfig().DataFolderPath + path + ".bmp";
    // Existence chooses the warning: an existing file that does not decode is not valid, and a
    // missing one is not found.
    const bool exists = QFileInfo::exists(QString::fromStdString(path));
    const QImage loaded = exists ? ReadPictureFile(path) : QImage();
    if (!loaded.isNull()) {
      FitPicture(picture, loaded.convertToFormat(QImage::Format_RGB32), width, height);
      return;
    }
    game_.View().ShowMessage((exists ? kMsgImageNotValid : kMsgCustomizedNotFound) + path, TMsgIcon::Warning,
                              TMsgButtons::OK);
    // The fall-back still paints, so this call never leaves the picture unpainted.
    FallBackToDefaultGreen();
    paintPlain(WindowsColour(kDefaultGreenColour));
    return;
  }
  if (kind == kBackgroundAdditional) {
    const std::string resource = name.empty() ? Preferences().Read(Pref::Additional_Background) : name;
    QImage loaded;
    // Each pack is opened in turn until one yields the resource as JPEG data; packs that fail to
    // open are skipped.
    for (const std::string& file : BackgroundPackFiles(GpFolder())) {
      TResourceModule pack;
      if (!pack.Open(QString::fromStdString(file))) continue;
      loaded = pack.Image(QString::fromStdString(resource), TResourceKind::JpegData);
      if (!loaded.isNull()) break;
    }
    if (!loaded.isNull()) {
      FitPicture(picture, loaded.convertToFormat(QImage::Format_RGB32), width, height);
      return;
    }
    game_.View().ShowMessage(kMsgErrorLoadingBackground + resource + "\r" + kMsgInstallGraphicsPack,
                              TMsgIcon::Warning, TMsgButtons::OK);
    // The random lists named a picture that is gone: they are written anew.
    std::remove((ApplicationConfig().DataFolderPath + kRandomListsMarkerName).c_str());
    FallBackToDefaultGreen();
    paintPlain(WindowsColour(kDefaultGreenColour));
    return;
  }
  // A built-in picture "B" + three digits (B*** for a number that does not fit).
  const QString resource = QString::fromStdString("B" + FormatNumber(kind, 3));
  // Below 500 the resource is JPEG data fitted to the area; from 500 on it is a bitmap drawn once
  // at its own size at the top left, and a missing one leaves the picture as it was.
  if (kind < 500) {
    FitPicture(picture, module_.Image(resource, TResourceKind::JpegData).convertToFormat(QImage::Format_RGB32),
               width, height);
    return;
  }
  const QImage bitmap = module_.Image(resource, TResourceKind::Bitmap);
  if (bitmap.isNull()) return;
  QPainter painter(&picture);
  painter.setCompositionMode(QPainter::CompositionMode_Source);
  painter.drawImage(0, 0, bitmap);
}

void TBoardBackground::PickRandom() {
  const std::string dataFolder = ApplicationConfig().DataFolderPath;
  // A missing marker rebuilds the lists first; a failure is shown, and the pick goes on with
  // whatever lists exist.
  if (!QFileInfo::exists(QString::fromStdString(dataFolder + kRandomListsMarkerName))) {
    try {
      RefreshRandomChoiceLists(dataFolder, ApplicationConfig().PreferencesPath(), GpFolder());
    } catch (const EVornixError& error) {
      game_.View().ShowMessage(error.what(), TMsgIcon::Warning, TMsgButtons::OK);
    }
  }
  // Without RandomBackground the call only refreshes the lists.
  if (game_.RandomBackground) {
    const auto candidates = RandomCandidates(dataFolder);
    int code = 0;
    std::string key;
    // With no candidates the code stays 0, which picks the default green below.
    if (!candidates.empty()) {
      const auto& chosen = candidates[NextRandom(static_cast<uint32_t>(candidates.size()))];
      key = chosen.first;
      code = RandomChoiceCode(chosen.second);
    }
    // Every kind is reset and both stored names are cleared, so only the branch below decides the
    // kind.
    Settings.DefaultBackground = Settings.CustomizedBackground = Settings.AdditionalBackground = false;
    Settings.BackgroundNumber = Settings.FixedColour = Settings.BackgroundColour = 0;
    WritePreferences(game_.View(), [](TPreferences& prefs) {
      prefs.Write(Pref::Customized_Background, std::string());
      prefs.Write(Pref::Additional_Background, std::string());
    });
    if (code == kKindCustomizedPicture) {
      Settings.CustomizedBackground = true;
      const std::string path = CustomizedKeyToPath(key);
      WritePreferences(game_.View(), [&path](TPreferences& prefs) { prefs.Write(Pref::Customized_Background, path); });
    } else if (code == kKindPackPicture) {
      TFailures failures;
      const std::string resource = PackResourceName(ReadPackList(kPackKindBackgrounds, failures), key);
      ShowFailures(game_.View(), failures);
      Settings.AdditionalBackground = true;
      WritePreferences(game_.View(),
                       [&resource](TPreferences& prefs) { prefs.Write(Pref::Additional_Background, resource); });
    } else if (code < 1) {
      Settings.DefaultBackground = true;
    } else if (code == 1) {
      // Code 1 is the plain colour saved under its key, read as 0 when absent; 0 falls back to the
      // default green.
      const int stored = Preferences().File().ReadInteger(kSectionPreference, Pref::Background_Col.Key, 0);
      if (stored == 0) Settings.DefaultBackground = true;
      else Settings.BackgroundColour = stored;
    } else if (code <= 1000) {
      Settings.BackgroundNumber = code;
      WritePreferences(game_.View(), [code](TPreferences& prefs) { prefs.Write(Pref::Background_bmp, code); });
    } else {
      Settings.FixedColour = code;
    }
  }
}
