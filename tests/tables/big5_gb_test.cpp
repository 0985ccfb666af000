// The Big5-to-GB and GB-to-Big5 tables: which Big5 codes are keys, the values that the lists
// and the code pages give them, and the order within the GB groups, which decides what GB text
// becomes.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <vector>

#include "tables/code_pairs.h"

namespace {

using Codes = std::vector<int32_t>;

class Big5GBTables : public testing::Test {
 protected:
  static void SetUpTestSuite() { LoadCodePairs(); }
};

const TCodePair* FirstPairOf(const TCodePair* table, int count, int32_t from) {
  const TCodePair* end = table + count;
  const TCodePair* pair = std::lower_bound(
      table, end, from, [](const TCodePair& p, int32_t code) { return p.FromCode < code; });
  return pair != end && pair->FromCode == from ? pair : nullptr;
}

std::optional<int32_t> GBOfBig5(int32_t big5) {
  const TCodePair* pair = FirstPairOf(Big5ToGBPairs, Big5GBPairCount, big5);
  return pair ? std::optional(pair->ToCode) : std::nullopt;
}

std::optional<int32_t> SimplifiedOf(int32_t gbk) {
  const TCodePair* pair = FirstPairOf(TradToSimpPairs, SimpTradPairCount, gbk);
  return pair ? std::optional(pair->ToCode) : std::nullopt;
}

// The Big5 codes of a GB code's group, in table order.
Codes Big5OfGB(int32_t gb) {
  Codes group;
  const TCodePair* end = GBToBig5Pairs + Big5GBPairCount;
  for (const TCodePair* pair = FirstPairOf(GBToBig5Pairs, Big5GBPairCount, gb);
       pair && pair != end && pair->FromCode == gb; ++pair)
    group.push_back(pair->ToCode);
  return group;
}

// The pair number (from 1) that a Big5 key's lead and trail bytes give it.
int PairNumberOfKey(int32_t key) {
  const int lead = key >> 8, trail = key & 0xFF;
  const int t = trail <= 0x7E ? trail - 0x40 : trail - 0xA1 + 63;
  if (key < 0xA440) return 1 + (lead - 0xA1) * 157 + t;
  if (key < 0xC940) return 409 + (lead - 0xA4) * 157 + t;
  return 5810 + (lead - 0xC9) * 157 + t;
}

bool IsBig5Trail(int32_t code) {
  const int trail = code & 0xFF;
  return (trail >= 0x40 && trail <= 0x7E) || (trail >= 0xA1 && trail <= 0xFE);
}

TEST_F(Big5GBTables, EveryKeyStandsAtThePairNumberItsBytesGive) {
  for (int p = 0; p < Big5GBPairCount; ++p) {
    const int32_t key = Big5ToGBPairs[p].FromCode;
    ASSERT_TRUE(IsBig5Trail(key)) << std::hex << key;
    ASSERT_TRUE((key >= 0xA140 && key <= 0xA3BF) || (key >= 0xA440 && key <= 0xC67E) ||
                (key >= 0xC940 && key <= 0xF9DC))
        << std::hex << key;
    ASSERT_EQ(PairNumberOfKey(key), p + 1) << std::hex << key;
  }
}

TEST_F(Big5GBTables, RegionsBeginAndEndAtTheirPairs) {
  struct Case {
    int Pair;
    int32_t Key;
  };
  const Case kCases[] = {{1, 0xA140},     {157, 0xA1FE},  {158, 0xA240},  {408, 0xA3BF},
                         {409, 0xA440},   {5809, 0xC67E}, {5810, 0xC940}, {13461, 0xF9D5},
                         {13462, 0xF9D6}, {13468, 0xF9DC}};
  for (const Case& c : kCases) EXPECT_EQ(Big5ToGBPairs[c.Pair - 1].FromCode, c.Key) << c.Pair;
}

TEST_F(Big5GBTables, CodesOutsideTheRegionsAreNoKeys) {
  const int32_t kNoKeys[] = {0xA13F, 0xA17F, 0xA1A0, 0xA1FF, 0xA3C0, 0xA3E1, 0xA3FE,
                             0xC6A1, 0xC740, 0xC8FE, 0xF9DD, 0xF9FE, 0x8140, 0xA0FE,
                             0xFA40, 0xFE41, 0xFEFE, 0xA43F, 0xC67F, 0xC6A0};
  for (int32_t code : kNoKeys) EXPECT_FALSE(GBOfBig5(code)) << std::hex << code;
}

struct Big5Value {
  int32_t Big5;
  int32_t GB;
};

void ExpectValues(const std::vector<Big5Value>& cases) {
  for (const Big5Value& c : cases) EXPECT_EQ(GBOfBig5(c.Big5), c.GB) << std::hex << c.Big5;
}

TEST_F(Big5GBTables, TheExceptionListGivesItsValues) {
  // Look-alike symbols; hanzi that become another GB2312 hanzi; hanzi whose simplified form
  // only GBK has.
  ExpectValues({
      {0xA145, 0xA3AE},
      {0xA156, 0xA981},
      {0xA158, 0xA3AD},
      {0xA15A, 0xA3DF},
      {0xA1C2, 0xA1A5},
      {0xA1C5, 0xA3DF},
  });
  ExpectValues({
      {0xA45C, 0xE7DB}, {0xA65C, 0xDFE5}, {0xA6CD, 0xE6F9}, {0xA848, 0xB3C1}, {0xA9F3, 0xD3DA},
      {0xAABF, 0xB9E8}, {0xABE1, 0xBAF3}, {0xB0AE, 0xB8C9}, {0xB5D2, 0xD1CC}, {0xB5DB, 0xD7C5},
      {0xB74B, 0xE1DD}, {0xB9D9, 0xBBEF}, {0xBA50, 0xD5DB}, {0xBAD0, 0xC5CC}, {0xBC78, 0xD5F7},
      {0xBD59, 0xC5CC}, {0xC2C8, 0xD1AC}, {0xC454, 0xC7FA}, {0xC962, 0xE3DC}, {0xCA65, 0xEEB4},
      {0xDAAC, 0xC4FE},
  });
  ExpectValues({
      {0xB5BB, 0xC084}, {0xB647, 0xD79D}, {0xB77A, 0x9544}, {0xBC6B, 0x8DC2}, {0xBF48, 0x9CF9},
      {0xC042, 0xE89F}, {0xC06F, 0xFB5F}, {0xC1ED, 0xE896}, {0xC268, 0x9783}, {0xC2AA, 0xB68C},
      {0xC2E8, 0xE946}, {0xC3E6, 0xE14E}, {0xC4BE, 0xDB51}, {0xC4EF, 0xB180}, {0xC56F, 0x86AA},
      {0xC5D8, 0xC548}, {0xD351, 0xC081}, {0xD354, 0xC080}, {0xD355, 0xC083}, {0xD3DD, 0xD79A},
      {0xD3E8, 0xDE61}, {0xD448, 0xF097}, {0xD479, 0x867C}, {0xD56F, 0x92A5}, {0xD6E2, 0xC082},
      {0xD846, 0xEA5C}, {0xD84F, 0xF098}, {0xD9B7, 0x9785}, {0xDA49, 0x9B68}, {0xDAC8, 0xB36E},
      {0xDBDB, 0xD79C}, {0xDC65, 0xE897}, {0xDC6B, 0xE895}, {0xDCCF, 0x8679}, {0xDCF2, 0x89D7},
      {0xDE65, 0x9BE9}, {0xDE69, 0x9BB8}, {0xDEB4, 0xAB60}, {0xDF62, 0xC085}, {0xE07A, 0xDE62},
      {0xE0EA, 0xF781}, {0xE143, 0x84D6}, {0xE1B8, 0x8EF6}, {0xE273, 0x9BBA}, {0xE27E, 0x9CBE},
      {0xE2D2, 0xAB6F}, {0xE2FC, 0xB574}, {0xE370, 0xC087}, {0xE478, 0xE899}, {0xE479, 0xE89D},
      {0xE47E, 0xE89C}, {0xE4CA, 0xED82}, {0xE4CC, 0xEF73}, {0xE4D4, 0xF352}, {0xE4E3, 0xFB5C},
      {0xE543, 0x86AE}, {0xE554, 0x8B4F}, {0xE566, 0x8D69}, {0xE5B4, 0x92A6}, {0xE662, 0xEF47},
      {0xE6C4, 0xB37D}, {0xE6F8, 0xC19A}, {0xE741, 0xC44E}, {0xE7C3, 0xD154}, {0xE7C7, 0xD084},
      {0xE7EA, 0xDA51}, {0xE847, 0xDE63}, {0xE866, 0xE89E}, {0xE86C, 0xE89A}, {0xE8C3, 0xF09D},
      {0xE8C5, 0xF09E}, {0xE8E1, 0xF783}, {0xE964, 0x8D81}, {0xE966, 0x8D4E}, {0xE978, 0x915C},
      {0xEA68, 0xAC51}, {0xEACE, 0xC08A}, {0xEAD5, 0xC088}, {0xEBA5, 0xD7A0}, {0xEBB4, 0xDA52},
      {0xEBB9, 0xDA57}, {0xEBE2, 0xE89B}, {0xEBF9, 0xE8A0}, {0xEC47, 0xEA5E}, {0xEC5B, 0xEF46},
      {0xEC65, 0xF353}, {0xEC7A, 0xF787}, {0xEC7D, 0xF785}, {0xECA6, 0xFB5E}, {0xECF8, 0x9896},
      {0xED51, 0x9B6D}, {0xED53, 0x9BBB}, {0xED64, 0xAA41}, {0xED68, 0xAB9A}, {0xEDAE, 0xB37E},
      {0xEE54, 0xC751}, {0xEE6C, 0xCE85}, {0xEEC1, 0xDE64}, {0xEECD, 0xE943}, {0xEEDA, 0xE942},
      {0xEF58, 0xF355}, {0xEF5D, 0xF356}, {0xEF6E, 0xF78B}, {0xEFA3, 0xFB62}, {0xF042, 0xAB5F},
      {0xF0D4, 0xD142}, {0xF157, 0xE944}, {0xF166, 0xE945}, {0xF16C, 0xEA60}, {0xF16D, 0xEA5D},
      {0xF1AA, 0xEF4A}, {0xF1AB, 0xEF74}, {0xF1AC, 0xF140}, {0xF1AE, 0xF141}, {0xF1CB, 0xF790},
      {0xF1EA, 0xFD86}, {0xF2AA, 0xB959}, {0xF2BE, 0xC199}, {0xF346, 0xD86B}, {0xF349, 0xDA53},
      {0xF365, 0xE948}, {0xF3AD, 0xEF75}, {0xF3B8, 0xF359}, {0xF3D5, 0xF792}, {0xF3D8, 0xFB67},
      {0xF3DA, 0xFB66}, {0xF3FB, 0xFD87}, {0xF3FE, 0x818F}, {0xF450, 0x956F}, {0xF4BD, 0xC85B},
      {0xF546, 0xEA5F}, {0xF56C, 0xF796}, {0xF579, 0xFB64}, {0xF5A6, 0xFB69}, {0xF5AE, 0xFB6A},
      {0xF5E8, 0xEF4B}, {0xF64E, 0xD79E}, {0xF653, 0xDA50}, {0xF660, 0xE949}, {0xF66C, 0xEA61},
      {0xF675, 0xEF76}, {0xF6AB, 0xF79C}, {0xF6B5, 0xFB6F}, {0xF6B7, 0xFB6B}, {0xF6BF, 0xFB6D},
      {0xF6C0, 0xFB6E}, {0xF6C1, 0xFB5D}, {0xF6C8, 0xFB6C}, {0xF6FC, 0xB982}, {0xF74E, 0xCF5D},
      {0xF77B, 0xF358}, {0xF7B1, 0xF79E}, {0xF7C3, 0xFB70}, {0xF7FC, 0xD25B}, {0xF842, 0xD480},
      {0xF84B, 0xE940}, {0xF84E, 0xE94A}, {0xF865, 0xFB68}, {0xF8A8, 0x8CC1}, {0xF8CE, 0x85A6},
      {0xF8D6, 0xF840}, {0xF8DB, 0xF78E}, {0xF8DE, 0xFB72}, {0xF955, 0xE94B}, {0xF957, 0x85A5},
      {0xF95A, 0xF795}, {0xF960, 0xFB73}, {0xF97D, 0xFC64}, {0xF9B4, 0xF35A}, {0xF9BF, 0xE945},
      {0xF9CD, 0xF354},
  });
}

TEST_F(Big5GBTables, CodesGetTheGBKCodeOfTheirCharacterOrItsSimplifiedForm) {
  ExpectValues({
      {0xA140, 0xA1A1},  // the ideographic space, the first pair
      {0xA141, 0xA3AC},  // ，
      {0xA3BF, 0xA841},  // ˋ, the last symbol, a GBK/5 value
      {0xA144, 0xA3AE},  // ．, which 0xA145 (‧) shares
      {0xA1C4, 0xA3DF},  // ＿, which 0xA15A (╴) and 0xA1C5 (ˍ) share
      {0xA4A4, 0xD6D0},  // 中, whose GBK code no traditional form holds
      {0xA4BA, 0xC4DA},  // 內 -> 内
      {0xB0EA, 0xB9FA},  // 國 -> 国
      {0xC940, 0x8156},  // 乂, the first of level 2, a GBK/3 value
      {0xF9D5, 0xFD93},  // 龘, the last of level 2
  });
}

TEST_F(Big5GBTables, SymbolsFollowCodePage950WhereOtherMappingsDiffer) {
  ExpectValues({
      {0xA14E, 0xA970},  // ﹑ U+FE51
      {0xA1E3, 0xA1AB},  // ～ U+FF5E
      {0xA1F2, 0xA892},  // ⊕ U+2295
      {0xA1F3, 0xA1D1},  // ⊙ U+2299
      {0xA241, 0xA84D},  // ∕ U+2215
      {0xA242, 0xA985},  // ﹨ U+FE68
      {0xA244, 0xA3A4},  // ￥ U+FFE5
      {0xA246, 0xA1E9},  // ￠ U+FFE0
      {0xA247, 0xA1EA},  // ￡ U+FFE1
  });
}

TEST_F(Big5GBTables, CharactersThatBig5HoldsTwiceKeepTheirCompatibilityForms) {
  ExpectValues({{0xA461, 0xD8A3}, {0xC94A, 0xFE40}, {0xDCD1, 0x86D8}, {0xDDFC, 0xFE41}});
}

TEST_F(Big5GBTables, KeptVariantsStayThemselvesThoughTradToSimpFoldsThem) {
  struct Case {
    int32_t Big5, OwnGBK, Folded;
  };
  const Case kCases[] = {
      {0xA970, 0x8A85, 0xC4E3},  // 妳, not 你
      {0xA865, 0xA0AD, 0xCBFC},  // 牠, not 它
      {0xDCB9, 0x834D, 0xCFC9},  // 僊, not 仙
      {0xE8FB, 0x85B1, 0xEEA3},  // 叡, not 睿
      {0xDECB, 0xAF7A, 0xF0E2},  // 痾, not 疴
      {0xE8BF, 0xF040, 0xF4D9},  // 餈, not 糍
  };
  for (const Case& c : kCases) {
    EXPECT_EQ(SimplifiedOf(c.OwnGBK), c.Folded) << std::hex << c.Big5;
    EXPECT_EQ(GBOfBig5(c.Big5), c.OwnGBK) << std::hex << c.Big5;
  }
  // 徬 goes by the exception list to 彷, though TradToSimpPairs folds its GBK code into 仿.
  EXPECT_EQ(SimplifiedOf(0x8FCF), 0xB7C2);
  EXPECT_EQ(GBOfBig5(0xB74B), 0xE1DD);
}

// The seven codes after level 2 take their value like every other code, so that no Big5
// character becomes two question marks; each is the highest Big5 code of its GB group and so
// changes nothing that GB text becomes.
TEST_F(Big5GBTables, TheSevenCodesAfterLevel2KeepTheirCharacter) {
  const Big5Value kOwnGBK[] = {{0xF9D6, 0xB39E}, {0xF9D7, 0xE450}, {0xF9D8, 0xD159},
                               {0xF9D9, 0x89A6}, {0xF9DA, 0xBAE3}, {0xF9DB, 0xBB92},
                               {0xF9DC, 0x8BB8}};
  for (const Big5Value& c : kOwnGBK) {
    const std::optional<int32_t> gb = GBOfBig5(c.Big5);
    ASSERT_TRUE(gb) << std::hex << c.Big5;
    EXPECT_EQ(*gb, SimplifiedOf(c.GB).value_or(c.GB)) << std::hex << c.Big5;
    const Codes group = Big5OfGB(*gb);
    EXPECT_GE(group.size(), 2u) << std::hex << c.Big5;
    EXPECT_EQ(group.back(), c.Big5) << std::hex << c.Big5;
  }
  EXPECT_EQ(GBOfBig5(0xF9DA), 0xBAE3);  // 恒 is a GB2312 hanzi itself
  EXPECT_EQ(Big5OfGB(0xBAE3), (Codes{0xABED, 0xF9DA}));
}

TEST_F(Big5GBTables, GBGroupsHoldTheirBig5CodesInOrder) {
  struct Case {
    int32_t GB;
    Codes Big5;
  };
  const Case kCases[] = {
      {0x8144, {0xC94D}},                          // 丏, the first pair
      {0xB8C9, {0xA47A, 0xB0AE, 0xB746, 0xBA6D}},  // 干: ascending
      {0xC5CC, {0xBA6E, 0xBAD0, 0xBD4C, 0xBD59}},  // 盘: ascending
      {0xB2A2, {0xA8C3, 0xA67D, 0xA8D6}},          // 并: 並 leads though 并 is lower
      {0xBAF3, {0xABE1, 0xA65A}},                  // 后: 後 leads
      {0xD6A4, {0xC3D2, 0xB5FD}},                  // 证: 證 leads
      {0xD7C5, {0xB5DB}},                          // 着: only 著
      {0xCAAE, {0xA2CC, 0xA451}},                  // 十: the symbol before level 1
      {0xD8A6, {0xA2CE, 0xA4CA}},                  // 卅: likewise
      {0xD6D0, {0xA4A4}},                          // 中
      {0xFE40, {0xC94A}},                          // 兀's compatibility form
      {0xFE41, {0xDDFC}},                          // 嗀's, the last pair
  };
  for (const Case& c : kCases) EXPECT_EQ(Big5OfGB(c.GB), c.Big5) << std::hex << c.GB;
  EXPECT_EQ(GBToBig5Pairs[0].FromCode, 0x8144);
  EXPECT_EQ(GBToBig5Pairs[Big5GBPairCount - 1].FromCode, 0xFE41);
}

TEST_F(Big5GBTables, AscendingGroupsLeadWithTheirLowestCode) {
  struct Case {
    int32_t GB, First, Later;
  };
  const Case kCases[] = {
      {0xD5D5, 0xACB7, 0xB7D3},  // 照 becomes 炤, not 照
      {0xB3C1, 0xA848, 0xA849},  // 沉 becomes 沈, not 沉
      {0xB9E8, 0xAABF, 0xD6BA},  // 硅 becomes 矽, not 硅
      {0xB1D4, 0xB7F4, 0xDECD},  // 痹 becomes 痺, not 痹
      {0xD7BC, 0xADE3, 0xB7C7},  // 准 becomes 准, before 準
      {0xB9FA, 0xB0EA, 0xB0EA},  // 国 becomes 國
      {0xC3B4, 0xBBF2, 0xBBF2},  // 么 becomes 麼, since 么 itself goes to 幺
  };
  for (const Case& c : kCases) {
    const Codes group = Big5OfGB(c.GB);
    ASSERT_FALSE(group.empty()) << std::hex << c.GB;
    EXPECT_EQ(group.front(), c.First) << std::hex << c.GB;
    EXPECT_NE(std::find(group.begin(), group.end(), c.Later), group.end()) << std::hex << c.GB;
  }
}

// Every group is ascending after its first pair, and exactly these lead with another code
// than their lowest.
TEST_F(Big5GBTables, OnlyTheListedGroupsLeadWithAnotherForm) {
  const Big5Value kLeaders[] = {
      {0xC550, 0xB1D9}, {0xA8C3, 0xB2A2}, {0xB1C4, 0xB2C9}, {0xC2CE, 0xB3E6}, {0xC04A, 0xB5F1},
      {0xA651, 0xB5F5}, {0xBADD, 0xB6CB}, {0xA8E0, 0xB6F9}, {0xC2BD, 0xB7AD}, {0xBD64, 0xB7B6},
      {0xAA78, 0xB7BA}, {0xC2D7, 0xB7E1}, {0xBA62, 0xB8DC}, {0xBA63, 0xB9B9}, {0xB1BE, 0xB9D2},
      {0xBADE, 0xB9DC}, {0xABE1, 0xBAF3}, {0xB9BA, 0xBBAE}, {0xC361, 0xBBB5}, {0xB458, 0xBCB8},
      {0xC2CB, 0xBCF6}, {0xC1A4, 0xBDAA}, {0xB3C7, 0xBDDC}, {0xF558, 0xC0A1}, {0xBEFA, 0xC0FA},
      {0xBCFE, 0xC1A7}, {0xC3AE, 0xC1B1}, {0xED4B, 0xC1B2}, {0xAFB5, 0xC3D8}, {0xEFBF, 0xC4F6},
      {0xBCB3, 0xC6CB}, {0xB9B2, 0xC6CD}, {0xB259, 0xC6E0}, {0xB279, 0xC7F2}, {0xC5CE, 0xC9B9},
      {0xC0E3, 0xCAAA}, {0xABCD, 0xCAAC}, {0xBDBE, 0xCAAD}, {0xC4AC, 0xCBD5}, {0xBBC4, 0xCBE1},
      {0xC5A5, 0xCCFD}, {0xC1FD, 0xCEB9}, {0xA6C3, 0xCEDB}, {0xC5D6, 0xCFCB}, {0xC4D0, 0xCFCC},
      {0xBBCE, 0xCFCE}, {0xB6A2, 0xCFD0}, {0xABF2, 0xD0F4}, {0xC2C8, 0xD1AC}, {0xB7CF, 0xD1CC},
      {0xB4E9, 0xD3BF}, {0xC440, 0xD4B8}, {0xBC78, 0xD5F7}, {0xC3D2, 0xD6A4},
  };
  std::vector<Big5Value> leaders;
  for (int p = 0; p < Big5GBPairCount;) {
    const int32_t gb = GBToBig5Pairs[p].FromCode;
    int end = p;
    while (end < Big5GBPairCount && GBToBig5Pairs[end].FromCode == gb) ++end;
    for (int q = p + 2; q < end; ++q)
      ASSERT_LT(GBToBig5Pairs[q - 1].ToCode, GBToBig5Pairs[q].ToCode) << std::hex << gb;
    if (end - p > 1 && GBToBig5Pairs[p].ToCode > GBToBig5Pairs[p + 1].ToCode)
      leaders.push_back({GBToBig5Pairs[p].ToCode, gb});
    p = end;
  }
  ASSERT_EQ(leaders.size(), std::size(kLeaders));
  for (std::size_t i = 0; i < leaders.size(); ++i) {
    EXPECT_EQ(leaders[i].GB, kLeaders[i].GB);
    EXPECT_EQ(leaders[i].Big5, kLeaders[i].Big5) << std::hex << kLeaders[i].GB;
  }
}

TEST_F(Big5GBTables, GBCodesThatNoBig5CodeBecomesHaveNoPairs) {
  const int32_t kWithoutPairs[] = {// GB2312 hanzi whose Big5 code goes to another GB code
                                   0xB5FA, 0xC5CD, 0xC7AC, 0xC9F2, 0xCEF9, 0xD6F8, 0xD9DC, 0xDDCE,
                                   0xDEB9, 0xDFA1, 0xDFB8, 0xE1E1, 0xE1E7, 0xE2B7, 0xE3DD, 0xE5B8,
                                   0xECB6, 0xF4E9, 0xF4F0,
                                   // characters that code page 950 lacks, and GBK symbols
                                   0xBCEF, 0xF0E2, 0xF4D9, 0xA1FE, 0xA4A2, 0xA7A1, 0xA8A1, 0x8140};
  for (int32_t gb : kWithoutPairs) EXPECT_EQ(Big5OfGB(gb), Codes{}) << std::hex << gb;

  struct Run {
    int32_t First, Last;
    bool HasPairs;
  };
  const Run kRuns[] = {
      {0xA2A1, 0xA2AA, false},  // ⅰ to ⅹ
      {0xA2B1, 0xA2E2, false},  // ⒈ to ⒛, ⑴ to ⒇, ① to ⑩
      {0xA2E5, 0xA2EE, false},  // ㈠ to ㈩
      {0xA2F1, 0xA2FA, true},   // Ⅰ to Ⅹ
      {0xA4A1, 0xA4F3, false},  // hiragana
      {0xA5A1, 0xA5F6, false},  // katakana
      {0xA6A1, 0xA6B8, true},   // Greek capitals
      {0xA6C1, 0xA6D8, true},   // Greek small letters
      {0xA7A1, 0xA7C1, false},  // Cyrillic capitals
      {0xA7D1, 0xA7F1, false},  // Cyrillic small letters
      {0xA8A1, 0xA8BA, false},  // pinyin letters with tone marks
      {0xA8C5, 0xA8E9, true},   // ㄅ to ㄩ
  };
  for (const Run& run : kRuns)
    for (int32_t gb = run.First; gb <= run.Last; ++gb)
      EXPECT_EQ(Big5OfGB(gb).empty(), !run.HasPairs) << std::hex << gb;
}

TEST_F(Big5GBTables, KeysRiseStrictlyAndGBToBig5HoldsEachPairSwapped) {
  for (int p = 1; p < Big5GBPairCount; ++p)
    ASSERT_LT(Big5ToGBPairs[p - 1].FromCode, Big5ToGBPairs[p].FromCode) << p + 1;
  std::vector<TCodePair> by_big5(GBToBig5Pairs, GBToBig5Pairs + Big5GBPairCount);
  std::sort(by_big5.begin(), by_big5.end(),
            [](const TCodePair& a, const TCodePair& b) { return a.ToCode < b.ToCode; });
  for (int p = 0; p < Big5GBPairCount; ++p) {
    ASSERT_EQ(by_big5[p].ToCode, Big5ToGBPairs[p].FromCode) << p + 1;
    ASSERT_EQ(by_big5[p].FromCode, Big5ToGBPairs[p].ToCode) << std::hex << by_big5[p].ToCode;
  }
}

}  // namespace
