/*
 * Maps a Qt resource file into the resource tree under a root of its own, then reads named
 * pictures, icons, cursors and sounds from it. Open registers the file, while Close and the
 * destructor unregister it. Every reader goes through Find, which builds the path and checks that
 * it exists. Data reads the bytes; Image decodes them; Icon, Cursor and HotSpot build on Image and
 * Data.
 */
#include "platform/resource_module.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QPixmap>
#include <QResource>

namespace {

// Each open module gets a root of its own, so the program's module and the
// gp packs never shadow each other's names.
int nextModuleNumber = 0;

// The format is given explicitly, so the reader does not guess it from the content.
QImage DecodeImage(const QByteArray& bytes, const char* format) {
  QBuffer buffer;
  buffer.setData(bytes);
  buffer.open(QIODevice::ReadOnly);
  QImageReader reader(&buffer, format);
  return reader.read();
}

}  // namespace

QString ResourceKindFolder(TResourceKind kind) {
  switch (kind) {
    case TResourceKind::Bitmap: return QStringLiteral("BITMAP");
    case TResourceKind::JpegData: return QStringLiteral("RCDATA");
    case TResourceKind::Icon: return QStringLiteral("ICON");
    case TResourceKind::Cursor: return QStringLiteral("CURSOR");
    case TResourceKind::Wave: return QStringLiteral("WAVE");
  }
  return QString();
}

TResourceModule::~TResourceModule() { Close(); }

bool TResourceModule::Open(const QString& filePath) {
  Close();
  const QString absolute = QFileInfo(filePath).absoluteFilePath();
  if (!QFileInfo(absolute).isFile()) return false;
  // The counter rises before use, so the first module maps at "/rgf1", the next at "/rgf2", and a
  // module opened again gets a fresh root.
  const QString root = QStringLiteral("/rgf%1").arg(++nextModuleNumber);
  // On failure the module stays closed: Close has already run and nothing has been stored.
  if (!QResource::registerResource(absolute, root)) return false;
  filePath_ = absolute;
  root_ = root;
  return true;
}

void TResourceModule::Close() {
  // A closed module has an empty root, so a second Close does nothing.
  if (root_.isEmpty()) return;
  QResource::unregisterResource(filePath_, root_);
  root_.clear();
  filePath_.clear();
}

QString TResourceModule::Find(const QString& name, TResourceKind kind) const {
  // A name with a path separator would reach outside its kind's folder.
  if (root_.isEmpty() || name.isEmpty() || name.contains(QLatin1Char('/'))) return QString();
  const QString path = QLatin1Char(':') + root_ + QLatin1Char('/') + ResourceKindFolder(kind) +
                       QLatin1Char('/') + name.toUpper();
  const QFileInfo info(path);
  // A folder at that path does not count as a resource.
  if (!info.exists() || info.isDir()) return QString();
  return path;
}

QByteArray TResourceModule::Data(const QString& name, TResourceKind kind) const {
  const QString path = Find(name, kind);
  if (path.isEmpty()) return QByteArray();
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return QByteArray();
  return file.readAll();
}

QImage TResourceModule::Image(const QString& name, TResourceKind kind) const {
  // Sounds are never decoded as pictures.
  if (kind == TResourceKind::Wave) return QImage();
  const QByteArray bytes = Data(name, kind);
  if (bytes.isEmpty()) return QImage();
  // JPEG data is read as JPG; every other picture kind is read as PNG.
  const QImage image = DecodeImage(bytes, kind == TResourceKind::JpegData ? "JPG" : "PNG");
  if (image.isNull()) return image;
  if (kind == TResourceKind::Bitmap)
    return image.convertToFormat(image.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB32);
  if (kind == TResourceKind::JpegData) return image;
  return image.convertToFormat(QImage::Format_ARGB32);
}

QIcon TResourceModule::Icon(const QString& name) const {
  const QImage image = Image(name, TResourceKind::Icon);
  if (image.isNull()) return QIcon();
  return QIcon(QPixmap::fromImage(image));
}

QPoint TResourceModule::HotSpot(const QString& name) const {
  const QByteArray bytes = Data(name, TResourceKind::Cursor);
  if (bytes.isEmpty()) return QPoint();
  QBuffer buffer;
  buffer.setData(bytes);
  buffer.open(QIODevice::ReadOnly);
  QImageReader reader(&buffer, "PNG");
  // The hot spot comes from the PNG text keys "HotSpotX" and "HotSpotY"; a missing or non-numeric
  // key reads as 0.
  return QPoint(reader.text(QStringLiteral("HotSpotX")).toInt(),
                reader.text(QStringLiteral("HotSpotY")).toInt());
}

QCursor TResourceModule::Cursor(const QString& name) const {
  const QImage image = Image(name, TResourceKind::Cursor);
  if (image.isNull()) return QCursor();
  const QPoint hot = HotSpot(name);
  return QCursor(QPixmap::fromImage(image), hot.x(), hot.y());
}

QUrl TResourceModule::Url(const QString& name, TResourceKind kind) const {
  const QString path = Find(name, kind);
  if (path.isEmpty()) return QUrl();
  // ":/rgf1/WAVE/X" becomes "qrc:/rgf1/WAVE/X".
  return QUrl(QStringLiteral("qrc") + path);
}
