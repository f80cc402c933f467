#pragma once
#include <cstdint>
#include <string>

// Fixed-width decimal text: zeros pad on the left, a minus sign comes first
// and counts in the width ("-01" for -1 in three), and a number that does not
// fit becomes `width` asterisks. Saved games, undo entries, statistics records
// and numbered preference keys all use it.
std::string FormatNumber(int64_t n, int width);

// Reads a whole decimal integer as stored numbers are written: leading blanks,
// an optional sign, then digits to the end. Returns false, leaving `value`
// alone, for anything else (trailing blanks, no digits, out of range).
bool ReadNumber(const std::string& text, int64_t& value);
