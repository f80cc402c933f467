#pragma once
// The 8-bit and double-byte Windows code pages that RTF files write their
// text in (\ansicpg, a font's \fcharset or \cpg, "\'hh" escapes), decoded to
// UTF-8 with the C library's iconv.
#include <map>
#include <string>

inline constexpr int kCodePageWestern = 1252;
inline constexpr int kCodePageUtf8 = 65001;

// The code page of a font charset (\fcharsetN): 0 (ANSI) is 1252, 134
// (GB2312) 936, 128 (Shift-JIS) 932 and so on; 0 for the default charset and
// any charset that names no code page, where the document's code page applies.
int CodePageOfCharset(int charset);

// Decodes text of one code page at a time. A byte sequence that the code page
// does not map (or a double-byte character cut in half) becomes U+FFFD; a code
// page the C library does not know is read as Windows-1252.
class TCodePageDecoder {
public:
  TCodePageDecoder() = default;
  ~TCodePageDecoder();
  TCodePageDecoder(const TCodePageDecoder&) = delete;
  TCodePageDecoder& operator=(const TCodePageDecoder&) = delete;

  // Appends the UTF-8 of `bytes` to `out`.
  void Decode(int codePage, const std::string& bytes, std::string& out);

private:
  void* Converter(int codePage);  // an iconv_t, or nullptr where none opens
  std::map<int, void*> converters_;
};
