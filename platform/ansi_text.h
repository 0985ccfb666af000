// Text in an ANSI code page: Unicode to bytes and back.
#pragma once

#include <QString>
#include <QStringView>

#include <string>
#include <string_view>

// A character that the code page lacks becomes "?".
std::string EncodeAnsi(QStringView text, int code_page);

// Bytes that the code page does not define as a character become U+FFFD, a lead byte at the
// very end among them.
QString DecodeAnsi(std::string_view bytes, int code_page);
