// Making the assembled pairs respect the facts, last of all.
#pragma once

#include <ostream>

#include "assemble/assembly.h"
#include "assemble/facts.h"
#include "common/code_pages.h"

// Drops every pair that a fact rules out, sets every pair that a fact names, and trims each
// value that no fact lets have more than three keys to three. Says what it changed, one line
// each, on log. Throws std::runtime_error when the facts leave a required key without a value.
void ApplyFacts(const TradSimpFacts& facts, const CodePage& big5, const CodePage& gbk,
                Assembly& assembly, std::ostream& log);
