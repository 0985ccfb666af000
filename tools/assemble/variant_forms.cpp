/*
 * Reads a comma-separated list line by line and turns the relations it wants into pairs of code
 * points, in file order. A line with fewer than two commas stops the read with an error, while
 * another relation, or a field that is not exactly one character, is passed over.
 */
#include "assemble/variant_forms.h"

#include <fstream>
#include <stdexcept>
#include <string>

#include "common/utf8.h"

std::vector<VariantForm> ReadVariantForms(const std::filesystem::path& file) {
  std::ifstream in(file);
  if (!in) throw std::runtime_error(file.string() + ": cannot be read");
  std::vector<VariantForm> forms;
  std::string text;
  for (int number = 1; std::getline(in, text); ++number) {
    if (text.empty() || text[0] == '#') continue;
    const std::size_t first = text.find(',');
    // Without a first comma npos is handed on, because searching from npos + 1 would wrap round to
    // position 0.
    const std::size_t second = first == std::string::npos ? first : text.find(',', first + 1);
    if (second == std::string::npos)
      throw std::runtime_error(file.string() + ":" + std::to_string(number) + ": malformed line");
    // A relation with a year was undone that year; the header lines name no relation.
    if (text.substr(first + 1, second - first - 1) != "dypytz/variant") continue;
    const auto proper = CodePointOf(text.substr(0, first));
    const auto variant = CodePointOf(text.substr(second + 1));
    if (proper && variant) forms.push_back({*variant, *proper});
  }
  return forms;
}
