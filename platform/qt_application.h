// Qt's application object as the class library runs it: while the application's loop runs, every
// event it hands out is one message of the loop, and a failure in its handling is shown and goes
// no further.
#pragma once

#include <QApplication>
#include <QEvent>
#include <QObject>

class QtApplication : public QApplication {
 public:
  QtApplication(int& argc, char** argv) : QApplication(argc, argv) {}

  // An exception that escapes the handling of an event while the application object runs its
  // loop is shown in the error message box, and the event counts as handled: the loop goes on.
  // Outside the loop (start-up, showing the main form) it passes on, as from any other call.
  bool notify(QObject* receiver, QEvent* event) override;
};
