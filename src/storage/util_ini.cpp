#include "storage/util_ini.h"

#include <algorithm>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "storage/file_util.h"
#include "storage/positional_io.h"
#include "storage/text_util.h"

namespace {

const char kLineEnd[] = "\r\n";

// A file failure joins the list in the information box it is shown in.
void AddFileFailure(TFailures& failures, const std::string& text) {
  failures.push_back({text, TMsgIcon::Information});
}

const char* Search(const char* haystack, size_t haystackSize, const std::string& needle) {
  return static_cast<const char*>(::memmem(haystack, haystackSize, needle.data(), needle.size()));
}

// A file opened for writing that denies other writers (an advisory lock that
// every writer of these files takes). Throws EFOpenError when it cannot be had.
class TWriteFile {
public:
  explicit TWriteFile(const std::string& path) {
    fd_ = ::open(path.c_str(), O_WRONLY | O_CLOEXEC);
    if (fd_ < 0) throw EFOpenError();
    if (::flock(fd_, LOCK_EX | LOCK_NB) != 0) {
      ::close(fd_);
      throw EFOpenError();
    }
  }
  ~TWriteFile() { ::close(fd_); }
  TWriteFile(const TWriteFile&) = delete;
  TWriteFile& operator=(const TWriteFile&) = delete;

  bool WriteAt(int64_t offset, const std::string& bytes) { return ::WriteAt(fd_, offset, bytes); }
  int Handle() const { return fd_; }

private:
  int fd_ = -1;
};

// The body of a section: its bytes from the body start up to (not including)
// the CR LF before the next line that begins with "[", or to the end of the
// file. End is the file offset where the next section's "[" stands (or the
// file's end), so [Start, End) is everything the section body occupies.
struct TSectionBody {
  int64_t Start = 0;
  int64_t End = 0;
  std::string Text;
};

TSectionBody ReadSectionBody(int fd, int64_t start) {
  TSectionBody body;
  body.Start = start;
  const std::string next = "\r\n[";
  char block[kSectionBlockSize];
  int64_t pos = start;
  for (;;) {
    const size_t got = ReadAt(fd, pos, block, sizeof block);
    const size_t searchFrom = body.Text.size() >= 2 ? body.Text.size() - 2 : 0;
    body.Text.append(block, got);
    pos += static_cast<int64_t>(got);
    // A body that begins with "[" is empty: the next section follows the
    // header line directly.
    if (!body.Text.empty() && body.Text[0] == '[') {
      body.Text.clear();
      body.End = start;
      return body;
    }
    const char* hit = Search(body.Text.data() + searchFrom, body.Text.size() - searchFrom, next);
    if (hit) {
      const size_t cut = static_cast<size_t>(hit - body.Text.data());
      body.Text.resize(cut);
      body.End = start + static_cast<int64_t>(cut) + 2;
      return body;
    }
    if (got < sizeof block) {
      body.End = pos;
      return body;
    }
  }
}

int64_t BodyStart(const TSectionPosition& position, const std::string& section) {
  return position.Offset + static_cast<int64_t>(section.size()) + 4;
}

// Start of the first body line that begins with key "=", or npos.
size_t FindKeyLine(const std::string& body, const std::string& key) {
  const std::string atStart = key + "=";
  if (StartsWith(body, atStart)) return 0;
  const size_t hit = body.find("\r\n" + atStart);
  return hit == std::string::npos ? std::string::npos : hit + 2;
}

// Reads a file line by line through 8192-byte blocks, as a text file reader
// does: CR LF, LF or a lone CR ends a line.
class TLineReader {
public:
  explicit TLineReader(int fd) : fd_(fd) {}
  bool ReadLine(std::string& line) {
    line.clear();
    bool any = false;
    for (;;) {
      if (pos_ == size_ && !Fill()) return any;
      if (skipLf_) {
        skipLf_ = false;
        if (buffer_[pos_] == '\n') {
          ++pos_;
          continue;
        }
      }
      any = true;
      size_t stop = pos_;
      while (stop < size_ && buffer_[stop] != '\r' && buffer_[stop] != '\n') ++stop;
      line.append(buffer_ + pos_, stop - pos_);
      if (stop < size_) {
        skipLf_ = buffer_[stop] == '\r';
        pos_ = stop + 1;
        return true;
      }
      pos_ = size_;
    }
  }

private:
  bool Fill() {
    size_ = ReadAt(fd_, offset_, buffer_, sizeof buffer_);
    offset_ += static_cast<int64_t>(size_);
    pos_ = 0;
    return size_ > 0;
  }
  int fd_;
  int64_t offset_ = 0;
  char buffer_[kSectionBlockSize];
  size_t pos_ = 0, size_ = 0;
  bool skipLf_ = false;  // a CR ended the last line; a LF right after it belongs to it
};

// Copies bytes [from, to) of the file into the replacement file.
bool CopyRange(int fd, int64_t from, int64_t to, TReplacementFile& out) {
  char block[64 * 1024];
  while (from < to) {
    const size_t want = static_cast<size_t>(std::min<int64_t>(to - from, sizeof block));
    const size_t got = ReadAt(fd, from, block, want);
    if (got == 0) return false;
    if (!out.Write(block, got)) return false;
    from += static_cast<int64_t>(got);
  }
  return true;
}

// Puts a finished replacement file in the target's place; false, with the
// failure added, when that fails.
bool CommitReplacement(TReplacementFile& out, TFailures& failures) {
  const std::string tempPath = out.Path();
  if (out.Commit()) return true;
  AddFileFailure(failures, RenameErrorMessage(tempPath, out.Target()));
  return false;
}

// One range of a file and the bytes that take its place: [From, To) of the
// file as it stands (a range past the end counts from the end).
struct TSplice {
  int64_t From = 0;
  int64_t To = 0;
  std::string Text;
};

// Replaces ranges of the file through one temporary file, so they reach it
// in one change; every other byte is copied unchanged. The splices are in
// file order and do not overlap.
bool SpliceFile(const std::string& path, const std::vector<TSplice>& splices, TFailures& failures) {
  TReplacementFile out(path);
  if (!out.Ok()) {
    AddFileFailure(failures, kMsgErrorCreatingTempFile);
    return false;
  }
  TSectionedFileReader in(path);
  if (!in.IsOpen()) throw EFOpenError();
  const int64_t size = FileSize(in.Handle());
  int64_t copied = 0;
  bool ok = true;
  for (const TSplice& splice : splices) {
    ok = ok && CopyRange(in.Handle(), copied, std::min(splice.From, size), out) && out.Write(splice.Text);
    copied = std::max(copied, std::min(splice.To, size));
  }
  if (!ok || !CopyRange(in.Handle(), copied, size, out)) {
    AddFileFailure(failures, kMsgWriteErrorOnFile);
    return false;
  }
  return CommitReplacement(out, failures);
}

// Replaces bytes [from, to) of the file by `replacement` through a temporary
// file; every other byte is copied unchanged.
bool SpliceFile(const std::string& path, int64_t from, int64_t to, const std::string& replacement,
                TFailures& failures) {
  return SpliceFile(path, std::vector<TSplice>{{from, to, replacement}}, failures);
}

// Replaces the section body by the lines (each followed by CR LF) and one
// empty line.
bool RewriteSectionLines(const std::string& path, const std::string& section,
                         const std::vector<std::string>& lines, TFailures& failures) {
  TReplacementFile out(path);
  if (!out.Ok()) {
    AddFileFailure(failures, kMsgErrorCreatingTempFile);
    return false;
  }
  TSectionedFileReader in(path);
  const TSectionPosition position = FindSection(in, "[" + section + "]");
  if (!position.Found) return false;
  const int fd = in.Handle();
  const int64_t size = FileSize(fd);
  const int64_t bodyStart = BodyStart(position, section);
  const TSectionBody body = ReadSectionBody(fd, bodyStart);

  std::string text;
  // A header at the very end of the file lacks (part of) its line end.
  if (bodyStart > size) text.append(kLineEnd + (2 - (bodyStart - size)), static_cast<size_t>(bodyStart - size));
  for (const std::string& line : lines) text += line + kLineEnd;
  text += kLineEnd;
  if (!CopyRange(fd, 0, std::min(bodyStart, size), out) || !out.Write(text) ||
      !CopyRange(fd, body.End, size, out)) {
    AddFileFailure(failures, kMsgWriteErrorOnFile);
    return false;
  }
  return CommitReplacement(out, failures);
}

std::vector<std::string> PairLines(const std::vector<std::string>& keys, const std::vector<std::string>& values) {
  std::vector<std::string> lines;
  for (size_t i = 0; i < keys.size(); ++i) lines.push_back(keys[i] + "=" + (i < values.size() ? values[i] : ""));
  return lines;
}

// The body's lines, split at CR LF only, so any other byte stays in its line.
std::vector<std::string> SplitAtLineEnds(const std::string& text) {
  std::vector<std::string> lines;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find(kLineEnd, start);
    if (end == std::string::npos) end = text.size();
    lines.push_back(text.substr(start, end - start));
    start = end + 2;
  }
  return lines;
}

std::vector<size_t> LineEndPositions(const char* text, size_t size) {
  std::vector<size_t> positions;
  for (size_t i = 0; i + 1 < size; ++i)
    if (text[i] == '\r' && text[i + 1] == '\n') positions.push_back(i);
  return positions;
}

}  // namespace

std::string RenameErrorMessage(const std::string& from, const std::string& to) {
  return "Error in renaming the file: " + from + "\r" + "to:" + " " + to;
}

TSectionedFileReader::TSectionedFileReader(const std::string& path)
    : fd_(::open(path.c_str(), O_RDONLY | O_CLOEXEC)) {}

TSectionedFileReader::~TSectionedFileReader() {
  if (fd_ >= 0) ::close(fd_);
}

TSectionPosition FindSection(const std::string& path, const std::string& bracketedName) {
  TSectionedFileReader file(path);
  return FindSection(file, bracketedName);
}

TSectionPosition FindSection(const TSectionedFileReader& file, const std::string& bracketedName) {
  TSectionPosition result;
  if (!file.IsOpen() || bracketedName.empty()) return result;
  // Each block is searched together with the last bytes of the one before
  // (the name's length and the byte before it), so a header split across
  // two blocks is still found and its line start still seen.
  const size_t keep = bracketedName.size() + 1;
  std::string window;
  int64_t windowStart = 0;
  char block[kSectionBlockSize];
  for (int64_t pos = 0;;) {
    const size_t got = ReadAt(file.Handle(), pos, block, sizeof block);
    window.append(block, got);
    pos += static_cast<int64_t>(got);
    const bool atEnd = got < sizeof block;
    for (size_t from = 0;;) {
      const char* hit = Search(window.data() + from, window.size() - from, bracketedName);
      if (!hit) break;
      const size_t at = static_cast<size_t>(hit - window.data());
      const size_t after = at + bracketedName.size();
      // The byte after the name is in the next block: look again there.
      if (after == window.size() && !atEnd) break;
      // A hit at the window's start was already judged with its byte before.
      const bool lineStart = windowStart + static_cast<int64_t>(at) == 0 ||
                             (at > 0 && (window[at - 1] == '\n' || window[at - 1] == '\r'));
      const bool lineEnd = after == window.size() || window[after] == '\r' || window[after] == '\n';
      if (lineStart && lineEnd) {
        result.Found = true;
        result.Offset = windowStart + static_cast<int64_t>(at);
        return result;
      }
      from = at + 1;
    }
    if (atEnd) return result;
    if (window.size() > keep) {
      windowStart += static_cast<int64_t>(window.size() - keep);
      window.erase(0, window.size() - keep);
    }
  }
}

TKeyValue ReadKeyValue(const std::string& path, const std::string& section, const std::string& defaultValue,
                       const std::string& key) {
  TSectionedFileReader file(path);
  return ReadKeyValue(file, section, defaultValue, key);
}

TKeyValue ReadKeyValue(const TSectionedFileReader& file, const std::string& section,
                       const std::string& defaultValue, const std::string& key) {
  TKeyValue result{defaultValue, false};
  const TSectionPosition position = FindSection(file, "[" + section + "]");
  if (!position.Found) return result;
  const TSectionBody body = ReadSectionBody(file.Handle(), BodyStart(position, section));
  const size_t line = FindKeyLine(body.Text, key);
  if (line == std::string::npos) return result;
  const size_t valueStart = line + key.size() + 1;
  size_t valueEnd = body.Text.find(kLineEnd, valueStart);
  if (valueEnd == std::string::npos) valueEnd = body.Text.size();
  result.Value = TrimRight(body.Text.substr(valueStart, valueEnd - valueStart));
  result.Found = true;
  return result;
}

TSectionValues ReadSectionValues(const std::string& path, const std::string& section,
                                 const std::vector<std::string>& keys, const std::vector<std::string>& defaults) {
  TSectionValues result;
  result.Values = defaults;
  result.Values.resize(keys.size());
  TSectionedFileReader file(path);
  if (!file.IsOpen()) return result;
  const std::string header = "[" + section + "]";
  std::vector<bool> found(keys.size(), false);
  size_t foundCount = 0;
  bool inSection = false;
  TLineReader reader(file.Handle());
  std::string line;
  while (reader.ReadLine(line)) {
    if (!inSection) {
      if (line != header) continue;
      inSection = true;
    } else if (!line.empty() && line[0] == '[') {
      return result;
    }
    for (size_t k = 0; k < keys.size(); ++k) {
      if (StartsWith(line, keys[k] + "=") || StartsWith(line, keys[k] + " =")) {
        result.Values[k] = line.substr(line.find('=') + 1);
        if (!found[k]) {
          found[k] = true;
          ++foundCount;
        }
        break;
      }
    }
    if (foundCount == keys.size()) {
      result.AllFound = true;
      return result;
    }
  }
  return result;
}

std::vector<std::string> ListSections(const std::string& path) {
  std::vector<std::string> sections;
  TSectionedFileReader file(path);
  if (!file.IsOpen()) return sections;
  TLineReader reader(file.Handle());
  std::string line;
  while (reader.ReadLine(line))
    if (!line.empty() && line[0] == '[') sections.push_back(line.size() >= 2 ? line.substr(1, line.size() - 2) : "");
  return sections;
}

std::vector<std::string> ListSectionKeys(const std::string& path, const std::string& section) {
  std::vector<std::string> keys;
  TSectionedFileReader file(path);
  if (!file.IsOpen()) return keys;
  const std::string header = "[" + section + "]";
  TLineReader reader(file.Handle());
  std::string line;
  bool inSection = false;
  while (reader.ReadLine(line)) {
    if (!inSection) {
      inSection = line == header;
      continue;
    }
    if (!line.empty() && line[0] == '[') break;
    if (!line.empty()) keys.push_back(TrimRight(line.substr(0, line.find('='))));
  }
  return keys;
}

void WriteKeyValue(const std::string& path, const std::string& section, const std::string& key,
                   const std::string& value, TFailures& failures) {
  int64_t valueStart = 0, storedLength = 0;
  std::vector<std::string> lines;
  {
    TSectionedFileReader file(path);
    const TSectionPosition position = FindSection(file, "[" + section + "]");
    if (!position.Found) {
      AppendSection(path, section, {key}, {value});
      return;
    }
    const TSectionBody body = ReadSectionBody(file.Handle(), BodyStart(position, section));
    const size_t line = FindKeyLine(body.Text, key);
    if (line == std::string::npos) {
      // The section gets its old lines first and the new pair last.
      for (const std::string& old : SplitAtLineEnds(body.Text))
        if (!old.empty()) lines.push_back(old);
      lines.push_back(key + "=" + value);
    } else {
      const size_t start = line + key.size() + 1;
      size_t end = body.Text.find(kLineEnd, start);
      if (end == std::string::npos) end = body.Text.size();
      valueStart = body.Start + static_cast<int64_t>(start);
      storedLength = static_cast<int64_t>(end - start);
    }
  }
  if (!lines.empty()) {
    RewriteSectionLines(path, section, lines, failures);
    return;
  }
  if (storedLength == static_cast<int64_t>(value.size())) {
    TWriteFile file(path);
    if (!file.WriteAt(valueStart, value)) AddFileFailure(failures, kMsgWriteErrorOnFile);
    return;
  }
  SpliceFile(path, valueStart, valueStart + storedLength, value, failures);
}

namespace {

// The splice that writes the pairs of one section as WriteKeyValue of each
// pair in order would; `keys` is not empty.
TSplice KeyValuesSplice(const TSectionedFileReader& file, const std::string& section,
                        const std::vector<std::string>& keys, const std::vector<std::string>& values) {
  auto value = [&](size_t i) { return i < values.size() ? values[i] : std::string(); };
  // The section's bytes are edited in memory as the writes one by one would
  // edit them: `text` is the body as ReadSectionBody gives it, `tail` the
  // line end that separates it from a following section, `lead` the line-end
  // bytes a header at the very end of the file lacks.
  int64_t from = 0, to = 0;
  std::string lead, text, tail, header;
  bool followed = false;
  size_t first = 0;
  {
    const int64_t size = FileSize(file.Handle());
    const TSectionPosition position = FindSection(file, "[" + section + "]");
    if (!position.Found) {
      // A missing section is appended with the first pair; the others follow.
      from = to = size;
      header = std::string(kLineEnd) + "[" + section + "]" + kLineEnd;
      text = keys[0] + "=" + value(0) + kLineEnd;
      first = 1;
    } else {
      const int64_t bodyStart = BodyStart(position, section);
      const TSectionBody body = ReadSectionBody(file.Handle(), bodyStart);
      if (bodyStart > size) lead.assign(kLineEnd + (2 - (bodyStart - size)), static_cast<size_t>(bodyStart - size));
      from = std::min(bodyStart, size);
      to = std::min(body.End, size);
      followed = body.End < size;
      text = body.Text;
      if (body.End - body.Start > static_cast<int64_t>(text.size())) tail = kLineEnd;
    }
  }
  for (size_t i = first; i < keys.size(); ++i) {
    const size_t line = FindKeyLine(text, keys[i]);
    if (line != std::string::npos) {
      const size_t start = line + keys[i].size() + 1;
      size_t end = text.find(kLineEnd, start);
      if (end == std::string::npos) end = text.size();
      text.replace(start, end - start, value(i));
      continue;
    }
    // A missing key: the section's old lines first, the new pair last, then
    // one empty line.
    std::string region;
    for (const std::string& old : SplitAtLineEnds(text))
      if (!old.empty()) region += old + kLineEnd;
    region += keys[i] + "=" + value(i) + kLineEnd + kLineEnd;
    if (followed) {
      region.resize(region.size() - 2);
      tail = kLineEnd;
    } else {
      tail.clear();
    }
    text = region;
  }
  return TSplice{from, to, header + lead + text + tail};
}

// Where the pairs go over the first lines of a section's body.
struct TOverwritePlan {
  bool Found = false;     // else the section is appended
  bool InPlace = false;   // the new lines fit the stored ones byte for byte
  TSplice Splice;         // the change, in place or not, or the appended section
};

TOverwritePlan PlanOverwrite(const TSectionedFileReader& file, const std::string& section,
                             const std::vector<std::string>& keys, const std::vector<std::string>& values) {
  TOverwritePlan plan;
  std::string text;
  for (const std::string& line : PairLines(keys, values)) text += line + kLineEnd;
  const TSectionPosition position = FindSection(file, "[" + section + "]");
  if (!position.Found) {
    const int64_t size = FileSize(file.Handle());
    plan.Splice = {size, size, std::string(kLineEnd) + "[" + section + "]" + kLineEnd + text};
    return plan;
  }
  plan.Found = true;
  const TSectionBody body = ReadSectionBody(file.Handle(), BodyStart(position, section));
  // What the body occupies in the file: its text and the line end that
  // closes it before the next section.
  std::string stored = body.Text;
  if (body.End - body.Start > static_cast<int64_t>(stored.size())) stored += kLineEnd;
  if (text.size() <= stored.size() &&
      LineEndPositions(stored.data(), text.size()) == LineEndPositions(text.data(), text.size())) {
    plan.InPlace = true;
    plan.Splice = {body.Start, body.Start + static_cast<int64_t>(text.size()), text};
    return plan;
  }
  // The stored lines do not fit the new ones: replace the lines they would
  // have covered (or the whole body when it has fewer).
  int64_t to = body.End;
  size_t lineStart = 0;
  for (size_t i = 0; i < keys.size(); ++i) {
    const size_t end = body.Text.find(kLineEnd, lineStart);
    if (end == std::string::npos) {
      to = body.End;
      break;
    }
    lineStart = end + 2;
    to = body.Start + static_cast<int64_t>(lineStart);
  }
  if (keys.empty()) to = body.Start;
  plan.Splice = {body.Start, to, text};
  return plan;
}

// The splices in file order; appended sections keep their order at the end.
bool SpliceInFileOrder(const std::string& path, std::vector<TSplice> splices, TFailures& failures) {
  if (splices.empty()) return true;
  std::stable_sort(splices.begin(), splices.end(),
                   [](const TSplice& a, const TSplice& b) { return a.From < b.From; });
  return SpliceFile(path, splices, failures);
}

}  // namespace

bool WriteKeyValues(const std::string& path, const std::string& section, const std::vector<std::string>& keys,
                    const std::vector<std::string>& values, TFailures& failures) {
  return WriteSectionsKeyValues(path, {{section, keys, values}}, failures);
}

bool WriteSectionsKeyValues(const std::string& path, const std::vector<TSectionPairs>& sections,
                            TFailures& failures) {
  std::vector<TSplice> splices;
  {
    TSectionedFileReader file(path);
    if (!file.IsOpen()) throw EFOpenError();
    for (const TSectionPairs& pairs : sections)
      if (!pairs.Keys.empty()) splices.push_back(KeyValuesSplice(file, pairs.Section, pairs.Keys, pairs.Values));
  }
  return SpliceInFileOrder(path, std::move(splices), failures);
}


void OverwriteSectionValues(const std::string& path, const std::string& section,
                            const std::vector<std::string>& keys, const std::vector<std::string>& values,
                            TFailures& failures) {
  TOverwritePlan plan;
  {
    TSectionedFileReader file(path);
    plan = PlanOverwrite(file, section, keys, values);
  }
  if (!plan.Found) {
    AppendSection(path, section, keys, values);
    return;
  }
  if (plan.InPlace) {
    TWriteFile file(path);
    if (!file.WriteAt(plan.Splice.From, plan.Splice.Text)) AddFileFailure(failures, kMsgWriteErrorOnFile);
    return;
  }
  SpliceFile(path, plan.Splice.From, plan.Splice.To, plan.Splice.Text, failures);
}

bool OverwriteSectionsValues(const std::string& path, const std::vector<TSectionPairs>& sections,
                             TFailures& failures) {
  std::vector<TSplice> splices;
  {
    TSectionedFileReader file(path);
    if (!file.IsOpen()) throw EFOpenError();
    for (const TSectionPairs& pairs : sections)
      splices.push_back(PlanOverwrite(file, pairs.Section, pairs.Keys, pairs.Values).Splice);
  }
  return SpliceInFileOrder(path, std::move(splices), failures);
}

bool RewriteSection(const std::string& path, const std::string& section, const std::vector<std::string>& keys,
                    const std::vector<std::string>& values, TFailures& failures) {
  return RewriteSectionLines(path, section, PairLines(keys, values), failures);
}

bool AppendSection(const std::string& path, const std::string& section, const std::vector<std::string>& keys,
                   const std::vector<std::string>& values) {
  TWriteFile file(path);
  std::string text = std::string(kLineEnd) + "[" + section + "]" + kLineEnd;
  for (const std::string& line : PairLines(keys, values)) text += line + kLineEnd;
  const int64_t size = FileSize(file.Handle());
  if (file.WriteAt(size, text)) return true;
  if (::ftruncate(file.Handle(), static_cast<off_t>(size)) != 0) {
    // Nothing more can be done; the caller sees the failure.
  }
  return false;
}

bool ReplaceColumnText(const std::string& path, int column, const std::string& oldText,
                       TProgressLabel* progress, const std::string& newText, TFailures& failures) {
  if (!FileExists(path)) return false;
  if (oldText.empty()) return true;
  TReplacementFile out(path);
  if (!out.Ok()) {
    AddFileFailure(failures, kMsgErrorCreatingTempFile);
    return false;
  }
  TSectionedFileReader in(path);
  if (!in.IsOpen()) throw EFOpenError();
  const size_t at = static_cast<size_t>(column < 1 ? 0 : column - 1);
  TLineReader reader(in.Handle());
  std::string line;
  int64_t lineCount = 0;
  bool ok = true;
  while (reader.ReadLine(line)) {
    if (line.size() >= at + oldText.size() && line.compare(at, oldText.size(), oldText) == 0)
      line.replace(at, oldText.size(), newText);
    line += kLineEnd;
    ok = ok && out.Write(line);
    ++lineCount;
    if (progress) {
      ++progress->Value;
      if (lineCount % 10 == 0 && progress->Show) progress->Show(progress->Value);
    }
  }
  if (progress && progress->Show) progress->Show(progress->Value);
  if (!ok) {
    AddFileFailure(failures, kMsgWriteErrorOnFile);
    return false;
  }
  return CommitReplacement(out, failures);
}
