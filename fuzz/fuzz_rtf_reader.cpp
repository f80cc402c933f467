// The RTF reader of the comment files: the input is the file. Whatever it
// holds, reading ends, the notes are valid UTF-8 in at least one paragraph,
// and notes written back read as the same text.
#include <string>

#include "fuzz_support.h"
#include "storage/rtf_reader.h"
#include "storage/rtf_writer.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  const TRtfDocument notes = ReadRtf(bytes);
  FuzzCheck(!notes.Paragraphs.empty(), "the notes have a paragraph");
  const std::string text = notes.PlainText();
  std::string again;
  for (uint32_t c : DecodeUtf8(text)) AppendUtf8(again, c);
  FuzzCheck(again == text, "the notes are valid UTF-8");
  const TRtfDocument back = ReadRtf(WriteRtf(notes));
  FuzzCheck(back.PlainText() == text, "written notes read back as the same text");
  return 0;
}
