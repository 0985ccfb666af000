/*
 * Reads the compiled tables back and works out, for each Big5-to-GB pair, its character, its own
 * GBK code and the step that explains its value. The constructor does this once and builds the
 * indexes that the lookups use: by Big5 key, by GBK code, by character and by GB group. ListRow is
 * separate and compares a list of codes with an expected one, reporting the differences.
 */
#include "report/big5_gb_facts.h"

#include <iterator>
#include <sstream>

#include "common/code_list.h"
#include "tables/code_pairs.h"

namespace {

// Judges by the value alone, so the order of the tests matters. A value equal to the character's
// own code is kKept if the table would have folded it and kSameCharacter if not. An exception that
// happens to give the value of another step is therefore counted under that step.
Step StepOf(int32_t value, std::optional<int32_t> same_gb) {
  if (value == kQuestionMarks) return kQuestionMarksStep;
  if (!same_gb) return kException;
  const std::optional<int32_t> simple = Simplified(*same_gb);
  if (value == *same_gb) return simple ? kKept : kSameCharacter;
  // An empty simple is unequal to any value, so a character without a simplified form ends as an
  // exception here.
  return simple == value ? kThroughTradToSimp : kException;
}

// Reads hex codes and ranges separated by spaces, in the order written: "A440-A442 A445" gives
// 0xA440, 0xA441, 0xA442, 0xA445. A range takes in every integer between its ends, whatever the
// trail byte, and one whose end is below its start gives nothing.
Codes CodesOf(std::string_view listed) {
  Codes codes;
  std::istringstream tokens{std::string(listed)};
  for (std::string token; tokens >> token;) {
    const std::size_t dash = token.find('-');
    const int32_t first = std::stoi(token.substr(0, dash), nullptr, 16);
    const int32_t last =
        dash == std::string::npos ? first : std::stoi(token.substr(dash + 1), nullptr, 16);
    for (int32_t code = first; code <= last; ++code) codes.push_back(code);
  }
  return codes;
}

std::string Listed(const Codes& codes) {
  std::string text;
  for (int32_t code : codes) text += (text.empty() ? "" : " ") + HexCode(code);
  return text;
}

}  // namespace

Big5Region RegionOfBig5(int32_t big5) {
  if (big5 < 0xA440) return kSymbols;
  if (big5 < 0xC940) return kLevel1;
  return IsMended(big5) ? kAfterLevel2 : kLevel2;
}

std::optional<int32_t> Simplified(int32_t gbk) {
  const TCodePair* begin = TradToSimpPairs;
  const TCodePair* end = begin + SimpTradPairCount;
  // The binary search relies on TradToSimpPairs ascending by FromCode. It stops at the first code
  // not below gbk, which may be a different one, hence the test that follows.
  const TCodePair* pair = std::lower_bound(
      begin, end, gbk, [](const TCodePair& p, int32_t code) { return p.FromCode < code; });
  if (pair == end || pair->FromCode != gbk) return std::nullopt;
  return pair->ToCode;
}

Big5GBFacts::Big5GBFacts(const CodePage& big5, const CodePage& gbk) : gbk_(gbk) {
  pairs_.reserve(Big5GBPairCount);
  for (const TCodePair& pair : Big5ToGBPairs) {
    const std::string character = big5.Decode(pair.FromCode).value_or("");
    const std::optional<int32_t> same = gbk.Encode(character);
    pairs_.push_back({pair.FromCode, pair.ToCode, character, same, StepOf(pair.ToCode, same)});
    big5_codes_of_[character].push_back(pair.FromCode);
  }
  // A second pass, because the indexes hold pointers into pairs_, which must not grow or move once
  // they are taken.
  for (const Big5Pair& pair : pairs_) {
    by_key_[pair.Key] = &pair;
    // Big5 holds some characters twice, so one GBK code can lead to several pairs.
    if (pair.SameGB) by_same_gb_.emplace(*pair.SameGB, &pair);
  }
  for (int p = 0; p < Big5GBPairCount; ++p) {
    // A new group starts where FromCode changes, which needs equal codes to stand together in the
    // table. p + 1 records the group's first row, counted from 1.
    if (groups_.empty() || groups_.back().Key != GBToBig5Pairs[p].FromCode)
      groups_.push_back({GBToBig5Pairs[p].FromCode, p + 1, {}});
    groups_.back().Big5.push_back(GBToBig5Pairs[p].ToCode);
  }
}

const Big5Pair* Big5GBFacts::Find(int32_t big5) const {
  auto pair = by_key_.find(big5);
  return pair == by_key_.end() ? nullptr : pair->second;
}

std::vector<const Big5Pair*> Big5GBFacts::KeysOfGBK(int32_t gbk) const {
  std::vector<const Big5Pair*> keys;
  for (auto [entry, end] = by_same_gb_.equal_range(gbk); entry != end; ++entry)
    keys.push_back(entry->second);
  return keys;
}

bool Big5GBFacts::HoldsCharacter(const Group& group, const std::string& character) const {
  return std::any_of(group.Big5.begin(), group.Big5.end(),
                     [&](int32_t big5) { return Of(big5).Character == character; });
}

void ListRow(FigureReport& report, const std::string& figure, std::string_view expected,
             const Codes& ours) {
  const Codes listed = CodesOf(expected);
  Codes lacking, extra;
  // set_difference needs both lists in ascending order, so the expected text must be written that
  // way and ours sorted by the caller.
  std::set_difference(listed.begin(), listed.end(), ours.begin(), ours.end(),
                      std::back_inserter(lacking));
  std::set_difference(ours.begin(), ours.end(), listed.begin(), listed.end(),
                      std::back_inserter(extra));
  std::string differences;
  if (!lacking.empty()) differences = "lacks " + Listed(lacking);
  if (!extra.empty()) differences += (differences.empty() ? "adds " : "; adds ") + Listed(extra);
  // If A440 A441 is expected and ours holds A441 A442, the row shows "lacks 0xA440; adds 0xA442"
  // and is marked OFF. The number in brackets counts the expected codes, not ours.
  report.Row(figure + " (" + std::to_string(listed.size()) + ")", "as listed",
             differences.empty() ? "as listed" : differences);
}
