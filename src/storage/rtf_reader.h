#pragma once
// Reads the Rich Text Format as the comments editor and other programs write
// it into a TRtfDocument: paragraphs, bold, italic, underline, font and size,
// with text in the file's code page ("\'hh" escapes, \ansicpg, a font's
// \fcharset, double-byte pages such as GBK) or as Unicode (\uN with its
// fall-back characters, \ucN, surrogate pairs).
//
// What the editor cannot hold is skipped and the text kept: style sheets,
// colour and list tables, pictures, objects, field instructions, headers and
// footers, \bin data, unknown "\*" destinations, hidden text. A table's cells
// become tab-separated text, a row one paragraph. A damaged or truncated file
// gives the text up to where it breaks off; nothing a file holds makes the
// reader crash, recurse or loop without end. Groups nested deeper than
// kRtfMaxGroupDepth are skipped whole.
//
// Input that does not start with "{\rtf" is read as plain UTF-8 text, one
// paragraph a line.
#include <string>

#include "storage/rtf_document.h"

inline constexpr int kRtfMaxGroupDepth = 200;

TRtfDocument ReadRtf(const std::string& bytes);
