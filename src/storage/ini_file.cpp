#include "storage/ini_file.h"

#include <algorithm>
#include <ctime>
#include <map>
#include <memory>
#include <sys/stat.h>

#include "storage/file_util.h"
#include "storage/text_util.h"

namespace {

enum class TLineKind { Other, Header, Key };

// One line of the file as byte offsets into its text; the text itself is
// never rebuilt, so untouched lines keep their bytes.
struct TLine {
  size_t Start = 0;  // first byte
  size_t End = 0;    // end of the content (before the line end)
  size_t Next = 0;   // start of the next line
  TLineKind Kind = TLineKind::Other;
  std::string Name;   // section name or key, blanks dropped
  std::string Value;  // key lines: the value, blanks dropped
};

struct TParsed {
  std::string Text;
  std::vector<TLine> Lines;
};

// The lines of a profile text.
TParsed ParseText(std::string fileText) {
  TParsed parsed;
  parsed.Text = std::move(fileText);
  const std::string& text = parsed.Text;
  size_t pos = 0;
  while (pos < text.size()) {
    TLine line;
    line.Start = pos;
    size_t end = pos;
    while (end < text.size() && text[end] != '\r' && text[end] != '\n') ++end;
    line.End = end;
    if (end < text.size()) end += text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n' ? 2 : 1;
    line.Next = end;
    pos = end;

    const std::string content = TrimSpaces(text.substr(line.Start, line.End - line.Start));
    const size_t close = content.rfind(']');
    if (!content.empty() && content[0] == '[' && close != std::string::npos) {
      line.Kind = TLineKind::Header;
      line.Name = TrimSpaces(content.substr(1, close - 1));
    } else {
      const size_t equals = content.find('=');
      if (equals != std::string::npos) {
        line.Kind = TLineKind::Key;
        line.Name = TrimSpaces(content.substr(0, equals));
        line.Value = TrimSpaces(content.substr(equals + 1));
      }
    }
    parsed.Lines.push_back(std::move(line));
  }
  return parsed;
}

// What tells one state of a file from another: a replacement is a new file,
// an edit in place changes the size or the times.
struct TFileStamp {
  bool Exists = false;
  dev_t Device = 0;
  ino_t Inode = 0;
  off_t Size = 0;
  int64_t Modified = 0, Changed = 0;  // nanoseconds
  bool operator==(const TFileStamp& o) const {
    return Exists == o.Exists && Device == o.Device && Inode == o.Inode && Size == o.Size &&
           Modified == o.Modified && Changed == o.Changed;
  }
};

TFileStamp StampOf(const std::string& fileName) {
  TFileStamp stamp;
  struct stat st {};
  if (::stat(fileName.c_str(), &st) != 0 || S_ISDIR(st.st_mode)) return stamp;
  stamp.Exists = true;
  stamp.Device = st.st_dev;
  stamp.Inode = st.st_ino;
  stamp.Size = st.st_size;
  stamp.Modified = static_cast<int64_t>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
  stamp.Changed = static_cast<int64_t>(st.st_ctim.tv_sec) * 1000000000 + st.st_ctim.tv_nsec;
  return stamp;
}

int64_t NowNanoseconds() {
  timespec now {};
  ::clock_gettime(CLOCK_REALTIME, &now);
  return static_cast<int64_t>(now.tv_sec) * 1000000000 + now.tv_nsec;
}

// Each profile file is read and parsed once and kept, for as long as the
// file stays as it was read or as we wrote it: a preference read costs a
// look at the file's stamp, not a parse of the whole file.
struct TCachedFile {
  TFileStamp Stamp;
  std::shared_ptr<const TParsed> Parsed;
  int64_t CheckedAt = 0;  // when the kept text was last known to be the file's
  bool TooLarge = false;
  bool Told = false;  // the too-large message was shown this run
  bool Pending = false;  // written in an open batch, not yet on disk
};

// The open TIniWriteBatch objects.
int batchDepth = 0;

// File times move in ticks of some milliseconds: a second edit within the
// tick of the first keeps the stamp when it keeps the size. A file changed
// less than this before it was last checked is compared byte for byte.
const int64_t kStampTrustNanoseconds = 1000000000;

bool StampAloneTells(const TCachedFile& entry) {
  if (!entry.Stamp.Exists || entry.TooLarge) return true;
  return entry.CheckedAt - std::max(entry.Stamp.Modified, entry.Stamp.Changed) > kStampTrustNanoseconds;
}

std::map<std::string, TCachedFile>& Cache() {
  static std::map<std::string, TCachedFile> cache;
  return cache;
}

// The too-large warnings not yet taken.
TFailures& PendingFailures() {
  static TFailures pending;
  return pending;
}

TCachedFile& CachedFile(const std::string& fileName) {
  TCachedFile& entry = Cache()[fileName];
  if (entry.Pending) return entry;  // the disk has not caught up yet
  const int64_t now = NowNanoseconds();
  const TFileStamp stamp = StampOf(fileName);
  const bool sameStamp = entry.Parsed && entry.Stamp == stamp;
  if (sameStamp && StampAloneTells(entry)) return entry;
  const bool tooLarge = stamp.Exists && static_cast<uint64_t>(stamp.Size) > kMaxProfileFileBytes;
  std::string text;
  if (stamp.Exists && !tooLarge) ReadFileBytes(fileName, text, kMaxProfileFileBytes);  // a missing file reads as empty
  entry.Stamp = stamp;
  entry.CheckedAt = now;
  if (sameStamp && text == entry.Parsed->Text) return entry;
  entry.TooLarge = tooLarge;
  entry.Parsed = std::make_shared<const TParsed>(ParseText(std::move(text)));
  if (!entry.TooLarge) entry.Told = false;
  if (entry.TooLarge && !entry.Told) {
    entry.Told = true;
    PendingFailures().push_back({kMsgProfileFileTooLarge + fileName, TMsgIcon::Warning});
  }
  return entry;
}

// The file as parsed; a file far too large for a profile file reads as empty.
std::shared_ptr<const TParsed> Parse(const std::string& fileName) { return CachedFile(fileName).Parsed; }

// The text a write starts from. A file far too large is never replaced: the
// write fails as one that cannot reach the disk, and the file stays whole.
std::string TextToWrite(const std::string& fileName) {
  const TCachedFile& entry = CachedFile(fileName);
  if (entry.TooLarge) throw EIniFileError("无法写入文件: " + fileName);
  return entry.Parsed->Text;
}

const size_t kNone = static_cast<size_t>(-1);

// Index of the first header of the section, or kNone.
size_t FindHeader(const TParsed& parsed, const std::string& section, size_t from = 0) {
  for (size_t i = from; i < parsed.Lines.size(); ++i)
    if (parsed.Lines[i].Kind == TLineKind::Header && SameText(parsed.Lines[i].Name, section)) return i;
  return kNone;
}

// One past the last line of the section that starts at `header`.
size_t SectionEnd(const TParsed& parsed, size_t header) {
  size_t i = header + 1;
  while (i < parsed.Lines.size() && parsed.Lines[i].Kind != TLineKind::Header) ++i;
  return i;
}

size_t FindKey(const TParsed& parsed, const std::string& section, const std::string& key) {
  const size_t header = FindHeader(parsed, section);
  if (header == kNone) return kNone;
  const size_t end = SectionEnd(parsed, header);
  for (size_t i = header + 1; i < end; ++i)
    if (parsed.Lines[i].Kind == TLineKind::Key && SameText(parsed.Lines[i].Name, key)) return i;
  return kNone;
}

std::string WithoutLineEnds(std::string value) {
  for (char& c : value)
    if (c == '\r' || c == '\n') c = ' ';
  return value;
}

void Store(const std::string& fileName, const std::string& text) {
  if (batchDepth > 0) {
    TCachedFile& entry = Cache()[fileName];
    entry.Parsed = std::make_shared<const TParsed>(ParseText(text));
    entry.TooLarge = false;
    entry.Pending = true;
    return;
  }
  if (!ReplaceFileContents(fileName, text)) {
    Cache().erase(fileName);
    throw EIniFileError("无法写入文件: " + fileName);
  }
  // What we wrote is what the next read finds.
  TCachedFile& entry = Cache()[fileName];
  entry.CheckedAt = NowNanoseconds();
  entry.Stamp = StampOf(fileName);
  entry.Parsed = std::make_shared<const TParsed>(ParseText(text));
  entry.TooLarge = false;
  entry.Told = false;
  entry.Pending = false;
}

}  // namespace

TFailures TakeProfileFileFailures() {
  TFailures taken;
  taken.swap(PendingFailures());
  return taken;
}

namespace {

std::string ValueOf(const TParsed& parsed, const std::string& section, const std::string& key,
                    const std::string& defaultValue) {
  const size_t line = FindKey(parsed, section, key);
  return line == kNone ? defaultValue : parsed.Lines[line].Value;
}

int IntegerOf(const std::string& text, int defaultValue) {
  int value = defaultValue;
  return TryParseInt32(text, value) ? value : defaultValue;
}

// The section names in file order, each once.
std::vector<std::string> SectionNames(const TParsed& parsed) {
  std::vector<std::string> sections;
  for (const TLine& line : parsed.Lines) {
    if (line.Kind != TLineKind::Header) continue;
    bool seen = false;
    for (const std::string& s : sections) seen = seen || SameText(s, line.Name);
    if (!seen) sections.push_back(line.Name);
  }
  return sections;
}

// The text without any copy of the section and its lines.
std::string WithoutSection(const TParsed& parsed, const std::string& section) {
  size_t header = FindHeader(parsed, section);
  std::string text;
  size_t copied = 0;
  while (header != kNone) {
    const size_t end = SectionEnd(parsed, header);
    text.append(parsed.Text, copied, parsed.Lines[header].Start - copied);
    copied = end < parsed.Lines.size() ? parsed.Lines[end].Start : parsed.Text.size();
    header = FindHeader(parsed, section, end);
  }
  text.append(parsed.Text, copied, std::string::npos);
  return text;
}

// One key written into the text of a profile file: its line changed, or a
// line (or the section) added. Every other byte stays.
std::string WithValue(std::string text, const std::string& section, const std::string& key,
                      const std::string& value) {
  const TParsed parsed = ParseText(std::move(text));
  std::string result = parsed.Text;
  const std::string keyName = TrimSpaces(key);
  const std::string newValue = TrimSpaces(WithoutLineEnds(value));

  const size_t header = FindHeader(parsed, section);
  if (header == kNone) {
    if (!result.empty() && result.back() != '\n' && result.back() != '\r') result += "\r\n";
    return result + "[" + TrimSpaces(section) + "]\r\n" + keyName + "=" + newValue + "\r\n";
  }
  const size_t line = FindKey(parsed, section, key);
  if (line != kNone) {
    // The stored spelling of the key stays; only its line changes.
    const TLine& l = parsed.Lines[line];
    return result.replace(l.Start, l.End - l.Start, l.Name + "=" + newValue);
  }
  // A new key goes after the last non-blank line of the section, before the
  // blank lines that separate it from the next one.
  const size_t end = SectionEnd(parsed, header);
  size_t last = header;
  for (size_t i = header + 1; i < end; ++i)
    if (!TrimSpaces(result.substr(parsed.Lines[i].Start, parsed.Lines[i].End - parsed.Lines[i].Start)).empty())
      last = i;
  const TLine& l = parsed.Lines[last];
  std::string insert = keyName + "=" + newValue + "\r\n";
  if (l.Next == l.End) insert = "\r\n" + insert;  // the file ended without a line end
  return result.insert(l.Next, insert);
}

}  // namespace

std::string TIniFile::ReadString(const std::string& section, const std::string& key,
                                 const std::string& defaultValue) const {
  return ValueOf(*Parse(fileName_), section, key, defaultValue);
}

void TIniFile::WriteString(const std::string& section, const std::string& key, const std::string& value) {
  WriteStrings(section, {{key, value}});
}

void TIniFile::WriteStrings(const std::string& section,
                            const std::vector<std::pair<std::string, std::string>>& keyValues) {
  const std::string before = TextToWrite(fileName_);
  std::string text = before;
  for (const auto& [key, value] : keyValues) text = WithValue(std::move(text), section, key, value);
  // A write that changes nothing leaves the file alone (it is on disk already).
  if (text != before || !FileExists(fileName_)) Store(fileName_, text);
}

int TIniFile::ReadInteger(const std::string& section, const std::string& key, int defaultValue) const {
  return IntegerOf(ReadString(section, key, std::string()), defaultValue);
}

void TIniFile::WriteInteger(const std::string& section, const std::string& key, int value) {
  WriteString(section, key, std::to_string(value));
}

bool TIniFile::ReadBool(const std::string& section, const std::string& key, bool defaultValue) const {
  return ReadInteger(section, key, defaultValue ? 1 : 0) != 0;
}

void TIniFile::WriteBool(const std::string& section, const std::string& key, bool value) {
  WriteString(section, key, value ? "1" : "0");
}

bool TIniFile::SectionExists(const std::string& section) const {
  return FindHeader(*Parse(fileName_), section) != kNone;
}

bool TIniFile::ValueExists(const std::string& section, const std::string& key) const {
  return FindKey(*Parse(fileName_), section, key) != kNone;
}

std::vector<std::string> TIniFile::ReadSections() const { return SectionNames(*Parse(fileName_)); }

std::vector<std::string> TIniFile::ReadSection(const std::string& section) const {
  std::vector<std::string> keys;
  for (const auto& pair : ReadSectionValues(section)) keys.push_back(pair.first);
  return keys;
}

std::vector<std::pair<std::string, std::string>> TIniFile::ReadSectionValues(const std::string& section) const {
  const TParsed& parsed = *Parse(fileName_);
  std::vector<std::pair<std::string, std::string>> values;
  const size_t header = FindHeader(parsed, section);
  if (header == kNone) return values;
  const size_t end = SectionEnd(parsed, header);
  for (size_t i = header + 1; i < end; ++i) {
    const TLine& line = parsed.Lines[i];
    if (line.Kind != TLineKind::Key || line.Name.empty() || line.Name[0] == ';') continue;
    bool seen = false;
    for (const auto& pair : values) seen = seen || SameText(pair.first, line.Name);
    if (!seen) values.emplace_back(line.Name, line.Value);
  }
  return values;
}

void TIniFile::EraseSection(const std::string& section) {
  if (FindHeader(*Parse(fileName_), section) == kNone) return;
  const TParsed parsed = ParseText(TextToWrite(fileName_));
  if (FindHeader(parsed, section) == kNone) return;
  Store(fileName_, WithoutSection(parsed, section));
}

void TIniFile::DeleteKey(const std::string& section, const std::string& key) {
  if (FindKey(*Parse(fileName_), section, key) == kNone) return;
  TParsed parsed = ParseText(TextToWrite(fileName_));
  const size_t line = FindKey(parsed, section, key);
  if (line == kNone) return;
  const TLine& l = parsed.Lines[line];
  parsed.Text.erase(l.Start, l.Next - l.Start);
  Store(fileName_, parsed.Text);
}

// ---------------------------------------------------------------------------
// TIniWriteBatch

TIniWriteBatch::TIniWriteBatch() { ++batchDepth; }

TIniWriteBatch::~TIniWriteBatch() {
  try {
    Commit();
  } catch (const EIniFileError&) {
    // Only a batch left by an error gets here uncommitted.
  }
}

void TIniWriteBatch::Commit() {
  if (!open_) return;
  open_ = false;
  if (--batchDepth > 0) return;
  std::vector<std::pair<std::string, std::string>> pending;
  for (const auto& [fileName, entry] : Cache())
    if (entry.Pending) pending.emplace_back(fileName, entry.Parsed->Text);
  std::string failed;
  for (const auto& [fileName, text] : pending) {
    try {
      Store(fileName, text);
    } catch (const EIniFileError& error) {
      if (failed.empty()) failed = error.what();
    }
  }
  if (!failed.empty()) throw EIniFileError(failed);
}

// ---------------------------------------------------------------------------
// TMemIniFile

TMemIniFile::TMemIniFile(std::string fileName) : fileName_(std::move(fileName)) {
  read_ = Parse(fileName_)->Text;  // a missing file reads as empty
  text_ = read_;
}

// The parsed lines a TMemIniFile keeps between edits.
struct TIniTextLines : TParsed {};

const TIniTextLines& TMemIniFile::Parsed() const {
  if (!parsed_) parsed_ = std::make_shared<const TIniTextLines>(TIniTextLines{ParseText(text_)});
  return *parsed_;
}

std::string TMemIniFile::ReadString(const std::string& section, const std::string& key,
                                    const std::string& defaultValue) const {
  return ValueOf(Parsed(), section, key, defaultValue);
}

int TMemIniFile::ReadInteger(const std::string& section, const std::string& key, int defaultValue) const {
  return IntegerOf(ReadString(section, key, std::string()), defaultValue);
}

bool TMemIniFile::SectionExists(const std::string& section) const {
  return FindHeader(Parsed(), section) != kNone;
}

bool TMemIniFile::ValueExists(const std::string& section, const std::string& key) const {
  return FindKey(Parsed(), section, key) != kNone;
}

std::vector<std::string> TMemIniFile::ReadSections() const { return SectionNames(Parsed()); }

void TMemIniFile::WriteString(const std::string& section, const std::string& key, const std::string& value) {
  text_ = WithValue(std::move(text_), section, key, value);
  written_ = true;
  parsed_.reset();
}

void TMemIniFile::EraseSection(const std::string& section) {
  text_ = WithoutSection(Parsed(), section);
  parsed_.reset();
}

void TMemIniFile::UpdateFile() {
  if (text_ == read_ && !(written_ && !FileExists(fileName_))) return;
  TextToWrite(fileName_);  // a file far too large stays as it is
  Store(fileName_, text_);
  read_ = text_;
  written_ = false;
}
