#pragma once
// The scrambling of the lines of a game file (saved, held and bookmarked
// games). Byte i of a line (from 0) gets the code of key digit i mod 10
// added, modulo 256; each line starts again at the first digit. Unscrambling
// subtracts it. Files written with another key do not read back.
//
// A line never holds a line break of its own, but scrambling can make one:
// a byte of a multi-byte character (a Cyrillic or Greek player name, say)
// plus a key digit may come out as NUL, LF or CR. Such a byte is written as
// two: the scrambled form of a line feed at that position, which no other
// line can hold there (it would unscramble to a line feed), then "@", "J"
// or "M" for NUL, LF or CR. Every line without such a byte is written
// exactly as the plain rule says.
#include <string>

// The ten-digit scrambling key of the game file format.
inline constexpr char kGameFileKey[] = "4917360528";

// A line as it goes to the file. Line ends inside it become blanks first.
std::string ScrambleLine(const std::string& line);

// A line read from the file back to its text. Any bytes are accepted; an
// escape that is cut off or unknown is read as the plain byte it is.
std::string UnscrambleLine(const std::string& bytes);
