/*
 * Runs a body inside the lifetime of Qt, its translator and the application object. They are
 * declared in the order they depend on each other, so they are destroyed in reverse on either way
 * out.
 */
#include "platform/program.h"

#include <QFileInfo>
#include <QString>
#include <QTranslator>

#include <cxxabi.h>
#include <cerrno>
#include <cstdlib>
#include <exception>
#include <memory>
#include <typeinfo>

#include "platform/application.h"
#include "platform/exception_message.h"
#include "platform/message_box.h"
#include "platform/qt_application.h"
#include "platform/qt_translation.h"

namespace {

QString ClassName(const std::exception& error) {
  int status = 0;
  // __cxa_demangle allocates its result with malloc, so free must release it; when it fails, the
  // mangled name is used.
  const std::unique_ptr<char, decltype(&std::free)> name(
      abi::__cxa_demangle(typeid(error).name(), nullptr, nullptr, &status), &std::free);
  return QString::fromUtf8(status == 0 ? name.get() : typeid(error).name());
}

void ReportFailure(const std::exception& error) {
  const QString module = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
  ShowStopMessage(QStringLiteral("Application Error"),
                  QStringLiteral("Exception %1 in module %2.\n%3")
                      .arg(ClassName(error), module, ExceptionMessage(error)));
}

}  // namespace

int RunProgram(const std::function<void()>& body) {
  // Qt takes options from the command line; the program reads none, so Qt gets the name alone.
  static int argc = 1;
  // Qt keeps using argc and argv after construction, so both must outlive the QtApplication.
  static char* argv[] = {program_invocation_name, nullptr};
  QtApplication qt(argc, argv);
  QTranslator qt_translation;
  InstallQtTranslation(qt_translation);
  TApplication application;
  try {
    body();
    return 0;
  } catch (const std::exception& error) {
    // Qt and the application object are still alive here, which the message box needs.
    ReportFailure(error);
    return 1;
  }
}
