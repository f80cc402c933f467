#include "storage/rtf_code_pages.h"

#include <iconv.h>

#include <cerrno>
#include <vector>

#include "storage/rtf_document.h"

namespace {

const iconv_t kNoConverter = reinterpret_cast<iconv_t>(-1);

// The iconv name of a Windows code page.
std::string IconvName(int codePage) {
  switch (codePage) {
    case 10000: return "MACINTOSH";
    case 20936: return "GB2312";
    case 54936: return "GB18030";
    default: return "CP" + std::to_string(codePage);
  }
}

}  // namespace

int CodePageOfCharset(int charset) {
  switch (charset) {
    case 0: return kCodePageWestern;  // ANSI
    case 2: return kCodePageWestern;  // symbol fonts: their bytes as they stand
    case 77: return 10000;   // Mac Roman
    case 128: return 932;    // Shift-JIS
    case 129: return 949;    // Hangul
    case 130: return 1361;   // Johab
    case 134: return 936;    // GB2312 / GBK
    case 136: return 950;    // Big5
    case 161: return 1253;   // Greek
    case 162: return 1254;   // Turkish
    case 163: return 1258;   // Vietnamese
    case 177: return 1255;   // Hebrew
    case 178: return 1256;   // Arabic
    case 186: return 1257;   // Baltic
    case 204: return 1251;   // Cyrillic
    case 222: return 874;    // Thai
    case 238: return 1250;   // Eastern European
    case 254: return 437;    // PC 437
    case 255: return 850;    // OEM
    default: return 0;       // default (1) and the rest: the document's
  }
}

TCodePageDecoder::~TCodePageDecoder() {
  for (auto& entry : converters_)
    if (entry.second) iconv_close(static_cast<iconv_t>(entry.second));
}

void* TCodePageDecoder::Converter(int codePage) {
  auto found = converters_.find(codePage);
  if (found != converters_.end()) return found->second;
  iconv_t cd = iconv_open("UTF-8", IconvName(codePage).c_str());
  void* converter = cd == kNoConverter ? nullptr : static_cast<void*>(cd);
  converters_[codePage] = converter;
  return converter;
}

void TCodePageDecoder::Decode(int codePage, const std::string& bytes, std::string& out) {
  if (bytes.empty()) return;
  if (codePage == kCodePageUtf8) {
    for (uint32_t c : DecodeUtf8(bytes)) AppendUtf8(out, c);
    return;
  }
  void* converter = Converter(codePage);
  if (!converter && codePage != kCodePageWestern) converter = Converter(kCodePageWestern);
  if (!converter) {  // no iconv at all: ASCII, and a mark for the rest
    for (char c : bytes) AppendUtf8(out, static_cast<unsigned char>(c) < 0x80 ? static_cast<unsigned char>(c) : 0xFFFD);
    return;
  }
  auto cd = static_cast<iconv_t>(converter);
  iconv(cd, nullptr, nullptr, nullptr, nullptr);  // a fresh shift state
  std::vector<char> input(bytes.begin(), bytes.end());
  char* in = input.data();
  size_t inLeft = input.size();
  std::vector<char> buffer(input.size() * 4 + 16);
  while (inLeft > 0) {
    char* outPtr = buffer.data();
    size_t outLeft = buffer.size();
    const size_t result = iconv(cd, &in, &inLeft, &outPtr, &outLeft);
    out.append(buffer.data(), static_cast<size_t>(outPtr - buffer.data()));
    if (result != static_cast<size_t>(-1)) break;
    if (errno == E2BIG) continue;
    // An unmapped byte, or a character cut off at the end: one mark, and
    // on with the next byte.
    AppendUtf8(out, 0xFFFD);
    ++in;
    --inLeft;
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
  }
}
