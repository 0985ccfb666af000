// Byte strings written as two-digit hexadecimal groups ("41 B0"), so that cases and failure
// messages read like the byte dumps they come from.
#pragma once

#include <cstdio>
#include <sstream>
#include <string>

inline std::string FromHex(const std::string& groups) {
  std::istringstream in(groups);
  std::string bytes;
  unsigned value;
  while (in >> std::hex >> value) bytes += static_cast<char>(value);
  return bytes;
}

inline std::string ToHex(const std::string& bytes) {
  std::string groups;
  for (const char c : bytes) {
    char group[4];
    std::snprintf(group, sizeof group, "%02X", static_cast<unsigned char>(c));
    if (!groups.empty()) groups += ' ';
    groups += group;
  }
  return groups;
}
