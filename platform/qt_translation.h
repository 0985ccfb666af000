// Qt's own words (a text area's menu, a message box's buttons) in the user's language.
#pragma once

#include <QString>
#include <QTranslator>

// The file of Qt's translation for a locale, without its extension: Chinese takes the
// traditional characters where its code page does (Taiwan, Hong Kong, Macao), else the
// simplified ones; any other language its own, where Qt has one.
QString QtTranslationOfLocale(const QString& locale_name);

// Loads the translation for the locale of messages (LC_MESSAGES) into `translator` and installs
// it in the application; where Qt has none, its words stay English. Needs a QCoreApplication.
void InstallQtTranslation(QTranslator& translator);
