/*
 * Builds the first state of the table in two passes: over the Unicode block with the sources, then
 * over the variant list for keys still empty. Both passes admit only GBK extension codes as keys
 * and GB2312 hanzi as values.
 */
#include "assemble/recipe.h"

#include "common/gb_regions.h"
#include "common/utf8.h"

namespace {

constexpr char32_t kFirstHanzi = 0x4E00;
constexpr char32_t kLastHanzi = 0x9FA5;

// The GBK/3 or GBK/4 code of a hanzi of the block that GBK covers, else nothing.
std::optional<int32_t> ExtensionCode(char32_t character, const CodePage& gbk) {
  if (character < kFirstHanzi || character > kLastHanzi) return std::nullopt;
  auto code = gbk.Encode(Utf8(character));
  if (!code || !(IsGBK3(*code) || IsGBK4(*code))) return std::nullopt;
  return code;
}

}  // namespace

Simplifier::Simplifier(const SimplificationSources& sources, const CodePage& gbk)
    : sources_(sources), gbk_(gbk) {}

std::optional<int32_t> Simplifier::SimplifiedCode(char32_t character) const {
  for (char32_t candidate : SimplifiedCandidates(sources_, character)) {
    // A source may list a character as its own simplified form; skipping it gives later candidates
    // a chance.
    if (candidate == character) continue;
    if (auto code = gbk_.Encode(Utf8(candidate)); code && IsGB2312Hanzi(*code)) return code;
  }
  return std::nullopt;
}

Assembly AssembleFromSources(const Simplifier& simplifier, const std::vector<VariantForm>& forms,
                             const CodePage& gbk) {
  Assembly assembly;
  for (char32_t character = kFirstHanzi; character <= kLastHanzi; ++character) {
    const auto key = ExtensionCode(character, gbk);
    if (!key) continue;
    if (auto value = simplifier.SimplifiedCode(character))
      assembly[*key] = {*value, PairOrigin::Sources};
  }
  for (const VariantForm& form : forms) {
    const auto key = ExtensionCode(form.Variant, gbk);
    // Entries from the sources, or from an earlier form in the list, are not overwritten.
    if (!key || assembly.count(*key)) continue;
    auto value = gbk.Encode(Utf8(form.Proper));
    // Follows one further step at most, from the proper form to its simplified form; if that fails
    // too, the variant gets no pair.
    if (!value || !IsGB2312Hanzi(*value)) value = simplifier.SimplifiedCode(form.Proper);
    if (value) assembly[*key] = {*value, PairOrigin::VariantList};
  }
  return assembly;
}
