#pragma once
// The rich text the comments editor holds, as the RTF reader and writer see
// it: paragraphs of runs, each run a piece of text with one character format
// (bold, italic, underline, font name, size). Paragraph formats, colours,
// tables and pictures are not held. Texts are UTF-8.
#include <cstdint>
#include <string>
#include <vector>

// The size RTF assumes where a file sets none: 12 points.
inline constexpr int kRtfDefaultHalfPoints = 24;

struct TRtfCharFormat {
  bool Bold = false;
  bool Italic = false;
  bool Underline = false;
  std::string FontName;  // "" where the file named no font
  int HalfPoints = kRtfDefaultHalfPoints;  // the size in half points (RTF's \fs)

  bool operator==(const TRtfCharFormat& other) const;
  bool operator!=(const TRtfCharFormat& other) const { return !(*this == other); }
};

struct TRtfRun {
  TRtfCharFormat Format;
  std::string Text;  // no line ends; a tab is '\t'
};

struct TRtfParagraph {
  std::vector<TRtfRun> Runs;
  std::string Text() const;
};

struct TRtfDocument {
  // Never empty once built by the reader or Normalise: a document without
  // text is one empty paragraph.
  std::vector<TRtfParagraph> Paragraphs;

  // No text at all: one paragraph (or none) without characters.
  bool Empty() const;
  // The paragraphs' texts joined with "\n".
  std::string PlainText() const;
  // Adjacent runs of one format merged, empty runs dropped, at least one
  // paragraph.
  void Normalise();
};

// Whether a character can be text of a note: the tab and every character but
// the control characters.
inline bool IsNoteCharacter(uint32_t c) { return c == '\t' || (c >= 0x20 && c != 0x7F && !(c >= 0x80 && c < 0xA0)); }

// Appends a code point as UTF-8; a surrogate or a value past U+10FFFF becomes
// U+FFFD.
void AppendUtf8(std::string& out, uint32_t codePoint);
// The code points of UTF-8 text; a byte that starts no valid sequence becomes
// U+FFFD.
std::vector<uint32_t> DecodeUtf8(const std::string& text);
