// Building the four code-pair tables, in their final order, from their sources.
#pragma once

#include <vector>

#include "common/code_pages.h"
#include "generate/code_pair_sources.h"

struct CodePairTables {
  std::vector<Pair> GBToBig5;
  std::vector<Pair> Big5ToGB;
  std::vector<Pair> SimpToTrad;
  std::vector<Pair> TradToSimp;
};

// Throws std::runtime_error when the sources contradict the tables' rules (keys out of
// order, a Big5 key without a GBK counterpart, a kept code whose character the
// traditional-to-simplified table does not fold, a group other than its leading-form row ...).
CodePairTables BuildCodePairTables(const CodePairSources& sources, const CodePage& big5,
                                   const CodePage& gbk);

// Every Big5 code that the Big5-to-GB table holds, ascending: the Big5 symbols, level 1,
// level 2 and the seven codes after it, trail bytes 0x40-0x7E and 0xA1-0xFE.
std::vector<int32_t> Big5Keys();
