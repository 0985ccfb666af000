/*
 * Parses three files into four maps and joins their answers for one character on request.
 * Relations stated from the simplified side are stored inverted, so every map is looked up by the
 * character to be simplified. Lists keep file order and are joined in a fixed order, which matters
 * because Simplifier takes the first candidate that fits.
 */
#include "assemble/simplification_sources.h"

#include <fstream>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>

#include "common/utf8.h"

namespace {

[[noreturn]] void Malformed(const std::filesystem::path& file, int line) {
  throw std::runtime_error(file.string() + ":" + std::to_string(line) + ": malformed line");
}

std::ifstream Open(const std::filesystem::path& file) {
  std::ifstream in(file);
  if (!in) throw std::runtime_error(file.string() + ": cannot be read");
  return in;
}

// "U+7E41" or "U+7E41<kLau,kMatthews": the code point, without the source tags.
std::optional<char32_t> UnihanCodePoint(const std::string& token) {
  // Six characters are the shortest form: "U+" and four digits.
  if (token.size() < 6 || token.compare(0, 2, "U+") != 0) return std::nullopt;
  const std::size_t end = token.find('<');
  // end counts from the start of the token, hence the minus 2: in "U+7E41<kLau" it is 6, and four
  // characters from position 2 give "7E41".
  const std::string digits = token.substr(2, end == std::string::npos ? end : end - 2);
  // The length is tested again because a tag may start early, as in "U+7E<kLau". Lower-case digits
  // are refused.
  if (digits.size() < 4 || digits.find_first_not_of("0123456789ABCDEF") != std::string::npos)
    return std::nullopt;
  return static_cast<char32_t>(std::stoul(digits, nullptr, 16));
}

void ReadUnihanVariants(const std::filesystem::path& file, SimplificationSources& sources) {
  std::ifstream in = Open(file);
  std::string text;
  // Skipped lines still advance the number, so an error names the line's real place in the file.
  for (int number = 1; std::getline(in, text); ++number) {
    if (text.empty() || text[0] == '#') continue;
    std::istringstream fields(text);
    std::string subject_token, field, value_token;
    if (!(fields >> subject_token >> field)) Malformed(file, number);
    const auto subject = UnihanCodePoint(subject_token);
    if (!subject) Malformed(file, number);
    const bool simplified = field == "kSimplifiedVariant";
    // Other fields are passed over only after the subject has been checked, so a bad code point
    // fails whatever its field.
    if (!simplified && field != "kTraditionalVariant") continue;
    while (fields >> value_token) {
      const auto value = UnihanCodePoint(value_token);
      if (!value) Malformed(file, number);
      if (simplified)
        sources.UnihanSimplified[*subject].push_back(*value);
      else
        sources.UnihanTraditionalOf[*value].push_back(*subject);
    }
  }
}

// Each line: one character, a tab, and its counterparts separated by spaces. Entries of more
// than one character (none in the character dictionaries) are no character correspondence.
void ReadOpenCCText(const std::filesystem::path& file, CharacterMap& map, bool reverse) {
  std::ifstream in = Open(file);
  std::string text;
  for (int number = 1; std::getline(in, text); ++number) {
    const std::size_t tab = text.find('\t');
    // Stricter than the Unihan reader: an empty line or a comment without a tab is an error here.
    if (tab == std::string::npos) Malformed(file, number);
    const auto key = CodePointOf(text.substr(0, tab));
    if (!key) continue;
    std::istringstream values(text.substr(tab + 1));
    std::string value_text;
    while (values >> value_text) {
      const auto value = CodePointOf(value_text);
      if (!value) continue;
      // Reversed, a line with 发 before the tab and 發 髮 after it files 发 under both 發 and 髮.
      if (reverse)
        map[*value].push_back(*key);
      else
        map[*key].push_back(*value);
    }
  }
}

void Append(std::vector<char32_t>& to, const CharacterMap& map, char32_t character) {
  // Uses find because the map is const; a character without an entry adds nothing.
  if (auto entry = map.find(character); entry != map.end())
    to.insert(to.end(), entry->second.begin(), entry->second.end());
}

}  // namespace

SimplificationSources ReadSimplificationSources(const std::filesystem::path& unihan_variants,
                                                const std::filesystem::path& ts_characters,
                                                const std::filesystem::path& st_characters) {
  SimplificationSources sources;
  ReadUnihanVariants(unihan_variants, sources);
  ReadOpenCCText(ts_characters, sources.OpenCCSimplified, false);
  // This dictionary is keyed by the simplified character, so it is read in reverse to match the
  // other maps.
  ReadOpenCCText(st_characters, sources.OpenCCTraditionalOf, true);
  return sources;
}

std::vector<char32_t> SimplifiedCandidates(const SimplificationSources& sources,
                                           char32_t character) {
  // Stays empty when no source knows the character. The character itself may be among the
  // candidates, and callers have to skip it.
  std::vector<char32_t> candidates;
  Append(candidates, sources.UnihanSimplified, character);
  Append(candidates, sources.UnihanTraditionalOf, character);
  Append(candidates, sources.OpenCCSimplified, character);
  Append(candidates, sources.OpenCCTraditionalOf, character);
  return candidates;
}
