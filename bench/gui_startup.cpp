// Start-up to the first board: the main window made, the game object set
// up, the window state restored, the long-lived windows made, the window
// shown at 1920 x 1080 and the first game started and drawn. Runs on Qt's
// offscreen platform in a data folder of its own; the first iteration is a
// first start (no preferences yet), the later ones start on the files the
// one before left.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCoreApplication>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "board/board_canvas.h"
#include "mainwindow/main_window.h"
#include "platform/resource_module.h"
#include "storage/app_config.h"

namespace {

void BM_StartupToFirstBoard(benchmark::State& state) {
  char pattern[] = "/tmp/vornix-bench-XXXXXX";
  const std::string home = mkdtemp(pattern);
  setenv("XDG_DATA_HOME", (home + "/xdg").c_str(), 1);
  setenv("HOME", home.c_str(), 1);
  const std::string programFolder = QCoreApplication::applicationDirPath().toStdString() + "/";

  for (auto _ : state) {
    StartApplicationConfig(kProductFolderName, programFolder);
    TResourceModule module;
    if (!module.Open(QString::fromStdString(ApplicationConfig().ResourceModulePath()))) {
      state.SkipWithError("Vornix.rgf is not beside the benchmark");
      ShutdownApplicationConfig();
      break;
    }
    auto window = std::make_unique<TfrmKMain>(module);
    window->SetupGameObject();
    window->RestoreWindowState();
    window->CreateLongLivedWindows();
    window->resize(1920, 1080);
    window->show();
    window->m_AppActivate();
    QApplication::processEvents();
    benchmark::DoNotOptimize(window->Canvas().Renderer().ComposedImage().constBits());

    state.PauseTiming();
    window->Game().Playing = false;  // close without holding the game
    window->close();
    window.reset();
    ShutdownApplicationConfig();
    state.ResumeTiming();
  }
  std::filesystem::remove_all(home);
}
BENCHMARK(BM_StartupToFirstBoard)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

int main(int argc, char** argv) {
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
