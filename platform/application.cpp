/*
 * Owns the forms and runs Qt's event loop. The constructor publishes the object through the global
 * Application, the first form owned becomes the main one, and Run shows it and blocks until the
 * loop ends.
 */
#include "platform/application.h"

#include <QApplication>
#include <QFileInfo>
#include <QIcon>
#include <QScopeGuard>

#include "platform/exception_message.h"
#include "platform/message_box.h"
#include "platform/stand_in_fonts.h"

TApplication* Application = nullptr;

TApplication::TApplication()
    : title_(QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName()) {
  // Only Terminate ends the loop: a message box closing after the main form hid must not.
  QApplication::setQuitOnLastWindowClosed(false);
  QApplication::setWindowIcon(QIcon(QStringLiteral(":/MAINICON")));
  UseStandInFonts();
  Application = this;
}

// Forms go one by one, newest first, while Application still points here for their destructors.
TApplication::~TApplication() {
  while (!forms_.empty()) forms_.pop_back();
  Application = nullptr;
}

void TApplication::Own(TForm* form) {
  forms_.emplace_back(form);
  if (main_form_) return;
  // Asking for the id makes Qt create the native window now, before Run shows the form.
  form->winId();
  main_form_ = form;
}

void TApplication::Run(int show_command) {
  terminated_ = false;
  if (main_form_) {
    switch (show_command) {
      case SW_SHOWMAXIMIZED:
        main_form_->showMaximized();
        break;
      case SW_SHOWMINNOACTIVE:
        main_form_->setAttribute(Qt::WA_ShowWithoutActivating);
        main_form_->showMinimized();
        break;
      default:
        main_form_->show();
    }
  }
  running_ = true;
  // Clears the flag even when an exception leaves the loop.
  const QScopeGuard not_running([this] { running_ = false; });
  QApplication::exec();
}

void TApplication::Terminate() {
  terminated_ = true;
  QCoreApplication::exit(0);
}

void TApplication::ShowException(const std::exception& error) {
  ShowStopMessage(title_, ExceptionMessage(error));
}
