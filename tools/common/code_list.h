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

// Reads every entry of the file. Throws std::runtime_error naming the file and line when a
// line is not a run of such items or has fewer than min_items of them.
std::vector<CodeLine> ReadCodeList(const std::filesystem::path& file, std::size_t min_items);

// "0xB6AA" for 0xB6AA.
std::string HexCode(int32_t code);
