// Build-time generator of the code-pair constants.
// Usage: generate_code_pairs DATA_DIR OUT_DIR
#include <exception>
#include <iostream>

#include "common/code_pages.h"
#include "generate/code_pair_sources.h"
#include "generate/code_pair_tables.h"
#include "generate/write_code_pairs.h"

// Reads the lists and builds all tables in memory before the writer is called, so a bad list stops
// the run before any header is written. The exit status is 2 for wrong usage and 1 for a failure.
int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: generate_code_pairs DATA_DIR OUT_DIR\n";
    return 2;
  }
  try {
    const CodePage big5("CP950");
    const CodePage gbk("CP936");
    WriteCodePairHeaders(BuildCodePairTables(ReadCodePairSources(argv[1], big5, gbk), big5, gbk),
                         argv[2]);
  } catch (const std::exception& error) {
    std::cerr << "generate_code_pairs: " << error.what() << "\n";
    return 1;
  }
  return 0;
}
