#include "generate/code_pair_sources.h"

#include "common/code_list.h"

CodePairSources ReadCodePairSources(const std::filesystem::path& data_dir) {
  CodePairSources sources;
  for (const CodeLine& line : ReadCodeList(data_dir / "trad_to_simp.txt", 2))
    sources.TradToSimp.push_back({line[0].Code, line[1].Code});
  for (const CodeLine& line : ReadCodeList(data_dir / "big5_exceptions.txt", 2))
    sources.Big5Exceptions[line[0].Code] = line[1].Code;
  for (const CodeLine& line : ReadCodeList(data_dir / "big5_keep.txt", 1))
    sources.Big5Keep.insert(line[0].Code);
  for (const CodeLine& line : ReadCodeList(data_dir / "gb_leading_forms.txt", 3))
    sources.GBLeadingForms[line[0].Code] = line[1].Code;
  return sources;
}
