// The 1955 list of variant forms: each variant is folded into its proper form.
#pragma once

#include <filesystem>
#include <vector>

struct VariantForm {
  char32_t Variant;
  char32_t Proper;
};

// Every relation of the list in file order, leaving out the variants that were restored as
// standard characters in later years and the entries written with bracket notation for
// characters that have no code point. Throws std::runtime_error when the file cannot be read
// or a relation line is not "PROPER,RELATION,VARIANT".
std::vector<VariantForm> ReadVariantForms(const std::filesystem::path& file);
