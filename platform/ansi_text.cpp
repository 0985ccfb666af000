#include "platform/ansi_text.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QStringDecoder>
#include <QStringEncoder>

namespace {

// Qt reaches the Windows code pages through ICU. A converter is used where it is made and never
// moved: Qt 6.4 points ICU's error callback at a stale address once a converter has moved.
QByteArray CodecName(int code_page) {
  return "windows-" + QByteArray::number(code_page);
}

}  // namespace

std::string EncodeAnsi(QStringView text, int code_page) {
  QStringEncoder encoder(CodecName(code_page).constData());
  const QByteArray bytes = encoder(text);
  return bytes.toStdString();
}

QString DecodeAnsi(std::string_view bytes, int code_page) {
  QStringDecoder decoder(CodecName(code_page).constData());
  QString text = decoder(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
  // The decoder keeps a lead byte at the end pending and offers no way to flush it. A NUL, which
  // ends no double-byte character, pushes it out as U+FFFD and then stands for itself.
  text += decoder(QByteArrayView("\0", 1));
  text.chop(1);
  return text;
}
