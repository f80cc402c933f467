/*
 * Shows the print preview. BuildPreview has the layout draw its pages onto a TKeptPageSurface,
 * which keeps each page as a list of steps, then fills the thumbnail column and refreshes the
 * QPrintPreviewWidget, whose paint request replays those steps onto the preview printer. The page
 * tabs, thumbnails and zoom list follow the preview's current page and zoom, with signals blocked
 * while they are set so they do not call back. Printing builds the pages again with the same
 * layout onto a real printer or a PDF file, then closes the window. busy_ marks a build or print
 * in progress and keeps the print button off.
 */
#include "dialogs/print_preview.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPrintDialog>
#include <QPrintPreviewWidget>
#include <QPrinterInfo>
#include <QPushButton>
#include <QSplitter>
#include <QStandardPaths>
#include <QTabBar>
#include <QVBoxLayout>

#include "printing/sudoku_print.h"

namespace {

constexpr int kThumbnailColumn = 115;
constexpr int kThumbnailWidth = 90;
// The zoom list's fixed percentages, entries 0 to 3.
constexpr int kZoomPercents[4] = {50, 100, 150, 200};
// Zoom list entries 4 to 6, in the order the entries are added below.
constexpr int kZoomPageWidth = 4, kZoomPageHeight = 5, kZoomWholePage = 6;

QString Title() { return QApplication::applicationName(); }

// A small picture of a kept page for the thumbnail column.
QImage Thumbnail(const TKeptPage& page, QSize paper) {
  // The scale comes from the paper width and is used for the height too, keeping the page's shape:
  // a paper 900 wide and 1200 high gives scale 0.1 and a 90 by 120 image.
  const double scale = double(kThumbnailWidth) / paper.width();
  QImage image(kThumbnailWidth, qRound(paper.height() * scale), QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  painter.scale(scale, scale);
  for (const TPageStep& step : page) PaintStep(painter, step);
  // Resetting the transform draws the border in image pixels, one pixel wide.
  painter.resetTransform();
  painter.setPen(QColor(Qt::darkGray));
  painter.drawRect(image.rect().adjusted(0, 0, -1, -1));
  return image;
}

}  // namespace

TfrmKPrintPreview::TfrmKPrintPreview(QWidget* owner) : C_TAdvancedForm(owner) {
  setObjectName(QStringLiteral("frmKPrintPreview"));
  setWindowTitle(QString::fromUtf8("打印预览"));
  setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowMaximizeButtonHint);
  resize(675, 587);
  // The paper and its orientation are the printer's own settings; the page
  // pixels start at the paper's corner.
  previewPrinter_.setFullPage(true);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);

  auto* strip = new QWidget(this);
  strip->setObjectName(QStringLiteral("pnlToolStrip"));
  auto* stripLayout = new QHBoxLayout(strip);
  stripLayout->setContentsMargins(4, 4, 4, 4);
  PrintButton = new QPushButton(QString::fromUtf8("打印..."), strip);
  PrintButton->setObjectName(QStringLiteral("PrintButton"));
  // Stays off until pages exist (see UpdatePrintButton).
  PrintButton->setEnabled(false);
  btnClose = new QPushButton(QString::fromUtf8("关闭"), strip);
  btnClose->setObjectName(QStringLiteral("btnClose"));
  lblZoom = new QLabel(QString::fromUtf8("缩放:"), strip);
  ZoomComboBox = new QComboBox(strip);
  ZoomComboBox->setObjectName(QStringLiteral("ZoomComboBox"));
  for (const char* entry : {"%50", "%100", "%150", "%200", "页面宽度", "页面高度", "整页"})
    ZoomComboBox->addItem(QString::fromUtf8(entry));
  chkDirectPrint = new QCheckBox(QString::fromUtf8("直接打印"), strip);
  // The zoom list is hidden but still tracks the zoom through PrintPreviewZoomChange.
  lblZoom->hide();
  ZoomComboBox->hide();
  chkDirectPrint->hide();
  stripLayout->addWidget(PrintButton);
  stripLayout->addWidget(btnClose);
  stripLayout->addWidget(lblZoom);
  stripLayout->addWidget(ZoomComboBox);
  stripLayout->addWidget(chkDirectPrint);
  stripLayout->addStretch();
  layout->addWidget(strip);

  auto* splitter = new QSplitter(Qt::Horizontal, this);
  ThumbnailPreview = new QListWidget(splitter);
  ThumbnailPreview->setObjectName(QStringLiteral("ThumbnailPreview"));
  ThumbnailPreview->setMinimumWidth(110);
  ThumbnailPreview->setIconSize(QSize(kThumbnailWidth, kThumbnailWidth * 3 / 2));
  ThumbnailPreview->setViewMode(QListView::ListMode);
  ThumbnailPreview->setFlow(QListView::TopToBottom);
  auto* right = new QWidget(splitter);
  auto* rightLayout = new QVBoxLayout(right);
  rightLayout->setContentsMargins(0, 0, 0, 0);
  rightLayout->setSpacing(0);
  // This printer serves only the preview; PrintButtonClick prints through a printer of its own.
  PrintPreview = new QPrintPreviewWidget(&previewPrinter_, right);
  PrintPreview->setObjectName(QStringLiteral("PrintPreview"));
  PageNavigator = new QTabBar(right);
  PageNavigator->setObjectName(QStringLiteral("PageNavigator"));
  PageNavigator->setShape(QTabBar::RoundedSouth);
  QFont tabFont(QStringLiteral("Arial"));
  tabFont.setBold(true);
  tabFont.setPixelSize(19);
  PageNavigator->setFont(tabFont);
  PageNavigator->setExpanding(false);
  // Tall enough for its tabs before the first page exists: the tabs come
  // after the window is laid out.
  PageNavigator->setMinimumHeight(QFontMetrics(tabFont).height() + 12);
  rightLayout->addWidget(PrintPreview, 1);
  rightLayout->addWidget(PageNavigator);
  splitter->addWidget(ThumbnailPreview);
  splitter->addWidget(right);
  // The thumbnail column starts kThumbnailColumn wide and the preview takes the rest of the
  // window's 675.
  splitter->setSizes({kThumbnailColumn, 675 - kThumbnailColumn});
  splitter->setStretchFactor(1, 1);
  layout->addWidget(splitter, 1);

  // These function members are the defaults and can be replaced.
  PrinterInstalled = [] { return !QPrinterInfo::availablePrinters().isEmpty(); };
  SetUpPrinter = [this](QPrinter& printer) {
    QPrintDialog dialog(&printer, this);
    return dialog.exec() == QDialog::Accepted;
  };
  AskPdfFileName = [this] {
    return QFileDialog::getSaveFileName(this, QString::fromUtf8("打印到 PDF 文件"),
                                        QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) +
                                            QStringLiteral("/Vornix.pdf"),
                                        QStringLiteral("PDF (*.pdf)"));
  };

  connect(PrintButton, &QPushButton::clicked, this, &TfrmKPrintPreview::PrintButtonClick);
  connect(btnClose, &QPushButton::clicked, this, &QDialog::reject);
  // activated fires only on the user's choice, not on setCurrentIndex, so PrintPreviewZoomChange
  // setting the entry does not loop back here.
  connect(ZoomComboBox, qOverload<int>(&QComboBox::activated), this, &TfrmKPrintPreview::ZoomComboBoxChange);
  connect(PrintPreview, &QPrintPreviewWidget::paintRequested, this, &TfrmKPrintPreview::PrintPreviewPaint);
  connect(PrintPreview, &QPrintPreviewWidget::previewChanged, this, &TfrmKPrintPreview::PrintPreviewChange);
  connect(PageNavigator, &QTabBar::currentChanged, this, &TfrmKPrintPreview::PageNavigatorChange);
  connect(ThumbnailPreview, &QListWidget::currentRowChanged, this, &TfrmKPrintPreview::ThumbnailClick);

  // Pages open at 100 %.
  PrintPreview->setZoomMode(QPrintPreviewWidget::CustomZoom);
  PrintPreview->setZoomFactor(1.0);
  // Entry 1 is 100 %.
  ZoomComboBox->setCurrentIndex(1);
  const QSize paper = PaperInPagePixels(previewPrinter_);
  // An empty surface exists from the start, so painting and UpdatePrintButton can read kept_
  // before any build.
  kept_ = std::make_unique<TKeptPageSurface>(paper.width(), paper.height());
  FormCreated();
}

TfrmKPrintPreview::~TfrmKPrintPreview() = default;

void TfrmKPrintPreview::SetCaption(const QString& suffix) { setWindowTitle(Title() + suffix); }

void TfrmKPrintPreview::BuildPreview(TSudoku_Print& layout) {
  // Only a pointer is kept; PrintButtonClick builds again from this layout, so it must outlive the
  // window's use of it.
  layout_ = &layout;
  const QSize paper = PaperInPagePixels(previewPrinter_);
  // A fresh surface for each build, so pages from an earlier build do not remain.
  kept_ = std::make_unique<TKeptPageSurface>(paper.width(), paper.height());
  layout.SetSurface(kept_.get());
  layout.SetPrintPass(false);
  busy_ = true;
  SetCaption(QStringLiteral(" - Creating pages..."));
  PrintButton->setEnabled(false);
  // The event pump lets the window repaint during a long build; it is cleared afterwards so later
  // uses of the layout do not pump events.
  layout.ProcessEvents = [] { QApplication::processEvents(); };
  layout.BuildPages();
  layout.ProcessEvents = nullptr;
  busy_ = false;
  SetCaption(QString());

  ThumbnailPreview->clear();
  for (size_t i = 0; i < kept_->Pages().size(); ++i) {
    auto* item = new QListWidgetItem(QIcon(QPixmap::fromImage(Thumbnail(kept_->Pages()[i], paper))),
                                     QString::number(i + 1), ThumbnailPreview);
    item->setTextAlignment(Qt::AlignHCenter);
  }
  // updatePreview leads to paintRequested, which replays the kept pages.
  PrintPreview->updatePreview();
  UpdatePrintButton();
}

void TfrmKPrintPreview::PrintPreviewPaint(QPrinter* printer) {
  QPainter painter(printer);
  // Maps page pixels onto the printer, so steps recorded at paper size land in place.
  MapToPagePixels(painter, *printer);
  bool first = true;
  for (const TKeptPage& page : kept_->Pages()) {
    // newPage comes between pages, never before the first, which would leave a blank first page.
    if (!first) printer->newPage();
    first = false;
    for (const TPageStep& step : page) PaintStep(painter, step);
  }
}

void TfrmKPrintPreview::UpdatePrintButton() {
  // Without a printer the button still saves the pages as a PDF file.
  PrintButton->setEnabled(!busy_ && !kept_->Pages().empty());
}

void TfrmKPrintPreview::PrintPreviewChange() {
  const int pages = PrintPreview->pageCount();
  // Tabs are added or removed to match the page count, labelled from 1; the blocker stops those
  // changes from calling ShowPage.
  const QSignalBlocker blockTabs(PageNavigator);
  while (PageNavigator->count() > pages) PageNavigator->removeTab(PageNavigator->count() - 1);
  while (PageNavigator->count() < pages) PageNavigator->addTab(QString::number(PageNavigator->count() + 1));
  PageNavigator->setCurrentIndex(PrintPreview->currentPage() - 1);
  const QSignalBlocker blockThumbnails(ThumbnailPreview);
  ThumbnailPreview->setCurrentRow(PrintPreview->currentPage() - 1);
  PrintPreviewZoomChange();
  // While busy_ is set, pending events are let through instead of enabling the button.
  if (busy_) QApplication::processEvents();
  else UpdatePrintButton();
}

// Maps the zoom back onto the list: FitToWidth gives 4 and FitInView gives 6, so 5 is never chosen
// here. A custom factor must round to a listed percent; 0.75 matches none and leaves index -1, a
// blank list.
void TfrmKPrintPreview::PrintPreviewZoomChange() {
  int index = -1;
  switch (PrintPreview->zoomMode()) {
    case QPrintPreviewWidget::FitToWidth: index = kZoomPageWidth; break;
    case QPrintPreviewWidget::FitInView: index = kZoomWholePage; break;
    default:
      for (int i = 0; i < 4; ++i)
        if (qRound(PrintPreview->zoomFactor() * 100) == kZoomPercents[i]) index = i;
  }
  ZoomComboBox->setCurrentIndex(index);
}

void TfrmKPrintPreview::ZoomComboBoxChange(int index) {
  if (index >= 0 && index < 4) {
    PrintPreview->setZoomMode(QPrintPreviewWidget::CustomZoom);
    PrintPreview->setZoomFactor(kZoomPercents[index] / 100.0);
  } else if (index == kZoomPageWidth) {
    PrintPreview->fitToWidth();
  } else if (index == kZoomPageHeight || index == kZoomWholePage) {
    // The surface fits the whole page, which fits its height too.
    PrintPreview->fitInView();
  }
  // The entry is set again after the zoom calls, which may have led PrintPreviewZoomChange to pick
  // a different one.
  ZoomComboBox->setCurrentIndex(index);
}

void TfrmKPrintPreview::ShowPage(int page) {
  // Clearing the tabs or the thumbnails reports -1, which arrives here as 0 and is ignored.
  if (page < 1) return;
  PrintPreview->setCurrentPage(page);
  // The tab and the thumbnail follow at once, not only when the surface
  // reports its scrolled page.
  const QSignalBlocker blockTabs(PageNavigator);
  const QSignalBlocker blockThumbnails(ThumbnailPreview);
  PageNavigator->setCurrentIndex(page - 1);
  ThumbnailPreview->setCurrentRow(page - 1);
}

void TfrmKPrintPreview::PageNavigatorChange(int index) { ShowPage(index + 1); }
void TfrmKPrintPreview::ThumbnailClick(int row) { ShowPage(row + 1); }

void TfrmKPrintPreview::PrintButtonClick() {
  if (busy_ || !layout_) return;
  QPrinter printer(QPrinter::HighResolution);
  printer.setDocName(QStringLiteral("Vornix"));
  // Starts from the preview's page layout, which the printer dialog may then change.
  printer.setPageLayout(previewPrinter_.pageLayout());
  // Without an installed printer the pages go to a PDF file the user names. Cancelling either
  // dialog returns with nothing printed.
  if (PrinterInstalled()) {
    if (!SetUpPrinter(printer)) return;
  } else {
    const QString file = AskPdfFileName();
    if (file.isEmpty()) return;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(file);
  }

  QApplication::setOverrideCursor(Qt::WaitCursor);
  busy_ = true;
  SetCaption(QStringLiteral(" - Preparing to print..."));
  PrintButton->setEnabled(false);
  hide();
  if (parentWidget()) parentWidget()->repaint();

  // The pages are built again onto the printer: a paper or orientation
  // chosen in the printer dialog takes effect.
  TDevicePageSurface surface(printer);
  // The count comes from the kept pages and is at least 1, so the percentage never divides by
  // zero. If the new paper gives more pages, the percentage stops at 100; page 3 of 4 shows 75.
  const int pageCount = std::max<int>(int(kept_->Pages().size()), 1);
  surface.OnPageStarted = [this, pageCount](int page) {
    // %% yields a literal percent sign before the number.
    SetCaption(QString::asprintf(" - Printing page %d of %d (%%%d done)...", page, pageCount,
                                 std::min(page * 100 / pageCount, 100)));
    repaint();
  };
  layout_->SetSurface(&surface);
  layout_->SetPrintPass(true);
  layout_->ProcessEvents = [] { QApplication::processEvents(); };
  // TRestore's destructor runs when the method leaves, also when BuildPages throws. It points the
  // layout back at kept_, clears the pump, resets busy_ and restores the cursor. Being declared
  // after surface, it runs before surface is destroyed.
  struct TRestore {
    TfrmKPrintPreview* window;
    ~TRestore() {
      window->layout_->ProcessEvents = nullptr;
      window->layout_->SetSurface(window->kept_.get());
      window->busy_ = false;
      window->SetCaption(QString());
      QApplication::restoreOverrideCursor();
    }
  } restore{this};
  layout_->BuildPages();
  // The window closes once printing ends; the restore runs after that, at scope exit.
  accept();
}
