/*
 * Holds the four writable tables and fills them from generated constants, overwriting whatever
 * they held, so that a repeated fill gives the same contents.
 */
#include "tables/code_pairs.h"

#include <algorithm>
#include <iterator>
#include <type_traits>

#include "tables/code_pair_data.h"  // generated constants

static_assert(sizeof(TCodePair) == 8 && std::is_standard_layout_v<TCodePair>);
// The copies below check no bounds: a longer source would write past its table, and a shorter one
// would leave zero pairs at the end, out of sorted order.
static_assert(std::size(kGBToBig5Data) == Big5GBPairCount);
static_assert(std::size(kBig5ToGBData) == Big5GBPairCount);
static_assert(std::size(kSimpToTradData) == SimpTradPairCount);
static_assert(std::size(kTradToSimpData) == SimpTradPairCount);

TCodePair GBToBig5Pairs[Big5GBPairCount];
TCodePair Big5ToGBPairs[Big5GBPairCount];
TCodePair SimpToTradPairs[SimpTradPairCount];
TCodePair TradToSimpPairs[SimpTradPairCount];

void LoadCodePairs() {
  std::copy(std::begin(kGBToBig5Data), std::end(kGBToBig5Data), GBToBig5Pairs);
  std::copy(std::begin(kBig5ToGBData), std::end(kBig5ToGBData), Big5ToGBPairs);
  std::copy(std::begin(kSimpToTradData), std::end(kSimpToTradData), SimpToTradPairs);
  std::copy(std::begin(kTradToSimpData), std::end(kTradToSimpData), TradToSimpPairs);
}
