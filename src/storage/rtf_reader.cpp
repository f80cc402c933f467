/*
 * Parses RTF bytes into the rich-text document model, and falls back to plain UTF-8 text when the
 * input does not start with {\rtf. One pass over the bytes keeps a stack of group states, copied
 * on each '{' and dropped on '}', so formatting and the current destination are scoped to groups.
 * Text bytes and \'hh escapes gather in a pending buffer tagged with one code page and are decoded
 * whenever a brace, a control or a tab interrupts them. Decoded code points then pass surrogate
 * pairing and filtering before joining the current paragraph's runs or a font-table entry's name.
 * The pass stops when the outermost group closes.
 */
#include "storage/rtf_reader.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <map>
#include <vector>

#include "storage/file_util.h"
#include "storage/rtf_code_pages.h"

namespace {

// Where the text of a group goes.
enum class TDestination {
  Body,       // the document
  FontTable,  // font names
  Upr,        // the ANSI half of a \upr pair: skipped, its \ud half kept
  Skip,       // nothing: a destination the editor does not hold
};

struct TGroupState {
  TDestination Destination = TDestination::Body;
  TDestination UprOuter = TDestination::Body;  // where the \ud half of a \upr pair goes
  bool InUpr = false;                          // a group directly inside \upr
  bool Ignorable = false;                      // "\*" seen: an unknown word makes the group a skipped destination
  bool Bold = false, Italic = false, Underline = false, Hidden = false;
  int Font = -1;  // -1: the default font (\deff)
  int HalfPoints = kRtfDefaultHalfPoints;
  int UnicodeSkip = 1;  // \uc: fall-back characters after each \u
};

struct TFontEntry {
  std::string Name;
  bool NameDone = false;  // the name's ";" was seen
  int CodePage = 0;       // 0: the document's
};

// Destinations whose text is not the document's: skipped wherever they
// appear, with or without "\*".
const char* const kSkippedDestinations[] = {
    "aftncn", "aftnsep", "aftnsepc", "annotation", "atnauthor", "atnid", "atrfend", "atrfstart", "bkmkend",
    "bkmkstart", "blipuid", "colortbl", "colorschememapping", "datafield", "datastore", "do", "docvar", "falt",
    "fldinst", "fontemb", "fontfile", "footer", "footerf", "footerl", "footerr", "footnote", "ftncn", "ftnsep",
    "ftnsepc", "generator", "header", "headerf", "headerl", "headerr", "info", "latentstyles", "listoverridetable",
    "listtable", "nonshppict", "object", "objdata", "panose", "pgdsctbl", "pict", "picprop", "pn", "pntxta",
    "pntxtb", "private", "revtbl", "rsidtbl", "shpinst", "shprslt", "sn", "sp", "stylesheet", "sv", "tc", "tcn",
    "template", "themedata", "userprops", "xe", "xmlnstbl", "filetbl", "keycode", "mmathPr", "wgrffmtfilter"};

// ControlWord checks this list before any formatting word, so a listed word switches its group to
// Skip even when \* precedes it.
bool IsSkippedDestination(const std::string& word) {
  for (const char* name : kSkippedDestinations)
    if (word == name) return true;
  return false;
}

bool IsUnderlineOn(const std::string& word) {
  static const char* const kUnderlines[] = {
      "ul", "uld", "uldash", "uldashd", "uldashdd", "uldb", "ulhwave", "ulldash", "ulth", "ulthd", "ulthdash",
      "ulthdashd", "ulthdashdd", "ulthldash", "ululdbwave", "ulw", "ulwave"};
  for (const char* name : kUnderlines)
    if (word == name) return true;
  return false;
}

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

class TRtfParser {
public:
  explicit TRtfParser(const std::string& data) : data_(data) {}

  TRtfDocument Run() {
    // This state stays at the bottom of groups_ so State() always has a group; CloseGroup never
    // pops it.
    groups_.emplace_back();  // the state outside every group
    size_t i = 0;
    const size_t n = data_.size();
    while (i < n && !finished_) {
      const char c = data_[i];
      if (c == '{') {
        Flush();
        OpenGroup();
        ++i;
      } else if (c == '}') {
        Flush();
        CloseGroup();
        ++i;
      } else if (c == '\\') {
        i = ControlAt(i);
      } else {
        ++i;
        if (c == '\r' || c == '\n') continue;
        if (skipCount_ > 0) {
          --skipCount_;
          continue;
        }
        TextByte(c);
      }
    }
    // Bytes still pending at the end of input are decoded before the last paragraph closes, so
    // text without a closing \par still reaches the document.
    Flush();
    FinishParagraph();
    // The last paragraph mark of a file ends the last paragraph; it opens no
    // empty one.
    if (document_.Paragraphs.size() > 1 && document_.Paragraphs.back().Runs.empty()) document_.Paragraphs.pop_back();
    document_.Normalise();
    return std::move(document_);
  }

private:
  TGroupState& State() { return groups_.back(); }
  bool Skipping() {
    return overflow_ > 0 || State().Destination == TDestination::Skip || State().Destination == TDestination::Upr;
  }

  void OpenGroup() {
    skipCount_ = 0;
    // Past kRtfMaxGroupDepth, groups are only counted, not stacked, so groups_ stays bounded and
    // their contents are skipped through Skipping().
    if (overflow_ > 0 || groups_.size() > static_cast<size_t>(kRtfMaxGroupDepth)) {
      ++overflow_;
      return;
    }
    // The inner group inherits all formatting and the destination; \* and InUpr apply only to the
    // group in which they were set.
    TGroupState inner = State();
    inner.Ignorable = false;
    inner.InUpr = false;
    if (inner.Destination == TDestination::Upr) {
      inner.Destination = TDestination::Skip;
      inner.InUpr = true;
    }
    groups_.push_back(inner);
  }

  void CloseGroup() {
    skipCount_ = 0;
    if (overflow_ > 0) {
      --overflow_;
      return;
    }
    // With only the outer state left, an unmatched '}' is ignored rather than popping it.
    if (groups_.size() <= 1) return;  // a stray brace
    groups_.pop_back();
    // The group that "{\rtf" opened has closed: the document ends here.
    if (groups_.size() == 1) finished_ = true;
  }

  // The code page that the current group's bytes are written in.
  int CodePage() {
    const TGroupState& state = State();
    // In the font table, bytes belong to the entry being defined, so that entry's own \fcharset
    // decides how its name decodes.
    int font = state.Destination == TDestination::FontTable ? currentFontEntry_ : state.Font;
    if (font < 0) font = defaultFont_;
    auto found = fonts_.find(font);
    // A font without a code page, e.g. one with no \fcharset, falls through to the \ansicpg value,
    // 1252 by default.
    if (found != fonts_.end() && found->second.CodePage != 0) return found->second.CodePage;
    return documentCodePage_;
  }

  void TextByte(char c) {
    if (Skipping()) return;
    if (State().Destination == TDestination::FontTable) {
      // A ';' closes the current entry's name: pending bytes are decoded into it first, then
      // NameDone keeps later text out of it.
      if (c == ';') {
        Flush();
        auto found = fonts_.find(currentFontEntry_);
        if (found != fonts_.end()) found->second.NameDone = true;
        return;
      }
    } else if (c == '\t') {
      Flush();  // the bytes before it come first
      AppendCodePoint('\t');
      return;
    }
    // Other control bytes are dropped before buffering; decoded characters are filtered again in
    // Emit.
    if (static_cast<unsigned char>(c) < 0x20) return;
    // The code page is fixed at the first pending byte; a font change always comes as a control
    // word, and ControlAt flushes before handling one.
    if (pending_.empty()) pendingCodePage_ = CodePage();
    pending_ += c;
  }

  // The bytes gathered so far, decoded in their code page.
  void Flush() {
    if (pending_.empty()) return;
    std::string text;
    decoder_.Decode(pendingCodePage_, pending_, text);
    pending_.clear();
    for (uint32_t c : DecodeUtf8(text)) AppendCodePoint(c);
  }

  void AppendCodePoint(uint32_t c) {
    if (Skipping()) return;
    if (c >= 0xDC00 && c <= 0xDFFF && highSurrogate_ != 0) {
      c = 0x10000 + ((highSurrogate_ - 0xD800) << 10) + (c - 0xDC00);
      highSurrogate_ = 0;
    } else if (highSurrogate_ != 0) {
      highSurrogate_ = 0;
      Emit(0xFFFD);
    }
    if (c >= 0xD800 && c <= 0xDBFF) {
      highSurrogate_ = c;
      return;
    }
    Emit(c);
  }

  void Emit(uint32_t c) {
    const TGroupState& state = State();
    if (Skipping()) return;
    if (!IsNoteCharacter(c)) return;
    if (state.Destination == TDestination::FontTable) {
      auto found = fonts_.find(currentFontEntry_);
      if (found != fonts_.end() && !found->second.NameDone) AppendUtf8(found->second.Name, c);
      return;
    }
    if (state.Hidden) return;
    // The format is built per character from the group state and compared with the last run, so
    // consecutive characters of one format share a run.
    TRtfCharFormat format;
    format.Bold = state.Bold;
    format.Italic = state.Italic;
    format.Underline = state.Underline;
    format.HalfPoints = state.HalfPoints;
    const int font = state.Font >= 0 ? state.Font : defaultFont_;
    auto found = fonts_.find(font);
    // Only spaces are trimmed, e.g. " Arial " becomes "Arial"; an unknown font number leaves
    // FontName empty.
    if (found != fonts_.end()) format.FontName = Trimmed(found->second.Name);
    std::vector<TRtfRun>& runs = paragraph_.Runs;
    if (runs.empty() || runs.back().Format != format) runs.push_back(TRtfRun{format, std::string()});
    AppendUtf8(runs.back().Text, c);
    // Any character after \cell means the row's trailing tab is no longer last, so EndTableRow
    // keeps it.
    lastWasCell_ = false;
  }

  static std::string Trimmed(const std::string& name) {
    const size_t first = name.find_first_not_of(' ');
    if (first == std::string::npos) return std::string();
    return name.substr(first, name.find_last_not_of(' ') - first + 1);
  }

  void FinishParagraph() {
    // paragraph_ reaches the document only here, so text after the last break is added by the
    // final FinishParagraph in Run.
    document_.Paragraphs.push_back(std::move(paragraph_));
    paragraph_ = TRtfParagraph();
    lastWasCell_ = false;
  }

  void BodyBreak() {
    Flush();
    // A pending high surrogate is dropped at a break, so a pair never spans paragraphs.
    highSurrogate_ = 0;
    // Breaks inside the font table or a skipped group end no paragraph.
    if (Skipping() || State().Destination != TDestination::Body) return;
    FinishParagraph();
  }

  // A control word or symbol at data_[i] == '\\'; returns where reading goes on.
  size_t ControlAt(size_t i) {
    const size_t n = data_.size();
    if (i + 1 >= n) return n;
    const char next = data_[i + 1];
    if (next == '\'') {
      // A byte in the code page: the two hex digits after the quote.
      const int high = i + 2 < n ? HexValue(data_[i + 2]) : -1;
      const int low = i + 3 < n ? HexValue(data_[i + 3]) : -1;
      // A malformed escape skips only the backslash and quote; what follows is read again as
      // ordinary input.
      if (high < 0 || low < 0) return std::min(n, i + 2);
      if (skipCount_ > 0) {
        --skipCount_;
      } else if (!Skipping()) {
        if (pending_.empty()) pendingCodePage_ = CodePage();
        // Escaped bytes join pending_ without a flush, so a double-byte character written as two
        // escapes decodes as one character.
        pending_ += static_cast<char>(high * 16 + low);
      }
      return i + 4;
    }
    if (!IsLetter(next)) {
      Flush();
      if (skipCount_ > 0) {
        --skipCount_;
        return i + 2;
      }
      ControlSymbol(next);
      return i + 2;
    }
    // A control word: letters, an optional signed number, an optional space.
    size_t j = i + 1;
    std::string word;
    while (j < n && IsLetter(data_[j])) {
      // Letters past the 32nd are consumed but dropped, so reading resumes after the whole word.
      if (word.size() < 32) word += data_[j];
      ++j;
    }
    bool hasParameter = false, negative = false;
    long long parameter = 0;
    if (j < n && data_[j] == '-' && j + 1 < n && IsDigit(data_[j + 1])) {
      negative = true;
      ++j;
    }
    while (j < n && IsDigit(data_[j])) {
      hasParameter = true;
      // Digits stop accumulating once the value reaches INT_MAX, and the clamp below caps it, e.g.
      // 99999999999 becomes INT_MAX.
      if (parameter < INT_MAX) parameter = parameter * 10 + (data_[j] - '0');
      ++j;
    }
    if (j < n && data_[j] == ' ') ++j;
    if (parameter > INT_MAX) parameter = INT_MAX;
    const int value = static_cast<int>(negative ? -parameter : parameter);
    Flush();
    if (word == "bin") {
      // Binary data: skipped whole, whatever its bytes.
      const size_t length = hasParameter && value > 0 ? static_cast<size_t>(value) : 0;
      if (skipCount_ > 0) --skipCount_;
      return j + std::min(length, n - j);
    }
    // Any other control word, \par included, is used up as a fall-back character while skipCount_
    // is positive.
    if (skipCount_ > 0) {
      --skipCount_;
      return j;
    }
    ControlWord(word, hasParameter, value);
    return j;
  }

  void ControlSymbol(char symbol) {
    switch (symbol) {
      case '\\':
      case '{':
      case '}':
        TextByte(symbol);
        break;
      case '~': AppendCodePoint(0x00A0); break;
      case '_': AppendCodePoint(0x2011); break;
      case '*': State().Ignorable = true; break;
      case '\r':
      case '\n': BodyBreak(); break;
      case '\t': AppendCodePoint('\t'); break;
      default: break;  // "\-" optional hyphen, "\:" and "\|": nothing to show
    }
  }

  void ControlWord(const std::string& word, bool hasParameter, int value) {
    TGroupState& state = State();
    // A word without a number turns its format on; \b0 turns it off and \b5 turns it on.
    const bool on = !hasParameter || value != 0;
    // "\*" marks only the word right after it.
    const bool ignorable = state.Ignorable;
    state.Ignorable = false;
    if (word == "rtf") return;
    if (word == "ud") {
      // The Unicode half of a \upr pair: its text counts.
      if (state.InUpr) state.Destination = state.UprOuter;
      return;
    }
    if (word == "upr") {
      if (!Skipping()) {
        state.UprOuter = state.Destination;
        state.Destination = TDestination::Upr;
      }
      return;
    }
    // Listed destinations are skipped whether or not \* precedes them.
    if (IsSkippedDestination(word)) {
      state.Destination = TDestination::Skip;
      return;
    }
    if (word == "fonttbl") {
      if (Skipping()) return;
      state.Destination = TDestination::FontTable;
      return;
    }
    // Words in IsKnownWord are exempt, so {\*\fldrslt ...} keeps its text while a group starting
    // with an unlisted word after \* loses its text.
    if (ignorable && state.Destination != TDestination::Skip && !IsKnownWord(word)) {
      // An unknown destination marked "\*": skipped.
      state.Destination = TDestination::Skip;
      return;
    }
    if (word == "u") {
      if (!hasParameter) return;
      int code = value;
      if (code < 0) code += 65536;
      if (code < 0 || code > 0xFFFF) code = 0xFFFD;
      AppendCodePoint(static_cast<uint32_t>(code));
      // Set after appending, so the next UnicodeSkip bytes, escapes or control words count as the
      // fall-back copy.
      skipCount_ = state.UnicodeSkip;
      return;
    }
    if (word == "uc") {
      state.UnicodeSkip = hasParameter ? std::clamp(value, 0, 16) : 1;
      return;
    }
    // In the font table only font words count; formatting words there leave the group state as it
    // is.
    if (state.Destination == TDestination::FontTable) {
      FontTableWord(word, hasParameter, value);
      return;
    }
    if (word == "b") state.Bold = on;
    else if (word == "i") state.Italic = on;
    else if (IsUnderlineOn(word)) state.Underline = on;
    else if (word == "ulnone") state.Underline = false;
    else if (word == "v") state.Hidden = on;
    else if (word == "f") state.Font = hasParameter && value >= 0 ? value : -1;
    else if (word == "fs") state.HalfPoints = hasParameter && value > 0 && value <= 3276 ? value : kRtfDefaultHalfPoints;
    else if (word == "plain") {
      state.Bold = state.Italic = state.Underline = state.Hidden = false;
      state.Font = -1;
      state.HalfPoints = kRtfDefaultHalfPoints;
    } else if (word == "deff") {
      if (hasParameter && value >= 0) defaultFont_ = value;
    } else if (word == "ansicpg") {
      if (hasParameter && value > 0) documentCodePage_ = value;
    } else if (word == "mac") documentCodePage_ = 10000;
    else if (word == "pc") documentCodePage_ = 437;
    else if (word == "pca") documentCodePage_ = 850;
    else if (word == "par" || word == "sect" || word == "page" || word == "line") BodyBreak();
    else if (word == "row" || word == "nestrow") EndTableRow();
    else if (word == "cell" || word == "nestcell") {
      // Cells of a row are joined in one paragraph, separated by tabs; EndTableRow drops the tab
      // after the last cell.
      AppendCodePoint('\t');
      lastWasCell_ = true;
    } else if (word == "tab") AppendCodePoint('\t');
    else if (word == "emdash") AppendCodePoint(0x2014);
    else if (word == "endash") AppendCodePoint(0x2013);
    else if (word == "emspace") AppendCodePoint(0x2003);
    else if (word == "enspace") AppendCodePoint(0x2002);
    else if (word == "qmspace") AppendCodePoint(0x2005);
    else if (word == "bullet") AppendCodePoint(0x2022);
    else if (word == "lquote") AppendCodePoint(0x2018);
    else if (word == "rquote") AppendCodePoint(0x2019);
    else if (word == "ldblquote") AppendCodePoint(0x201C);
    else if (word == "rdblquote") AppendCodePoint(0x201D);
  }

  // The words that mean something here; any other word after "\*" starts an
  // unknown destination.
  static bool IsKnownWord(const std::string& word) {
    static const char* const kKnown[] = {"fldrslt", "ud", "upr", "fonttbl", "f"};
    for (const char* name : kKnown)
      if (word == name) return true;
    return false;
  }

  void FontTableWord(const std::string& word, bool hasParameter, int value) {
    if (word == "f" && hasParameter && value >= 0) {
      currentFontEntry_ = value;
      // Each \f in the table resets that font's entry, so a number defined twice keeps only the
      // later definition.
      fonts_[value] = TFontEntry();
    } else if (word == "fcharset" && hasParameter) {
      auto found = fonts_.find(currentFontEntry_);
      // E.g. \fcharset128 sets code page 932; charsets that map to 0, such as the default charset
      // 1, leave the entry on the document's code page.
      const int codePage = CodePageOfCharset(value);
      if (found != fonts_.end() && codePage != 0) found->second.CodePage = codePage;
    } else if (word == "cpg" && hasParameter && value > 0) {
      auto found = fonts_.find(currentFontEntry_);
      if (found != fonts_.end()) found->second.CodePage = value;
    }
  }

  void EndTableRow() {
    Flush();
    if (Skipping() || State().Destination != TDestination::Body) return;
    // The tab of the row's last cell separates nothing.
    if (lastWasCell_ && !paragraph_.Runs.empty()) {
      std::string& text = paragraph_.Runs.back().Text;
      // Only a trailing tab is removed, and only when \cell was the row's last item; e.g. "a\tb\t"
      // becomes "a\tb".
      if (!text.empty() && text.back() == '\t') text.pop_back();
      // A run left empty is removed so the paragraph holds no empty run.
      if (text.empty()) paragraph_.Runs.pop_back();
    }
    FinishParagraph();
  }

  const std::string& data_;
  std::vector<TGroupState> groups_;
  int overflow_ = 0;  // groups opened past the depth bound, skipped whole
  bool finished_ = false;
  std::map<int, TFontEntry> fonts_;
  // -1 until the font table's first \f, so text before it has no entry to join.
  int currentFontEntry_ = -1;
  int defaultFont_ = 0;
  int documentCodePage_ = kCodePageWestern;
  int skipCount_ = 0;  // fall-back characters of the last \u still to skip
  uint32_t highSurrogate_ = 0;
  std::string pending_;  // bytes in pendingCodePage_, not yet decoded
  int pendingCodePage_ = kCodePageWestern;
  TCodePageDecoder decoder_;
  TRtfParagraph paragraph_;
  bool lastWasCell_ = false;
  TRtfDocument document_;
};

// Not RTF: plain UTF-8 text, a paragraph a line.
TRtfDocument ReadPlainText(const std::string& bytes) {
  TRtfDocument document;
  // Each line, even an empty one, becomes a paragraph with one run in the default format;
  // Normalise then drops the empty runs.
  for (const std::string& line : SplitLines(bytes)) {
    TRtfParagraph paragraph;
    std::string text;
    for (uint32_t c : DecodeUtf8(line))
      if (IsNoteCharacter(c)) AppendUtf8(text, c);
    paragraph.Runs.push_back(TRtfRun{TRtfCharFormat(), text});
    document.Paragraphs.push_back(std::move(paragraph));
  }
  document.Normalise();
  return document;
}

}  // namespace

TRtfDocument ReadRtf(const std::string& bytes) {
  size_t start = 0;
  // Spaces, tabs and line ends before {\rtf are allowed and are cut off before parsing.
  while (start < bytes.size() && (bytes[start] == ' ' || bytes[start] == '\r' || bytes[start] == '\n' ||
                                  bytes[start] == '\t'))
    ++start;
  if (bytes.compare(start, 5, "{\\rtf") != 0) {
    // A BOM is stripped only at the very start of the bytes; leading whitespace stays in plain
    // text.
    const bool bom = bytes.compare(0, 3, "\xEF\xBB\xBF") == 0;
    return ReadPlainText(bom ? bytes.substr(3) : bytes);
  }
  const std::string body = bytes.substr(start);
  // The parser holds a reference to body, which lives until the end of this statement, after Run
  // returns.
  return TRtfParser(body).Run();
}
