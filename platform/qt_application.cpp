/*
 * Delivers events through the application's exception guard while its loop runs, and directly
 * otherwise.
 */
#include "platform/qt_application.h"

#include "platform/application.h"

bool QtApplication::notify(QObject* receiver, QEvent* event) {
  if (!Application || !Application->Running()) return QApplication::notify(receiver, event);
  bool handled = true;
  Application->RunEventHandler([&] { handled = QApplication::notify(receiver, event); });
  return handled;
}
