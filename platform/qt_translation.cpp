#include "platform/qt_translation.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>

#include "platform/ansi_code_page.h"
#include "platform/locale_names.h"

QString QtTranslationOfLocale(const QString& locale_name) {
  const QLocale locale(locale_name);
  if (locale.language() == QLocale::Chinese)
    return AnsiCodePageOfLocale(locale_name) == 950 ? QStringLiteral("qtbase_zh_TW")
                                                    : QStringLiteral("qtbase_zh_CN");
  return QStringLiteral("qtbase_") + locale.name();
}

void InstallQtTranslation(QTranslator& translator) {
  // A file for the whole name (qtbase_de_DE) is looked for first, then for the language alone.
  if (translator.load(QtTranslationOfLocale(LocaleOfCategory("LC_MESSAGES")),
                      QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    QCoreApplication::installTranslator(&translator);
}
