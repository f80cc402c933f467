#pragma once
// Sectioned text files: the statistics files ("Stat.dat", "Stat_scr.dat",
// "Stat_glo.dat", ...). Byte-exact routines, not the profile rules of
// TIniFile: names match case-sensitively, values are kept exactly as stored
// (blanks included), lines that are not changed keep their bytes and order.
//
// File format: 8-bit text, every line ending with CR LF. A section is a header
// line "[" name "]" and its body, the following lines up to the next line that
// begins with "[" or the end of the file. A key line is key "=" value; the
// key runs to the first "=". Empty lines carry nothing.
//  - A section is located by its first header line: "[" name "]" as a whole
//    line, so neither a key line "[" name "]=..." nor a header "[[" name "]]"
//    stands for it. Its body starts right after the bracketed name and the
//    two line-end bytes that follow it.
//  - A key is located at the start of a body line, directly followed by "=".
//  - A section added at the end is preceded by one CR LF; a section body
//    rewritten through a temporary file is followed by one empty line.
//
// Files are read in blocks of 8192 bytes and never held whole in memory,
// except the body of one section. A fixed-width value is changed by writing
// its bytes alone. Whole-line changes stream the file once through a
// temporary file "rpl*.tmp" in its folder, which is then renamed over it
// (atomic: a crash leaves the old file or the new one).
//
// Failures: an operation that must write a file that does not exist (or
// cannot be opened for writing) throws EFOpenError("Open error"). "Error
// creating temp file.", "Write error on file" and "Error in renaming the
// file: ..." join the caller's failures (information icon), and the
// operation reports failure with the file unchanged. Reads never fail: a missing file
// or section gives the defaults, empty lists or "not found".
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "shared/failure.h"
#include "shared/sudoku_errors.h"

// The file-open failure of the routines that write a file themselves.
class EFOpenError : public EVornixError {
public:
  EFOpenError() : EVornixError("Open error") {}
};

inline constexpr size_t kSectionBlockSize = 8192;

inline constexpr const char* kMsgErrorCreatingTempFile = "Error creating temp file.";
inline constexpr const char* kMsgWriteErrorOnFile = "Write error on file";
// "Error in renaming the file: " + from + CR + "to:" + " " + to
std::string RenameErrorMessage(const std::string& from, const std::string& to);

// A file opened for reading (others may read and write it), so that a series
// of reads shares one open file.
class TSectionedFileReader {
public:
  explicit TSectionedFileReader(const std::string& path);
  ~TSectionedFileReader();
  TSectionedFileReader(const TSectionedFileReader&) = delete;
  TSectionedFileReader& operator=(const TSectionedFileReader&) = delete;
  bool IsOpen() const { return fd_ >= 0; }
  int Handle() const { return fd_; }

private:
  int fd_ = -1;
};

struct TSectionPosition {
  bool Found = false;
  int64_t Offset = -1;  // byte offset of the "[" from the start of the file
};

// `bracketedName` is "[" + name + "]".
TSectionPosition FindSection(const std::string& path, const std::string& bracketedName);
TSectionPosition FindSection(const TSectionedFileReader& file, const std::string& bracketedName);

struct TKeyValue {
  std::string Value;  // trailing blanks removed; the default when not found
  bool Found = false;
};

TKeyValue ReadKeyValue(const std::string& path, const std::string& section, const std::string& defaultValue,
                       const std::string& key);
TKeyValue ReadKeyValue(const TSectionedFileReader& file, const std::string& section,
                       const std::string& defaultValue, const std::string& key);

struct TSectionValues {
  std::vector<std::string> Values;  // in key order; values as stored, untrimmed
  bool AllFound = false;            // every key was found
};

// Reads the section's lines, from its whole header line on; a line is taken
// by the first key (in list order) that it begins with, followed by "=" or
// " =". Stops as soon as every key was found.
TSectionValues ReadSectionValues(const std::string& path, const std::string& section,
                                 const std::vector<std::string>& keys, const std::vector<std::string>& defaults);

// The text between the first and the last character of every line that
// begins with "[", in file order.
std::vector<std::string> ListSections(const std::string& path);
// The keys (text before the first "=", trailing blanks removed) of the
// section's non-empty lines, in file order.
std::vector<std::string> ListSectionKeys(const std::string& path, const std::string& section);

// An existing key: the value's bytes are written over the stored ones, in
// place, when the value is as long as the stored one (every system value is
// fixed-width); a value of another length replaces exactly the stored value
// through a temporary file, so the next line is never overwritten. A missing
// key: the section is rewritten with its old lines first and the new pair
// last. A missing section is appended.
void WriteKeyValue(const std::string& path, const std::string& section, const std::string& key,
                   const std::string& value, TFailures& failures);

// The pairs of one section as one change: the file afterwards holds the
// bytes that WriteKeyValue of each pair in order would leave, but they reach
// it in one replacement through a temporary file, so a kill leaves the old
// file or the new one, never some of the pairs. Throws EFOpenError when the
// file does not exist; false, with the failure added, when it could not be
// written.
bool WriteKeyValues(const std::string& path, const std::string& section, const std::vector<std::string>& keys,
                    const std::vector<std::string>& values, TFailures& failures);

// The pairs of one section, for the changes of several sections at once.
struct TSectionPairs {
  std::string Section;
  std::vector<std::string> Keys;
  std::vector<std::string> Values;
};

// WriteKeyValues for several sections (each named once) as one change: the
// file afterwards holds the bytes that WriteKeyValues of each section in
// turn would leave, but they reach it in one replacement. Throws EFOpenError
// when the file does not exist; false, with the failure added, when it could
// not be written.
bool WriteSectionsKeyValues(const std::string& path, const std::vector<TSectionPairs>& sections,
                            TFailures& failures);

// Writes key "=" value CR LF for each pair, in order, over the first lines of
// the section body (the fixed-width hi-score tables). In place when those
// lines have the lengths of the new ones; otherwise the lines they would have
// covered are replaced through a temporary file. A missing section is appended.
void OverwriteSectionValues(const std::string& path, const std::string& section,
                            const std::vector<std::string>& keys, const std::vector<std::string>& values,
                            TFailures& failures);
// OverwriteSectionValues for several sections (each named once) as one
// change: the same final bytes, in one replacement of the file. Throws
// EFOpenError when the file does not exist; false, with the failure added,
// when it could not be written.
bool OverwriteSectionsValues(const std::string& path, const std::vector<TSectionPairs>& sections,
                             TFailures& failures);

// Replaces the section body by key "=" value CR LF for each pair, then one
// empty line. False when the section is absent (file untouched) or on a
// reported failure.
bool RewriteSection(const std::string& path, const std::string& section, const std::vector<std::string>& keys,
                    const std::vector<std::string>& values, TFailures& failures);

// Writes CR LF "[" section "]" CR LF and the pairs at the end of an existing
// file. Throws EFOpenError when the file does not exist; false when the text
// could not be written (the file is then cut back to its old length).
bool AppendSection(const std::string& path, const std::string& section, const std::vector<std::string>& keys,
                   const std::vector<std::string>& values);

// The progress label of a series of line replacements: callers set Value to
// 0 (and show it) before the series; every line read adds one, and Show is
// called every tenth line and at the end of each call. Show repaints the
// label and lets pending window events run.
struct TProgressLabel {
  int64_t Value = 0;
  std::function<void(int64_t)> Show;
};

// Streams the file line by line (CR LF, LF or CR ends a line) into a
// temporary file; a line whose text at `column` (from 1), for the length of
// `oldText`, equals `oldText` gets `newText` in that span. Every line is
// written with CR LF. False, with nothing done, when the file does not exist;
// an empty `oldText` matches nothing. Long on a long file: the caller shows
// the busy pointer.
bool ReplaceColumnText(const std::string& path, int column, const std::string& oldText,
                       TProgressLabel* progress, const std::string& newText, TFailures& failures);
