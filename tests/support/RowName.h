#pragma once
// A table's row named by its description, as a case name may be written:
// "range grows past the value" is RangeGrowsPastTheValue.

#include <cctype>
#include <string>

namespace support {

inline std::string RowName(const char* description) {
  std::string name;
  bool wordStart = true;
  for (const char* c = description; *c != '\0'; ++c) {
    const unsigned char ch = static_cast<unsigned char>(*c);
    if (!std::isalnum(ch)) {
      wordStart = true;
      continue;
    }
    name += wordStart ? static_cast<char>(std::toupper(ch)) : static_cast<char>(ch);
    wordStart = false;
  }
  return name;
}

}  // namespace support
