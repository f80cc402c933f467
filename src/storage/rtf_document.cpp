/*
 * Implements the document model's queries and cleanup, and the UTF-8 encoding and decoding that
 * the RTF reader and the code-page decoder build on. Normalise merges neighbouring runs of equal
 * format, so run boundaries mark format changes only. DecodeUtf8 never fails: each bad byte yields
 * one U+FFFD and decoding goes on from the following byte.
 */
#include "storage/rtf_document.h"

bool TRtfCharFormat::operator==(const TRtfCharFormat& other) const {
  return Bold == other.Bold && Italic == other.Italic && Underline == other.Underline &&
         FontName == other.FontName && HalfPoints == other.HalfPoints;
}

std::string TRtfParagraph::Text() const {
  std::string text;
  for (const TRtfRun& run : Runs) text += run.Text;
  return text;
}

bool TRtfDocument::Empty() const {
  for (const TRtfParagraph& paragraph : Paragraphs)
    for (const TRtfRun& run : paragraph.Runs)
      if (!run.Text.empty()) return false;
  // Reached only when no run has text: one empty paragraph, or none, counts as empty, but two or
  // more empty paragraphs hold line ends and so do not.
  return Paragraphs.size() <= 1;
}

std::string TRtfDocument::PlainText() const {
  std::string text;
  for (size_t i = 0; i < Paragraphs.size(); ++i) {
    if (i > 0) text += '\n';
    text += Paragraphs[i].Text();
  }
  return text;
}

void TRtfDocument::Normalise() {
  if (Paragraphs.empty()) Paragraphs.emplace_back();
  for (TRtfParagraph& paragraph : Paragraphs) {
    std::vector<TRtfRun> runs;
    for (TRtfRun& run : paragraph.Runs) {
      if (run.Text.empty()) continue;
      // Compares with the last kept run, not the previous input run, so runs A, empty, A merge
      // into one because the empty run was skipped.
      if (!runs.empty() && runs.back().Format == run.Format)
        runs.back().Text += run.Text;
      else
        runs.push_back(std::move(run));
    }
    paragraph.Runs = std::move(runs);
  }
}

void AppendUtf8(std::string& out, uint32_t c) {
  // For example 0xD800 and 0x110000 both come out as EF BF BD.
  if ((c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF) c = 0xFFFD;
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

std::vector<uint32_t> DecodeUtf8(const std::string& text) {
  std::vector<uint32_t> out;
  const size_t n = text.size();
  size_t i = 0;
  while (i < n) {
    const auto b = static_cast<unsigned char>(text[i]);
    int extra = 0;
    uint32_t c = 0, minimum = 0;
    if (b < 0x80) {
      out.push_back(b);
      ++i;
      continue;
    } else if ((b & 0xE0) == 0xC0) {
      extra = 1, c = b & 0x1F, minimum = 0x80;
    } else if ((b & 0xF0) == 0xE0) {
      extra = 2, c = b & 0x0F, minimum = 0x800;
    } else if ((b & 0xF8) == 0xF0) {
      extra = 3, c = b & 0x07, minimum = 0x10000;
    } else {
      out.push_back(0xFFFD);
      ++i;
      continue;
    }
    int k = 1;
    for (; k <= extra && i + k < n; ++k) {
      const auto next = static_cast<unsigned char>(text[i + k]);
      if ((next & 0xC0) != 0x80) break;
      c = (c << 6) | (next & 0x3F);
    }
    // k <= extra means a continuation byte was missing or the text ended early; c < minimum
    // rejects overlong forms, e.g. C0 80 gives c = 0, below 0x80.
    if (k <= extra || c < minimum || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
      out.push_back(0xFFFD);
      ++i;  // resynchronise on the next byte
      continue;
    }
    out.push_back(c);
    i += static_cast<size_t>(extra) + 1;
  }
  return out;
}
