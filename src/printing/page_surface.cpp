#include "printing/page_surface.h"

#include <QFontMetrics>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPaintDevice>

namespace {

// The device text is measured on: 96 dots per inch, so that one metric pixel
// is one page pixel on every surface.
const QPaintDevice& MeasureDevice() {
  static const QImage device = [] {
    QImage image(1, 1, QImage::Format_RGB32);
    const int dotsPerMeter = qRound(kPagePixelsPerInch / 0.0254);
    image.setDotsPerMeterX(dotsPerMeter);
    image.setDotsPerMeterY(dotsPerMeter);
    return image;
  }();
  return device;
}

QFontMetrics PageMetrics(const QString& name, int points) {
  return QFontMetrics(PageFont(name, points), &MeasureDevice());
}

// The font drawn on a painter whose units are page pixels: its size is worked
// out on the painter's device so that the letters come out `points` tall at
// 96 page pixels per inch, like the measured ones.
QFont DeviceFont(const QPainter& painter, const QString& name, int points) {
  QFont font(name);
  font.setPointSizeF(points * double(kPagePixelsPerInch) / painter.device()->logicalDpiY());
  return font;
}

}  // namespace

QFont PageFont(const QString& name, int points) {
  QFont font(name);
  font.setPointSize(points > 0 ? points : 1);
  return font;
}

void TPageSurface::SetFont(const QString& name, int points) {
  fontName_ = name;
  fontPoints_ = points;
}

int TPageSurface::TextWidth(const QString& text) const {
  return PageMetrics(fontName_, fontPoints_).horizontalAdvance(text);
}

int TPageSurface::TextHeight(const QString&) const { return PageMetrics(fontName_, fontPoints_).height(); }

void TPageSurface::PageStarted() {
  ++pageCount_;
  if (OnPageStarted) OnPageStarted(pageCount_);
}

void PaintStep(QPainter& painter, const TPageStep& step) {
  if (step.Text.isEmpty()) {
    painter.drawImage(QPoint(step.X, step.Y), step.Image);
    return;
  }
  painter.setFont(DeviceFont(painter, step.FontName, step.FontPoints));
  painter.setPen(Qt::black);
  painter.drawText(QPoint(step.X, step.Y + PageMetrics(step.FontName, step.FontPoints).ascent()), step.Text);
}

void MapToPagePixels(QPainter& painter, const QPagedPaintDevice& device) {
  const double scale = double(device.logicalDpiX()) / kPagePixelsPerInch;
  painter.resetTransform();
  painter.scale(scale, double(device.logicalDpiY()) / kPagePixelsPerInch);
  painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
}

TDevicePageSurface::TDevicePageSurface(QPagedPaintDevice& device) : device_(device) {
  QPageLayout layout = device_.pageLayout();
  layout.setMode(QPageLayout::FullPageMode);
  device_.setPageLayout(layout);
}

TDevicePageSurface::~TDevicePageSurface() = default;

QSize PaperInPagePixels(const QPagedPaintDevice& device) {
  const QRectF paper = device.pageLayout().fullRect(QPageLayout::Millimeter);
  return QSize(qRound(paper.width() / 25.4 * kPagePixelsPerInch), qRound(paper.height() / 25.4 * kPagePixelsPerInch));
}

int TDevicePageSurface::PageWidth() const { return PaperInPagePixels(device_).width(); }
int TDevicePageSurface::PageHeight() const { return PaperInPagePixels(device_).height(); }

void TDevicePageSurface::BeginDoc() {
  ResetPageCount();
  painter_ = std::make_unique<QPainter>();
  // A device that cannot be opened (a printer that went away, a PDF file
  // that cannot be written) stops the job like an abort.
  if (!painter_->begin(&device_)) {
    aborted_ = true;
    painter_.reset();
    return;
  }
  MapToPagePixels(*painter_, device_);
  PageStarted();
}

void TDevicePageSurface::NewPage() {
  if (!painter_) return;
  if (!device_.newPage()) {
    aborted_ = true;
    return;
  }
  PageStarted();
}

void TDevicePageSurface::EndDoc() {
  if (painter_) painter_->end();
  painter_.reset();
}

bool TDevicePageSurface::Aborted() const { return aborted_; }

void TDevicePageSurface::DrawText(int x, int y, const QString& text) {
  if (painter_) PaintStep(*painter_, TPageStep{x, y, QImage(), text, fontName_, fontPoints_});
}

void TDevicePageSurface::DrawImage(int x, int y, const QImage& image) {
  if (painter_) PaintStep(*painter_, TPageStep{x, y, image, QString(), QString(), 0});
}

void TKeptPageSurface::BeginDoc() {
  ResetPageCount();
  pages_.assign(1, TKeptPage());
  PageStarted();
}

void TKeptPageSurface::NewPage() {
  pages_.emplace_back();
  PageStarted();
}

void TKeptPageSurface::DrawText(int x, int y, const QString& text) {
  pages_.back().push_back(TPageStep{x, y, QImage(), text, fontName_, fontPoints_});
}

void TKeptPageSurface::DrawImage(int x, int y, const QImage& image) {
  pages_.back().push_back(TPageStep{x, y, image, QString(), QString(), 0});
}
