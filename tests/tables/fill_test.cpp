// The tables' life: all zero until the first fill, then fixed values that a second fill
// leaves as they are, with the order and range that the lookups rely on.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "tables/code_pairs.h"

namespace {

struct Table {
  const char* Name;
  const TCodePair* Pairs;
  int Count;
};

const Table kTables[] = {
    {"GBToBig5Pairs", GBToBig5Pairs, Big5GBPairCount},
    {"Big5ToGBPairs", Big5ToGBPairs, Big5GBPairCount},
    {"SimpToTradPairs", SimpToTradPairs, SimpTradPairCount},
    {"TradToSimpPairs", TradToSimpPairs, SimpTradPairCount},
};

std::vector<TCodePair> Snapshot(const Table& table) {
  return {table.Pairs, table.Pairs + table.Count};
}

bool SamePairs(const std::vector<TCodePair>& a, const std::vector<TCodePair>& b) {
  return a.size() == b.size() && std::memcmp(a.data(), b.data(), a.size() * sizeof(TCodePair)) == 0;
}

// Runs first in this executable (gtest keeps declaration order), before anything fills.
TEST(CodePairFill, TablesAreZeroBeforeTheFirstFill) {
  for (const Table& table : kTables)
    for (int p = 0; p < table.Count; ++p) {
      ASSERT_EQ(table.Pairs[p].FromCode, 0) << table.Name << " pair " << p + 1;
      ASSERT_EQ(table.Pairs[p].ToCode, 0) << table.Name << " pair " << p + 1;
    }
}

TEST(CodePairFill, ASecondFillChangesNothing) {
  LoadCodePairs();
  std::vector<std::vector<TCodePair>> first;
  for (const Table& table : kTables) first.push_back(Snapshot(table));
  LoadCodePairs();
  for (std::size_t t = 0; t < std::size(kTables); ++t)
    EXPECT_TRUE(SamePairs(first[t], Snapshot(kTables[t]))) << kTables[t].Name;
}

TEST(CodePairFill, EveryWordIsSetAndKeysNeverDecrease) {
  LoadCodePairs();
  for (const Table& table : kTables)
    for (int p = 0; p < table.Count; ++p) {
      const TCodePair& pair = table.Pairs[p];
      ASSERT_GE(pair.FromCode, 0x8144) << table.Name << " pair " << p + 1;
      ASSERT_LE(pair.FromCode, 0xFE41) << table.Name << " pair " << p + 1;
      ASSERT_GE(pair.ToCode, 0x8144) << table.Name << " pair " << p + 1;
      ASSERT_LE(pair.ToCode, 0xFE41) << table.Name << " pair " << p + 1;
      if (p > 0) {
        ASSERT_LE(table.Pairs[p - 1].FromCode, pair.FromCode) << table.Name << " pair " << p + 1;
      }
    }
}

}  // namespace
