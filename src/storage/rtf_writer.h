#pragma once
// Writes a TRtfDocument as the Rich Text Format that word processors open:
// a font table of the fonts the runs name, then each paragraph ended by \par,
// with \b, \i, \ul, \f and \fs where the format changes. Text other than
// printable ASCII is written as \uN with the fall-back "?" (\uc1), characters
// beyond the Basic Multilingual Plane as a surrogate pair, so no code page is
// needed to read it back. The same document always gives the same bytes.
#include <string>

#include "storage/rtf_document.h"

std::string WriteRtf(const TRtfDocument& document);
