/*
 * Picks a code page from the environment, read anew at each call, so a changed variable counts
 * from the next call on.
 */
#include "platform/ansi_code_page.h"

#include <QLocale>

int AnsiCodePageOfLocale(const QString& locale_name) {
  const QLocale locale(locale_name);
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
  for (const char* variable : {"LC_ALL", "LC_CTYPE", "LANG"}) {
    const QString name = qEnvironmentVariable(variable);
    // An empty variable counts as unset: empty LC_ALL and LC_CTYPE with LANG=zh_TW.UTF-8 give 950.
    if (!name.isEmpty()) return AnsiCodePageOfLocale(name);
  }
  return AnsiCodePageOfLocale(QStringLiteral("C"));  // no locale set: the C locale
}
