#include "assemble/recipe.h"

#include <algorithm>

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

struct VariantKey {
  int32_t Key;
  char32_t Proper;
};

// The variants that no source maps, by ascending GBK code; a variant listed under two proper
// forms keeps the order of the list.
std::vector<VariantKey> UnmappedVariants(const std::vector<VariantForm>& forms,
                                         const Assembly& assembly, const CodePage& gbk) {
  std::vector<VariantKey> variants;
  for (const VariantForm& form : forms)
    if (auto key = ExtensionCode(form.Variant, gbk); key && !assembly.count(*key))
      variants.push_back({*key, form.Proper});
  std::stable_sort(variants.begin(), variants.end(),
                   [](const VariantKey& a, const VariantKey& b) { return a.Key < b.Key; });
  return variants;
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
                             const std::set<int32_t>& required_keys, const CodePage& gbk) {
  Assembly assembly;
  for (char32_t character = kFirstHanzi; character <= kLastHanzi; ++character) {
    const auto key = ExtensionCode(character, gbk);
    if (!key) continue;
    if (auto value = simplifier.SimplifiedCode(character))
      assembly[*key] = {*value, PairOrigin::Sources};
  }
  // Each proper form of the 1955 list brings one variant: the one with the lowest GBK code
  // among those the sources leave without a value. Its other variants stay as they are, unless
  // the facts need one as a key (蘤, which the Big5-to-GB table keeps as itself, must still
  // fold into 花 here).
  std::set<char32_t> folded;
  for (const VariantKey& variant : UnmappedVariants(forms, assembly, gbk)) {
    if (assembly.count(variant.Key)) continue;
    if (!folded.insert(variant.Proper).second && !required_keys.count(variant.Key)) continue;
    auto value = gbk.Encode(Utf8(variant.Proper));
    if (!value || !IsGB2312Hanzi(*value)) value = simplifier.SimplifiedCode(variant.Proper);
    if (value) assembly[variant.Key] = {*value, PairOrigin::VariantList};
  }
  return assembly;
}
