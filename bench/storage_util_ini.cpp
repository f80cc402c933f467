// Sectioned statistics files at 50 MB: a read and an in-place write of one
// fixed-width record in the last section (the worst case: the section search
// scans the whole file in 8192-byte blocks), the same in the first section,
// and a whole-file column replacement through a temporary file for contrast.
// The file lives in a temporary folder (under $TMPDIR, else /tmp) and is
// removed at the end.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <ftw.h>
#include <string>

#include "shared/number_format.h"
#include "storage/util_ini.h"

namespace {

const size_t kTargetSize = 50u * 1024 * 1024;
const int kPlayersPerSection = 100;
const std::string kRecord = "000012 000003 000004 000001 000002 000000 000000012345 000000000000";

struct TBigFile {
  std::string folder, path, firstSection, lastSection;
  size_t size = 0;

  TBigFile() {
    const char* base = std::getenv("TMPDIR");
    std::string pattern = std::string(base && *base ? base : "/tmp") + "/vornix-bench-XXXXXX";
    if (!::mkdtemp(&pattern[0])) std::abort();
    folder = pattern;
    path = folder + "/Stat.dat";
    std::ofstream out(path, std::ios::binary);
    out << "[Version]\r\nVersion=0300\r\n";
    size = 25;
    for (int section = 0; size < kTargetSize; ++section) {
      const std::string name = FormatNumber(section, 5);
      if (section == 0) firstSection = name;
      lastSection = name;
      std::string text = "\r\n[" + name + "]\r\n";
      for (int p = 0; p < kPlayersPerSection; ++p) text += "Player " + FormatNumber(p, 3) + "=" + kRecord + "\r\n";
      out << text;
      size += text.size();
    }
  }
  ~TBigFile() {
    ::nftw(folder.c_str(), [](const char* p, const struct stat*, int, struct FTW*) { return std::remove(p); }, 8,
           FTW_DEPTH | FTW_PHYS);
  }
};

TBigFile& BigFile() {
  static TBigFile file;
  return file;
}

void BM_ReadKeyValue_LastSection(benchmark::State& state) {
  TBigFile& file = BigFile();
  for (auto _ : state) {
    const TKeyValue value = ReadKeyValue(file.path, file.lastSection, "", "Player 099");
    if (!value.Found) state.SkipWithError("not found");
    benchmark::DoNotOptimize(value);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * file.size));
  state.counters["file_MB"] = static_cast<double>(file.size) / (1024 * 1024);
}
BENCHMARK(BM_ReadKeyValue_LastSection)->Unit(benchmark::kMillisecond);

void BM_WriteKeyValue_InPlace_LastSection(benchmark::State& state) {
  TBigFile& file = BigFile();
  std::string value = kRecord;
  int n = 0;
  for (auto _ : state) {
    value.replace(0, 6, FormatNumber(n++ % 1000000, 6));
    TFailures failures;  // a fresh temporary file: nothing fails
    WriteKeyValue(file.path, file.lastSection, "Player 099", value, failures);
  }
  state.counters["file_MB"] = static_cast<double>(file.size) / (1024 * 1024);
}
BENCHMARK(BM_WriteKeyValue_InPlace_LastSection)->Unit(benchmark::kMillisecond);

void BM_ReadKeyValue_FirstSection(benchmark::State& state) {
  TBigFile& file = BigFile();
  for (auto _ : state) benchmark::DoNotOptimize(ReadKeyValue(file.path, file.firstSection, "", "Player 099"));
}
BENCHMARK(BM_ReadKeyValue_FirstSection)->Unit(benchmark::kMicrosecond);

void BM_WriteKeyValue_InPlace_FirstSection(benchmark::State& state) {
  TBigFile& file = BigFile();
  TFailures failures;  // a fresh temporary file: nothing fails
  for (auto _ : state) WriteKeyValue(file.path, file.firstSection, "Player 099", kRecord, failures);
}
BENCHMARK(BM_WriteKeyValue_InPlace_FirstSection)->Unit(benchmark::kMicrosecond);

// The whole file streamed through a temporary file and synced to disk.
void BM_ReplaceColumnText_WholeFile(benchmark::State& state) {
  TBigFile& file = BigFile();
  bool forth = true;
  for (auto _ : state) {
    TFailures failures;  // a fresh temporary file: nothing fails
    ReplaceColumnText(file.path, 1, forth ? "Player 050=" : "Gamer 050=", nullptr, forth ? "Gamer 050=" : "Player 050=",
                      failures);
    forth = !forth;
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * file.size));
}
BENCHMARK(BM_ReplaceColumnText_WholeFile)->Unit(benchmark::kMillisecond)->Iterations(4);

}  // namespace
