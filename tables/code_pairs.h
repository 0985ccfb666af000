// The four code-pair tables and their fill.
//
// Each table is a sorted array of pairs that the lookups search by FromCode. The tables live
// for the whole process, are all zero until the first LoadCodePairs, and after every call hold
// the same fixed values. The values are generated from data/ when the program is built.
#pragma once

#include <cstdint>

#include "tables/code_pair_counts.h"  // generated: SimpTradPairCount

struct TCodePair {
  int32_t FromCode;
  int32_t ToCode;
};

inline constexpr int Big5GBPairCount = 13468;

extern TCodePair GBToBig5Pairs[Big5GBPairCount];
extern TCodePair Big5ToGBPairs[Big5GBPairCount];
extern TCodePair SimpToTradPairs[SimpTradPairCount];
extern TCodePair TradToSimpPairs[SimpTradPairCount];

// Writes every pair of the four tables with its fixed value, in the order the tables are
// declared, each from its first pair to its last. Reads nothing and cannot fail.
void LoadCodePairs();
