// vornix-puzzle: the game's puzzle engine on the terminal. Generates the
// puzzle of a game number, plays a run of new games from a seed, and grades
// puzzles typed in. Built with the window side, it also writes printable
// pages of puzzles to a PDF file.
#include <cstdio>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/generator.h"
#include "engine/random_source.h"
#include "engine/solver.h"
#include "engine/sudoku_class.h"
#include "shared/sudoku_errors.h"
#ifdef VORNIX_PUZZLE_PDF
#include "tools/vornix_puzzle_pdf.h"
#endif

namespace {

// Printed to standard error with status 2 when there are no arguments, and to standard output with
// status 0 for help. The pdf lines exist only when VORNIX_PUZZLE_PDF is defined, matching the pdf
// branch in main.
const char* kUsage =
    "Usage:\n"
    "  vornix-puzzle generate LEVEL NUMBER...   puzzle of each game number\n"
    "  vornix-puzzle new LEVEL COUNT SEED       COUNT new games drawn from SEED\n"
    "  vornix-puzzle grade [TARGET]             grade puzzles read from standard input\n"
#ifdef VORNIX_PUZZLE_PDF
    "  vornix-puzzle pdf LEVEL COUNT FILE [--per-page 1|2|4] [--solutions]\n"
    "                    [--start NUMBER | --seed SEED]   printable pages as PDF\n"
#endif
    "  vornix-puzzle --help\n"
    "\n"
    "LEVEL is 0 (Very Easy) to 4 (Very Difficult); TARGET is 0 to 4 (default 4).\n"
    "generate and new print one line per game: NUMBER LEVEL PUZZLE SOLUTION, the\n"
    "puzzle as 81 characters in reading order ('.' empty, '1'-'9'), the solution as\n"
    "81 digits. grade reads one puzzle a line ('.' or '0' empty) and prints\n"
    "SOLVED LEVEL: 1 or 0, and the tier the solver reached.\n"
#ifdef VORNIX_PUZZLE_PDF
    "pdf writes COUNT puzzles (0 counts as 1) to FILE, A4, one a page unless\n"
    "--per-page says otherwise, as the game's print dialog does; --solutions adds\n"
    "the solution pages. The game numbers run from NUMBER on with --start, else\n"
    "they are drawn at random as new does, from SEED with --seed.\n"
#endif
    ;

int Fail(const std::string& message) {
  std::cerr << "vornix-puzzle: " << message << "\n";
  // Every argument error returns 2, the same status as an empty command line or a bad grade line.
  return 2;
}

// A whole decimal number in [low, high], or false.
bool ParseInt(const std::string& text, long long low, long long high, long long& value) {
  // Only plain digits are accepted, so signs and spaces fail, while leading zeros pass: "007"
  // gives 7. The 18-digit cap keeps stoll within range, so it cannot throw out_of_range.
  if (text.empty() || text.size() > 18) return false;
  for (char ch : text)
    if (ch < '0' || ch > '9') return false;
  value = std::stoll(text);
  return value >= low && value <= high;
}

std::string GridText(const TGrid& grid, char empty) {
  std::string text;
  for (int r = 0; r < 9; ++r)
    for (int c = 0; c < 9; ++c) text += grid[c][r] < 0 ? empty : static_cast<char>('1' + grid[c][r]);
  return text;
}

void PrintGame(const TSudoku_Interface& game) {
  // Empty givens print as '.', and empty solution cells print as '0'.
  std::cout << game.GameNumber << ' ' << int(game.Level) << ' ' << GridText(game.Givens, '.') << ' '
            << GridText(game.Solution, '0') << '\n';
}

bool ParseLevel(const std::string& text, int& level) {
  long long value = 0;
  if (!ParseInt(text, 0, 4, value)) return false;
  level = static_cast<int>(value);
  return true;
}

int Generate(const std::vector<std::string>& args) {
  int level = 0;
  if (args.size() < 2) return Fail("generate needs a level and at least one game number");
  if (!ParseLevel(args[0], level)) return Fail("level must be 0 to 4, not '" + args[0] + "'");
  TSudoku_Interface game;
  // One record is reused for every number; only GameNumber changes between GeneratePuzzle calls,
  // and the numbers are passed through without being checked.
  SetupGrid(game);
  game.Level = static_cast<int8_t>(level);
  for (size_t i = 1; i < args.size(); ++i) {
    game.GameNumber = args[i];
    GeneratePuzzle(game);
    PrintGame(game);
  }
  return 0;
}

int NewGames(const std::vector<std::string>& args) {
  int level = 0;
  long long count = 0, seed = 0;
  if (args.size() != 3) return Fail("new needs a level, a count and a seed");
  if (!ParseLevel(args[0], level)) return Fail("level must be 0 to 4, not '" + args[0] + "'");
  if (!ParseInt(args[1], 0, 1000000, count)) return Fail("count must be 0 to 1000000, not '" + args[1] + "'");
  if (!ParseInt(args[2], 0, 4294967295LL, seed)) return Fail("seed must be 0 to 4294967295, not '" + args[2] + "'");
  TSudoku_Interface game;
  SetupGrid(game);
  game.Level = static_cast<int8_t>(level);
  // The shared RandomSeed is set once, before the loop, so every DrawGameNumber continues from it.
  // A count of 0 prints nothing and returns 0.
  RandomSeed = static_cast<uint32_t>(seed);
  for (long long i = 0; i < count; ++i) {
    DrawGameNumber(game);
    GeneratePuzzle(game);
    PrintGame(game);
  }
  return 0;
}

// Reads one puzzle line into Board; false with a reason when it is not one.
bool ReadPuzzle(const std::string& line, TSudoku_Interface& game, std::string& why) {
  std::string text = line;
  while (!text.empty() && (text.back() == '\r' || text.back() == ' ' || text.back() == '\t')) text.pop_back();
  if (text.size() != 81) {
    why = "needs 81 characters, has " + std::to_string(text.size());
    return false;
  }
  for (int i = 0; i < 81; ++i) {
    const char ch = text[i];
    TCell v;
    if (ch == '.' || ch == '0') v = kEmptyCell;
    else if (ch >= '1' && ch <= '9') v = static_cast<TCell>(ch - '1');
    else {
      // The reported position counts from 1.
      why = std::string("character ") + std::to_string(i + 1) + " is '" + ch + "'";
      return false;
    }
    // Character i goes to column i % 9 and row i / 9, so i = 10 lands in column 1, row 1. Digits
    // are stored minus one ('1' becomes 0), the inverse of GridText.
    game.Board[i % 9][i / 9] = v;
  }
  return true;
}

int Grade(const std::vector<std::string>& args) {
  long long target = 4;
  if (args.size() > 1) return Fail("grade takes at most one target");
  if (args.size() == 1 && !ParseInt(args[0], 0, 4, target))
    return Fail("target must be 0 to 4, not '" + args[0] + "'");
  int status = 0;
  std::string line;
  long long lineNumber = 0;
  // A bad line is reported with its number and skipped: status becomes 2, but later lines are
  // still graded. Empty input prints nothing and returns 0.
  while (std::getline(std::cin, line)) {
    ++lineNumber;
    // A fresh record per line keeps one puzzle's cells and solver state from reaching the next.
    TSudoku_Interface game;  // fresh record per puzzle
    SetupGrid(game);
    std::string why;
    if (!ReadPuzzle(line, game, why)) {
      std::cerr << "vornix-puzzle: line " << lineNumber << ": " << why << "\n";
      status = 2;
      continue;
    }
    int level = 0;
    // Solve is given the target tier and reports the tier it reached through level, so "1 3" means
    // solved, tier 3.
    const bool solved = Solve(game, static_cast<int>(target), level);
    std::cout << (solved ? 1 : 0) << ' ' << level << '\n';
  }
  return status;
}

#ifdef VORNIX_PUZZLE_PDF
int Pdf(const std::vector<std::string>& args) {
  TPuzzlePdfRequest request;
  long long value = 0;
  if (args.size() < 3) return Fail("pdf needs a level, a count and a file");
  if (!ParseLevel(args[0], request.Level)) return Fail("level must be 0 to 4, not '" + args[0] + "'");
  if (!ParseInt(args[1], 0, 10000, value)) return Fail("count must be 0 to 10000, not '" + args[1] + "'");
  request.Count = static_cast<int>(value);
  request.File = args[2];
  if (request.File.empty()) return Fail("the file name is empty");
  for (size_t i = 3; i < args.size(); ++i) {
    const std::string& option = args[i];
    // An option that takes a value matches only when a value follows; a trailing "--start" falls
    // through to the unknown-or-incomplete error.
    const bool hasValue = i + 1 < args.size();
    if (option == "--solutions") {
      request.Solutions = true;
    } else if (option == "--per-page" && hasValue) {
      const std::string& per = args[++i];
      // The puzzles-per-page count 1, 2 or 4 is stored as the index 0, 1 or 2.
      if (per == "1") request.GridsPerPage = 0;
      else if (per == "2") request.GridsPerPage = 1;
      else if (per == "4") request.GridsPerPage = 2;
      else return Fail("--per-page must be 1, 2 or 4, not '" + per + "'");
    } else if (option == "--start" && hasValue) {
      // i has already moved to the value, so the message quotes the rejected value, not the
      // option.
      if (!ParseInt(args[++i], 0, 999999999, value)) return Fail("--start must be 0 to 999999999, not '" + args[i] + "'");
      request.Sequential = true;
      // A repeated option simply overwrites the earlier one; only mixing --start with --seed is
      // rejected.
      request.Start = value;
    } else if (option == "--seed" && hasValue) {
      if (!ParseInt(args[++i], 0, 4294967295LL, value)) return Fail("--seed must be 0 to 4294967295, not '" + args[i] + "'");
      request.Seeded = true;
      request.Seed = static_cast<uint32_t>(value);
    } else {
      return Fail("unknown or incomplete option '" + option + "' (see --help)");
    }
  }
  // The check comes after the loop, so the two options clash in either order.
  if (request.Sequential && request.Seeded) return Fail("--start and --seed exclude each other");
  std::string error;
  const int status = WritePuzzlePdf(request, error);
  if (status != 0) return Fail(error);
  return 0;
}
#endif

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  if (args.empty()) {
    std::cerr << kUsage;
    return 2;
  }
  const std::string command = args[0];
  // With the command removed, each handler sees its own arguments from index 0.
  args.erase(args.begin());
  try {
    if (command == "--help" || command == "-h" || command == "help") {
      std::cout << kUsage;
      return 0;
    }
    if (command == "generate") return Generate(args);
    if (command == "new") return NewGames(args);
    if (command == "grade") return Grade(args);
#ifdef VORNIX_PUZZLE_PDF
    if (command == "pdf") return Pdf(args);
#endif
    return Fail("unknown command '" + command + "' (see --help)");
  } catch (const EVornixError& e) {
    return Fail(e.what());
  }
}
