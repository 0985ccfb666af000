// The generator refuses lists that have gone stale against the traditional-to-simplified
// pairs, rather than letting them change nothing in silence: each case makes one change to the
// committed lists.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "common/code_pages.h"
#include "generate/code_pair_sources.h"
#include "generate/code_pair_tables.h"

namespace {

class CodePairGeneration : public testing::Test {
 protected:
  // The message of the build's failure, or nothing when it builds.
  std::string BuildError(const CodePairSources& sources) const {
    try {
      BuildCodePairTables(sources, big5_, gbk_);
    } catch (const std::runtime_error& error) {
      return error.what();
    }
    return "";
  }

  CodePage big5_{"CP950"};
  CodePage gbk_{"CP936"};
  const CodePairSources committed_ = ReadCodePairSources(QUILLANE_DATA_DIR, big5_, gbk_);
};

TEST_F(CodePairGeneration, StaleListsFail) {
  struct Case {
    const char* What;
    std::function<void(CodePairSources&)> Change;
    std::string Error;
  };
  // The row of 并 lists 並 first, then 并 and 併.
  const Case kCases[] = {
      {"no change", [](CodePairSources&) {}, ""},
      {"蘤, a kept Big5 code, no longer folded",
       [](CodePairSources& s) {
         std::erase_if(s.TradToSimp, [](const Pair& pair) { return pair.From == 0xCC66; });
       },
       "the kept code 0xF0B6 (GBK 0xCC66) is no key of trad_to_simp.txt"},
      {"併 left out of the row of 并",
       [](CodePairSources& s) { s.GBLeadingForms.at(0xB2A2).pop_back(); },
       "the group of 0xB2A2 is not as gb_leading_forms.txt lists it"},
      {"并 and 併 swapped",
       [](CodePairSources& s) {
         std::vector<int32_t>& row = s.GBLeadingForms.at(0xB2A2);
         std::swap(row[1], row[2]);
       },
       "the group of 0xB2A2 is not as gb_leading_forms.txt lists it"},
      {"一, of another group, added to the row",
       [](CodePairSources& s) { s.GBLeadingForms.at(0xB2A2).push_back(0xA440); },
       "the group of 0xB2A2 is not as gb_leading_forms.txt lists it"},
      {"一 as the leading form",
       [](CodePairSources& s) { s.GBLeadingForms.at(0xB2A2).front() = 0xA440; },
       "the leading form 0xA440 is not in the group of 0xB2A2"},
  };
  for (const Case& c : kCases) {
    CodePairSources sources = committed_;
    c.Change(sources);
    EXPECT_EQ(BuildError(sources), c.Error) << c.What;
  }
}

}  // namespace
