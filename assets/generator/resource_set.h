#pragma once
// The pictures and sounds of one module file, collected in memory, then
// written as files plus a .qrc listing that rcc packs into the module. Every
// encoder setting is fixed, so the same pictures give the same bytes.
#include <QByteArray>
#include <QImage>
#include <QPoint>
#include <QString>
#include <QStringList>
#include <map>
#include <vector>

class TResourceSet {
public:
  // A picture drawn as it stands; stored as 24-bit PNG.
  void AddBitmap(const QString& name, const QImage& image);
  // A picture with alpha (small pictures drawn transparently); 32-bit PNG.
  void AddAlphaBitmap(const QString& name, const QImage& image);
  // Raw JPEG data of a picture.
  void AddJpeg(const QString& name, const QImage& image, int quality = 90);
  void AddIcon(const QString& name, const QImage& image);
  void AddCursor(const QString& name, const QImage& image, QPoint hotSpot);
  // 16-bit mono PCM samples at `rate`.
  void AddWave(const QString& name, const std::vector<short>& samples, int rate);

  // Writes every resource under `folder`/<KIND>/<NAME> and the .qrc file
  // `qrcPath` that lists them; false on a write error.
  bool Write(const QString& folder, const QString& qrcPath) const;

  // Names of every resource with its kind folder ("BITMAP/SEL_CELL_ALPH").
  QStringList Entries() const;
  // The encoded bytes of one entry ("ICON/NEW_XP_16X16"); empty when absent.
  QByteArray Bytes(const QString& entry) const;

private:
  void Add(const QString& kind, const QString& name, const QByteArray& bytes);
  std::map<QString, QByteArray> entries_;  // "KIND/NAME" -> bytes, sorted
};

// Encoders shared with the help pictures.
QByteArray EncodePng(const QImage& image);
QByteArray EncodeJpeg(const QImage& image, int quality);
QByteArray EncodeWave(const std::vector<short>& samples, int rate);
