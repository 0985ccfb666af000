// Reading the code lists of data/: text files with one entry a line, each a run of
// "0xHHHH character" items separated by spaces. '#' starts a comment line.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

struct CodeItem {
  int32_t Code;
  std::string Character;  // UTF-8, as written in the file
};

using CodeLine = std::vector<CodeItem>;

// How many items each line of a list holds. A list of pairs or of single codes takes exactly
// so many, so that an item too many fails rather than being dropped unseen; a list of groups
// takes at least as many as its smallest group holds.
struct ItemCount {
  std::size_t Items;
  bool OrMore;
};

constexpr ItemCount Exactly(std::size_t items) {
  return {items, false};
}
constexpr ItemCount AtLeast(std::size_t items) {
  return {items, true};
}

class CodePage;

// Reads every entry of the file. Throws std::runtime_error naming the file and line when a
// line is not a run of such items or holds another number of them than count admits.
std::vector<CodeLine> ReadCodeList(const std::filesystem::path& file, ItemCount count);

// As ReadCodeList, and the character written beside each code must be the code page's (first's
// for a line's first code, rest's for the others), so that a mistyped code cannot hide behind
// the right character.
std::vector<CodeLine> ReadCheckedCodeList(const std::filesystem::path& file, ItemCount count,
                                          const CodePage& first, const CodePage& rest);

// "0xB6AA" for 0xB6AA.
std::string HexCode(int32_t code);
