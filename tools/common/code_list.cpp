/*
 * Turns the text lists into lines of code and character items, in file order, and formats codes
 * for messages. ReadCodeList checks only the form of a line and its number of items.
 * ReadCheckedCodeList runs it first and then compares the parsed items with what the code pages
 * decode, so a mismatch is reported by file and code, without a line number. Both throw at the
 * first fault and give back no partial list.
 */
#include "common/code_list.h"

#include <cstdio>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "common/code_pages.h"

namespace {

// Exactly four hex digits after "0x": std::stol alone would take a sign or a second "0x".
bool ParseHexCode(const std::string& token, int32_t& code) {
  if (token.size() != 6 || token.compare(0, 2, "0x") != 0 ||
      token.find_first_not_of("0123456789ABCDEFabcdef", 2) != std::string::npos)
    return false;
  // Four hex digits are certain here, so the value is at most 0xFFFF and the conversion cannot
  // throw.
  code = static_cast<int32_t>(std::stol(token.substr(2), nullptr, 16));
  return true;
}

// "1 code", "3 codes".
std::string Codes(std::size_t count) {
  return std::to_string(count) + (count == 1 ? " code" : " codes");
}

}  // namespace

std::vector<CodeLine> ReadCodeList(const std::filesystem::path& file, ItemCount count) {
  std::ifstream in(file);
  if (!in) throw std::runtime_error(file.string() + ": cannot be read");
  std::vector<CodeLine> lines;
  std::string text;
  // Skipped lines are counted too, so the number in a message is the line's place in the file.
  for (int number = 1; std::getline(in, text); ++number) {
    if (text.empty() || text[0] == '#') continue;
    std::istringstream tokens(text);
    CodeLine line;
    std::string code_token;
    while (tokens >> code_token) {
      CodeItem item{};
      // A code at the end of a line with no character after it fails as well, because the second
      // extraction finds no token.
      if (!ParseHexCode(code_token, item.Code) || !(tokens >> item.Character))
        throw std::runtime_error(file.string() + ":" + std::to_string(number) +
                                 ": expected pairs of 0xHHHH and a character");
      line.push_back(item);
    }
    if (line.size() < count.Items || (!count.OrMore && line.size() > count.Items))
      throw std::runtime_error(file.string() + ":" + std::to_string(number) + ": expected " +
                               (count.OrMore ? "at least " : "exactly ") + Codes(count.Items) +
                               ", found " + Codes(line.size()));
    lines.push_back(std::move(line));
  }
  return lines;
}

std::vector<CodeLine> ReadCheckedCodeList(const std::filesystem::path& file, ItemCount count,
                                          const CodePage& first, const CodePage& rest) {
  std::vector<CodeLine> lines = ReadCodeList(file, count);
  // A code the page leaves undefined decodes to an empty optional, which is unequal to every
  // string, so it is rejected like a wrong character.
  for (const CodeLine& line : lines)
    for (std::size_t i = 0; i < line.size(); ++i)
      if ((i == 0 ? first : rest).Decode(line[i].Code) != line[i].Character)
        throw std::runtime_error(file.string() + ": " + HexCode(line[i].Code) + " is not " +
                                 line[i].Character);
  return lines;
}

std::string HexCode(int32_t code) {
  // Room for "0x", five digits and the terminator; snprintf cuts a longer value short rather than
  // overrunning.
  char text[8];
  std::snprintf(text, sizeof text, "0x%04X", static_cast<unsigned>(code));
  return text;
}
