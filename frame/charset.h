// Conversions between the character sets the program meets: UTF-8 (sources), Windows-1252 (everything
// shown).
#pragma once

#include <string>

// Characters without a Windows-1252 form become '?'.
std::string Utf8ToCp1252(const std::string& utf8);
std::string Cp1252ToUtf8(const std::string& text);
