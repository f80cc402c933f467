#pragma once
// What the fuzz targets share. Each target process works in a private folder
// of its own (made under $TMPDIR) that is its home, its data root and its
// working folder, so whatever a reader makes from the input stays inside it.
// The configuration is started on it once; the targets call the core's
// readers through their public functions, writing an input to a file first
// where a reader only works on a path.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/sudoku_class.h"

// The private folder (ends with "/"), made and set up on the first call.
const std::string& FuzzFolder();
// The data folder of the configuration started on the private folder.
const std::string& FuzzDataFolder();

// A set-up record of an Easy game of "Player 1" (score type "01"), as the
// readers get it in play; targets copy it.
const TSudoku_Interface& FuzzGameRecord();

void WriteFuzzFile(const std::string& path, const std::string& bytes);
// Removes everything below the folder (the folder stays).
void ClearFuzzFolder(const std::string& folder);

// An input that stands for several files: its parts, separated by the line
// "--8<--", as many as `count` (missing ones empty, extra text in the last).
inline constexpr const char* kFuzzPartSeparator = "\n--8<--\n";
std::vector<std::string> SplitFuzzInput(const uint8_t* data, size_t size, size_t count);

// A check that must hold whatever the input: a failure aborts, which the
// fuzzer reports with the input.
void FuzzCheck(bool condition, const char* what);
