// The regions of the GBK code space that the code-pair tables are described by.
#pragma once

#include <cstdint>

inline int32_t LeadByte(int32_t code) {
  return code >> 8;
}
inline int32_t TrailByte(int32_t code) {
  return code & 0xFF;
}

// 0xB0A1..0xF7FE with trail bytes 0xA1..0xFE: the 6,763 hanzi of GB2312.
inline bool IsGB2312Hanzi(int32_t code) {
  return LeadByte(code) >= 0xB0 && LeadByte(code) <= 0xF7 && TrailByte(code) >= 0xA1 &&
         TrailByte(code) <= 0xFE && code <= 0xF7FE;
}
inline bool IsGB2312Level1(int32_t code) {
  return IsGB2312Hanzi(code) && code <= 0xD7F9;
}

inline bool IsGBKTrail(int32_t code, int32_t last_trail) {
  return TrailByte(code) >= 0x40 && TrailByte(code) <= last_trail && TrailByte(code) != 0x7F;
}
// GBK/3: 0x8140..0xA0FE, trail bytes 0x40..0x7E and 0x80..0xFE.
inline bool IsGBK3(int32_t code) {
  return LeadByte(code) >= 0x81 && LeadByte(code) <= 0xA0 && IsGBKTrail(code, 0xFE);
}
// GBK/4: 0xAA40..0xFEA0, trail bytes 0x40..0x7E and 0x80..0xA0.
inline bool IsGBK4(int32_t code) {
  return LeadByte(code) >= 0xAA && LeadByte(code) <= 0xFE && IsGBKTrail(code, 0xA0);
}
