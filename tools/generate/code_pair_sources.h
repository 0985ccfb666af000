// What the four code-pair tables are made from: the lists in data/ and the code pages.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <set>
#include <vector>

#include "common/code_pages.h"

struct Pair {
  int32_t From;
  int32_t To;
  friend bool operator==(const Pair&, const Pair&) = default;
};

struct CodePairSources {
  std::vector<Pair> TradToSimp;               // data/trad_to_simp.txt, in file order
  std::map<int32_t, int32_t> Big5Exceptions;  // data/big5_exceptions.txt
  std::set<int32_t> Big5Keep;                 // data/big5_keep.txt
  // data/gb_leading_forms.txt: GB code -> its group's Big5 codes in table order, leader first
  std::map<int32_t, std::vector<int32_t>> GBLeadingForms;
};

// Throws std::runtime_error when a list cannot be read, names a code twice, or writes beside a
// code another character than the code page's.
CodePairSources ReadCodePairSources(const std::filesystem::path& data_dir, const CodePage& big5,
                                    const CodePage& gbk);
