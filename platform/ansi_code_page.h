// The ANSI code page: the encoding of the byte strings that text controls read and write.
//
// It follows the locale that governs characters. Only the two Chinese double-byte code pages are
// offered, since text in any other code page holds nothing to convert.
#pragma once

#include <QString>

// 950 (Big5) for a Chinese locale of Taiwan, Hong Kong or Macao, otherwise 936 (GBK).
int AnsiCodePageOfLocale(const QString& locale_name);

// The code page of the locale that governs characters: LC_ALL, else LC_CTYPE, else LANG.
int AnsiCodePage();
