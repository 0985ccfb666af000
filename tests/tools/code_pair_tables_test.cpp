// The generator refuses lists that have gone stale against the traditional-to-simplified
// pairs, or lines that hold an item too many or too few, rather than letting them change
// nothing in silence: each case makes one change to the committed lists.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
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

// Puts entry in place of the file's first entry and returns the number of its line.
int ReplaceFirstEntry(const std::filesystem::path& file, const std::string& entry) {
  std::ifstream in(file);
  std::ostringstream text;
  int entry_line = 0;
  std::string line;
  for (int number = 1; std::getline(in, line); ++number) {
    if (entry_line == 0 && !line.empty() && line[0] != '#') {
      entry_line = number;
      line = entry;
    }
    text << line << "\n";
  }
  in.close();
  std::ofstream(file) << text.str();
  return entry_line;
}

TEST_F(CodePairGeneration, LinesOfTheWrongLengthFail) {
  struct Case {
    const char* File;
    const char* FirstEntry;
    std::string Error;  // after "file:line: "
  };
  const Case kCases[] = {
      {"trad_to_simp.txt", "0x8147 丟 0xB6AA 丢", ""},
      {"trad_to_simp.txt", "0x8147 丟 0xB6AA 丢 0xB0A1 啊",
       "expected exactly 2 codes, found 3 codes"},
      {"trad_to_simp.txt", "0x8147 丟", "expected exactly 2 codes, found 1 code"},
      {"big5_exceptions.txt", "0xA145 ‧ 0xA3AE ． 0xA3AE ．",
       "expected exactly 2 codes, found 3 codes"},
      {"big5_keep.txt", "0xA865 牠 0xA440 一", "expected exactly 1 code, found 2 codes"},
      // A group may grow; it may not shrink below a leading form and one more.
      {"gb_leading_forms.txt", "0xB1D9 辟 0xC550 闢 0xB940 辟 0xA440 一", ""},
      {"gb_leading_forms.txt", "0xB1D9 辟 0xC550 闢", "expected at least 3 codes, found 2 codes"},
  };
  const std::filesystem::path data_dir =
      std::filesystem::temp_directory_path() / ("code_lists." + std::to_string(getpid()));
  for (const Case& c : kCases) {
    std::filesystem::remove_all(data_dir);
    std::filesystem::copy(QUILLANE_DATA_DIR, data_dir);
    const std::filesystem::path file = data_dir / c.File;
    const int line = ReplaceFirstEntry(file, c.FirstEntry);
    std::string error;
    try {
      ReadCodePairSources(data_dir, big5_, gbk_);
    } catch (const std::runtime_error& failure) {
      error = failure.what();
    }
    const std::string where = file.string() + ":" + std::to_string(line) + ": ";
    EXPECT_EQ(error, c.Error.empty() ? "" : where + c.Error) << c.File << ": " << c.FirstEntry;
  }
  std::filesystem::remove_all(data_dir);
}

}  // namespace
