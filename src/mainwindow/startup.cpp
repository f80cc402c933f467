#include "mainwindow/startup.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QSplashScreen>
#include <QTimer>
#include <QTranslator>
#include <memory>

#include "board/board_canvas.h"
#include "engine/random_source.h"
#include "mainwindow/main_window.h"
#include "mainwindow/message_box.h"
#include "platform/resource_module.h"
#include "session/game_session.h"
#include "shared/sudoku_errors.h"
#include "storage/app_config.h"
#include "storage/ini_file.h"

namespace {

constexpr int kSplashWidth = 479;
constexpr int kSplashHeight = 311;

// Set to 1, the program closes its window as soon as the first board has
// been painted: start-up and shutdown timed as a whole process.
constexpr const char* kExitAfterFirstPaint = "VORNIX_EXIT_AFTER_FIRST_PAINT";

// The hourglass of the start-up, given back on every way out.
class TStartUpCursor {
public:
  TStartUpCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
  ~TStartUpCursor() { QApplication::restoreOverrideCursor(); }
};

}  // namespace

void InstallChineseTranslation(QApplication& app) {
  auto* translator = new QTranslator(&app);
  if (translator->load(QStringLiteral("qtbase_zh_CN"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    QApplication::installTranslator(translator);
  else
    delete translator;
}

int RunVornix(QApplication& app) {
  std::unique_ptr<TStartUpCursor> hourglass = std::make_unique<TStartUpCursor>();
  InstallChineseTranslation(app);

  try {
    StartApplicationConfig();
    SeedFromClock();  // the game numbers of this run
  } catch (const EVornixError& error) {
    hourglass.reset();
    ShowMessageBox(nullptr, error.what(), TMsgIcon::Warning, TMsgButtons::OK);
    return 1;
  }
  QApplication::setApplicationName(QString::fromUtf8(kProgramTitle));
  // A data folder that could not serve is told before the game opens, and
  // so is a profile file it found far too large.
  TFailures failures = ApplicationConfig().StartUpFailures;
  const TFailures tooLarge = TakeProfileFileFailures();
  failures.insert(failures.end(), tooLarge.begin(), tooLarge.end());
  if (!failures.empty()) {
    hourglass.reset();
    for (const TFailure& failure : failures) ShowMessageBox(nullptr, failure.Text, failure.Icon, TMsgButtons::OK);
    hourglass = std::make_unique<TStartUpCursor>();
  }

  TResourceModule module;
  const std::string modulePath = ApplicationConfig().ResourceModulePath();
  if (!module.Open(QString::fromStdString(modulePath))) {
    hourglass.reset();
    ShowMessageBox(nullptr, ResourceModuleMissingMessage(modulePath), TMsgIcon::Warning, TMsgButtons::OK);
    ShutdownApplicationConfig();
    return 1;
  }
  QApplication::setWindowIcon(module.Icon(QStringLiteral("MAINICON")));

  QPixmap picture = QPixmap::fromImage(module.Image(QStringLiteral("SPLASH"), TResourceKind::Bitmap));
  if (picture.isNull()) {
    picture = QPixmap(kSplashWidth, kSplashHeight);
    picture.fill(Qt::darkGreen);
  }
  auto splash = std::make_unique<QSplashScreen>(picture, Qt::WindowStaysOnTopHint);
  splash->show();
  QApplication::processEvents();

  int result = 0;
  {
    TfrmKMain window(module);
    if (qEnvironmentVariableIntValue(kExitAfterFirstPaint) == 1)
      QObject::connect(
          &window.Canvas(), &TBoardCanvas::firstBoardPainted, &window,
          [&window] { QTimer::singleShot(0, &window, &QWidget::close); }, Qt::SingleShotConnection);
    window.SetupGameObject();
    window.RestoreWindowState();
    window.Canvas().ShowBoard();
    // The splash goes before the window shows: the first game starts as soon
    // as it is shown, and a message of its start must not open under a
    // splash that stays on top.
    splash.reset();
    window.show();
    hourglass.reset();
    result = app.exec();
  }
  ShutdownApplicationConfig();
  return result;
}
