// The pairs that the published sources give, before the facts are applied.
#pragma once

#include <cstdint>
#include <optional>
#include <set>
#include <vector>

#include "assemble/assembly.h"
#include "assemble/simplification_sources.h"
#include "assemble/variant_forms.h"
#include "common/code_pages.h"

class Simplifier {
 public:
  Simplifier(const SimplificationSources& sources, const CodePage& gbk);
  // The GB2312 code of the first candidate simplified form of the character that is a hanzi
  // of GB2312 and not the character itself.
  std::optional<int32_t> SimplifiedCode(char32_t character) const;

 private:
  const SimplificationSources& sources_;
  const CodePage& gbk_;
};

// Every hanzi of GBK/3 and GBK/4 (U+4E00..U+9FA5) with the simplified form the sources give;
// then, for each proper form of the variant list, the first of its variants by GBK code that is
// still without one, and every other such variant among required_keys, with that proper form,
// or that form's own simplified form when GB2312 lacks it.
Assembly AssembleFromSources(const Simplifier& simplifier, const std::vector<VariantForm>& forms,
                             const std::set<int32_t>& required_keys, const CodePage& gbk);
