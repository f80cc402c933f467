// Preferences read from "cnfg.dat": one read of a key in a file of a usual
// size (about 300 keys) and in one of 4 MB (the largest profile file the game
// reads), and a whole start-up's worth of reads (every preference of the
// table once) from the usual file. The file lives in a temporary folder
// (under $TMPDIR, else /tmp) and is removed at the end.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fcntl.h>
#include <sys/stat.h>
#include <fstream>
#include <string>
#include <unistd.h>

#include "storage/preferences.h"

namespace {

struct TPreferencesFile {
  std::string folder, path;

  explicit TPreferencesFile(size_t fillerBytes) {
    const char* base = std::getenv("TMPDIR");
    std::string pattern = std::string(base && *base ? base : "/tmp") + "/vornix-bench-XXXXXX";
    if (!::mkdtemp(&pattern[0])) std::abort();
    folder = pattern;
    path = folder + "/cnfg.dat";
    std::ofstream out(path, std::ios::binary);
    out << "[Preference]\r\n";
    for (const TPrefDescription& pref : AllPreferences())
      if (pref.Section == "Preference") out << pref.Key << "=" << pref.Default << "\r\n";
    for (int i = 0; i < 200; ++i) out << "Extra" << i << "=" << i << "\r\n";
    out << "[Filler]\r\n";
    for (size_t written = 0; written + 64 < fillerBytes; written += 64) out << std::string(62, 'f') << "\r\n";
    out.close();
    // A file left by an earlier run, as at start-up: an hour old.
    timespec times[2] = {};
    ::clock_gettime(CLOCK_REALTIME, &times[0]);
    times[0].tv_sec -= 3600;
    times[1] = times[0];
    ::utimensat(AT_FDCWD, path.c_str(), times, 0);
  }
  ~TPreferencesFile() {
    std::remove(path.c_str());
    ::rmdir(folder.c_str());
  }
};

void BM_ReadOnePreference(benchmark::State& state) {
  TPreferencesFile file(static_cast<size_t>(state.range(0)));
  const TPreferences prefs(file.path);
  for (auto _ : state) benchmark::DoNotOptimize(prefs.Read(Pref::Winning_Animations_Time));
}
BENCHMARK(BM_ReadOnePreference)->Arg(0)->Arg(4000000)->Unit(benchmark::kMicrosecond);

void BM_ReadEveryPreference(benchmark::State& state) {
  TPreferencesFile file(0);
  const TPreferences prefs(file.path);
  for (auto _ : state)
    for (const TPrefDescription& pref : AllPreferences())
      benchmark::DoNotOptimize(prefs.File().ReadString(pref.Section, pref.Key, pref.Default));
}
BENCHMARK(BM_ReadEveryPreference)->Unit(benchmark::kMicrosecond);

}  // namespace
