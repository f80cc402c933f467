// The record parsers of the statistics files, on any bytes: the level record
// of "Stat.dat", the hi-score entry, the progression record, the disguised
// overall values and the game log line.
#include <string>

#include "fuzz_support.h"
#include "statistics/game_log.h"
#include "statistics/hi_scores.h"
#include "statistics/level_record.h"
#include "statistics/overall_score.h"
#include "statistics/progression.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  FormatLevelRecord(ParseLevelRecord(bytes));
  ParseHiScoreEntry(bytes);
  for (size_t i = 0; i + kProgressionRecordSize <= size && i < 64; i += kProgressionRecordSize)
    DecodeProgressionRecord(bytes.data() + i);
  const std::string plain = UndisguiseOverallValue(bytes);
  OverallCheckValue(plain, 6);
  if (!bytes.empty() && bytes.find_first_not_of("0123456789") == std::string::npos)
    FuzzCheck(UndisguiseOverallValue(DisguiseOverallValue(bytes)) == bytes, "digits come back from their disguise");
  ParseLogLine(bytes);
  LogLinePasses(bytes, {std::string("Easy"), std::string("Player 1")});
  return 0;
}
