/*
 * Derives all four tables from the lists and code pages, checking the lists against each other on
 * the way. The traditional-to-simplified list is taken as it stands and swapped for the reverse
 * table. The Big5-to-GB table is computed key by key, and its swapped form, with the listed groups
 * reordered, becomes the GB-to-Big5 table. The steps must run in that order, since each reverse
 * table is made from its finished forward one.
 */
#include "generate/code_pair_tables.h"

#include <algorithm>
#include <map>
#include <stdexcept>

#include "common/code_list.h"

namespace {

void Fail(const std::string& what) {
  throw std::runtime_error(what);
}

// Equal neighbours fail too, so passing this also proves that no key occurs twice.
void RequireStrictlyIncreasing(const std::vector<Pair>& pairs, const char* name) {
  for (std::size_t i = 1; i < pairs.size(); ++i)
    if (pairs[i - 1].From >= pairs[i].From)
      Fail(std::string(name) + ": key " + HexCode(pairs[i].From) + " out of order");
}

// Several pairs can share a To, so ties are broken by the old From to make the order definite:
// {1,9}, {2,9}, {3,8} become {8,3}, {9,1}, {9,2}.
std::vector<Pair> Swapped(const std::vector<Pair>& pairs) {
  std::vector<Pair> swapped;
  swapped.reserve(pairs.size());
  for (const Pair& pair : pairs) swapped.push_back({pair.To, pair.From});
  std::sort(swapped.begin(), swapped.end(), [](const Pair& a, const Pair& b) {
    return a.From != b.From ? a.From < b.From : a.To < b.To;
  });
  return swapped;
}

std::vector<Pair> BuildBig5ToGB(const CodePairSources& sources, const CodePage& big5,
                                const CodePage& gbk) {
  std::map<int32_t, int32_t> trad_to_simp;
  // A repeated key would overwrite the earlier value here; BuildCodePairTables has ruled that out
  // before calling.
  for (const Pair& pair : sources.TradToSimp) trad_to_simp[pair.From] = pair.To;

  std::vector<Pair> pairs;
  // Big5Keys is ascending and each key adds one pair or throws, so pairs comes out sorted by From,
  // as the binary search below requires.
  for (int32_t key : Big5Keys()) {
    if (auto exception = sources.Big5Exceptions.find(key);
        exception != sources.Big5Exceptions.end()) {
      // An exception wins before any code page is asked, so its key may be one that has no
      // character or no GBK code.
      pairs.push_back({key, exception->second});
      continue;
    }
    // The same character in GBK: decode the Big5 code, never encode a character back to
    // Big5, since Big5 holds some characters twice.
    auto character = big5.Decode(key);
    // Fail always throws, so the optional is known to be set when it is dereferenced below.
    if (!character) Fail("code page 950 has no character for the Big5 key " + HexCode(key));
    auto same = gbk.Encode(*character);
    if (!same) Fail("code page 936 has no code for the Big5 key " + HexCode(key));
    auto simple = trad_to_simp.find(*same);
    const bool kept = sources.Big5Keep.count(key) != 0;
    // Keeping a character that the table does not fold into another keeps nothing.
    if (kept && simple == trad_to_simp.end())
      Fail("the kept code " + HexCode(key) + " (GBK " + HexCode(*same) +
           ") is no key of trad_to_simp.txt");
    // A folded character takes its simplified code, unless the key is kept; a kept key, or a
    // character that is not folded, takes its own GBK code.
    pairs.push_back({key, simple != trad_to_simp.end() && !kept ? simple->second : *same});
  }
  const auto is_key = [&](int32_t code) {
    return std::binary_search(pairs.begin(), pairs.end(), Pair{code, 0},
                              [](const Pair& a, const Pair& b) { return a.From < b.From; });
  };
  // The loop above only looks up keys that exist, so an exception for any other code would go
  // unnoticed without this check.
  for (const auto& [key, value] : sources.Big5Exceptions)
    if (!is_key(key)) Fail("the exception " + HexCode(key) + " is no Big5 key");
  // A kept code that is no key, or that the exception list maps, would keep nothing.
  for (int32_t key : sources.Big5Keep)
    if (!is_key(key) || sources.Big5Exceptions.count(key))
      Fail("the kept code " + HexCode(key) + " is no Big5 key outside the exception list");
  return pairs;
}

// Swapped and sorted, then each listed group puts its leading form first and must then hold
// exactly the codes listed, in their order.
std::vector<Pair> BuildGBToBig5(const std::vector<Pair>& big5_to_gb,
                                const std::map<int32_t, std::vector<int32_t>>& leading_forms) {
  std::vector<Pair> pairs = Swapped(big5_to_gb);
  for (const auto& [key, listed] : leading_forms) {
    // The comparison looks at From alone, so the 0 in the probe plays no part and the whole run of
    // pairs with this key is found.
    auto group = std::equal_range(pairs.begin(), pairs.end(), Pair{key, 0},
                                  [](const Pair& a, const Pair& b) { return a.From < b.From; });
    auto lead = std::find(group.first, group.second, Pair{key, listed.front()});
    if (lead == group.second)
      Fail("the leading form " + HexCode(listed.front()) + " is not in the group of " +
           HexCode(key));
    // Moves the leader to the front and shifts those before it back by one, keeping their order:
    // codes 1, 2, 3 with leader 3 become 3, 1, 2.
    std::rotate(group.first, lead, lead + 1);
    // With both ends given, equal also compares the lengths, so a code missing from the list or
    // added to it fails.
    if (!std::equal(group.first, group.second, listed.begin(), listed.end(),
                    [](const Pair& pair, int32_t code) { return pair.To == code; }))
      Fail("the group of " + HexCode(key) + " is not as gb_leading_forms.txt lists it");
  }
  return pairs;
}

}  // namespace

std::vector<int32_t> Big5Keys() {
  struct Range {
    int32_t First, Last;
  };
  static constexpr Range kRanges[] = {{0xA140, 0xA3BF}, {0xA440, 0xC67E}, {0xC940, 0xF9DC}};
  std::vector<int32_t> keys;
  for (const Range& range : kRanges)
    for (int32_t code = range.First; code <= range.Last; ++code) {
      // The ranges run over plain integers, so codes with other trail bytes are dropped here:
      // 0xA47E is followed by 0xA4A1.
      const int32_t trail = code & 0xFF;
      if ((trail >= 0x40 && trail <= 0x7E) || (trail >= 0xA1 && trail <= 0xFE))
        keys.push_back(code);
    }
  return keys;
}

CodePairTables BuildCodePairTables(const CodePairSources& sources, const CodePage& big5,
                                   const CodePage& gbk) {
  CodePairTables tables;
  tables.TradToSimp = sources.TradToSimp;
  // Must come before the Big5 table is built, which looks these pairs up by key.
  RequireStrictlyIncreasing(tables.TradToSimp, "trad_to_simp.txt");
  tables.SimpToTrad = Swapped(tables.TradToSimp);
  tables.Big5ToGB = BuildBig5ToGB(sources, big5, gbk);
  tables.GBToBig5 = BuildGBToBig5(tables.Big5ToGB, sources.GBLeadingForms);
  return tables;
}
