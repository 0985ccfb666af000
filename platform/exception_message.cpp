/*
 * Chooses an exception's message text, with fixed wording for std::bad_alloc.
 */
#include "platform/exception_message.h"

#include <new>

QString ExceptionMessage(const std::exception& error) {
  if (dynamic_cast<const std::bad_alloc*>(&error)) return QStringLiteral("Out of memory");
  return QString::fromUtf8(error.what());
}
