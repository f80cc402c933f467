#pragma once
// Where printed pages go. The page layout (sudoku_print.h) writes through
// this small surface in page pixels (1/96 inch) and font points; the surface
// maps them to its device. Two kinds:
//   TDevicePageSurface  paints straight onto a paged device: a QPrinter (the
//                       print pass, saving as PDF) or a QPdfWriter;
//   TKeptPageSurface    keeps each page as a list of drawing steps, for the
//                       preview, which replays them onto its own printer.
// Text is measured the same way on both (at 96 dots per inch, whatever the
// device), so the preview and the printout place every text alike.
#include <QImage>
#include <QPainter>
#include <QString>
#include <functional>
#include <memory>
#include <vector>

class QPagedPaintDevice;

inline constexpr int kPagePixelsPerInch = 96;

class TPageSurface {
public:
  virtual ~TPageSurface() = default;

  // Paper size in page pixels.
  virtual int PageWidth() const = 0;
  virtual int PageHeight() const = 0;
  // The document: begin starts the first page.
  virtual void BeginDoc() = 0;
  virtual void NewPage() = 0;
  virtual void EndDoc() = 0;
  // Set when the user or the printer stopped the job.
  virtual bool Aborted() const = 0;

  // The canvas of the current page. The font is black; size in points.
  void SetFont(const QString& name, int points);
  int FontSize() const { return fontPoints_; }
  void SetFontSize(int points) { fontPoints_ = points; }
  int TextWidth(const QString& text) const;
  int TextHeight(const QString& text) const;
  // Text with its top-left corner at (x, y).
  virtual void DrawText(int x, int y, const QString& text) = 0;
  // A picture at its own size, one picture pixel to one page pixel.
  virtual void DrawImage(int x, int y, const QImage& image) = 0;

  // Pages begun so far in this document (1 after BeginDoc).
  int PageCount() const { return pageCount_; }
  // Called after the document began and after each new page, with the page
  // number (the preview's captions and progress listen here).
  std::function<void(int page)> OnPageStarted;

protected:
  void PageStarted();
  void ResetPageCount() { pageCount_ = 0; }
  QString fontName_ = QStringLiteral("Arial");
  int fontPoints_ = 10;

private:
  int pageCount_ = 0;
};

// The paper of a paged device in page pixels, rounded: A4 is 794 by 1123.
QSize PaperInPagePixels(const QPagedPaintDevice& device);

// A font of `points` points at 96 page pixels per inch.
QFont PageFont(const QString& name, int points);

// One drawing step of a kept page.
struct TPageStep {
  int X = 0, Y = 0;
  QImage Image;     // a picture, or
  QString Text;     // a text in
  QString FontName; // this font
  int FontPoints = 0;
};
using TKeptPage = std::vector<TPageStep>;

// Paints kept steps onto a painter whose units are page pixels.
void PaintStep(QPainter& painter, const TPageStep& step);
// Sets the painter up so that one unit is one page pixel of `device`, the
// origin at the paper's top-left corner.
void MapToPagePixels(QPainter& painter, const QPagedPaintDevice& device);

class TDevicePageSurface : public TPageSurface {
public:
  // The device must outlive the surface. Printers print the whole paper: no
  // margins are kept from the page pixels.
  explicit TDevicePageSurface(QPagedPaintDevice& device);
  ~TDevicePageSurface() override;

  int PageWidth() const override;
  int PageHeight() const override;
  void BeginDoc() override;
  void NewPage() override;
  void EndDoc() override;
  bool Aborted() const override;
  void DrawText(int x, int y, const QString& text) override;
  void DrawImage(int x, int y, const QImage& image) override;

  // Stops the document before the next grid (a cancelled print).
  void Abort() { aborted_ = true; }

private:
  QPagedPaintDevice& device_;
  std::unique_ptr<QPainter> painter_;
  bool aborted_ = false;
};

class TKeptPageSurface : public TPageSurface {
public:
  TKeptPageSurface(int pageWidth, int pageHeight) : width_(pageWidth), height_(pageHeight) {}

  int PageWidth() const override { return width_; }
  int PageHeight() const override { return height_; }
  void BeginDoc() override;
  void NewPage() override;
  void EndDoc() override {}
  bool Aborted() const override { return aborted_; }
  void DrawText(int x, int y, const QString& text) override;
  void DrawImage(int x, int y, const QImage& image) override;

  void Abort() { aborted_ = true; }
  const std::vector<TKeptPage>& Pages() const { return pages_; }

private:
  int width_, height_;
  bool aborted_ = false;
  std::vector<TKeptPage> pages_;
};
