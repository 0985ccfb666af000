/*
 * Reads the environment in order of precedence, an empty variable counting as unset.
 */
#include "platform/locale_names.h"

QString LocaleOfCategory(const char* category) {
  for (const char* variable : {"LC_ALL", category, "LANG"}) {
    QString name = qEnvironmentVariable(variable);
    if (!name.isEmpty()) return name;
  }
  return QStringLiteral("C");
}
