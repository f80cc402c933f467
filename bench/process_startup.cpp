// Start-up timed as a whole process: the game beside this program started
// on Qt's offscreen platform with VORNIX_EXIT_AFTER_FIRST_PAINT=1, from the
// start of the process until it has ended (the first board painted, the
// window closed, everything freed). Each repetition is one process; read the
// median. The counter process_cpu_ms is the processor time the process used.
//
// Cold: a fresh data folder for every run (the very first start: players,
// preferences and a new game made). Warm: a game held in the data folder;
// the run resumes it and, closing, holds it again for the next run.
// Each case first runs the game once unmeasured.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

extern char** environ;

namespace {

std::string GamePath() {
  return std::filesystem::read_symlink("/proc/self/exe").parent_path() / "vornix";
}

std::string MakeTempFolder() {
  char pattern[] = "/tmp/vornix-process-bench-XXXXXX";
  const char* made = mkdtemp(pattern);
  return made ? made : "";
}

// Runs the game once on the data root `xdgDataHome`; true when it ended with
// 0. `cpuSeconds` gets the processor time the process used (user and system),
// which other work on the machine does not stretch as it stretches the wall
// time.
bool RunGame(const std::string& xdgDataHome, double* cpuSeconds = nullptr) {
  std::vector<std::string> settings = {"QT_QPA_PLATFORM=offscreen", "XDG_DATA_HOME=" + xdgDataHome,
                                       "VORNIX_EXIT_AFTER_FIRST_PAINT=1"};
  for (char** entry = environ; *entry; ++entry) {
    const std::string text = *entry;
    const std::string name = text.substr(0, text.find('='));
    if (name != "QT_QPA_PLATFORM" && name != "XDG_DATA_HOME" && name != "VORNIX_EXIT_AFTER_FIRST_PAINT")
      settings.push_back(text);
  }
  std::vector<char*> envp;
  for (std::string& text : settings) envp.push_back(text.data());
  envp.push_back(nullptr);

  const std::string game = GamePath();
  std::vector<char*> argv = {const_cast<char*>(game.c_str()), nullptr};
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  pid_t pid = 0;
  const int spawned = posix_spawn(&pid, game.c_str(), &actions, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  if (spawned != 0) return false;
  int status = 0;
  rusage usage {};
  if (wait4(pid, &status, 0, &usage) != pid) return false;
  const auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + t.tv_usec / 1e6; };
  if (cpuSeconds) *cpuSeconds = seconds(usage.ru_utime) + seconds(usage.ru_stime);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

void BM_ProcessStartupCold(benchmark::State& state) {
  const std::string home = MakeTempFolder();
  if (home.empty() || !RunGame(home + "/first")) state.SkipWithError("the game did not run (is vornix built?)");
  int run = 0;
  for (auto _ : state) {
    const std::string fresh = home + "/xdg" + std::to_string(++run);
    double cpu = 0;
    if (!RunGame(fresh, &cpu)) {
      state.SkipWithError("the game ended with an error");
      break;
    }
    state.counters["process_cpu_ms"] = cpu * 1000;
  }
  std::filesystem::remove_all(home);
}
BENCHMARK(BM_ProcessStartupCold)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1)->Repetitions(15)
    ->ReportAggregatesOnly(true);

void BM_ProcessStartupWarm(benchmark::State& state) {
  const std::string home = MakeTempFolder();
  const std::string xdg = home + "/xdg";
  // The first run starts a new game and holds it at close.
  if (home.empty() || !RunGame(xdg) ||
      !std::filesystem::exists(xdg + "/Pellwood/Vornix/Stat_e01.dat"))
    state.SkipWithError("no held game to resume");
  for (auto _ : state) {
    double cpu = 0;
    if (!RunGame(xdg, &cpu)) {
      state.SkipWithError("the game ended with an error");
      break;
    }
    state.counters["process_cpu_ms"] = cpu * 1000;
  }
  std::filesystem::remove_all(home);
}
BENCHMARK(BM_ProcessStartupWarm)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1)->Repetitions(15)
    ->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
