// The expected figures of the traditional-to-simplified table and its swapped twin, beside
// those of the tables as filled.
#include <algorithm>
#include <cstdio>
#include <iterator>
#include <map>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "common/code_list.h"
#include "common/code_pages.h"
#include "common/gb_regions.h"
#include "common/utf8.h"
#include "report/figures.h"
#include "report/radical_stretches.h"
#include "report/trad_simp_named_rows.h"
#include "tables/code_pairs.h"

namespace {

// One Tables object copies and indexes both pair arrays; the report functions then read it
// unchanged and add their rows to the same FigureReport, so the call order at the end sets the
// order of the sections. Questions about characters go through the code pages: a code is decoded
// with CP936, and the text is either encoded with CP950 to test membership in Big5 or turned into
// a code point for ranges and radicals. Many rows are tied by sums, so a changed pair usually
// moves several expected figures at once.
const CodePage& Gbk() {
  static const CodePage page("CP936");
  return page;
}

const CodePage& Big5() {
  static const CodePage page("CP950");
  return page;
}

std::string Named(int32_t code) {
  return HexCode(code) + " " + Gbk().Decode(code).value_or("?");
}

// Expected and actual lists both pass through here, so an empty list reads "none" on either side
// and the two texts still agree.
std::string NamedList(const std::vector<int32_t>& codes) {
  std::string text;
  for (int32_t code : codes) text += (text.empty() ? "" : ", ") + Named(code);
  return text.empty() ? "none" : text;
}

std::string HexList(const std::vector<int32_t>& codes) {
  std::string text;
  for (int32_t code : codes) text += (text.empty() ? "" : ", ") + HexCode(code);
  return text.empty() ? "none" : text;
}

// substr(2) cuts the prefix that HexCode writes, so 0x4E1F becomes U+4E1F.
std::string UPlus(char32_t code_point) {
  return "U+" + HexCode(static_cast<int32_t>(code_point)).substr(2);
}

// Unlike Named, this has no fallback: value() throws if the code does not decode or gives no code
// point, so pass only codes that CP936 maps.
char32_t CodePointOfCode(int32_t code) {
  return CodePointOf(Gbk().Decode(code).value()).value();
}

// The test goes by way of the decoded text because the two code pages number the same character
// differently; comparing the codes themselves would tell nothing. A code that CP936 cannot decode
// throws.
bool InBig5(int32_t code) {
  return Big5().Encode(Gbk().Decode(code).value()).has_value();
}

// Pair numbers as written: "78-80", or "1" for a pair alone.
std::string PairNumbers(int first, int last) {
  return first == last ? std::to_string(first) : std::to_string(first) + "-" + std::to_string(last);
}

// Lead bytes as runs: "0x81-0xA0, 0xAA-0xFD".
std::string LeadByteRuns(const std::set<int32_t>& leads) {
  std::string text;
  // The loop has no step of its own: the body moves lead past the whole run it has just written.
  // It relies on the set being sorted, so that neighbouring bytes stand next to each other.
  for (auto lead = leads.begin(); lead != leads.end();) {
    auto last = lead;
    while (std::next(last) != leads.end() && *std::next(last) == *last + 1) ++last;
    char run[16];
    // For a run of one byte the shorter format uses only the first argument and snprintf ignores
    // the other. The longer form takes nine characters, as in "0xAA-0xFD", and so fits the buffer.
    std::snprintf(run, sizeof run, *lead == *last ? "0x%02X" : "0x%02X-0x%02X", *lead, *last);
    text += (text.empty() ? "" : ", ") + std::string(run);
    lead = std::next(last);
  }
  return text;
}

// Both arrays are read with the one SimpTradPairCount, so they must have the same length. The
// copies are filled by their initialisers before the constructor body indexes them.
struct Tables {
  std::vector<TCodePair> TradToSimp{TradToSimpPairs, TradToSimpPairs + SimpTradPairCount};
  std::vector<TCodePair> SimpToTrad{SimpToTradPairs, SimpToTradPairs + SimpTradPairCount};

  std::map<int32_t, int32_t> ValueOf;   // key -> value of TradToSimpPairs
  std::map<int32_t, int> PairNumberOf;  // key -> pair number in TradToSimpPairs
  struct Group {
    int First = 0, Last = 0;       // pair numbers in SimpToTradPairs
    std::vector<int32_t> ToCodes;  // in table order
  };
  std::map<int32_t, Group> GroupOf;  // FromCode of SimpToTradPairs -> its group

  Tables() {
    for (int p = 0; p < SimpTradPairCount; ++p) {
      // A repeated key would overwrite the earlier pair here; the row "keys not above the key
      // before" shows whether that can happen.
      ValueOf[TradToSimp[p].FromCode] = TradToSimp[p].ToCode;
      // Pair numbers start at 1, which leaves 0 free to mean "no number" in ReportNamedPairs.
      PairNumberOf[TradToSimp[p].FromCode] = p + 1;
      Group& group = GroupOf[SimpToTrad[p].FromCode];
      // operator[] creates an empty group on first sight, so an empty ToCodes marks the group's
      // first pair. With pairs 78, 79 and 80 under one FromCode, First stays 78 while Last moves
      // to 80. First and Last describe the whole group only while its pairs are adjacent.
      if (group.ToCodes.empty()) group.First = p + 1;
      group.Last = p + 1;
      group.ToCodes.push_back(SimpToTrad[p].ToCode);
    }
  }

  std::string ValueText(int32_t key) const {
    auto value = ValueOf.find(key);
    return value == ValueOf.end() ? "no pair" : Named(value->second);
  }
};

void ReportMakeUp(FigureReport& report, const Tables& tables) {
  report.Section("TradToSimpPairs: make-up");
  int gbk3 = 0, gbk4 = 0, other_keys = 0, level1 = 0, level2 = 0, not_increasing = 0;
  int value_is_key = 0;
  std::set<int32_t> leads;
  std::map<int32_t, int> keys_per_value;
  for (std::size_t p = 0; p < tables.TradToSimp.size(); ++p) {
    const TCodePair& pair = tables.TradToSimp[p];
    // Each key raises exactly one of the three counters, so they add up to the number of pairs:
    // 1105 + 2040 + 0 = 3145.
    IsGBK3(pair.FromCode) ? ++gbk3 : IsGBK4(pair.FromCode) ? ++gbk4 : ++other_keys;
    leads.insert(LeadByte(pair.FromCode));
    if (IsGB2312Level1(pair.ToCode)) ++level1;
    if (IsGB2312Hanzi(pair.ToCode) && !IsGB2312Level1(pair.ToCode)) ++level2;
    // An equal key counts as well as a lower one, so 0 means strictly rising keys without repeats.
    // The rows that take front() and back() as lowest and highest key depend on that.
    if (p > 0 && tables.TradToSimp[p - 1].FromCode >= pair.FromCode) ++not_increasing;
    // With no value that is also a key, converting text a second time changes nothing more.
    if (tables.ValueOf.count(pair.ToCode)) ++value_is_key;
    ++keys_per_value[pair.ToCode];
  }
  report.Row("pairs", 3145, SimpTradPairCount);
  report.Row("keys in GBK/3", 1105, gbk3);
  report.Row("keys in GBK/4", 2040, gbk4);
  report.Row("keys outside GBK/3 and GBK/4", 0, other_keys);
  report.Row("lead bytes that open keys", "0x81-0xA0, 0xAA-0xFD", LeadByteRuns(leads));
  report.Row("lowest key (pair 1)", HexCode(0x8147), HexCode(tables.TradToSimp.front().FromCode));
  report.Row("highest key (last pair)", HexCode(0xFD94),
             HexCode(tables.TradToSimp.back().FromCode));
  report.Row("keys not above the key before", 0, not_increasing);
  report.Row("values outside the GB2312 hanzi", 0, SimpTradPairCount - level1 - level2);
  report.Row("values that are keys", 0, value_is_key);

  // Each extreme starts at the far end of its range, so the first pair replaces it. Codes and
  // characters need separate searches because GB2312 order is not code point order: 0xB0A8 is the
  // lowest value by code, yet its character is not U+4E07.
  int32_t lowest_value = 0xFFFF, highest_value = 0;
  char32_t lowest_key_char = 0x10FFFF, highest_key_char = 0, lowest_value_char = 0x10FFFF,
           highest_value_char = 0;
  for (const TCodePair& pair : tables.TradToSimp) {
    lowest_value = std::min(lowest_value, pair.ToCode);
    highest_value = std::max(highest_value, pair.ToCode);
    lowest_key_char = std::min(lowest_key_char, CodePointOfCode(pair.FromCode));
    highest_key_char = std::max(highest_key_char, CodePointOfCode(pair.FromCode));
    lowest_value_char = std::min(lowest_value_char, CodePointOfCode(pair.ToCode));
    highest_value_char = std::max(highest_value_char, CodePointOfCode(pair.ToCode));
  }
  report.Row("lowest value", HexCode(0xB0A8), HexCode(lowest_value));
  report.Row("highest value", HexCode(0xF7FE), HexCode(highest_value));
  report.Row("pairs with a value of GB2312 level 1", 1974, level1);
  report.Row("pairs with a value of GB2312 level 2", 1171, level2);
  report.Row("keys' characters", "U+4E1F..U+9F9C",
             UPlus(lowest_key_char) + ".." + UPlus(highest_key_char));
  report.Row("values' characters", "U+4E07..U+9F9F",
             UPlus(lowest_value_char) + ".." + UPlus(highest_value_char));

  int distinct_level1 = 0;
  // Counts the counts: keys_per_value gives the number of keys for a value, and this gives the
  // number of values having that many keys. The expected figures check both ways: 2432 + 283 + 42
  // + 4 + 1 = 2762 values, and 2432 + 2*283 + 3*42 + 4*4 + 5 = 3145 pairs.
  std::map<int, int> values_by_keys;
  for (const auto& [value, keys] : keys_per_value) {
    if (IsGB2312Level1(value)) ++distinct_level1;
    ++values_by_keys[keys];
  }
  const int distinct = static_cast<int>(keys_per_value.size());
  report.Row("distinct values", 2762, distinct);
  report.Row("distinct values of level 1", 1670, distinct_level1);
  report.Row("distinct values of level 2", 1092, distinct - distinct_level1);
  // The unused 0 in front lets the number of keys serve directly as the index.
  const int expected[] = {0, 2432, 283, 42, 4, 1};
  for (int keys = 1; keys <= 5; ++keys)
    report.Row("values with " + std::to_string(keys) + " key" + (keys > 1 ? "s" : ""),
               expected[keys], values_by_keys[keys]);
  int more = 0;
  for (const auto& [keys, values] : values_by_keys)
    if (keys > 5) more += values;
  report.Row("values with more than 5 keys", 0, more);
}

void ReportBig5Membership(FigureReport& report, const Tables& tables) {
  report.Section("TradToSimpPairs: membership in Big5 (code page 950)");
  // The two bools index the array as 0 or 1, so every pair lands in one cell and the cells sum to
  // 2239 + 421 + 274 + 211 = 3145.
  int counts[2][2] = {};  // [key in Big5][value in Big5]
  std::set<int32_t> big5_values;
  for (const TCodePair& pair : tables.TradToSimp) {
    const bool key = InBig5(pair.FromCode), value = InBig5(pair.ToCode);
    ++counts[key][value];
    // Several keys may share a value, so the set is needed to get from 695 pairs to 567 distinct
    // values.
    if (value) big5_values.insert(pair.ToCode);
  }
  report.Row("key in Big5, value not", 2239, counts[1][0]);
  report.Row("key and value in Big5", 421, counts[1][1]);
  report.Row("value in Big5, key not", 274, counts[0][1]);
  report.Row("neither in Big5", 211, counts[0][0]);
  report.Row("keys in Big5", 2660, counts[1][0] + counts[1][1]);
  report.Row("keys not in Big5", 485, counts[0][0] + counts[0][1]);
  report.Row("pairs with a value in Big5", 695, counts[0][1] + counts[1][1]);
  report.Row("distinct values in Big5", 567, static_cast<int64_t>(big5_values.size()));
}

void ReportRadicals(FigureReport& report, const Tables& tables) {
  report.Section("TradToSimpPairs: radicals (stretches of U+4E00..U+9FA5)");
  // The optional lets construction happen inside the try while the object outlives it. If a
  // runtime_error is thrown, its message becomes the actual text of one row and this section ends
  // there; the later sections still run.
  std::optional<RadicalStretches> read;
  try {
    read.emplace("/usr/share/unicode/UnicodeData.txt", "/usr/share/unicode/CJKRadicals.txt");
  } catch (const std::runtime_error& error) {
    report.Row("Unicode's radical data", "readable", error.what());
    return;
  }
  const RadicalStretches& stretches = *read;
  const std::set<int>& simplified = stretches.SimplifiedRadicals();
  int same = 0, within_simplified = 0, leaving_simplified = 0;
  std::map<int, int> by_radical;
  for (const TCodePair& pair : tables.TradToSimp) {
    const int key = stretches.RadicalOf(CodePointOfCode(pair.FromCode));
    const int value = stretches.RadicalOf(CodePointOfCode(pair.ToCode));
    // Must come before the continue below, since this figure covers all radicals and the ones
    // after it only those in simplified.
    if (key == value) ++same;
    if (!simplified.count(key)) continue;
    if (key == value) {
      ++within_simplified;
      // Counts only pairs that stay under their radical, so the expected list further down sums to
      // the 1043 of within_simplified, not to the 1178 keys (1043 + 135) under those radicals.
      ++by_radical[key];
    } else {
      ++leaving_simplified;
    }
  }
  report.Row("radicals with a Chinese simplified form", 22,
             static_cast<int64_t>(simplified.size()));
  report.Row("key and value under one radical", 2434, same);
  report.Row("key and value under two radicals", 711, SimpTradPairCount - same);
  report.Row("key and value under one of the 22 radicals", 1043, within_simplified);
  report.Row("key under one of the 22, value under another radical", 135, leaving_simplified);
  const std::pair<const char*, int> expected[] = {
      {"金", 233}, {"糸", 154}, {"言", 151}, {"魚", 75}, {"貝", 70}, {"鳥", 66},
      {"馬", 55},  {"車", 50},  {"頁", 45},  {"門", 43}, {"食", 43}, {"見", 18},
      {"齒", 12},  {"風", 10},  {"韋", 6},   {"黽", 3},  {"龍", 3},  {"齊", 2},
      {"長", 1},   {"飛", 1},   {"鹵", 1},   {"龜", 1}};
  std::set<int> listed;
  for (const auto& [character, count] : expected) {
    // The radical's number is looked up from its own character, so the list holds no numbers that
    // could drift from the data files.
    const int radical = stretches.RadicalOf(CodePointOf(character).value());
    listed.insert(radical);
    const bool known = simplified.count(radical) != 0;
    report.Row(
        std::string("  under radical ") + character + (known ? "" : " (not a simplified one)"),
        count, by_radical[radical]);
  }
  // A simplified radical absent from the list above still gets a row, with 0 expected, so that its
  // pairs do not go unnoticed.
  for (int radical : simplified)
    if (!listed.count(radical))
      report.Row("  under radical " + Utf8(stretches.RadicalCharacter(radical)), 0,
                 by_radical[radical]);
}

void ReportNamedPairs(FigureReport& report, const Tables& tables) {
  report.Section("TradToSimpPairs: named pairs");
  for (const NamedTradSimpPair& pair : kNamedPairs)
    report.Row(Named(pair.Key), Named(pair.Value), tables.ValueText(pair.Key));
  // These codes are expected to be absent, so the text here has to match what ValueText returns
  // for a missing key.
  for (int32_t code : kNoKeys) report.Row(Named(code), "no pair", tables.ValueText(code));

  report.Section("TradToSimpPairs: pair numbers of the telling rows");
  for (const NamedTradSimpPair& pair : kNamedPairs) {
    // A 0 in the named row means that no pair number is given to compare. Below, 0 as the actual
    // figure means the key was not found.
    if (pair.PairNumber == 0) continue;
    auto number = tables.PairNumberOf.find(pair.Key);
    report.Row("pair number of " + Named(pair.Key), pair.PairNumber,
               number == tables.PairNumberOf.end() ? 0 : number->second);
  }
}

void ReportSimpToTradCounts(FigureReport& report, const Tables& tables) {
  report.Section("SimpToTradPairs: counts");
  int level1 = 0, gbk3 = 0, order = 0, partners = 0, to_code_is_key = 0;
  std::map<std::size_t, int> groups_by_size;
  for (const auto& [from, group] : tables.GroupOf) {
    if (IsGB2312Level1(from)) ++level1;
    ++groups_by_size[group.ToCodes.size()];
  }
  std::set<int32_t> to_codes;
  for (std::size_t p = 0; p < tables.SimpToTrad.size(); ++p) {
    const TCodePair& pair = tables.SimpToTrad[p];
    to_codes.insert(pair.ToCode);
    if (IsGBK3(pair.ToCode)) ++gbk3;
    if (tables.GroupOf.count(pair.ToCode)) ++to_code_is_key;
    auto partner = tables.ValueOf.find(pair.ToCode);
    // Finding the key is not enough: its value must lead back to this FromCode. When every pair
    // passes and all ToCodes are distinct, the two tables are exact inverses.
    if (partner != tables.ValueOf.end() && partner->second == pair.FromCode) ++partners;
    if (p > 0) {
      const TCodePair& before = tables.SimpToTrad[p - 1];
      // Within a group the ToCodes must rise, so 0xB4A6 with 0x8449 has to precede 0xB4A6 with
      // 0xCC8E. An exact repeat also counts as out of order.
      if (before.FromCode > pair.FromCode ||
          (before.FromCode == pair.FromCode && before.ToCode >= pair.ToCode))
        ++order;
    }
  }
  const int groups = static_cast<int>(tables.GroupOf.size());
  report.Row("pairs", 3145, SimpTradPairCount);
  report.Row("pairs with their partner in TradToSimpPairs", SimpTradPairCount, partners);
  report.Row("pairs out of order (FromCode, then ToCode)", 0, order);
  report.Row("ToCode values that are FromCode values", 0, to_code_is_key);
  report.Row("groups (distinct FromCode values)", 2762, groups);
  report.Row("FromCode values in GB2312 level 1 (of 3,755)", 1670, level1);
  report.Row("FromCode values in GB2312 level 2 (of 3,008)", 1092, groups - level1);
  const int expected[] = {0, 2432, 283, 42, 4, 1};
  for (std::size_t size = 1; size <= 5; ++size)
    report.Row("groups of " + std::to_string(size) + " pair" + (size > 1 ? "s" : ""),
               expected[size], groups_by_size[size]);
  // Groups of more than one pair: 2762 - 2432 = 330, which is also 283 + 42 + 4 + 1.
  report.Row("repeated FromCode values", 330, groups - groups_by_size[1]);
  // Each group has one first pair, so the rest are 3145 - 2762 = 383, or 283 + 2*42 + 3*4 + 4.
  report.Row("pairs after the first of their group", 383, SimpTradPairCount - groups);
  report.Row("distinct ToCode values", 3145, static_cast<int64_t>(to_codes.size()));
  report.Row("ToCode values in GBK/3", 1105, gbk3);
  // Taken by subtraction, so it rests on every ToCode lying in GBK/3 or GBK/4, which ReportMakeUp
  // counts for the same codes as keys.
  report.Row("ToCode values in GBK/4", 2040, SimpTradPairCount - gbk3);
  report.Row("GB2312 hanzi that are no FromCode (of 6,763)", 4001, 6763 - groups);
  report.Row("lowest FromCode", HexCode(0xB0A8), HexCode(tables.SimpToTrad.front().FromCode));
  report.Row("highest FromCode", HexCode(0xF7FE), HexCode(tables.SimpToTrad.back().FromCode));
  // The table is sorted by FromCode first, so its ends say nothing about ToCode; the sorted set
  // supplies these extremes.
  report.Row("lowest ToCode", HexCode(0x8147), HexCode(*to_codes.begin()));
  report.Row("highest ToCode", HexCode(0xFD94), HexCode(*to_codes.rbegin()));
  // On the way back a FromCode yields the first ToCode of its group, so one key per group survives
  // the round trip. 0x8449 goes to 0xB4A6 and returns, while 0xCC8E goes to 0xB4A6 and comes back
  // as 0x8449.
  report.Row("keys of TradToSimpPairs that come back as themselves", 2762, groups);
}

void ReportSimpToTradGroups(FigureReport& report, const Tables& tables) {
  report.Section("SimpToTradPairs: telling rows");
  for (const NamedSimpTradGroup& named : kNamedGroups) {
    auto found = tables.GroupOf.find(named.FromCode);
    // A missing group becomes an empty one, so its rows are still written, with "none" as the
    // actual text.
    const Tables::Group group = found == tables.GroupOf.end() ? Tables::Group{} : found->second;
    std::vector<int32_t> not_in_big5;
    for (int32_t code : group.ToCodes)
      if (!InBig5(code)) not_in_big5.push_back(code);
    const std::string name = Named(named.FromCode);
    report.Row(name + ": ToCodes in table order", NamedList(named.ToCodes),
               NamedList(group.ToCodes));
    report.Row(name + ": pair numbers", PairNumbers(named.First, named.Last),
               group.ToCodes.empty() ? "none" : PairNumbers(group.First, group.Last));
    report.Row(name + ": not in code page 950", HexList(named.NotInBig5), HexList(not_in_big5));
  }
}

void ReportSimpToTradEffects(FigureReport& report, const Tables& tables) {
  report.Section("SimpToTradPairs: what the order decides");
  int first_outside_later_inside = 0, big5_from_codes = 0, big5_without_big5_to_code = 0;
  for (const auto& [from, group] : tables.GroupOf) {
    bool later_inside = false;
    // Starts at 1 because the first ToCode is judged separately: it is the one yielded, and a
    // later one that Big5 has can never take its place.
    for (std::size_t i = 1; i < group.ToCodes.size(); ++i)
      later_inside = later_inside || InBig5(group.ToCodes[i]);
    if (group.ToCodes.size() > 1 && !InBig5(group.ToCodes[0]) && later_inside)
      ++first_outside_later_inside;
    // Placed after the first count, which takes in all groups; the two counts below cover only
    // groups whose FromCode is in Big5.
    if (!InBig5(from)) continue;
    ++big5_from_codes;
    bool any_inside = false;
    for (int32_t code : group.ToCodes) any_inside = any_inside || InBig5(code);
    if (!any_inside) ++big5_without_big5_to_code;
  }
  report.Row("repeated groups whose first ToCode Big5 lacks but a later one has", 90,
             first_outside_later_inside);
  // Equals the distinct values in Big5 from ReportBig5Membership, because the FromCodes here are
  // the values there.
  report.Row("FromCode values whose characters Big5 has", 567, big5_from_codes);
  report.Row("  of these, groups without a ToCode that Big5 has", 196, big5_without_big5_to_code);

  // Each entry is a FromCode and the ToCode expected first in its group, so reordering a group's
  // pairs changes these rows even when the set of pairs stays the same.
  constexpr std::pair<int32_t, int32_t> kYields[] = {
      {0xB9FA, 0x87EB}, {0xB9D8, 0xE976}, {0xCCE5, 0xDC6E}, {0xCCFD, 0xC29F},
      {0xB4A6, 0x8449}, {0xB5B1, 0x837D}, {0xCCA8, 0x9985}, {0xCAC7, 0x9567},
      {0xBACD, 0x85F4}, {0xB7A8, 0x9E9E}, {0xBCD2, 0x82ED}, {0xB3F6, 0xFD69},
      {0xC0FA, 0x858D}, {0xCCB3, 0x899B}, {0xF7FE, 0xFD4F}, {0xB0A8, 0xB07D}};
  for (const auto& [from, yields] : kYields) {
    auto group = tables.GroupOf.find(from);
    report.Row(Named(from) + " yields", Named(yields),
               group == tables.GroupOf.end() ? "no pair" : Named(group->second.ToCodes[0]));
  }
  // Reads the other direction: 0xCC8E is not the first of its group, so it is confirmed by its own
  // pair in TradToSimpPairs. count comes first because at throws on a missing key.
  report.Row(
      Named(0xB4A6) + " also has", Named(0xCC8E),
      tables.ValueOf.count(0xCC8E) && tables.ValueOf.at(0xCC8E) == 0xB4A6 ? Named(0xCC8E) : "no");

  // Codes expected to have no group, which therefore have nothing to yield.
  constexpr int32_t kNoFromCodes[] = {0xD6D0, 0xB5C4, 0xBAF3, 0xC1CB,
                                      0xB2C5, 0xD7C5, 0xA1A1, 0x87F8};
  for (int32_t code : kNoFromCodes) {
    auto group = tables.GroupOf.find(code);
    report.Row(Named(code) + " yields", "no pair",
               group == tables.GroupOf.end() ? "no pair" : Named(group->second.ToCodes[0]));
  }
}

}  // namespace

void ReportTradSimpFigures(FigureReport& report) {
  // Built once for all sections. The functions take it as const, so they must look up with find,
  // count or at; operator[] would insert missing keys and does not compile on a const map.
  const Tables tables;
  ReportMakeUp(report, tables);
  ReportBig5Membership(report, tables);
  ReportRadicals(report, tables);
  ReportNamedPairs(report, tables);
  ReportSimpToTradCounts(report, tables);
  ReportSimpToTradGroups(report, tables);
  ReportSimpToTradEffects(report, tables);
}
