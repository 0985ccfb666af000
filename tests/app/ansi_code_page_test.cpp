// Which ANSI code page the locale gives, and the locale variables' order of precedence.
#include <gtest/gtest.h>

#include "platform/ansi_code_page.h"
#include "tests/app/scoped_locale.h"

namespace {

struct LocaleCase {
  const char* Name;
  int CodePage;
};

// Language and territory decide together, not the encoding: zh_TW gives 950 with UTF-8, with Big5
// and with no suffix, while en_HK gives 936 although zh_HK gives 950.
const LocaleCase kLocales[] = {
    {"zh_TW.UTF-8", 950}, {"zh_TW", 950},       {"zh_HK.UTF-8", 950}, {"zh_MO.UTF-8", 950},
    {"zh_TW.Big5", 950},  {"zh_CN.UTF-8", 936}, {"zh_SG.UTF-8", 936}, {"zh_CN.GB18030", 936},
    {"zh", 936},          {"en_US.UTF-8", 936}, {"en_HK.UTF-8", 936}, {"C", 936},
    {"POSIX", 936},       {"C.UTF-8", 936},     {"de_DE@euro", 936},
};

TEST(AnsiCodePage, Big5OnlyForChineseOfTaiwanHongKongAndMacao) {
  for (const LocaleCase& c : kLocales)
    EXPECT_EQ(AnsiCodePageOfLocale(c.Name), c.CodePage) << c.Name;
}

struct PrecedenceCase {
  const char* LcAll;
  const char* LcCtype;
  const char* Lang;
  int CodePage;
};

// In the first two rows the winning variable disagrees with both others, so a wrong order would
// give the other code page. An empty entry lets the next variable decide, and with all three empty
// the result is 936.
const PrecedenceCase kPrecedence[] = {
    {"zh_TW.UTF-8", "zh_CN.UTF-8", "zh_CN.UTF-8", 950},
    {"zh_CN.UTF-8", "zh_TW.UTF-8", "zh_TW.UTF-8", 936},
    {"", "zh_HK.UTF-8", "zh_CN.UTF-8", 950},
    {"", "", "zh_MO.UTF-8", 950},
    {"", "", "", 936},
};

TEST(AnsiCodePage, LcAllBeatsLcCtypeBeatsLang) {
  for (const PrecedenceCase& c : kPrecedence) {
    ScopedLocale locale(c.LcAll, c.LcCtype, c.Lang);
    EXPECT_EQ(AnsiCodePage(), c.CodePage)
        << "LC_ALL=" << c.LcAll << " LC_CTYPE=" << c.LcCtype << " LANG=" << c.Lang;
  }
}

}  // namespace
