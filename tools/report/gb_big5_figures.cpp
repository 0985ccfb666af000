// The figures of GBToBig5Pairs.
#include <map>
#include <set>

#include "common/code_list.h"
#include "report/big5_gb_facts.h"
#include "tables/code_pairs.h"

namespace {

// The text must match the form of the expected values it is compared with, such as "0x8144 ->
// 0xC94D".
std::string PairText(const TCodePair& pair) {
  return HexCode(pair.FromCode) + " -> " + HexCode(pair.ToCode);
}

// How many GB values have each number of Big5 keys, and how many of the shared values are
// GB2312 hanzi; before_mend counts 0xF9D6-0xF9DC as the one value 0x3F3F that they once shared.
struct GroupSizes {
  // From the number of keys that share a value to the number of values with that many keys.
  std::map<int, int> GroupsOfSize;
  int Shared = 0;
  int SharedHanzi = 0;
};

// Counts from the Big5 pairs and not from facts.Groups(), since the groups know only the present
// values. With before_mend the seven keys are counted under 0x3F3F, which rebuilds the old
// grouping without a second set of tables.
GroupSizes CountGroupSizes(const Big5GBFacts& facts, bool before_mend) {
  std::map<int32_t, int> keys_of;
  for (const Big5Pair& pair : facts.Pairs())
    ++keys_of[before_mend && IsMended(pair.Key) ? kQuestionMarks : pair.Value];
  GroupSizes sizes;
  for (auto [value, keys] : keys_of) {
    ++sizes.GroupsOfSize[keys];
    // A comparison adds 1 or 0. 0x3F3F counts as shared before the mend but is no GB2312 hanzi, so
    // it raises Shared and not SharedHanzi.
    sizes.Shared += keys > 1;
    sizes.SharedHanzi += keys > 1 && IsGB2312Hanzi(value);
  }
  return sizes;
}

void ReportPairsAndGroups(FigureReport& report, const Big5GBFacts& facts) {
  report.Section("GBToBig5Pairs: pairs and groups");
  int swapped = 0;
  std::set<int32_t> to_codes;
  for (const TCodePair& pair : GBToBig5Pairs) {
    // Find gives null for a ToCode that is no Big5 key; such a pair counts as not swapped.
    const Big5Pair* key = facts.Find(pair.ToCode);
    swapped += key && key->Value == pair.FromCode;
    to_codes.insert(pair.ToCode);
  }
  report.Row("pairs that are a pair of Big5ToGBPairs swapped", Big5GBPairCount, swapped);
  // Needed beside the row above: a pair listed twice in place of another would still count as
  // swapped, but would leave one ToCode fewer. Both rows together show that the table holds the
  // pairs of Big5ToGBPairs once each.
  report.Row("distinct ToCodes", Big5GBPairCount, static_cast<int>(to_codes.size()));
  report.Row("pair 1 (was 0x3F3F -> 0xF9D6)", "0x8144 -> 0xC94D", PairText(GBToBig5Pairs[0]));
  report.Row("pair 13,468", "0xFE41 -> 0xDDFC", PairText(GBToBig5Pairs[Big5GBPairCount - 1]));
  report.Row("distinct FromCodes (was 13,038)", 13037, static_cast<int>(facts.Groups().size()));

  const GroupSizes before = CountGroupSizes(facts, true);
  const GroupSizes now = CountGroupSizes(facts, false);
  // Moves an old figure by the change that the seven make in our tables. For groups of seven, 1
  // before and 0 now give 1 - 1 + 0 = 0. The row's difference, new_ours less this result, comes to
  // old_ours - expected, so an old deviation stays visible at its old size.
  const auto mended = [](int expected, int old_ours, int new_ours) {
    return expected - old_ours + new_ours;
  };
  // The old figures agree with each other: the groups add up to 13,038, those of two or more to
  // 379, and size times groups to 12,659 + 674 + 108 + 20 + 7 = 13,468 pairs.
  const std::map<int, int> kGroupsOfSize = {{1, 12659}, {2, 337}, {3, 36}, {4, 5}, {7, 1}};
  for (auto [size, groups] : kGroupsOfSize) {
    const auto ours = [&](const GroupSizes& sizes) {
      // A size may be absent from one of the two counts, as 7 is once 0x3F3F is gone; it then
      // counts as no groups.
      auto entry = sizes.GroupsOfSize.find(size);
      return entry == sizes.GroupsOfSize.end() ? 0 : entry->second;
    };
    report.Row("groups of " + std::to_string(size) + " (was " + std::to_string(groups) +
                   ") [mend as ours]",
               mended(groups, ours(before), ours(now)), ours(now));
  }
  // The loop above asks only for the sizes it knows, so a group of five or six, say, would show up
  // nowhere but here.
  report.Row("groups of any other size", 0, CountIf(now.GroupsOfSize, [&](const auto& entry) {
               return kGroupsOfSize.count(entry.first) == 0;
             }));
  // The map is ordered by size, so its last entry is the largest group. This needs at least one
  // group.
  report.Row("largest group (was 7, 0x3F3F)", 4, now.GroupsOfSize.rbegin()->first);
  report.Row("groups of two or more (was 379) [mend as ours]",
             mended(379, before.Shared, now.Shared), now.Shared);
  report.Row("... with a GB2312 hanzi key (was 372) [mend as ours]",
             mended(372, before.SharedHanzi, now.SharedHanzi), now.SharedHanzi);
  // The six keys expected here and 0x3F3F are the 7 by which the old 379 exceeds the old 372. They
  // come out ascending, as ListRow needs, only if the groups stand in ascending order of key.
  Codes other_keys;
  for (const Group& group : facts.Groups())
    if (group.Big5.size() > 1 && !IsGB2312Hanzi(group.Key)) other_keys.push_back(group.Key);
  ListRow(report, "... with another key (0x3F3F gone)", "0xA1A5 0xA3AD 0xA3AE 0xA3DF 0xA981 0xE945",
          other_keys);

  // Gives the pair numbers that a region spans, and adds " mixed" if groups of other regions stand
  // in between, which shows when the pairs counted are fewer than the span. "2683-3078" spans 396
  // pairs, the 285 values in the symbol rows and the 111 in GBK/5.
  const auto pairs_where = [&](auto in_region) {
    int first = 0, last = 0, pairs = 0;
    for (const Group& group : facts.Groups())
      if (in_region(group.Key)) {
        // Pairs are numbered from 1, so 0 can mean that no group was found yet. A region without
        // groups gives "0-0 mixed".
        if (first == 0) first = group.FirstPair;
        last = group.FirstPair + static_cast<int>(group.Big5.size()) - 1;
        pairs += static_cast<int>(group.Big5.size());
      }
    return std::to_string(first) + "-" + std::to_string(last) +
           (pairs == last - first + 1 ? "" : " mixed");
  };
  report.Row("pairs of GBK/3 (was 8-2689)", "1-2682", pairs_where(IsGBK3));
  // These two are taken together because their codes alternate: under lead byte 0xA8 the trail
  // bytes of GBK/5 end at 0xA0 and those of the symbol row begin at 0xA1. Apart, each would be
  // "mixed". The same holds for GBK/4 and the GB2312 hanzi below.
  report.Row("pairs of the symbol rows and GBK/5 (was 2690-3085)", "2683-3078",
             pairs_where([](int32_t gb) { return IsGB2312SymbolRow(gb) || IsGBK5(gb); }));
  report.Row("pairs of GBK/4 and the GB2312 hanzi (was 3086-13468)", "3079-13468",
             pairs_where([](int32_t gb) { return IsGBK4(gb) || IsGB2312Hanzi(gb); }));
}

// Without the seven pairs of 0x3F3F every pair moves up by seven, and down again by each of
// the seven that now stands before it.
void ReportPairNumbers(FigureReport& report) {
  report.Section("GBToBig5Pairs: pair numbers (less 7, plus the seven before) [mend as ours]");
  struct Listed {
    TCodePair Pair;
    int Number;
  };
  static constexpr Listed kListed[] = {{{0xA1A1, 0xA140}, 2690},  {{0xB0A1, 0xB0DA}, 3391},
                                       {{0xB8C9, 0xA47A}, 4599},  {{0xB9FA, 0xB0EA}, 4803},
                                       {{0xD6A4, 0xC3D2}, 8978},  {{0xD6D0, 0xA4A4}, 9030},
                                       {{0xF7FE, 0xF966}, 13192}, {{0xFE40, 0xC94A}, 13467}};
  for (const Listed& listed : kListed) {
    // A pair that the table lacks keeps number 0, which no real pair has.
    int number = 0, mended_before = 0;
    for (int p = 0; p < Big5GBPairCount; ++p) {
      const TCodePair& pair = GBToBig5Pairs[p];
      // The test comes before the count and ends the loop, so mended_before covers only the pairs
      // ahead of the listed one.
      if (pair.FromCode == listed.Pair.FromCode && pair.ToCode == listed.Pair.ToCode) {
        number = p + 1;
        break;
      }
      mended_before += IsMended(pair.ToCode);
    }
    report.Row(PairText(listed.Pair) + " (was pair " + std::to_string(listed.Number) + ")",
               listed.Number - 7 + mended_before, number);
  }
}

// Sorts the groups by what becomes of the key's own character when only the first pair is used.
// The tests run from lacking in code page 950, through leading the group and standing later in it,
// to being in another group, so each group counts once: 2,304 + 10,620 + 112 + 1 = 13,037.
void ReportFirstPairs(FigureReport& report, const Big5GBFacts& facts) {
  report.Section("GBToBig5Pairs: what the first pair of a group gives");
  int same = 0, not_in_big5 = 0, later = 0, elsewhere = 0, never_returned = 0;
  for (const Group& group : facts.Groups()) {
    const std::string character = facts.CharacterOfGB(group.Key);
    if (!facts.Big5Holds(character))
      ++not_in_big5;
    else if (facts.Of(group.Big5.front()).Character == character)
      ++same;
    else if (facts.HoldsCharacter(group, character))
      ++later;
    else
      ++elsewhere;
    // Only the first pair of a group answers for its key, so the rest go unused: 13,468 pairs less
    // 13,037 groups is 431.
    never_returned += static_cast<int>(group.Big5.size()) - 1;
  }
  report.Row("groups with a GBK key", 13037,
             CountIf(facts.Groups(), [](const Group& g) { return g.Key != kQuestionMarks; }));
  report.Row("... led by the key's own character", 10620, same);
  report.Row("... whose character code page 950 lacks", 2304, not_in_big5);
  // One group moved here from the next row: the one key of the seven that takes the code of its
  // own character used to stand under 0x3F3F and now stands in that code's group.
  report.Row("... whose character stands later (was 111)", 112, later);
  report.Row("... whose character is in another group (was 2)", 1, elsewhere);
  report.Row("pairs never returned (was 424 and the 7 of 0x3F3F)", 431, never_returned);
  // Goes from the GB code to the first Big5 code and back through Big5ToGBPairs; the value must be
  // the code it started from.
  report.Row("GB codes with pairs that do not come back", 0, CountIf(facts.Groups(), [&](auto& g) {
               return facts.Of(g.Big5.front()).Value != g.Key;
             }));
}

// Looks at the groups whose first Big5 code is not the lowest, that is, where something other than
// plain code order decides which code answers for the key. The rows then ask what sort of code was
// put first.
void ReportLeadingForms(FigureReport& report, const Big5GBFacts& facts) {
  report.Section("GBToBig5Pairs: the groups with a leading form");
  std::vector<const Group*> led;
  for (const Group& group : facts.Groups())
    if (group.Big5.front() != *std::min_element(group.Big5.begin(), group.Big5.end()))
      led.push_back(&group);
  const auto led_where = [&](auto predicate) {
    return CountIf(led, [&](const Group* group) { return predicate(*group); });
  };
  // The return type is spelled out because a lambda would otherwise return a copy of the Big5Pair,
  // with its string.
  const auto leader = [&](const Group& group) -> const Big5Pair& {
    return facts.Of(group.Big5.front());
  };
  const auto size_is = [](std::size_t size) {
    return [=](const Group& group) { return group.Big5.size() == size; };
  };
  report.Row("groups whose first is not their lowest", 54, static_cast<int>(led.size()));
  // This covers all groups, not only those in led. A group of one leaves an empty range, which
  // counts as sorted.
  report.Row("groups not ascending after their first", 0, CountIf(facts.Groups(), [](auto& g) {
               return !std::is_sorted(g.Big5.begin() + 1, g.Big5.end());
             }));
  report.Row("... of two pairs", 46, led_where(size_is(2)));
  report.Row("... of three pairs", 8, led_where(size_is(3)));
  // In a group of two, a first code that is not the lowest must be the highest, so 46 of the 47
  // are the groups of two and one is a group of three.
  report.Row("leading form is the highest", 47, led_where([](const Group& group) {
               return group.Big5.front() == *std::max_element(group.Big5.begin(), group.Big5.end());
             }));
  // This row, the 39 through TradToSimpPairs and the 3 from the exception list add up to the 54
  // groups, so these three kinds account for all the leading forms.
  report.Row("leading form is the key's own character", 12, led_where([&](const Group& group) {
               return leader(group).Character == facts.CharacterOfGB(group.Key);
             }));
  const auto through_trad_to_simp = [&](const Group& group) {
    return leader(group).How == kThroughTradToSimp;
  };
  report.Row("leading form simplified through TradToSimpPairs", 39,
             led_where(through_trad_to_simp));
  report.Row("... in a group without the key's character", 11, led_where([&](const Group& group) {
               return through_trad_to_simp(group) &&
                      !facts.HoldsCharacter(group, facts.CharacterOfGB(group.Key));
             }));
  report.Row("leading form from the exception list", 3,
             led_where([&](const Group& group) { return leader(group).How == kException; }));
  report.Row("leading form in Big5 level 1", 51, led_where([&](const Group& group) {
               return RegionOfBig5(group.Big5.front()) == kLevel1;
             }));
  // front() and back() need a group in led, hence the test. They are the lowest and highest keys
  // because led keeps the order of the groups.
  report.Row("their keys, lowest-highest", "0xB1D9-0xD6A4",
             led.empty() ? "" : HexCode(led.front()->Key) + "-" + HexCode(led.back()->Key));
}

// Every code of the symbol rows, GBK/5 and the GB2312 hanzi that the code pages define.
struct DefinedGBCodes {
  Codes GB2312Symbols, GBKOnlyInRows, GBK5, GB2312Hanzi;
};

// Sorts the codes from the first symbol row to the last GB2312 hanzi into four lists. The loop
// also passes values that are no valid codes, which the region tests turn away. It runs upward, so
// the lists are ascending, as ListRow and the split into levels later require.
DefinedGBCodes DefineGBCodes(const Big5GBFacts& facts) {
  const CodePage gb2312("GB2312");
  DefinedGBCodes defined;
  for (int32_t code = 0xA1A1; code <= 0xF7FE; ++code) {
    // GB2312 itself is asked first, so what reaches the next test in the same rows is defined by
    // code page 936 alone. 0xA2A1, for instance, goes to GBKOnlyInRows, not to GB2312Symbols.
    if (IsGB2312SymbolRow(code) && gb2312.Decode(code))
      defined.GB2312Symbols.push_back(code);
    else if (IsGB2312SymbolRow(code) && !facts.CharacterOfGB(code).empty())
      defined.GBKOnlyInRows.push_back(code);
    else if (IsGBK5(code) && !facts.CharacterOfGB(code).empty())
      defined.GBK5.push_back(code);
    else if (IsGB2312Hanzi(code) && gb2312.Decode(code))
      defined.GB2312Hanzi.push_back(code);
  }
  return defined;
}

// Answers which codes of a list are keys of GBToBig5Pairs.
class PairedCodes {
 public:
  explicit PairedCodes(const Big5GBFacts& facts) {
    for (const Group& group : facts.Groups()) keys_.insert(group.Key);
  }
  // Keeps the codes that have pairs, or with with_pairs false those that have none, in the order
  // given. A set holds a code 0 or 1 times, so its count can be compared with the flag directly.
  // row is a lead byte; 0 takes all rows.
  Codes With(const Codes& codes, bool with_pairs, int row = 0) const {
    Codes chosen;
    for (int32_t code : codes)
      if (keys_.count(code) == static_cast<std::size_t>(with_pairs) &&
          (row == 0 || LeadByte(code) == row))
        chosen.push_back(code);
    return chosen;
  }
  int Count(const Codes& codes, bool with_pairs, int row = 0) const {
    return static_cast<int>(With(codes, with_pairs, row).size());
  }

 private:
  std::set<int32_t> keys_;
};

void ReportSymbolsWithoutPairs(FigureReport& report, const DefinedGBCodes& defined,
                               const PairedCodes& paired) {
  report.Section("GBToBig5Pairs: symbol codes with and without pairs");
  const Codes& symbols = defined.GB2312Symbols;
  report.Row("GB2312 codes", 7445, static_cast<int>(symbols.size() + defined.GB2312Hanzi.size()));
  report.Row("GB2312 symbols with pairs", 261, paired.Count(symbols, true));
  report.Row("GB2312 symbols without pairs", 421, paired.Count(symbols, false));
  // Indexed by lead byte less 0xA1. The first figures add up to the 261 symbols with pairs and the
  // second to the 421 without.
  static constexpr const char* kRows[] = {"67/27", "10/62", "88/6",  "0/83", "0/86",
                                          "48/0",  "0/66",  "37/26", "11/65"};
  for (int row = 0xA1; row <= 0xA9; ++row)
    report.Row("row " + HexCode(row << 8).substr(0, 4) + ": with/without pairs", kRows[row - 0xA1],
               std::to_string(paired.Count(symbols, true, row)) + "/" +
                   std::to_string(paired.Count(symbols, false, row)));
  ListRow(report, "row 0xA1 without pairs",
          "0xA1A7 0xA1A9-0xA1AA 0xA1AC 0xA1BC-0xA1BD 0xA1C3-0xA1C7 0xA1CA-0xA1CB 0xA1D0 "
          "0xA1D5-0xA1D8 0xA1DA-0xA1DD 0xA1E5 0xA1E8 0xA1EB 0xA1ED 0xA1FE",
          paired.With(symbols, false, 0xA1));
  // The lists name the codes that kRows only counts, so the two must be changed together:
  // 0xA2F1-0xA2FA are the 10 of "10/62".
  ListRow(report, "row 0xA2 with pairs", "0xA2F1-0xA2FA", paired.With(symbols, true, 0xA2));
  ListRow(report, "row 0xA3 without pairs", "0xA3A2 0xA3A7 0xA3DB 0xA3DD 0xA3DE 0xA3E0",
          paired.With(symbols, false, 0xA3));
  ListRow(report, "row 0xA8 with pairs", "0xA8C5-0xA8E9", paired.With(symbols, true, 0xA8));
  ListRow(report, "row 0xA9 with pairs",
          "0xA9A4 0xA9A6 0xA9B0 0xA9B4 0xA9B8 0xA9BC 0xA9C0 0xA9C8 0xA9D0 0xA9D8 0xA9E0",
          paired.With(symbols, true, 0xA9));
  ListRow(report, "codes of the rows only GBK assigns, with pairs",
          "0xA6E0-0xA6EB 0xA6EE-0xA6F2 0xA6F4-0xA6F5", paired.With(defined.GBKOnlyInRows, true));
  ListRow(report, "codes of the rows only GBK assigns, without",
          "0xA2A1-0xA2AA 0xA8BB 0xA8BD-0xA8BE 0xA8C0", paired.With(defined.GBKOnlyInRows, false));
  report.Row("GBK/5 codes with pairs", 110, paired.Count(defined.GBK5, true));
  ListRow(report, "GBK/5 codes without pairs",
          "0xA843-0xA844 0xA855-0xA861 0xA863-0xA864 0xA866-0xA86D 0xA86F-0xA870 0xA888 0xA891 "
          "0xA956-0xA957 0xA959-0xA95A 0xA95C 0xA960-0xA967 0xA996",
          paired.With(defined.GBK5, false));
}

void ReportHanziWithoutPairs(FigureReport& report, const Big5GBFacts& facts,
                             const DefinedGBCodes& defined, const PairedCodes& paired) {
  report.Section("GBToBig5Pairs: hanzi with and without pairs");
  const Codes& hanzi = defined.GB2312Hanzi;
  // The binary search is valid only because the hanzi are ascending and level 1 lies wholly before
  // level 2.
  const auto level2_start = std::partition_point(hanzi.begin(), hanzi.end(), IsGB2312Level1);
  const Codes level1(hanzi.begin(), level2_start);
  const Codes level2(level2_start, hanzi.end());
  report.Row("GB2312 level 1 with pairs", 3738, paired.Count(level1, true));
  report.Row("GB2312 level 1 without pairs", 17, paired.Count(level1, false));
  report.Row("GB2312 level 2 with pairs", 2761, paired.Count(level2, true));
  report.Row("GB2312 level 2 without pairs", 247, paired.Count(level2, false));
  // TradToSimpPairs turned round. A multimap, because several traditional characters may share one
  // simplified form.
  std::multimap<int32_t, int32_t> traditional_of;
  for (const TCodePair& pair : TradToSimpPairs) traditional_of.emplace(pair.ToCode, pair.FromCode);
  Codes held, of_kept_forms, no_simplified_form;
  int of_unheld_forms_only = 0, unheld_level1 = 0;
  // Finds out why a hanzi has no pair. Those that code page 950 holds are set aside first; the
  // others are divided by whether TradToSimpPairs makes them from something, and whether Big5 has
  // that something as a key: 65 + 2 + 178 = 245, the 11 + 234 of both levels.
  for (int32_t code : paired.With(hanzi, false)) {
    if (facts.Big5Holds(facts.CharacterOfGB(code))) {
      held.push_back(code);
      continue;
    }
    unheld_level1 += IsGB2312Level1(code);
    auto [first, end] = traditional_of.equal_range(code);
    if (first == end)
      no_simplified_form.push_back(code);
    else if (std::any_of(first, end,
                         [&](auto& entry) { return !facts.KeysOfGBK(entry.second).empty(); }))
      of_kept_forms.push_back(code);
    else
      ++of_unheld_forms_only;
  }
  ListRow(report, "hanzi without pairs that code page 950 holds",
          "0xB5FA 0xC5CD 0xC7AC 0xC9F2 0xCEF9 0xD6F8 0xD9DC 0xDDCE 0xDEB9 0xDFA1 0xDFB8 0xE1E1 "
          "0xE1E7 0xE2B7 0xE3DD 0xE5B8 0xECB6 0xF4E9 0xF4F0",
          held);
  // Of the 17 + 247 hanzi without pairs, 19 are held by code page 950, which leaves 245. Level 2
  // is then what remains after level 1.
  const int unheld = paired.Count(hanzi, false) - static_cast<int>(held.size());
  report.Row("hanzi without pairs that it lacks, level 1/level 2", "11/234",
             std::to_string(unheld_level1) + "/" + std::to_string(unheld - unheld_level1));
  report.Row("... simplified forms of unheld characters only", 65, of_unheld_forms_only);
  ListRow(report, "... simplified forms of kept characters", "0xF0E2 0xF4D9", of_kept_forms);
  report.Row("... no ToCode of TradToSimpPairs", 178, static_cast<int>(no_simplified_form.size()));
  ListRow(report, "... of these, in level 1",
          "0xBCEF 0xC0FC 0xC3B8 0xC4C5 0xC5D7 0xC8FE 0xC9B2 0xC9CA 0xCCAA",
          Codes(no_simplified_form.begin(),
                std::find_if(no_simplified_form.begin(), no_simplified_form.end(),
                             [](int32_t code) { return !IsGB2312Level1(code); })));
  report.Row("GBK/3 codes with pairs", 2682,
             CountIf(facts.Groups(), [](const Group& group) { return IsGBK3(group.Key); }));
  // One fewer than the pairs with a GBK/4 value, since two keys share 0xE945. In GBK/3 codes and
  // pairs are both 2,682, so no code there is shared.
  report.Row("GBK/4 codes with pairs", 3466,
             CountIf(facts.Groups(), [](const Group& group) { return IsGBK4(group.Key); }));
}

}  // namespace

void ReportGBToBig5Figures(FigureReport& report, const Big5GBFacts& facts) {
  ReportPairsAndGroups(report, facts);
  ReportPairNumbers(report);
  ReportFirstPairs(report, facts);
  ReportLeadingForms(report, facts);
  // Gathered once and passed to both of the last sections, which divide the same lists of codes by
  // whether they have pairs.
  const DefinedGBCodes defined = DefineGBCodes(facts);
  const PairedCodes paired(facts);
  ReportSymbolsWithoutPairs(report, defined, paired);
  ReportHanziWithoutPairs(report, facts, defined, paired);
}
