// Code lookups and byte-string converters between Big5 and GB, and between traditional and
// simplified characters within GB.
//
// A code is one double-byte character, lead byte times 256 plus trail byte. Every routine here
// reads the code-pair tables and none fills them: callers run LoadCodePairs first.
#pragma once

#include <cstdint>
#include <string>

// The two bytes of bits 8-15 and 0-7 of the value, high byte first; bits 16-31 are dropped.
std::string CodeToChars(int32_t value);

// Each returns the partner of the code in its table as two bytes, or the code's own two bytes
// when the table does not hold it. Where a key repeats, the first pair of its run decides.
std::string Big5CodeToGB(int32_t code);
std::string GBCodeToBig5(int32_t code);
std::string TradCodeToSimp(int32_t code);
std::string SimpCodeToTrad(int32_t code);

// Each reads the text from its start: a byte of 0x80 or more opens a double-byte character and
// the next byte, whatever its value, closes it; every other byte is copied. The result always
// has as many bytes as the argument: a lead byte left open at the end is kept as it is.
std::string Big5ToGB(const std::string& text);
std::string GBToBig5(const std::string& text);
std::string TradToSimp(const std::string& text);
std::string SimpToTrad(const std::string& text);
