// The four lookups: the table edges, codes between and beside the keys, runs of equal keys,
// codes no table can hold, and every code a converter can ask.
#include <gtest/gtest.h>

#include <span>
#include <vector>

#include "conversion/conversion.h"
#include "tables/code_pairs.h"
#include "tests/hex_bytes.h"

namespace {

using Lookup = std::string (*)(int32_t);

struct NamedLookup {
  const char* Name;
  Lookup Find;
  std::span<const TCodePair> Table;
};

const NamedLookup kLookups[] = {
    {"Big5CodeToGB", Big5CodeToGB, Big5ToGBPairs},
    {"GBCodeToBig5", GBCodeToBig5, GBToBig5Pairs},
    {"TradCodeToSimp", TradCodeToSimp, TradToSimpPairs},
    {"SimpCodeToTrad", SimpCodeToTrad, SimpToTradPairs},
};

TEST(CodeToChars, GivesBits8To15ThenBits0To7) {
  const struct {
    int32_t Value;
    const char* Bytes;
  } cases[] = {
      {0xB2A2, "B2 A2"},  {0x8100, "81 00"}, {0x0000, "00 00"},
      {0x1B2A2, "B2 A2"}, {-1, "FF FF"},     {0x12345678, "56 78"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(ToHex(CodeToChars(c.Value)), c.Bytes) << std::hex << c.Value;
}

const char* NameOf(Lookup find) {
  for (const NamedLookup& lookup : kLookups)
    if (lookup.Find == find) return lookup.Name;
  return "?";
}

struct LookupCase {
  Lookup Find;
  int32_t Code;
  const char* Bytes;
};

void ExpectLookups(std::span<const LookupCase> cases) {
  for (const LookupCase& c : cases)
    EXPECT_EQ(ToHex(c.Find(c.Code)), c.Bytes)
        << NameOf(c.Find) << "(0x" << std::hex << c.Code << ")";
}

TEST(CodeLookup, TableEdgesAndTheCodesBesideThem) {
  const LookupCase cases[] = {
      {Big5CodeToGB, 0xA140, "A1 A1"},  // first pair
      {Big5CodeToGB, 0xA141, "A3 AC"},
      {Big5CodeToGB, 0xA13F, "A1 3F"},
      {Big5CodeToGB, 0xF9DD, "F9 DD"},
      {Big5CodeToGB, 0x8000, "80 00"},
      {Big5CodeToGB, 0xFFFF, "FF FF"},
      {GBCodeToBig5, 0x8144, "C9 4D"},  // first pair
      {GBCodeToBig5, 0xFE40, "C9 4A"},
      {GBCodeToBig5, 0xFE41, "DD FC"},  // last pair
      {GBCodeToBig5, 0x8143, "81 43"},
      {GBCodeToBig5, 0x8145, "81 45"},  // between 0x8144 and 0x814D
      {GBCodeToBig5, 0xFE42, "FE 42"},
      {GBCodeToBig5, 0xC7AC, "C7 AC"},    // between 0xC7AB and 0xC7AD
      {TradCodeToSimp, 0x8147, "B6 AA"},  // first pair
      {TradCodeToSimp, 0xFD94, "B9 EA"},  // last pair
      {TradCodeToSimp, 0x8146, "81 46"},
      {TradCodeToSimp, 0x8148, "81 48"},  // between 0x8147 and 0x814B
      {TradCodeToSimp, 0xFD95, "FD 95"},
      {SimpCodeToTrad, 0xB0A8, "B0 7D"},  // first pair
      {SimpCodeToTrad, 0xF7FE, "FD 4F"},  // last pair
      {SimpCodeToTrad, 0xB0A7, "B0 A7"},
      {SimpCodeToTrad, 0xB0A9, "B0 A9"},  // between 0xB0A8 and 0xB0AA
      {SimpCodeToTrad, 0xF7FF, "F7 FF"},
  };
  ExpectLookups(cases);
}

TEST(CodeLookup, CharactersAndTheirPartners) {
  const LookupCase cases[] = {
      // 中 stays 中; 國 becomes 国; 絰 becomes 绖, outside GB2312
      {Big5CodeToGB, 0xA4A4, "D6 D0"},
      {Big5CodeToGB, 0xB0EA, "B9 FA"},
      {Big5CodeToGB, 0xB5BB, "C0 84"},
      // the last level-one hanzi, the first level-two one, and the gap between them
      {Big5CodeToGB, 0xC67E, "D3 F5"},
      {Big5CodeToGB, 0xC940, "81 56"},
      {Big5CodeToGB, 0xC6A1, "C6 A1"},
      {GBCodeToBig5, 0xD6D0, "A4 A4"},
      {GBCodeToBig5, 0xA3AC, "A1 41"},
      // 國 becomes 国, and a GB2312 code is never a key
      {TradCodeToSimp, 0x87F8, "B9 FA"},
      {TradCodeToSimp, 0xB9FA, "B9 FA"},
      // several keys, one value: 乹 and 亁 become 乾; five forms of 坛
      {TradCodeToSimp, 0x8171, "C7 AC"},
      {TradCodeToSimp, 0x8178, "C7 AC"},
      {TradCodeToSimp, 0x899B, "CC B3"},
      {TradCodeToSimp, 0x89AF, "CC B3"},
      {TradCodeToSimp, 0x89C2, "CC B3"},
      {TradCodeToSimp, 0xC097, "CC B3"},
      {TradCodeToSimp, 0xC09D, "CC B3"},
      // 中, which the table lacks
      {SimpCodeToTrad, 0xD6D0, "D6 D0"},
  };
  ExpectLookups(cases);
}

// The order within a run is the table's data: the first pair decides, not the lowest ToCode.
TEST(CodeLookup, TheFirstPairOfARunDecides) {
  const LookupCase cases[] = {
      {GBCodeToBig5, 0xB2A2, "A8 C3"},    // 并: 並 before 并 and 併
      {GBCodeToBig5, 0xBAF3, "AB E1"},    // 后: 後 before 后
      {GBCodeToBig5, 0xB5B1, "B7 ED"},    // 当: 當
      {SimpCodeToTrad, 0xB5B1, "83 7D"},  // 当: 儅
      {SimpCodeToTrad, 0xCCB3, "89 9B"},  // 坛, a run of five: 墰
      {SimpCodeToTrad, 0xB9FA, "87 EB"},  // 国: 囯 before 國
      {SimpCodeToTrad, 0xB7A2, "B0 6C"},  // 发: 發 before 髮
  };
  ExpectLookups(cases);
}

// No table's own data opens with a run, so the fixture makes one of three pairs at the start:
// the step back has to stop at the first pair and read nothing before the table.
class RunOpeningTheTable : public testing::Test {
 protected:
  void TearDown() override { LoadCodePairs(); }
};

TEST_F(RunOpeningTheTable, TheStepBackStopsAtTheFirstPair) {
  const struct {
    Lookup Find;
    TCodePair* Pairs;
  } lookups[] = {
      {GBCodeToBig5, GBToBig5Pairs},
      {SimpCodeToTrad, SimpToTradPairs},
  };
  for (const auto& lookup : lookups) {
    const int32_t key = lookup.Pairs[0].FromCode;
    lookup.Pairs[0] = {key, 0xA1A1};
    lookup.Pairs[1] = {key, 0xA2A2};
    lookup.Pairs[2] = {key, 0xA3A3};
    EXPECT_EQ(ToHex(lookup.Find(key)), "A1 A1") << NameOf(lookup.Find);
  }
}

// The search compares the whole signed code, so codes below 0x8000, above 0xFFFF or below zero
// find nothing; nor does a code whose trail byte is NUL.
TEST(CodeLookup, CodesOutsideEveryTable) {
  for (const NamedLookup& lookup : kLookups) {
    const struct {
      int32_t Code;
      const char* Bytes;
    } cases[] = {
        {0x3F3F, "3F 3F"},   // no table has a key below 0x8000
        {0x1B2A2, "B2 A2"},  // above every key, although 0xB2A2 is one
        {-1, "FF FF"},       // below every key
        {0x8100, "81 00"},
    };
    for (const auto& c : cases)
      EXPECT_EQ(ToHex(lookup.Find(c.Code)), c.Bytes)
          << lookup.Name << "(0x" << std::hex << c.Code << ")";
  }
}

// Checked against the first pair of each key, found by one pass over the table: every key is
// found, the first and last pair and every run included, and every other code comes back as
// its own two bytes, among them every code whose trail byte is a control byte, space or digit.
TEST(CodeLookup, EveryCodeAConverterCanAsk) {
  for (const NamedLookup& lookup : kLookups) {
    std::vector<int32_t> first_partner(0x10000, -1);
    for (const TCodePair& pair : lookup.Table)
      if (pair.FromCode >= 0x8000 && pair.FromCode <= 0xFFFF && first_partner[pair.FromCode] < 0)
        first_partner[pair.FromCode] = pair.ToCode;

    int found = 0;
    for (int32_t code = 0x8000; code <= 0xFFFF; ++code) {
      const bool held = first_partner[code] >= 0;
      found += held;
      ASSERT_EQ(lookup.Find(code), CodeToChars(held ? first_partner[code] : code))
          << lookup.Name << "(0x" << std::hex << code << ")";
      if ((code & 0xFF) < 0x40) {
        ASSERT_FALSE(held) << lookup.Name << " has a key 0x" << std::hex << code;
      }
    }

    int distinct_keys = 0;
    for (std::size_t p = 0; p < lookup.Table.size(); ++p)
      distinct_keys += p == 0 || lookup.Table[p - 1].FromCode != lookup.Table[p].FromCode;
    EXPECT_EQ(found, distinct_keys) << lookup.Name;
    if (lookup.Find == Big5CodeToGB) {
      EXPECT_EQ(found, 13468);
    }
  }
}

}  // namespace
