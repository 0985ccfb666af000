#include "common/code_list.h"

#include <cstdio>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace {

bool ParseHexCode(const std::string& token, int32_t& code) {
  if (token.size() != 6 || token[0] != '0' || token[1] != 'x') return false;
  std::size_t used = 0;
  try {
    code = static_cast<int32_t>(std::stol(token.substr(2), &used, 16));
  } catch (const std::exception&) {
    return false;
  }
  return used == 4;
}

}  // namespace

std::vector<CodeLine> ReadCodeList(const std::filesystem::path& file, std::size_t min_items) {
  std::ifstream in(file);
  if (!in) throw std::runtime_error(file.string() + ": cannot be read");
  std::vector<CodeLine> lines;
  std::string text;
  for (int number = 1; std::getline(in, text); ++number) {
    if (text.empty() || text[0] == '#') continue;
    std::istringstream tokens(text);
    CodeLine line;
    std::string code_token, character;
    while (tokens >> code_token) {
      CodeItem item{};
      if (!ParseHexCode(code_token, item.Code) || !(tokens >> item.Character))
        throw std::runtime_error(file.string() + ":" + std::to_string(number) +
                                 ": expected pairs of 0xHHHH and a character");
      line.push_back(item);
    }
    if (line.size() < min_items)
      throw std::runtime_error(file.string() + ":" + std::to_string(number) +
                               ": expected at least " + std::to_string(min_items) + " codes");
    lines.push_back(std::move(line));
  }
  return lines;
}

std::string HexCode(int32_t code) {
  char text[8];
  std::snprintf(text, sizeof text, "0x%04X", static_cast<unsigned>(code));
  return text;
}
