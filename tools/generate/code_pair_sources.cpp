/*
 * Loads the four lists in turn into one CodePairSources, choosing for each the number of items a
 * line must hold and the code page that each column is checked against. The first fault in any
 * list throws, so a caller never sees a half-filled result. Rules that span several lists are left
 * to BuildCodePairTables.
 */
#include "generate/code_pair_sources.h"

#include <stdexcept>

#include "common/code_list.h"

namespace {

// A code listed twice would silently lose one of its entries.
void RequireNew(bool inserted, const char* file, int32_t code) {
  if (!inserted)
    throw std::runtime_error(std::string(file) + ": " + HexCode(code) + " listed twice");
}

}  // namespace

CodePairSources ReadCodePairSources(const std::filesystem::path& data_dir, const CodePage& big5,
                                    const CodePage& gbk) {
  CodePairSources sources;
  // Repeats are not looked for here: the file order is kept, and BuildCodePairTables later refuses
  // a key that does not exceed the one before it.
  for (const CodeLine& line :
       ReadCheckedCodeList(data_dir / "trad_to_simp.txt", Exactly(2), gbk, gbk))
    sources.TradToSimp.push_back({line[0].Code, line[1].Code});
  for (const CodeLine& line :
       ReadCheckedCodeList(data_dir / "big5_exceptions.txt", Exactly(2), big5, gbk))
    RequireNew(sources.Big5Exceptions.emplace(line[0].Code, line[1].Code).second,
               "big5_exceptions.txt", line[0].Code);
  for (const CodeLine& line :
       ReadCheckedCodeList(data_dir / "big5_keep.txt", Exactly(1), big5, big5))
    RequireNew(sources.Big5Keep.insert(line[0].Code).second, "big5_keep.txt", line[0].Code);
  // At least three items: the GB code, then two or more Big5 codes, since a group of one has no
  // order to settle.
  for (const CodeLine& line :
       ReadCheckedCodeList(data_dir / "gb_leading_forms.txt", AtLeast(3), gbk, big5)) {
    std::vector<int32_t> group;
    for (std::size_t i = 1; i < line.size(); ++i) group.push_back(line[i].Code);
    RequireNew(sources.GBLeadingForms.emplace(line[0].Code, std::move(group)).second,
               "gb_leading_forms.txt", line[0].Code);
  }
  return sources;
}
