// vornix-puzzle pdf: the print dialog's pages written to a PDF file from the
// shell, on Qt's offscreen platform (no window opens). Built only with the
// window side; the core build leaves the command out.
#include "tools/vornix_puzzle_pdf.h"

#include <QGuiApplication>
#include <QPdfWriter>

#include <iostream>

#include "engine/random_source.h"
#include "engine/sudoku_class.h"
#include "printing/page_surface.h"
#include "printing/sudoku_print.h"

int WritePuzzlePdf(const TPuzzlePdfRequest& request, std::string& error) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  // Qt's own notes (no runtime folder, a painter that could not start) mean
  // nothing on the shell; the command reports its failures itself.
  qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
  int argc = 1;
  char name[] = "vornix-puzzle";
  char* argv[] = {name, nullptr};
  QGuiApplication app(argc, argv);

  QPdfWriter writer(QString::fromStdString(request.File));
  writer.setPageSize(QPageSize(QPageSize::A4));
  writer.setTitle(QStringLiteral("Vornix"));
  writer.setCreator(QStringLiteral("vornix-puzzle"));
  TDevicePageSurface surface(writer);

  // No player and no live game: the pages are built as the print pass builds
  // them, which records nothing.
  TSudoku_Interface noGame;
  TSudoku_Print print(noGame);
  print.SetSurface(&surface);
  print.SetSeveralGames(true);
  print.SetHowMany(request.Count);
  print.SetLevelIndex(request.Level);
  print.SetGridsPerPage(request.GridsPerPage);
  print.SetPrintSolutions(request.Solutions);
  print.SetRandomNumbers(!request.Sequential);
  print.SetNextNumber(request.Start);
  print.SetPrintPass(true);
  if (request.Seeded) RandomSeed = request.Seed;
  print.BuildPages();
  if (surface.Aborted()) {
    error = "cannot write '" + request.File + "'";
    return 1;
  }
  return 0;
}
