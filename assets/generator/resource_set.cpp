/*
 * Encodes pictures as PNG or JPEG and sounds as WAVE data in memory, keyed by "KIND/NAME" in a
 * sorted map so listings and output always come in the same order. Each Add method chooses a kind
 * and pixel format and passes the encoded bytes to Add, which rejects a repeated key. Write puts
 * every entry on disk under its kind folder and then writes a .qrc that lists them all.
 */
#include "resource_set.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImageWriter>
#include <QSaveFile>
#include <cstdio>
#include <stdexcept>

namespace {

QByteArray Encode(const QImage& image, const char* format, int quality) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  QImageWriter writer(&buffer, format);
  writer.setQuality(quality);
  if (qstrcmp(format, "JPG") == 0) {
    writer.setOptimizedWrite(true);
    writer.setProgressiveScanWrite(false);
  }
  // A failed encode throws instead of returning empty bytes, so a broken picture stops the run.
  if (!writer.write(image)) throw std::runtime_error("cannot encode a picture");
  return bytes;
}

// Fixed resolution so that no encoder writes a machine's screen setting.
QImage WithFixedDpi(QImage image) {
  image.setDotsPerMeterX(3780);
  image.setDotsPerMeterY(3780);
  return image;
}

void PutLE(QByteArray& out, quint32 value, int bytes) {
  // Low byte first: PutLE(out, 0x12345678, 4) appends 78 56 34 12, and with bytes = 2 only the low
  // two bytes are kept.
  for (int i = 0; i < bytes; ++i) out.append(char((value >> (8 * i)) & 0xFF));
}

}  // namespace

QByteArray EncodePng(const QImage& image) {
  // Quality 0 is zlib's best compression; the PNG writer is deterministic.
  return Encode(WithFixedDpi(image), "PNG", 0);
}

QByteArray EncodeJpeg(const QImage& image, int quality) {
  // Converted to RGB32 first, because JPEG carries no alpha.
  return Encode(WithFixedDpi(image.convertToFormat(QImage::Format_RGB32)), "JPG", quality);
}

QByteArray EncodeWave(const std::vector<short>& samples, int rate) {
  const quint32 dataBytes = quint32(samples.size() * 2);
  QByteArray out;
  out.append("RIFF");
  // The RIFF size counts everything after its own 8 bytes, meaning the 36 header bytes that follow
  // plus the samples; 1000 samples give 2036 here and a 2044-byte file.
  PutLE(out, 36 + dataBytes, 4);
  out.append("WAVEfmt ");
  PutLE(out, 16, 4);         // format chunk size
  PutLE(out, 1, 2);          // PCM
  PutLE(out, 1, 2);          // mono
  PutLE(out, quint32(rate), 4);
  PutLE(out, quint32(rate * 2), 4);  // bytes per second
  PutLE(out, 2, 2);          // block align
  PutLE(out, 16, 2);         // bits per sample
  out.append("data");
  PutLE(out, dataBytes, 4);
  // The cast to quint16 keeps the two's-complement bits, so a sample of -1 is written as FF FF.
  for (short s : samples) PutLE(out, quint16(s), 2);
  return out;
}

void TResourceSet::Add(const QString& kind, const QString& name, const QByteArray& bytes) {
  // Only the name is upper-cased, so "New" and "NEW" of one kind share a key and the second Add
  // throws.
  const QString key = kind + QLatin1Char('/') + name.toUpper();
  if (entries_.count(key)) throw std::runtime_error(("duplicate resource " + key).toStdString());
  entries_[key] = bytes;
}

void TResourceSet::AddBitmap(const QString& name, const QImage& image) {
  Add(QStringLiteral("BITMAP"), name, EncodePng(image.convertToFormat(QImage::Format_RGB888)));
}

void TResourceSet::AddAlphaBitmap(const QString& name, const QImage& image) {
  Add(QStringLiteral("BITMAP"), name, EncodePng(image.convertToFormat(QImage::Format_ARGB32)));
}

void TResourceSet::AddJpeg(const QString& name, const QImage& image, int quality) {
  Add(QStringLiteral("RCDATA"), name, EncodeJpeg(image, quality));
}

void TResourceSet::AddIcon(const QString& name, const QImage& image) {
  Add(QStringLiteral("ICON"), name, EncodePng(image.convertToFormat(QImage::Format_ARGB32)));
}

void TResourceSet::AddCursor(const QString& name, const QImage& image, QPoint hotSpot) {
  QImage withSpot = image.convertToFormat(QImage::Format_ARGB32);
  withSpot.setText(QStringLiteral("HotSpotX"), QString::number(hotSpot.x()));
  // The hot spot is stored as PNG text entries HotSpotX and HotSpotY alongside the picture.
  withSpot.setText(QStringLiteral("HotSpotY"), QString::number(hotSpot.y()));
  Add(QStringLiteral("CURSOR"), name, EncodePng(withSpot));
}

void TResourceSet::AddWave(const QString& name, const std::vector<short>& samples, int rate) {
  Add(QStringLiteral("WAVE"), name, EncodeWave(samples, rate));
}

QStringList TResourceSet::Entries() const {
  QStringList list;
  for (const auto& entry : entries_) list << entry.first;
  return list;
}

QByteArray TResourceSet::Bytes(const QString& entry) const {
  const auto it = entries_.find(entry);
  // An entry stored with empty bytes cannot be told apart from a missing one.
  return it == entries_.end() ? QByteArray() : it->second;
}

bool TResourceSet::Write(const QString& folder, const QString& qrcPath) const {
  QByteArray qrc = "<!DOCTYPE RCC>\n<RCC version=\"1.0\">\n<qresource prefix=\"/\">\n";
  for (const auto& entry : entries_) {
    const QString path = folder + QLatin1Char('/') + entry.first;
    QDir().mkpath(QFileInfo(path).absolutePath());
    // Rewrite only what changed, so rcc's inputs keep their times when the
    // pictures are the same.
    QFile old(path);
    if (!(old.open(QIODevice::ReadOnly) && old.readAll() == entry.second)) {
      old.close();
      // QSaveFile replaces the target only on commit, so a failed write leaves the old file
      // intact; any failure returns at once, before the .qrc is written.
      QSaveFile file(path);
      if (!file.open(QIODevice::WriteOnly) || file.write(entry.second) != entry.second.size() ||
          !file.commit())
        return false;
    }
    // The alias is the KIND/NAME key, while the file path is made relative to the folder that
    // holds the .qrc.
    qrc += "  <file alias=\"" + entry.first.toUtf8() + "\">" +
           QDir(QFileInfo(qrcPath).absolutePath()).relativeFilePath(path).toUtf8() + "</file>\n";
  }
  qrc += "</qresource>\n</RCC>\n";
  // Unlike the resource files, the .qrc is rewritten on every call that gets this far.
  QSaveFile file(qrcPath);
  if (!file.open(QIODevice::WriteOnly) || file.write(qrc) != qrc.size()) return false;
  return file.commit();
}
