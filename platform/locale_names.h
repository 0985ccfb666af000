// The user's locale, as POSIX programs find it in the environment.
#pragma once

#include <QString>

// The locale of one category (LC_CTYPE, LC_MESSAGES, ...): LC_ALL, else the category's own
// variable, else LANG; "C" when none is set.
QString LocaleOfCategory(const char* category);
