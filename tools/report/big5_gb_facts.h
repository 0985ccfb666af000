// What the code pages say of the pairs of Big5ToGBPairs and GBToBig5Pairs, gathered once for
// the Big5/GB figures of the report.
//
// 0xF9D6-0xF9DC once all went to 0x3F3F and now take their value like every other Big5 code.
// A figure that this moves by a fixed amount is expected as it now stands, its label giving
// the old value ("was ..."). A figure that it moves by an amount that depends on
// TradToSimpPairs (the sizes of the groups that the seven join, where they stand) is expected
// as the old value moved by what the seven move in our tables, marked "[mend as ours]": such a
// row is off by exactly as much as the old figure would be.
#pragma once

#include <algorithm>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/code_pages.h"
#include "common/figure_report.h"
#include "common/gb_regions.h"

inline constexpr int32_t kQuestionMarks = 0x3F3F;

using Codes = std::vector<int32_t>;

// 0xF9D6-0xF9DC, the seven codes after Big5 level 2.
inline bool IsMended(int32_t big5) {
  return big5 >= 0xF9D6;
}
inline bool IsGB2312SymbolRow(int32_t code) {
  return LeadByte(code) >= 0xA1 && LeadByte(code) <= 0xA9 && TrailByte(code) >= 0xA1 &&
         TrailByte(code) <= 0xFE;
}
// 0xA840..0xA9A0 with trail bytes 0x40..0xA0: the symbols that GBK adds.
inline bool IsGBK5(int32_t code) {
  return (LeadByte(code) == 0xA8 || LeadByte(code) == 0xA9) && IsGBKTrail(code, 0xA0);
}

enum Big5Region { kSymbols, kLevel1, kLevel2, kAfterLevel2, kBig5Regions };
Big5Region RegionOfBig5(int32_t big5);

// The steps by which a Big5 key gets its value, told apart by the value that it got.
enum Step { kSameCharacter, kKept, kThroughTradToSimp, kException, kQuestionMarksStep, kSteps };

// The ToCode of TradToSimpPairs for a GBK code, if it is a key there.
std::optional<int32_t> Simplified(int32_t gbk);

struct Big5Pair {
  int32_t Key;
  int32_t Value;
  std::string Character;          // code page 950's
  std::optional<int32_t> SameGB;  // code page 936's code of that character
  Step How;
};

struct Group {
  int32_t Key;
  int FirstPair;  // numbered from 1
  Codes Big5;     // in table order
};

// Both tables (filled) as the code pages read them.
class Big5GBFacts {
 public:
  Big5GBFacts(const CodePage& big5, const CodePage& gbk);
  Big5GBFacts(const Big5GBFacts&) = delete;
  Big5GBFacts& operator=(const Big5GBFacts&) = delete;

  const CodePage& GBK() const { return gbk_; }
  const std::vector<Big5Pair>& Pairs() const { return pairs_; }
  const std::vector<Group>& Groups() const { return groups_; }
  const Big5Pair& Of(int32_t big5) const { return *by_key_.at(big5); }
  const Big5Pair* Find(int32_t big5) const;
  // The Big5 keys whose character code page 936 gives this code.
  std::vector<const Big5Pair*> KeysOfGBK(int32_t gbk) const;
  bool Big5Holds(const std::string& character) const { return big5_codes_of_.count(character); }
  bool HoldsCharacter(const Group& group, const std::string& character) const;
  // The character of a GB code, "" where code page 936 has none.
  std::string CharacterOfGB(int32_t gb) const { return gbk_.Decode(gb).value_or(""); }

 private:
  const CodePage& gbk_;
  std::vector<Big5Pair> pairs_;
  std::map<int32_t, const Big5Pair*> by_key_;
  std::multimap<int32_t, const Big5Pair*> by_same_gb_;
  std::map<std::string, Codes> big5_codes_of_;
  std::vector<Group> groups_;
};

template <typename Items, typename Predicate>
int CountIf(const Items& items, Predicate predicate) {
  return static_cast<int>(std::count_if(std::begin(items), std::end(items), predicate));
}

// A row that compares ascending lists of codes: "as listed", or what ours lacks and adds.
// expected is written as "0xA1A7 0xA1A9 0xA1C3-0xA1C7 ...".
void ListRow(FigureReport& report, const std::string& figure, std::string_view expected,
             const Codes& ours);

// The sections of each table; big5_gb_figures.cpp and gb_big5_figures.cpp.
void ReportBig5ToGBFigures(FigureReport& report, const Big5GBFacts& facts);
void ReportGBToBig5Figures(FigureReport& report, const Big5GBFacts& facts);
