// The published correspondences between traditional or variant characters and simplified
// ones that the traditional-to-simplified table is assembled from.
#pragma once

#include <filesystem>
#include <map>
#include <vector>

using CharacterMap = std::map<char32_t, std::vector<char32_t>>;

struct SimplificationSources {
  CharacterMap UnihanSimplified;     // kSimplifiedVariant of a character
  CharacterMap UnihanTraditionalOf;  // the characters whose kTraditionalVariant names it
  CharacterMap OpenCCSimplified;     // TSCharacters
  CharacterMap OpenCCTraditionalOf;  // the characters whose STCharacters entry names it
};

// unihan_variants: Unihan_Variants.txt; ts_characters, st_characters: OpenCC's dictionaries
// dumped as text ("key<TAB>value value ..."). Throws std::runtime_error on a file that cannot be
// read or a line that is not of its file's form.
SimplificationSources ReadSimplificationSources(const std::filesystem::path& unihan_variants,
                                                const std::filesystem::path& ts_characters,
                                                const std::filesystem::path& st_characters);

// Every simplified form that the sources give for a character, in order of precedence:
// Unihan's own, Unihan's reverse, OpenCC's own, OpenCC's reverse; repeats left in.
std::vector<char32_t> SimplifiedCandidates(const SimplificationSources& sources,
                                           char32_t character);
