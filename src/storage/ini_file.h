#pragma once
// Profile files of the classic desktop kind: the preferences "cnfg.dat", the
// random-choice lists "Rnd_cfg.dat" and the toolbar layout "tb_data.dat".
//
// The rules every profile file follows:
//  - section and key names match without regard to (ASCII) letter case;
//  - blanks (spaces, tabs) around section names, keys and values are dropped;
//  - a missing file, section or key gives the default of the call;
//  - a write creates the file, the section and the key as needed and is on
//    disk when the call returns;
//  - a write changes one line (or adds one, or a section at the end) and
//    keeps every other byte of the file as it was: order, comments, unknown
//    keys, blank lines and line ends.
// When a file holds a section twice, the first one counts; within a section
// the first line of a key counts. A line that is neither a section header
// ("[" name "]") nor a key line (key "=" value) is kept and otherwise ignored.
//
// Each file is read and parsed once and kept while it stays as it was read
// or as we wrote it (its stamp: the file, its size and times; a file changed
// within the last second is compared byte for byte, as its times move in
// ticks), so a value written anywhere is seen everywhere at once and a
// preference read does not parse the file again. New lines end with CR LF.
//
// A file larger than kMaxProfileFileBytes, far beyond anything the game
// writes, is not read: the warning kMsgProfileFileTooLarge + its path waits,
// once a run, for the window's side to take it (TakeProfileFileFailures),
// reads give the defaults, and writes fail with EIniFileError, so the file
// is kept as it is, never replaced or deleted.
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "shared/failure.h"
#include "shared/sudoku_errors.h"

inline constexpr uint64_t kMaxProfileFileBytes = uint64_t{4} << 20;
inline constexpr const char* kMsgProfileFileTooLarge = "文件太大, 不能使用: ";

// The warnings of files found far too large since the last call, in the
// order they were found; the list is emptied. A read happens deep in any
// routine, so the layer that owns the window takes them after each start-up
// step and command and shows them.
TFailures TakeProfileFileFailures();

// A profile write that could not reach the disk (read-only file, missing or
// full folder). The file is then unchanged.
class EIniFileError : public EVornixError {
public:
  explicit EIniFileError(const std::string& text) : EVornixError(text) {}
};

class TIniFile {
public:
  explicit TIniFile(std::string fileName) : fileName_(std::move(fileName)) {}
  const std::string& FileName() const { return fileName_; }

  std::string ReadString(const std::string& section, const std::string& key,
                         const std::string& defaultValue) const;
  // Throws EIniFileError("无法写入文件: " + file name) on failure. Line
  // ends inside the value would split the line, so they are written as blanks.
  void WriteString(const std::string& section, const std::string& key, const std::string& value);
  // Several keys of one section written as one write, with the same result as
  // writing them one after the other (a list of numbered keys, say).
  void WriteStrings(const std::string& section,
                    const std::vector<std::pair<std::string, std::string>>& keyValues);

  // Decimal 32-bit integers; a missing or malformed value gives the default.
  int ReadInteger(const std::string& section, const std::string& key, int defaultValue) const;
  void WriteInteger(const std::string& section, const std::string& key, int value);

  // The platform's own boolean form: written "1" or "0"; read as an integer,
  // anything but 0 being true.
  bool ReadBool(const std::string& section, const std::string& key, bool defaultValue) const;
  void WriteBool(const std::string& section, const std::string& key, bool value);

  bool SectionExists(const std::string& section) const;
  bool ValueExists(const std::string& section, const std::string& key) const;
  std::vector<std::string> ReadSections() const;                   // in file order, duplicates once
  std::vector<std::string> ReadSection(const std::string& section) const;  // key names
  std::vector<std::pair<std::string, std::string>> ReadSectionValues(const std::string& section) const;

  // Removes every copy of the section with its lines.
  void EraseSection(const std::string& section);
  // Removes the key's line; nothing happens when it is absent.
  void DeleteKey(const std::string& section, const std::string& key);

private:
  std::string fileName_;
};

// While a batch is open, profile writes through TIniFile stay in memory,
// where every read of this program sees them at once, and each file changed
// reaches the disk in one replacement when the batch is committed: for runs
// of writes that belong together (what closing writes, the players of a
// first start), so each costs one replacement instead of one per key. The
// bytes written are those the writes one by one would leave. Batches nest;
// the outermost commits. A write in a batch cannot fail until the commit, so
// a batch holds only writes whose failures are handled together: never code
// that acts on a write's own failure or must have a write on disk before its
// next step (the journalled player rename).
class TIniWriteBatch {
public:
  TIniWriteBatch();
  // Commits what Commit was not called for; a failure is then dropped.
  ~TIniWriteBatch();
  TIniWriteBatch(const TIniWriteBatch&) = delete;
  TIniWriteBatch& operator=(const TIniWriteBatch&) = delete;

  // Writes every file changed in the batch (the outermost batch only).
  // Throws EIniFileError for the first file that could not be written; the
  // others are written all the same, and that file stays as it was.
  void Commit();

private:
  bool open_ = true;
};

struct TIniTextLines;

// A profile file read once and then read and edited in memory under the same
// rules, and written back whole in one replacement by UpdateFile: for changes
// of many keys that must reach the disk together, so that a kill leaves the
// old file or the new one, never a part of the change. The bytes written are
// those the same writes through TIniFile one by one would leave.
class TMemIniFile {
public:
  explicit TMemIniFile(std::string fileName);  // a missing file reads as empty
  const std::string& FileName() const { return fileName_; }

  std::string ReadString(const std::string& section, const std::string& key,
                         const std::string& defaultValue) const;
  int ReadInteger(const std::string& section, const std::string& key, int defaultValue) const;
  bool SectionExists(const std::string& section) const;
  bool ValueExists(const std::string& section, const std::string& key) const;
  std::vector<std::string> ReadSections() const;

  void WriteString(const std::string& section, const std::string& key, const std::string& value);
  void EraseSection(const std::string& section);

  // Replaces the file with the edited text, when a write was made and the
  // text is not the file's already. Throws EIniFileError as TIniFile does;
  // the file is then unchanged.
  void UpdateFile();

private:
  std::string fileName_;
  // The edited text parsed once for all reads until the next edit.
  const TIniTextLines& Parsed() const;

  std::string read_;  // the text as read
  std::string text_;  // the text as edited
  bool written_ = false;
  mutable std::shared_ptr<const TIniTextLines> parsed_;
};
