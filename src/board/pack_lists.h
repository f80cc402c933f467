#pragma once
// The picture packs of the "gp" folder beside the program: "t01.dat" and
// "t02.dat" list additional table images, "b01.dat" and "b02.dat" additional
// backgrounds (held as JPEG data in "b01.rgf" and "b02.rgf"). Each entry is a
// line "resource name=display name"; a list may start with a section line.
#include <string>
#include <vector>

#include "shared/failure.h"

inline constexpr const char* kPackKindTables = "tables";
inline constexpr const char* kPackKindBackgrounds = "backgrounds";

// The gp folder of the running program (program folder + "gp/").
std::string GpFolder();

// The entry lines of both lists of a kind ("tables" or "backgrounds", any
// letter case), the first file's before the second's, in file order; a missing
// list is skipped. Any other kind gives nothing, with "File not found:" in
// `failures`.
std::vector<std::string> ReadPackList(const std::string& gpFolder, const std::string& kind, TFailures& failures);
std::vector<std::string> ReadPackList(const std::string& kind, TFailures& failures);

// Display name to resource name: the first entry that ends with "=" + the
// display name gives the text before its first "=". "" when none matches.
std::string PackResourceName(const std::vector<std::string>& list, const std::string& displayName);
// Resource name to display name: the first entry that begins with the
// resource name (a plain prefix test) gives the text after its first "=".
std::string PackDisplayName(const std::vector<std::string>& list, const std::string& resourceName);

// A kind's lists read by section, for the customize dialog's trees: each
// section line "[heading]" opens a section, entries before any section line
// fall under an empty heading. The first file's sections come before the
// second's; a heading met again is a section of its own.
struct TPackSection {
  std::string Heading;
  std::vector<std::string> Entries;  // "resource name=display name", in file order
};
std::vector<TPackSection> ReadPackSections(const std::string& gpFolder, const std::string& kind);

// The pack files of the backgrounds, in the order they are searched.
std::vector<std::string> BackgroundPackFiles(const std::string& gpFolder);
