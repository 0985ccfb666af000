// The traditional-to-simplified table and its swapped twin after a fill: their edges, the
// rules every pair keeps, how the two tables mirror each other, and the pairs and groups that
// the tables are known by.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <utility>
#include <vector>

#include "tables/code_pairs.h"

namespace {

bool IsGB2312Hanzi(int32_t code) {
  const int32_t lead = code >> 8, trail = code & 0xFF;
  return lead >= 0xB0 && lead <= 0xF7 && trail >= 0xA1 && trail <= 0xFE && code <= 0xF7FE;
}

// GBK/3 (lead bytes 0x81..0xA0, trail bytes up to 0xFE) or GBK/4 (lead bytes 0xAA..0xFE,
// trail bytes up to 0xA0); trail 0x7F is never used.
bool IsGBKExtensionHanzi(int32_t code) {
  const int32_t lead = code >> 8, trail = code & 0xFF;
  if (trail < 0x40 || trail == 0x7F) return false;
  return (lead >= 0x81 && lead <= 0xA0 && trail <= 0xFE) ||
         (lead >= 0xAA && lead <= 0xFE && trail <= 0xA0);
}

class TradSimpTables : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { LoadCodePairs(); }

  static std::vector<TCodePair> TradToSimp() {
    return {TradToSimpPairs, TradToSimpPairs + SimpTradPairCount};
  }
  static std::vector<TCodePair> SimpToTrad() {
    return {SimpToTradPairs, SimpToTradPairs + SimpTradPairCount};
  }

  // The ToCodes of the run of pairs with this FromCode, in table order.
  static std::vector<int32_t> Run(const TCodePair* pairs, int32_t from) {
    const TCodePair* end = pairs + SimpTradPairCount;
    const TCodePair* first = std::lower_bound(
        pairs, end, from, [](const TCodePair& pair, int32_t code) { return pair.FromCode < code; });
    std::vector<int32_t> to_codes;
    for (; first != end && first->FromCode == from; ++first) to_codes.push_back(first->ToCode);
    return to_codes;
  }
};

TEST_F(TradSimpTables, FirstAndLastPairs) {
  EXPECT_EQ(TradToSimpPairs[0].FromCode, 0x8147);                      // 丟
  EXPECT_EQ(TradToSimpPairs[0].ToCode, 0xB6AA);                        // 丢
  EXPECT_EQ(TradToSimpPairs[SimpTradPairCount - 1].FromCode, 0xFD94);  // 龜
  EXPECT_EQ(TradToSimpPairs[SimpTradPairCount - 1].ToCode, 0xB9EA);    // 龟
  EXPECT_EQ(SimpToTradPairs[0].FromCode, 0xB0A8);                      // 皑
  EXPECT_EQ(SimpToTradPairs[0].ToCode, 0xB07D);                        // 皚
  EXPECT_EQ(SimpToTradPairs[SimpTradPairCount - 1].FromCode, 0xF7FE);  // 齄
  EXPECT_EQ(SimpToTradPairs[SimpTradPairCount - 1].ToCode, 0xFD4F);    // 齇
}

TEST_F(TradSimpTables, KeysRiseFromGBKExtensionHanziToGB2312Hanzi) {
  const std::vector<TCodePair> pairs = TradToSimp();
  std::set<int32_t> keys;
  for (const TCodePair& pair : pairs) keys.insert(pair.FromCode);
  for (std::size_t p = 0; p < pairs.size(); ++p) {
    SCOPED_TRACE("pair " + std::to_string(p + 1));
    if (p > 0) {
      EXPECT_LT(pairs[p - 1].FromCode, pairs[p].FromCode);
    }
    EXPECT_TRUE(IsGBKExtensionHanzi(pairs[p].FromCode)) << std::hex << pairs[p].FromCode;
    EXPECT_TRUE(IsGB2312Hanzi(pairs[p].ToCode)) << std::hex << pairs[p].ToCode;
    EXPECT_FALSE(keys.count(pairs[p].ToCode)) << "value is a key: " << std::hex << pairs[p].ToCode;
  }
}

TEST_F(TradSimpTables, SimpToTradIsTradToSimpSwappedAndSorted) {
  std::vector<TCodePair> expected = TradToSimp();
  for (TCodePair& pair : expected) std::swap(pair.FromCode, pair.ToCode);
  std::stable_sort(expected.begin(), expected.end(),
                   [](const TCodePair& a, const TCodePair& b) { return a.FromCode < b.FromCode; });
  const std::vector<TCodePair> actual = SimpToTrad();
  std::set<int32_t> from_codes;
  for (const TCodePair& pair : actual) from_codes.insert(pair.FromCode);
  for (std::size_t p = 0; p < actual.size(); ++p) {
    SCOPED_TRACE("pair " + std::to_string(p + 1));
    EXPECT_EQ(actual[p].FromCode, expected[p].FromCode);
    EXPECT_EQ(actual[p].ToCode, expected[p].ToCode);
    if (p > 0 && actual[p - 1].FromCode == actual[p].FromCode) {
      EXPECT_LT(actual[p - 1].ToCode, actual[p].ToCode);
    }
    EXPECT_FALSE(from_codes.count(actual[p].ToCode));
  }
}

// A value with more than three keys is one of five, each with exactly its listed keys.
TEST_F(TradSimpTables, OnlyFiveValuesHaveMoreThanThreeKeys) {
  std::map<int32_t, int> keys_per_value;
  for (const TCodePair& pair : TradToSimp()) ++keys_per_value[pair.ToCode];
  std::set<int32_t> crowded;
  for (const auto& [value, keys] : keys_per_value)
    if (keys > 3) crowded.insert(value);
  EXPECT_EQ(crowded, (std::set<int32_t>{0xBBD7, 0xBBD8, 0xCCB3, 0xDDE6, 0xDEC6}));
}

struct NamedPair {
  int32_t Key, Value;
};

TEST_F(TradSimpTables, NamedPairs) {
  const NamedPair kPairs[] = {
      {0x815C, 0xB3CB},  // 乗 乘, a variant Big5 lacks
      {0x8171, 0xC7AC},  // 乹 乾, into a traditional character GB2312 holds
      {0x8178, 0xC7AC},  // 亁 乾
      {0x8283, 0xC3C7},  // 們 们
      {0x8A85, 0xC4E3},  // 妳 你, a variant Big5 also has
      {0xD566, 0xCBB5},  // 說 说
      {0xD568, 0xCBB5},  // 説 说
      {0xDF40, 0xD5E2},  // 這 这
      {0xE954, 0xC3C5},  // 門 门, the radical itself
      {0xE95F, 0xBFAA},  // 開 开, out of the radical's stretch
      {0xA091, 0xCEAA},  // 爲 为
      {0x9EE9, 0xCEAA},  // 為 为
      {0xFA61, 0xBCA6},  // 鷄 鸡
      {0x8FCF, 0xB7C2},  // 徬 仿
  };
  for (const NamedPair& pair : kPairs)
    EXPECT_EQ(Run(TradToSimpPairs, pair.Key), std::vector<int32_t>{pair.Value})
        << std::hex << pair.Key;
}

TEST_F(TradSimpTables, CodesThatAreNoKey) {
  // GB2312 codes, traditional forms among them; a GBK/3 hanzi without a pair; the codes just
  // outside the first and the last key.
  for (int32_t code : {0xB0A1, 0xE1E1, 0xC7AC, 0xD6F8, 0xA1A1, 0x8140, 0x8146, 0xFD95})
    EXPECT_TRUE(Run(TradToSimpPairs, code).empty()) << std::hex << code;
  // Characters the simplified-to-traditional direction leaves as they are.
  for (int32_t code : {0xD6D0, 0xB5C4, 0xBAF3, 0xC1CB, 0xB2C5, 0xD7C5, 0xA1A1, 0x87F8})
    EXPECT_TRUE(Run(SimpToTradPairs, code).empty()) << std::hex << code;
}

struct NamedGroup {
  int32_t Simplified;
  std::vector<int32_t> Traditional;  // in table order; the first is what a lookup yields
};

TEST_F(TradSimpTables, NamedGroupsInTableOrder) {
  const NamedGroup kGroups[] = {
      {0xB2A2, {0x814B, 0x81E3, 0xB870}},                  // 并: 並 併 竝
      {0xB5B1, {0x837D, 0x878E, 0xAE94}},                  // 当: 儅 噹 當
      {0xB7A2, {0xB06C, 0xF38C}},                          // 发: 發 髮
      {0xB8C9, {0x8ED6, 0x986F}},                          // 干: 幹 榦
      {0xB9D8, {0xE976, 0xEA50}},                          // 关: 関 關
      {0xB9FA, {0x87EB, 0x87F8}},                          // 国: 囯 國
      {0xBACD, {0x85F4}},                                  // 和: 咊
      {0xBBD7, {0xAF60, 0xCD59, 0xCD7A, 0xCDA0}},          // 蛔: 痐 蚘 蛕 蜖
      {0xBBD8, {0x87DF, 0x87E9, 0x8F68, 0xDE92}},          // 回: 囘 囬 廻 迴
      {0xBCD2, {0x82ED}},                                  // 家: 傢
      {0xC0FA, {0x858D, 0x95D1, 0x9A76}},                  // 历: 厤 曆 歷
      {0xC3E6, {0xEC72, 0xFBA0, 0xFC49}},                  // 面: 靣 麪 麵
      {0xCAC7, {0x9567}},                                  // 是: 昰
      {0xCCA8, {0x9985, 0xC55F, 0xEF55}},                  // 台: 檯 臺 颱
      {0xCCB3, {0x899B, 0x89AF, 0x89C2, 0xC097, 0xC09D}},  // 坛: 墰 壇 壜 罈 罎
      {0xCCE5, {0xDC6E, 0xF377}},                          // 体: 躰 體
      {0xCCFD, {0xC29F, 0xC2A0}},                          // 听: 聼 聽
      {0xD5F7, {0x8FD5}},                                  // 征: 徴
      {0xD6BB, {0xD07D, 0xEB62}},                          // 只: 衹 隻
      {0xD6D3, {0xE27B, 0xE652, 0xE78A}},                  // 钟: 鈡 鍾 鐘
      {0xDDE6, {0xC86B, 0xCA9E, 0xCC42, 0xCC54}},          // 萱: 萲 蕿 藼 蘐
      {0xDEC6, {0x8555, 0x8556, 0x8A59, 0xBB5E}},          // 奁: 匲 匳 奩 籢
  };
  for (const NamedGroup& group : kGroups) {
    EXPECT_EQ(Run(SimpToTradPairs, group.Simplified), group.Traditional)
        << std::hex << group.Simplified;
    for (int32_t traditional : group.Traditional)
      EXPECT_EQ(Run(TradToSimpPairs, traditional), std::vector<int32_t>{group.Simplified})
          << std::hex << traditional;
  }
  // Groups named by the form they yield first.
  const NamedPair kYields[] = {
      {0xB4A6, 0x8449},  // 处 処, not 處
      {0xB7A8, 0x9E9E},  // 法 灋
      {0xB3F6, 0xFD69},  // 出 齣
  };
  for (const NamedPair& yield : kYields) {
    const std::vector<int32_t> run = Run(SimpToTradPairs, yield.Key);
    ASSERT_FALSE(run.empty()) << std::hex << yield.Key;
    EXPECT_EQ(run.front(), yield.Value) << std::hex << yield.Key;
  }
}

// Of the variants that the 1955 list folds into one proper form, the sources map some; of the
// others only the one with the lowest code becomes a key, and a later one only where it must be
// a key.
TEST_F(TradSimpTables, AProperFormBringsOneVariantThatNoSourceMaps) {
  const NamedGroup kGroups[] = {
      {0xB0EF, {0x8EB0, 0x8ECD}},          // 帮: 幇 and 幫 itself, not 幚
      {0xBDD9, {0x8466}},                  // 劫: 刦, not 刧 or 刼
      {0xF4C1, {0x8B96, 0x8BD8, 0xD155}},  // 袅: 嬝 after 嫋, which a source maps, and 裊 itself
      {0xBBA8, {0xC65F, 0xCC66}},          // 花: 芲, and 蘤, which Big5-to-GB keeps as itself
  };
  for (const NamedGroup& group : kGroups)
    EXPECT_EQ(Run(SimpToTradPairs, group.Simplified), group.Traditional)
        << std::hex << group.Simplified;
  for (int32_t later_variant : {0x8EC0, 0x8467, 0x846F, 0xD199})  // 幚 刧 刼 褭
    EXPECT_TRUE(Run(TradToSimpPairs, later_variant).empty()) << std::hex << later_variant;
}

}  // namespace
