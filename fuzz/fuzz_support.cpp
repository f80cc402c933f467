/*
 * Gives each fuzz process one private temporary folder, made on first use. HOME, XDG_DATA_HOME and
 * the working folder point inside it, and the configuration is started on its program folder, so
 * FuzzDataFolder forces this setup before it reads the data folder. An exit handler empties and
 * then removes the folder, and the remaining helpers write, split and check the inputs.
 */
#include "fuzz_support.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <ftw.h>
#include <stdexcept>
#include <unistd.h>

#include "storage/app_config.h"
#include "storage/file_util.h"

namespace {

// nftw calls this with FTW_DEPTH, so entries come before their folder; level 0 is the root itself,
// which is skipped so it stays, and returning 0 keeps the walk going even when a removal fails.
int RemoveEntry(const char* path, const struct stat*, int, struct FTW* ftw) {
  if (ftw->level > 0) ::remove(path);
  return 0;
}

std::string MakeFuzzFolder() {
  const char* base = std::getenv("TMPDIR");
  // mkdtemp rewrites the X's in place, hence the writable string.
  std::string pattern = std::string(base && *base ? base : "/tmp") + "/vornix-fuzz-XXXXXX";
  if (::mkdtemp(&pattern[0]) == nullptr) throw std::runtime_error("mkdtemp failed");
  const std::string folder = pattern + "/";
  ForceDirectories(folder + "home");
  ForceDirectories(folder + "work");
  ForceDirectories(folder + "program");
  ::setenv("HOME", (folder + "home").c_str(), 1);
  ::setenv("XDG_DATA_HOME", (folder + "share").c_str(), 1);
  if (::chdir((folder + "work").c_str()) != 0) throw std::runtime_error("chdir failed");
  StartApplicationConfig(kProductFolderName, folder + "program/");
  // The folder goes with the process.
  static const std::string removed = folder;
  std::atexit([] {
    ClearFuzzFolder(removed);
    ::rmdir(removed.c_str());
  });
  return folder;
}

}  // namespace

const std::string& FuzzFolder() {
  static const std::string folder = MakeFuzzFolder();
  return folder;
}

const std::string& FuzzDataFolder() {
  FuzzFolder();
  return ApplicationConfig().DataFolderPath;
}

void WriteFuzzFile(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

void ClearFuzzFolder(const std::string& folder) {
  ::nftw(folder.c_str(), RemoveEntry, 16, FTW_DEPTH | FTW_PHYS);
}

std::vector<std::string> SplitFuzzInput(const uint8_t* data, size_t size, size_t count) {
  const std::string input(reinterpret_cast<const char*>(data), size);
  const std::string separator = kFuzzPartSeparator;
  std::vector<std::string> parts;
  size_t start = 0;
  // Cuts at most count - 1 parts so the last one takes the rest, separators included: count 3 on
  // "a\n--8<--\nb\n--8<--\nc\n--8<--\nd" gives "a", "b" and "c\n--8<--\nd".
  while (parts.size() + 1 < count) {
    const size_t end = input.find(separator, start);
    if (end == std::string::npos) break;
    parts.push_back(input.substr(start, end - start));
    start = end + separator.size();
  }
  // resize pads the missing parts with empty strings: count 4 with no separator gives the whole
  // input and three empty parts.
  parts.push_back(start <= input.size() ? input.substr(start) : std::string());
  parts.resize(count);
  return parts;
}

void FuzzCheck(bool condition, const char* what) {
  if (condition) return;
  std::fprintf(stderr, "fuzz check failed: %s\n", what);
  std::abort();
}

const TSudoku_Interface& FuzzGameRecord() {
  static const TSudoku_Interface game = [] {
    TSudoku_Interface g;
    SetupGrid(g);
    g.PlayerName = "Player 1";
    g.ScoreType = "01";
    g.GameIndex = 1;
    g.Level = 1;
    return g;
  }();
  return game;
}
