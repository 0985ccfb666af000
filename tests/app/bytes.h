// Byte strings written as hex pairs, as the tests state them: Bytes("D6 D0 0D 0A").
#pragma once

#include <sstream>
#include <string>

inline std::string Bytes(const char* hex_pairs) {
  std::istringstream in(hex_pairs);
  std::string bytes;
  unsigned value = 0;
  while (in >> std::hex >> value) bytes.push_back(static_cast<char>(value));
  return bytes;
}

inline std::string Hex(const std::string& bytes) {
  static const char kDigits[] = "0123456789ABCDEF";
  std::string hex;
  for (unsigned char byte : bytes) {
    if (!hex.empty()) hex += ' ';
    hex += kDigits[byte >> 4];
    hex += kDigits[byte & 15];
  }
  return hex;
}
