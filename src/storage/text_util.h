#pragma once
// Small text helpers shared by the storage routines. Case rules are ASCII
// only: bytes of multi-byte UTF-8 characters are never folded, so Chinese
// names and sections compare byte for byte.
#include <cstddef>
#include <string>

// Blanks are every byte up to and including the space (control characters
// too), as the classic trim routines treat them.
std::string TrimRight(const std::string& text);
std::string TrimLeft(const std::string& text);
std::string Trim(const std::string& text);

// Only the space and the tab: the blanks that profile files drop around keys
// and values.
std::string TrimSpaces(const std::string& text);

std::string AsciiLowerCase(const std::string& text);
bool SameText(const std::string& a, const std::string& b);  // ASCII case-insensitive
// Orders like SameText compares (negative, zero, positive).
int CompareText(const std::string& a, const std::string& b);

bool StartsWith(const std::string& text, const std::string& prefix);

// A text field of fixed width: cut to `width` bytes or padded on the right
// with blanks. A cut never splits a multi-byte UTF-8 character; the bytes of
// a character that does not fit whole become blanks. Statistics records and
// the player rename use this one routine, so a name is always cut the same way.
std::string FitText(const std::string& text, size_t width);

// Parses a whole decimal integer (optional sign, no blanks) into a 32-bit
// value; false for anything else, including overflow.
bool TryParseInt32(const std::string& text, int& value);
