#include "assemble/trad_to_simp_text.h"

#include "common/code_list.h"

void WriteTradToSimpText(const Assembly& assembly, const CodePage& gbk, std::ostream& out) {
  out << "# Traditional and variant GBK hanzi outside GB2312, with the GB2312 hanzi that replaces"
         " each.\n"
         "# One pair a line: GBK code, character, GB2312 code, character.\n"
         "# Written by tools/assemble (scripts/assemble-data) from Unihan, OpenCC's character\n"
         "# dictionaries, the 1955 list of variant forms and the trad_to_simp_*, big5_* and gb_*\n"
         "# lists beside this file. Do not edit; change the lists or the tool and run it again.\n";
  for (const auto& [key, assembled] : assembly)
    out << HexCode(key) << " " << gbk.Decode(key).value() << " " << HexCode(assembled.Value) << " "
        << gbk.Decode(assembled.Value).value() << "\n";
}
