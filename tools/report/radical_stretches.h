// The radical under which a CJK Unified Ideograph stands, by Unicode's own data: the hanzi
// U+4E00..U+9FA5 stand in radical and stroke order, each radical's stretch beginning at the
// ideograph that its Kangxi Radicals character decomposes to.
#pragma once

#include <algorithm>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

class RadicalStretches {
 public:
  // unicode_data: UnicodeData.txt; cjk_radicals: CJKRadicals.txt.
  RadicalStretches(const std::string& unicode_data, const std::string& cjk_radicals) {
    std::ifstream data(unicode_data);
    std::set<char32_t> chinese_simplified_forms;
    for (std::string line; std::getline(data, line);) {
      const std::vector<std::string> fields = Fields(line, ';');
      if (fields.size() < 6) continue;
      const char32_t code_point = std::stoul(fields[0], nullptr, 16);
      if (code_point >= 0x2F00 && code_point <= 0x2FD5)
        starts_.push_back(std::stoul(fields[5].substr(fields[5].find(' ') + 1), nullptr, 16));
      if (fields[1].find("C-SIMPLIFIED") != std::string::npos)
        chinese_simplified_forms.insert(code_point);
    }
    // "120'; 2EB0; 7E9F": a supplement form of radical 120.
    std::ifstream radicals(cjk_radicals);
    for (std::string line; std::getline(radicals, line);) {
      const std::vector<std::string> fields = Fields(line, ';');
      if (line.empty() || line[0] == '#' || fields.size() < 2 || fields[0].back() != '\'') continue;
      if (chinese_simplified_forms.count(std::stoul(fields[1], nullptr, 16)))
        simplified_radicals_.insert(std::stoi(fields[0]));
    }
    if (starts_.size() != 214 || simplified_radicals_.empty())
      throw std::runtime_error("the radicals of " + unicode_data + " and " + cjk_radicals +
                               " cannot be read");
  }

  // The Kangxi radical number (1..214) of a hanzi of U+4E00..U+9FA5.
  int RadicalOf(char32_t hanzi) const {
    return static_cast<int>(
        std::distance(starts_.begin(), std::upper_bound(starts_.begin(), starts_.end(), hanzi)));
  }
  // The ideograph that begins the radical's stretch, which also writes the radical.
  char32_t RadicalCharacter(int radical) const { return starts_.at(radical - 1); }
  // The radicals that the CJK Radicals Supplement gives a Chinese simplified form.
  const std::set<int>& SimplifiedRadicals() const { return simplified_radicals_; }

 private:
  static std::vector<std::string> Fields(const std::string& line, char separator) {
    std::vector<std::string> fields;
    std::istringstream in(line);
    for (std::string field; std::getline(in, field, separator);) {
      field.erase(0, field.find_first_not_of(' '));
      fields.push_back(field);
    }
    return fields;
  }

  std::vector<char32_t> starts_;  // by radical number - 1, ascending
  std::set<int> simplified_radicals_;
};
