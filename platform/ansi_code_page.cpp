/*
 * Judges a locale by language first, then by territory.
 */
#include "platform/ansi_code_page.h"

#include <QLocale>

#include "platform/locale_names.h"

int AnsiCodePageOfLocale(const QString& locale_name) {
  const QLocale locale(locale_name);
  // Language decides before territory, so en_HK gives 936 while zh_HK gives 950.
  if (locale.language() != QLocale::Chinese) return 936;
  switch (locale.territory()) {
    case QLocale::Taiwan:
    case QLocale::HongKong:
    case QLocale::Macao:
      return 950;
    default:
      return 936;
  }
}

int AnsiCodePage() {
  return AnsiCodePageOfLocale(LocaleOfCategory("LC_CTYPE"));
}
