#pragma once
// The pdf command of vornix-puzzle (builds with the window side only).
#include <cstdint>
#include <string>

struct TPuzzlePdfRequest {
  int Level = 0;
  int Count = 1;
  std::string File;
  int GridsPerPage = 0;   // 0, 1, 2: one, two or four puzzles a page
  bool Solutions = false;
  bool Sequential = false;  // numbers from Start on, else drawn at random
  int64_t Start = 0;
  bool Seeded = false;      // draw from Seed, else from the clock
  uint32_t Seed = 0;
};

// Writes the pages; 0, or 1 with `error` set.
int WritePuzzlePdf(const TPuzzlePdfRequest& request, std::string& error);
