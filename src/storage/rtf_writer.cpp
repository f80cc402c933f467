#include "storage/rtf_writer.h"

#include <vector>

namespace {

void AppendUnicodeEscape(std::string& out, uint32_t unit) {
  // \uN takes a signed 16-bit number.
  const int value = unit > 32767 ? static_cast<int>(unit) - 65536 : static_cast<int>(unit);
  out += "\\u" + std::to_string(value) + "?";
}

// Text as RTF: the three special characters escaped, tabs as \tab, other
// control characters (C0, DEL, C1) dropped, everything past ASCII as \uN.
void AppendText(std::string& out, const std::string& text) {
  for (uint32_t c : DecodeUtf8(text)) {
    if (c == '\\' || c == '{' || c == '}') {
      out += '\\';
      out += static_cast<char>(c);
    } else if (c == '\t') {
      out += "\\tab ";
    } else if (!IsNoteCharacter(c)) {
      continue;
    } else if (c < 0x80) {
      out += static_cast<char>(c);
    } else if (c < 0x10000) {
      AppendUnicodeEscape(out, c);
    } else {
      const uint32_t v = c - 0x10000;
      AppendUnicodeEscape(out, 0xD800 + (v >> 10));
      AppendUnicodeEscape(out, 0xDC00 + (v & 0x3FF));
    }
  }
}

int FontIndex(std::vector<std::string>& fonts, const std::string& name) {
  for (size_t i = 0; i < fonts.size(); ++i)
    if (fonts[i] == name) return static_cast<int>(i);
  fonts.push_back(name);
  return static_cast<int>(fonts.size()) - 1;
}

}  // namespace

std::string WriteRtf(const TRtfDocument& document) {
  // The fonts in the order the runs first name them; \f0 is the default.
  std::vector<std::string> fonts;
  for (const TRtfParagraph& paragraph : document.Paragraphs)
    for (const TRtfRun& run : paragraph.Runs) FontIndex(fonts, run.Format.FontName);

  std::string out = "{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1{\\fonttbl";
  for (size_t i = 0; i < fonts.size(); ++i) {
    std::string name;
    for (char c : fonts[i])
      if (c != ';') name += c;
    out += "{\\f" + std::to_string(i) + "\\fnil\\fcharset0 ";
    AppendText(out, name);
    out += ";}";
  }
  out += "}\r\n\\pard\\plain";

  // The format in force, as \plain leaves it.
  TRtfCharFormat current;
  current.FontName = fonts.empty() ? std::string() : fonts.front();
  bool wordOpen = true;  // the last thing written is a control word
  for (const TRtfParagraph& paragraph : document.Paragraphs) {
    for (const TRtfRun& run : paragraph.Runs) {
      if (run.Text.empty()) continue;
      const TRtfCharFormat& format = run.Format;
      auto word = [&](const std::string& control) {
        out += control;
        wordOpen = true;
      };
      if (format.Bold != current.Bold) word(format.Bold ? "\\b" : "\\b0");
      if (format.Italic != current.Italic) word(format.Italic ? "\\i" : "\\i0");
      if (format.Underline != current.Underline) word(format.Underline ? "\\ul" : "\\ulnone");
      if (format.FontName != current.FontName) word("\\f" + std::to_string(FontIndex(fonts, format.FontName)));
      if (format.HalfPoints != current.HalfPoints) word("\\fs" + std::to_string(format.HalfPoints));
      current = format;
      if (wordOpen) out += ' ';
      AppendText(out, run.Text);
      wordOpen = false;
    }
    out += "\\par\r\n";
    wordOpen = false;
  }
  out += "}\r\n";
  return out;
}
