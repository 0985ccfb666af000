// The pairs that the published sources give, before the facts are applied.
#pragma once

#include <optional>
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
// then those still without one, with the proper form that the variant list folds them into,
// or that form's own simplified form when GB2312 lacks it.
Assembly AssembleFromSources(const Simplifier& simplifier, const std::vector<VariantForm>& forms,
                             const CodePage& gbk);
