// Assembles data/trad_to_simp.txt, the pairs of the traditional-to-simplified table, from
// published character data and the facts listed in data/. Not part of the normal build:
// scripts/assemble-data runs it, scripts/check-data compares its output with data/.
#include <exception>
#include <fstream>
#include <iostream>
#include <stdexcept>
#include <string>

#include "assemble/apply_facts.h"
#include "assemble/facts.h"
#include "assemble/recipe.h"
#include "assemble/trad_to_simp_text.h"
#include "common/code_pages.h"

namespace {

constexpr const char* kUsage =
    "usage: assemble_trad_to_simp UNIHAN_VARIANTS TS_CHARACTERS ST_CHARACTERS VARIANT_LIST "
    "DATA_DIR [OUTPUT]\n"
    "  UNIHAN_VARIANTS  Unihan_Variants.txt\n"
    "  TS_CHARACTERS    OpenCC's TSCharacters dictionary as text\n"
    "  ST_CHARACTERS    OpenCC's STCharacters dictionary as text\n"
    "  VARIANT_LIST     the 1955 list of variant forms (PROPER,RELATION,VARIANT lines)\n"
    "  DATA_DIR         the folder of the fact lists (data/)\n"
    "  OUTPUT           where to write the pairs (standard output when left out)\n"
    "What the facts change is told on standard error.\n";

}  // namespace

int main(int argc, char** argv) {
  // argc counts the program name, so 6 means no OUTPUT and 7 means one. Wrong usage exits with 2,
  // a failed run with 1.
  if (argc != 6 && argc != 7) {
    std::cerr << kUsage;
    return 2;
  }
  try {
    const CodePage big5("CP950");
    const CodePage gbk("CP936");
    const SimplificationSources sources = ReadSimplificationSources(argv[1], argv[2], argv[3]);
    const Simplifier simplifier(sources, gbk);
    // The facts are read before assembly because their required keys are an input to it, and
    // applied afterwards so that they override the sources.
    const TradSimpFacts facts = ReadTradSimpFacts(argv[5], big5, gbk);
    Assembly assembly = AssembleFromSources(simplifier, ReadVariantForms(argv[4]), facts.Keys, gbk);
    // Changes are logged to standard error, like the final count, so standard output carries only
    // the pairs.
    ApplyFacts(facts, big5, gbk, assembly, std::cerr);
    if (argc == 7) {
      // Opening truncates the file, so it waits until the facts are applied; an earlier failure
      // leaves an existing output untouched.
      std::ofstream out(argv[6]);
      WriteTradToSimpText(assembly, gbk, out);
      // A stream does not throw by default when opening or writing fails; flushing first lets this
      // one test catch both.
      if (!out.flush()) throw std::runtime_error(std::string(argv[6]) + ": cannot be written");
    } else {
      WriteTradToSimpText(assembly, gbk, std::cout);
    }
    std::cerr << assembly.size() << " pairs\n";
  } catch (const std::exception& error) {
    std::cerr << "assemble_trad_to_simp: " << error.what() << "\n";
    return 1;
  }
  return 0;
}
