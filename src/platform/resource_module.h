#pragma once
// The resource module: a Qt binary resource file ("Vornix.rgf" beside the
// program, or a picture pack "b01.rgf" of the gp folder) holding named
// pictures, icons, cursors and sounds. Inside the file every resource sits at
// "/<KIND>/<NAME>", the kind being one of the classic resource type names
// (BITMAP, RCDATA, ICON, CURSOR, WAVE) and the name in capitals, so names are
// matched without regard to case as resource names always were. A name the
// module lacks gives an empty result and no message: the callers draw
// nothing, or play nothing, in its place.
#include <QByteArray>
#include <QCursor>
#include <QIcon>
#include <QImage>
#include <QPoint>
#include <QString>
#include <QUrl>

enum class TResourceKind {
  Bitmap,    // a picture drawn as it stands (PNG inside)
  JpegData,  // raw JPEG bytes: the backgrounds
  Icon,      // a picture with alpha (PNG inside)
  Cursor,    // a picture with alpha and a hot spot (PNG inside)
  Wave,      // a PCM WAV sound
};

// The folder of a kind inside a module file ("BITMAP", "RCDATA", ...).
QString ResourceKindFolder(TResourceKind kind);

class TResourceModule {
public:
  TResourceModule() = default;
  ~TResourceModule();
  TResourceModule(const TResourceModule&) = delete;
  TResourceModule& operator=(const TResourceModule&) = delete;

  // Opens a module file; false when it is missing or not a resource file.
  // Opening again first closes the module that was open.
  bool Open(const QString& filePath);
  void Close();
  bool IsOpen() const { return !root_.isEmpty(); }
  QString FilePath() const { return filePath_; }

  // The one lookup: the path of the resource inside the application's
  // resource tree (":/..."), or an empty text when the module is closed or
  // has no resource of that name and kind.
  QString Find(const QString& name, TResourceKind kind) const;
  bool Contains(const QString& name, TResourceKind kind) const { return !Find(name, kind).isEmpty(); }

  // The resource's bytes (a WAV file for a wave, JPEG data for JpegData).
  QByteArray Data(const QString& name, TResourceKind kind) const;
  // The decoded picture of a bitmap, JPEG data, icon or cursor; null when
  // missing. Bitmaps come as RGB32 (the keyed ones: digits, tables, pause
  // pictures) or ARGB32 (the small pictures drawn with alpha), icons and
  // cursors as ARGB32.
  QImage Image(const QString& name, TResourceKind kind) const;
  // An icon resource as a QIcon; a null icon when missing.
  QIcon Icon(const QString& name) const;
  // A cursor resource with its hot spot; the standard arrow when missing.
  // Needs the GUI application.
  QCursor Cursor(const QString& name) const;
  // The hot spot of a cursor resource, (0, 0) when missing.
  QPoint HotSpot(const QString& name) const;
  // A "qrc:" URL of the resource for players that read from a URL
  // (QSoundEffect); empty when missing.
  QUrl Url(const QString& name, TResourceKind kind) const;

private:
  QString filePath_;
  QString root_;  // where the module is mapped in the resource tree
};
