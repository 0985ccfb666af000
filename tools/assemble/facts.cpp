/*
 * Reads the fact lists of the data folder into one TradSimpFacts and throws std::runtime_error at
 * the first contradiction it detects. Required pairs come straight from two lists and indirectly
 * from the Big5 groups; all pass through RequirePair, so a key asked for two values fails
 * whichever lists ask. The Big5 exceptions and kept codes are loaded first, because the groups are
 * checked against them later.
 */
#include "assemble/facts.h"

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "common/code_list.h"
#include "common/gb_regions.h"

namespace {

[[noreturn]] void Fail(const std::string& what) {
  throw std::runtime_error(what);
}

std::set<int32_t> FirstCodes(const std::vector<CodeLine>& lines) {
  std::set<int32_t> codes;
  for (const CodeLine& line : lines) codes.insert(line[0].Code);
  return codes;
}

// emplace leaves an existing entry alone, so repeating a demand is harmless and only a different
// value fails. Once 0x814B has 0xB2A2, asking for 0xB2A2 again changes nothing, while asking for
// 0xB5B1 throws, with why naming the later demand.
void RequirePair(TradSimpFacts& facts, int32_t key, int32_t value, const std::string& why) {
  auto [pair, added] = facts.Pairs.emplace(key, value);
  if (!added && pair->second != value)
    Fail(why + ": " + HexCode(key) + " would need both " + HexCode(pair->second) + " and " +
         HexCode(value));
}

// A Big5 code on neither list reaches its GB code through its character's GBK code, which
// must then be a key with that value unless it is the GB code itself.
void RequireBig5Group(TradSimpFacts& facts, int32_t gb_code, const std::set<int32_t>& members,
                      const CodePage& big5, const CodePage& gbk) {
  for (int32_t member : members) {
    const std::string what = "the Big5 code " + HexCode(member) + " of " + HexCode(gb_code);
    if (auto exception = facts.Big5Exceptions.find(member);
        exception != facts.Big5Exceptions.end()) {
      // An exception bypasses the table, so it adds no required pair; its fixed value must simply
      // be this group's code.
      if (exception->second != gb_code) Fail(what + " has another fixed value");
      continue;
    }
    const auto character = big5.Decode(member);
    const auto same = character ? gbk.Encode(*character) : std::nullopt;
    if (!same) Fail(what + " has no GBK counterpart");
    // Example: 0xB940 辟 in the group of 0xB1D9 encodes to 0xB1D9 itself and needs no pair.
    if (*same == gb_code) continue;
    // A kept code takes no value from the table and a GB2312 hanzi is no key of it, so neither
    // could end at a different gb_code.
    if (facts.Big5Keep.count(member) || IsGB2312Hanzi(*same))
      Fail(what + " cannot reach it through the table");
    RequirePair(facts, *same, gb_code, what);
  }
}

}  // namespace

TradSimpFacts ReadTradSimpFacts(const std::filesystem::path& data_dir, const CodePage& big5,
                                const CodePage& gbk) {
  TradSimpFacts facts;
  for (const CodeLine& line :
       ReadCheckedCodeList(data_dir / "big5_exceptions.txt", Exactly(2), big5, gbk))
    facts.Big5Exceptions[line[0].Code] = line[1].Code;
  for (const CodeLine& line :
       ReadCheckedCodeList(data_dir / "big5_keep.txt", Exactly(1), big5, big5)) {
    facts.Big5Keep.insert(line[0].Code);
    // A kept Big5 code names a variant that the table folds into another character.
    if (auto same = gbk.Encode(line[0].Character)) facts.Keys.insert(*same);
  }
  // Where the Big5-to-GB table fixes a simplified form outside GB2312, the character's GBK
  // code is no key here.
  for (const auto& [big5_code, gb_code] : facts.Big5Exceptions)
    if (IsGBK3(gb_code) || IsGBK4(gb_code))
      if (auto same = gbk.Encode(*big5.Decode(big5_code))) facts.NoKeys.insert(*same);

  for (const CodeLine& line :
       ReadCheckedCodeList(data_dir / "trad_to_simp_pairs.txt", Exactly(2), gbk, gbk))
    RequirePair(facts, line[0].Code, line[1].Code, "trad_to_simp_pairs.txt");
  for (const CodeLine& line :
       ReadCheckedCodeList(data_dir / "trad_to_simp_groups.txt", AtLeast(2), gbk, gbk))
    for (std::size_t i = 1; i < line.size(); ++i) {
      // The value comes first on a line and its keys follow: V K1 K2 gives V the exact keys K1 and
      // K2, and requires both pairs.
      facts.ExactValues[line[0].Code].insert(line[i].Code);
      RequirePair(facts, line[i].Code, line[0].Code, "trad_to_simp_groups.txt");
    }
  facts.NoValues = FirstCodes(
      ReadCheckedCodeList(data_dir / "trad_to_simp_no_values.txt", Exactly(1), gbk, gbk));
  for (int32_t key :
       FirstCodes(ReadCheckedCodeList(data_dir / "trad_to_simp_keys.txt", Exactly(1), gbk, gbk)))
    facts.Keys.insert(key);
  for (int32_t key :
       FirstCodes(ReadCheckedCodeList(data_dir / "trad_to_simp_no_keys.txt", Exactly(1), gbk, gbk)))
    facts.NoKeys.insert(key);
  const auto bounds =
      ReadCheckedCodeList(data_dir / "trad_to_simp_bounds.txt", Exactly(2), gbk, gbk);
  // The first line bounds the keys, the second the values; the fixed indexes below rely on this
  // count.
  if (bounds.size() != 2) Fail("trad_to_simp_bounds.txt: expected two lines");
  facts.LowestKey = bounds[0][0].Code;
  facts.HighestKey = bounds[0][1].Code;
  facts.LowestValue = bounds[1][0].Code;
  facts.HighestValue = bounds[1][1].Code;

  // Lines from both files with the same GB code merge into one group, and the set drops order and
  // duplicates.
  for (const char* file : {"gb_leading_forms.txt", "gb_groups.txt"})
    for (const CodeLine& line : ReadCheckedCodeList(data_dir / file, AtLeast(2), gbk, big5))
      for (std::size_t i = 1; i < line.size(); ++i)
        facts.Big5Groups[line[0].Code].insert(line[i].Code);
  for (const auto& [gb_code, members] : facts.Big5Groups)
    RequireBig5Group(facts, gb_code, members, big5, gbk);
  facts.Big5Unreached =
      FirstCodes(ReadCheckedCodeList(data_dir / "gb_unreached.txt", Exactly(1), gbk, gbk));
  return facts;
}
