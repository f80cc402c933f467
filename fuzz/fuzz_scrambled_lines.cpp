// The scrambled lines of the game file: any bytes unscramble without harm,
// and a line without line ends comes back from its scrambled form unchanged.
#include <string>

#include "fuzz_support.h"
#include "session/scrambled_lines.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  UnscrambleLine(bytes);
  if (bytes.find_first_of("\r\n") == std::string::npos) {
    const std::string stored = ScrambleLine(bytes);
    FuzzCheck(stored.find_first_of("\r\n") == std::string::npos, "a scrambled line holds no line end");
    FuzzCheck(UnscrambleLine(stored) == bytes, "a line reads back as it was written");
  }
  return 0;
}
