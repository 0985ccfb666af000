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

class CodePage;

// Reads every entry of the file. Throws std::runtime_error naming the file and line when a
// line is not a run of such items or has fewer than min_items of them.
std::vector<CodeLine> ReadCodeList(const std::filesystem::path& file, std::size_t min_items);

// As ReadCodeList, and the character written beside each code must be the code page's (first's
// for a line's first code, rest's for the others), so that a mistyped code cannot hide behind
// the right character.
std::vector<CodeLine> ReadCheckedCodeList(const std::filesystem::path& file, std::size_t min_items,
                                          const CodePage& first, const CodePage& rest);

// "0xB6AA" for 0xB6AA.
std::string HexCode(int32_t code);
