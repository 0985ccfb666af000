// The traditional-to-simplified table while it is being assembled: GBK key -> GB2312 value.
#pragma once

#include <cstdint>
#include <map>

enum class PairOrigin {
  Sources,      // the first GB2312 simplified form that the published sources give
  VariantList,  // the 1955 list of variant forms
  Fact,         // set by one of the facts that the table must respect
};

struct AssembledValue {
  int32_t Value;
  PairOrigin Origin;
};

using Assembly = std::map<int32_t, AssembledValue>;
