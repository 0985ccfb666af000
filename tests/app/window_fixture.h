// A fresh application object for every test, with the message boxes it shows read instead of
// shown, and helpers to bring up the main window.
#pragma once

#include <gtest/gtest.h>

#include <QMessageBox>
#include <QString>
#include <QTest>
#include <QTimer>

#include <functional>
#include <vector>

#include "app/main.h"
#include "platform/application.h"
#include "platform/message_box.h"

struct ShownBox {
  QString Caption;
  QString Text;
  QMessageBox::Icon Icon;
  QMessageBox::StandardButtons Buttons;
};

class WindowTest : public testing::Test {
 protected:
  WindowTest()
      : previous_runner_(SetMessageBoxRunner([this](QMessageBox& box) {
          boxes_.push_back({box.windowTitle(), box.text(), box.icon(), box.standardButtons()});
        })) {}
  ~WindowTest() override { SetMessageBoxRunner(previous_runner_); }

  // The main window created as start-up creates it, shown and active.
  TForm1& ShowMainWindow() {
    application_.CreateForm(Form1);
    Form1->show();
    EXPECT_TRUE(QTest::qWaitForWindowActive(Form1));
    return *Form1;
  }

  // Runs the application's loop with `show_command`; `while_running` runs inside it, and the
  // loop ends by the application's own means or, failing that, after five seconds.
  void RunLoop(int show_command, const std::function<void()>& while_running) {
    QTimer::singleShot(0, while_running);
    QTimer stopper;
    stopper.setSingleShot(true);
    QObject::connect(&stopper, &QTimer::timeout, [] {
      ADD_FAILURE() << "the loop did not end";
      Application->Terminate();
    });
    stopper.start(5000);
    application_.Run(show_command);
  }

  TMessageBoxRunner previous_runner_;
  std::vector<ShownBox> boxes_;
  TApplication application_;
};
