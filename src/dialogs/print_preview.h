#pragma once
// The preview window: the pages of a print request on a print-preview
// surface, a column of page thumbnails beside it and one tab per page under
// it. "打印..." rebuilds the pages straight onto the printer chosen in the
// printer dialog (the print pass), or, on a machine without printers, into a
// PDF file the user names. The caption tells what is going on while pages
// are built and printed.
#include <QPrinter>
#include <functional>
#include <memory>
#include <vector>

#include "components/advanced_form.h"
#include "printing/page_surface.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QListWidget;
class QPrintPreviewWidget;
class QPushButton;
class QTabBar;
class TSudoku_Print;

class TfrmKPrintPreview : public C_TAdvancedForm {
  Q_OBJECT
public:
  explicit TfrmKPrintPreview(QWidget* owner);
  ~TfrmKPrintPreview() override;

  // The preview pass: the layout's pages built into the window (not shown
  // yet). The layout must outlive the window.
  void BuildPreview(TSudoku_Print& layout);
  const std::vector<TKeptPage>& Pages() const { return kept_->Pages(); }

  QPushButton* PrintButton = nullptr;
  QPushButton* btnClose = nullptr;
  QLabel* lblZoom = nullptr;
  QComboBox* ZoomComboBox = nullptr;
  QCheckBox* chkDirectPrint = nullptr;
  QListWidget* ThumbnailPreview = nullptr;
  QPrintPreviewWidget* PrintPreview = nullptr;
  QTabBar* PageNavigator = nullptr;

  // The printer set-up of the print pass: true to print. Default: Qt's
  // printer dialog. Without printers: the PDF file to write, empty to stop;
  // default: a save dialog. Tests answer both.
  std::function<bool(QPrinter&)> SetUpPrinter;
  std::function<QString()> AskPdfFileName;
  // Whether any printer is installed; the print button's rule asks it.
  std::function<bool()> PrinterInstalled;

  void PrintButtonClick();
  void ZoomComboBoxChange(int index);

private:
  void PrintPreviewChange();
  void PrintPreviewZoomChange();
  void PrintPreviewPaint(QPrinter* printer);
  void PageNavigatorChange(int index);
  void ShowPage(int page);
  void ThumbnailClick(int row);
  void UpdatePrintButton();
  void SetCaption(const QString& suffix);

  TSudoku_Print* layout_ = nullptr;
  QPrinter previewPrinter_;
  std::unique_ptr<TKeptPageSurface> kept_;
  bool busy_ = false;
};
