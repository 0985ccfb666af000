// The assembled table as the text of data/trad_to_simp.txt.
#pragma once

#include <ostream>

#include "assemble/assembly.h"
#include "common/code_pages.h"

// The comment lines, then one pair a line in key order: GBK code, character, GB2312 code,
// character.
void WriteTradToSimpText(const Assembly& assembly, const CodePage& gbk, std::ostream& out);
