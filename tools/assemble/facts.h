// What the traditional-to-simplified table must respect whatever its sources say, read from
// the lists in data/ and expressed in GBK codes.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <set>

#include "common/code_pages.h"

struct TradSimpFacts {
  std::map<int32_t, int32_t> Pairs;                  // key -> the value it must have
  std::map<int32_t, std::set<int32_t>> ExactValues;  // value -> every key it may have
  std::set<int32_t> NoValues;                        // values that no key may have
  std::set<int32_t> Keys;                            // keys that must be there
  std::set<int32_t> NoKeys;                          // keys that must not be there
  int32_t LowestKey = 0, HighestKey = 0, LowestValue = 0, HighestValue = 0;

  // How the Big5-to-GB table reads this one: a Big5 code on neither list takes the value of
  // its character's GBK code here.
  std::map<int32_t, int32_t> Big5Exceptions;        // Big5 code -> its fixed GB code
  std::set<int32_t> Big5Keep;                       // Big5 codes kept as they are
  std::map<int32_t, std::set<int32_t>> Big5Groups;  // GB code -> every Big5 code of it
  std::set<int32_t> Big5Unreached;                  // GB codes no Big5 code turns into
};

// Reads the lists of data_dir and checks each character against its code page. Throws
// std::runtime_error on an unreadable file, a character that its code does not stand for, or
// lists that contradict one another.
TradSimpFacts ReadTradSimpFacts(const std::filesystem::path& data_dir, const CodePage& big5,
                                const CodePage& gbk);
