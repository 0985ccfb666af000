// The figures of Big5ToGBPairs; ReportBig5GBFigures also reports GBToBig5Pairs.
#include <map>

#include "report/big5_gb_facts.h"
#include "report/figures.h"
#include "tables/code_pairs.h"

namespace {

void ReportKeys(FigureReport& report, const Big5GBFacts& facts) {
  report.Section("Big5ToGBPairs: keys");
  struct Expected {
    const char* Figure;
    int Keys;
  };
  // The rows stand in the order of Big5Region because the loop below uses the region as index. 408
  // + 5,401 + 7,652 + 7 gives the 13,468 pairs, so the regions leave no key out.
  static constexpr Expected kRegions[kBig5Regions] = {
      {"keys of the Big5 symbols, pairs 1-408", 408},
      {"keys of Big5 level 1, pairs 409-5,809", 5401},
      {"keys of Big5 level 2, pairs 5,810-13,461", 7652},
      {"keys 0xF9D6-0xF9DC, pairs 13,462-13,468", 7}};
  for (int region = 0; region < kBig5Regions; ++region)
    report.Row(kRegions[region].Figure, kRegions[region].Keys,
               CountIf(facts.Pairs(), [&](auto& p) { return RegionOfBig5(p.Key) == region; }));
  report.Row("keys without a character in code page 950", 0,
             CountIf(facts.Pairs(), [](auto& p) { return p.Character.empty(); }));
}

void ReportValues(FigureReport& report, const Big5GBFacts& facts) {
  report.Section("Big5ToGBPairs: values");
  std::map<int32_t, int> keys_of;
  for (const Big5Pair& pair : facts.Pairs()) ++keys_of[pair.Value];
  const int distinct = static_cast<int>(keys_of.size());
  // 0x3F3F is gone as a value, and the expected count falls by just that one, so the seven mended
  // keys must land on values that other keys already have. This row and the next add up to the
  // number of pairs, 13,037 + 431 = 13,468.
  report.Row("distinct values (was 13,038)", 13037, distinct);
  report.Row("pairs beyond the distinct values (was 430)", 431, Big5GBPairCount - distinct);
  // Counts pairs, not distinct values, so a value shared by two keys counts twice. That is why
  // GBK/4 has 3,467 here but 3,466 codes in the figures of GBToBig5Pairs. The five regions
  // expected below add up to 13,468.
  const auto values_where = [&](auto in_region) {
    return CountIf(facts.Pairs(), [&](auto& p) { return in_region(p.Value); });
  };
  report.Row("values among the GB2312 hanzi (was 6,916)", 6923, values_where(IsGB2312Hanzi));
  report.Row("values in the GB2312 symbol rows", 285, values_where(IsGB2312SymbolRow));
  report.Row("values in GBK/5", 111, values_where(IsGBK5));
  report.Row("values in GBK/3", 2682, values_where(IsGBK3));
  report.Row("values in GBK/4", 3467, values_where(IsGBK4));
  report.Row("values 0x3F3F (was 7)", 0,
             values_where([](int32_t value) { return value == kQuestionMarks; }));
  report.Row("values that code page 936 leaves undefined", 0,
             values_where([&](int32_t value) { return facts.CharacterOfGB(value).empty(); }));
  report.Row("GBK/5 values of keys outside the Big5 symbols", 0,
             CountIf(facts.Pairs(),
                     [](auto& p) { return IsGBK5(p.Value) && RegionOfBig5(p.Key) != kSymbols; }));
  Codes of_four_keys;
  // The map runs in ascending order of value, which gives ListRow the ascending list that it
  // compares.
  for (auto [value, keys] : keys_of)
    if (keys == 4) of_four_keys.push_back(value);
  ListRow(report, "values of four keys", "0xB8C9 0xC3C9 0xC5CC 0xCCA8 0xD1E0", of_four_keys);
}

// Joins the counts in the order of Step, so that one row checks a whole region: {402, 0, 0, 6, 0}
// becomes "402/0/0/6/0". A change to the order of Step changes the meaning of the expected texts.
std::string StepCounts(const int (&counts)[kSteps]) {
  std::string text;
  for (int count : counts) text += (text.empty() ? "" : "/") + std::to_string(count);
  return text;
}

// Tallies each pair by its How, per region and overall. Since a kept key counts under two steps,
// the number of keys in a region is the sum without the second figure: for Big5 level 1, 3,433 +
// 1,934 + 34 = 5,401.
void ReportSteps(FigureReport& report, const Big5GBFacts& facts) {
  report.Section("Big5ToGBPairs: steps (same, of these kept / TradToSimp / exception / 0x3F3F)");
  int by_region[kBig5Regions][kSteps] = {};
  int all[kSteps] = {};
  for (const Big5Pair& pair : facts.Pairs()) {
    ++by_region[RegionOfBig5(pair.Key)][pair.How];
    ++all[pair.How];
    // A kept key keeps the GBK code of its own character, so it counts among those too.
    if (pair.How == kKept) {
      ++by_region[RegionOfBig5(pair.Key)][kSameCharacter];
      ++all[kSameCharacter];
    }
  }
  report.Row("the Big5 symbols", "402/0/0/6/0", StepCounts(by_region[kSymbols]));
  report.Row("Big5 level 1", "3433/7/1934/34/0", StepCounts(by_region[kLevel1]));
  report.Row("Big5 level 2", "6898/116/596/158/0", StepCounts(by_region[kLevel2]));
  report.Row("0xF9D6-0xF9DC (was 0/0/0/0/7)", "1/0/6/0/0", StepCounts(by_region[kAfterLevel2]));
  report.Row("all: the same character (was 10,733)", 10734, all[kSameCharacter]);
  report.Row("all: of these, kept by the keep-list", 123, all[kKept]);
  report.Row("all: through TradToSimpPairs (was 2,530)", 2536, all[kThroughTradToSimp]);
  report.Row("all: from the exception list", 198, all[kException]);
  report.Row("all: 0x3F3F (was 7)", 0, all[kQuestionMarksStep]);
}

void ReportExceptions(FigureReport& report, const Big5GBFacts& facts) {
  report.Section("Big5ToGBPairs: the exception list");
  const auto exceptions_where = [&](auto predicate) {
    return CountIf(facts.Pairs(), [&](auto& p) { return p.How == kException && predicate(p); });
  };
  const auto hanzi_to = [](auto in_region) {
    // The returned predicate outlives the call of hanzi_to, so it must hold in_region by value; a
    // reference would dangle.
    return [=](const Big5Pair& p) { return RegionOfBig5(p.Key) != kSymbols && in_region(p.Value); };
  };
  const auto to_gbk_form = [&](const Big5Pair& p) {
    return hanzi_to(IsGBK3)(p) || hanzi_to(IsGBK4)(p);
  };
  report.Row("symbols whose character code page 936 lacks", 4,
             exceptions_where([](auto& p) { return !p.SameGB; }));
  report.Row("hanzi that become another GB2312 hanzi", 21,
             exceptions_where(hanzi_to(IsGB2312Hanzi)));
  report.Row("hanzi with a simplified form in GBK/3", 32, exceptions_where(hanzi_to(IsGBK3)));
  report.Row("hanzi with a simplified form in GBK/4", 139, exceptions_where(hanzi_to(IsGBK4)));
  report.Row("... such forms that code page 950 holds", 0, exceptions_where([&](auto& p) {
               return to_gbk_form(p) && facts.Big5Holds(facts.CharacterOfGB(p.Value));
             }));
  // SameGB is tested before it is dereferenced, as a key may have no code in code page 936. Zero
  // here means that the exception list gives these forms only where TradToSimpPairs has no entry
  // for the key's own code.
  report.Row("... such keys whose GBK code TradToSimpPairs holds", 0,
             exceptions_where(
                 [&](auto& p) { return to_gbk_form(p) && p.SameGB && Simplified(*p.SameGB); }));
  const int inside = exceptions_where(
      [](auto& p) { return IsGB2312Hanzi(p.Value) || IsGB2312SymbolRow(p.Value); });
  // The 26 are the 21 hanzi above and 5 symbols. The next row is the complement, so the two always
  // add up to the number of exceptions, 26 + 172 = 198.
  report.Row("exception values inside GB2312", 26, inside);
  report.Row("exception values outside GB2312", 172,
             exceptions_where([](auto&) { return true; }) - inside);
}

// Goes from the TradToSimpPairs side, asking for each FromCode which Big5 key has it as the code
// of its own character, and by which step that key got its value. It thus shows which entries are
// at work and which stand idle.
void ReportTradToSimpUse(FigureReport& report, const Big5GBFacts& facts) {
  report.Section("TradToSimpPairs keys as the GBK codes of Big5 keys");
  int of_keys = 0, of_several = 0, by_step[kSteps] = {};
  for (const TCodePair& pair : TradToSimpPairs) {
    const std::vector<const Big5Pair*> keys = facts.KeysOfGBK(pair.FromCode);
    if (keys.empty()) continue;
    ++of_keys;
    of_several += keys.size() > 1;
    // The first key speaks for the entry; this is exact as long as the row for more than one Big5
    // key stays at 0. The three steps reported then add up to the entries in use, 2,536 + 123 + 1
    // = 2,660.
    ++by_step[keys.front()->How];
  }
  report.Row("keys that are the GBK code of a Big5 key", 2660, of_keys);
  report.Row("... of more than one Big5 key", 0, of_several);
  report.Row("... simplifying a Big5 key (was 2,530, 6 idle)", 2536, by_step[kThroughTradToSimp]);
  report.Row("... of Big5 keys on the keep-list", 123, by_step[kKept]);
  // ReportExceptions expects no such key among the hanzi that go to GBK/3 or GBK/4, so this one
  // must be a key of another kind.
  report.Row("... of Big5 keys that the exception list maps", 1, by_step[kException]);
  report.Row("keys that stand for no Big5 key's character", 485, SimpTradPairCount - of_keys);
}

}  // namespace

void ReportBig5ToGBFigures(FigureReport& report, const Big5GBFacts& facts) {
  ReportKeys(report, facts);
  ReportValues(report, facts);
  ReportSteps(report, facts);
  ReportExceptions(report, facts);
  ReportTradToSimpUse(report, facts);
}

void ReportBig5GBFigures(FigureReport& report) {
  // Both code pages are declared before facts, which keeps a reference to gbk and so must be
  // destroyed first. The facts are gathered once and serve both tables.
  const CodePage big5("CP950");
  const CodePage gbk("CP936");
  const Big5GBFacts facts(big5, gbk);
  ReportBig5ToGBFigures(report, facts);
  ReportGBToBig5Figures(report, facts);
}
