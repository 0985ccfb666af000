// The program's life as its entry routine runs it: a normal close ends it with 0, a main window
// that cannot be created or shown with the "Application Error" box and 1, and a failure inside
// the loop with a message box, after which the loop goes on. Each test brings up the
// run-time itself, as the program does.
#include <gtest/gtest.h>

#include <QAction>
#include <QEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMessageBox>
#include <QShowEvent>
#include <QTest>
#include <QTimer>

#include <memory>
#include <new>
#include <string>
#include <vector>

#include "app/main.h"
#include "platform/animate_window.h"
#include "platform/application.h"
#include "platform/exceptions.h"
#include "platform/message_box.h"
#include "platform/program.h"
#include "tests/app/qt_leaks_left_out.h"
#include "tests/app/scoped_locale.h"

namespace {

// Each test hands RunProgram a small program body and judges the run by its exit code, by the
// message boxes recorded instead of shown, and by how often an animation reached an empty frame.
// The fixture installs both hooks before the run and puts the former ones back afterwards.
// Application exists only inside the body, so every call on it is made there.
struct ShownBox {
  QString Caption;
  QString Text;
  QMessageBox::Icon Icon;
};

class Startup : public testing::Test {
 protected:
  Startup()
      : previous_runner_(SetMessageBoxRunner([this](QMessageBox& box) {
          boxes_.push_back({box.windowTitle(), box.text(), box.icon()});
        })),
        previous_observer_(SetAnimationFrameObserver(
            [this](const QRect& frame) { collapses_ += frame.isEmpty(); })) {}
  ~Startup() override {
    SetMessageBoxRunner(previous_runner_);
    SetAnimationFrameObserver(previous_observer_);
  }

  // Members are initialised in the order of declaration, so this and the counter are ready before
  // the hooks that write to them are installed.
  std::vector<ShownBox> boxes_;
  // Counts the animation frames with an empty rectangle; isEmpty() adds 0 or 1.
  int collapses_ = 0;
  TMessageBoxRunner previous_runner_;
  TAnimationFrameObserver previous_observer_;
};

TEST_F(Startup, ClosingTheMainWindowAnimatesOnceAndEndsWithExitCode0) {
  bool shown = false;
  const int exit_code = RunProgram([&] {
    Application->Initialize();
    Application->CreateForm(Form1);
    // Queued here but run only once Run() has its event loop going, so it sees the window as the
    // loop shows it; closing the window then lets Run() return.
    QTimer::singleShot(0, [&] {
      shown = Form1->isVisible();
      Form1->close();
    });
    Application->Run();
  });
  EXPECT_EQ(exit_code, 0);
  EXPECT_TRUE(shown);
  EXPECT_EQ(collapses_, 1);
  EXPECT_TRUE(boxes_.empty());
}

// Input that waited while the main window closed still reaches its buttons once the close has
// returned, the window hidden by then.
TEST_F(Startup, AClickAfterTheCloseWasAcceptedRunsNoHandlerAndShowsNoBox) {
  std::string converted;
  const int exit_code = RunProgram([&] {
    Application->CreateForm(Form1);
    QTimer::singleShot(0, [&] {
      Form1->edit1->SetText("text to convert");
      ASSERT_TRUE(Form1->close());
      for (TButton* button : {Form1->Button1, Form1->Button2, Form1->Button3, Form1->Button4})
        button->click();
      QTest::keyClick(Form1->Button1, Qt::Key_Space);
      QTest::keyClick(Form1->Button2, Qt::Key_Return);
      converted = Form1->edit2->GetText();
    });
    Application->Run();
  });
  EXPECT_EQ(exit_code, 0);
  EXPECT_EQ(converted, "");
  EXPECT_EQ(collapses_, 1);
  EXPECT_TRUE(boxes_.empty()) << boxes_.front().Text.toStdString();
}

// A failure that leaves the handling of an event while the loop runs, here a key press in the
// upper area, is shown under the application's title and the loop goes on.
class FailingKey : public QObject {
 public:
  explicit FailingKey(Qt::Key key) : key_(key) {}

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == key_)
      throw std::bad_alloc();
    return false;
  }

 private:
  Qt::Key key_;
};

TEST_F(Startup, AFailureInTheHandlingOfAnEventInTheLoopIsShownAndTheLoopGoesOn) {
  std::string typed;
  bool shown_after = false;
  const int exit_code = RunProgram([&] {
    {
      const QtLeaksLeftOut left_out;  // what the failures leave behind is made with the window
      Application->CreateForm(Form1);
    }
    FailingKey failing(Qt::Key_X);
    Form1->edit1->installEventFilter(&failing);
    QTimer::singleShot(0, [&] {
      QTest::keyClicks(Form1->edit1, "axbx");
      QTimer::singleShot(0, [&] {
        QTest::keyClicks(Form1->edit1, "c");
        typed = Form1->edit1->GetText();
        shown_after = Form1->isVisible();
        Form1->close();
      });
    });
    Application->Run();
  });
  EXPECT_EQ(exit_code, 0);
  EXPECT_EQ(typed, "abc");
  EXPECT_TRUE(shown_after);
  ASSERT_EQ(boxes_.size(), 2u);
  for (const ShownBox& box : boxes_) {
    EXPECT_EQ(box.Caption, "startup_tests");
    EXPECT_EQ(box.Text, "Out of memory");
    EXPECT_EQ(box.Icon, QMessageBox::Critical);
  }
}

class TUnshowableForm : public TForm {
 protected:
  void showEvent(QShowEvent*) override { throw std::bad_alloc(); }
};
TUnshowableForm* Unshowable = nullptr;

// Showing the main window is start-up, not the loop.
TEST_F(Startup, AFailureWhileTheMainWindowIsShownEndsWithApplicationErrorAndExitCode1) {
  bool looped = false;
  const int exit_code = RunProgram([&] {
    Application->CreateForm(Unshowable);
    QTimer::singleShot(0, [&] {
      looped = true;
      Application->Terminate();
    });
    Application->Run();
  });
  EXPECT_EQ(exit_code, 1);
  EXPECT_FALSE(looped);
  ASSERT_EQ(boxes_.size(), 1u);
  EXPECT_EQ(boxes_[0].Caption, "Application Error");
  EXPECT_EQ(boxes_[0].Text, "Exception std::bad_alloc in module startup_tests.\nOut of memory");
}

class TUnbuildableForm;
// Starts as null and has to stay null, because the constructor throws before there is an object to
// store.
TUnbuildableForm* Unbuildable = nullptr;

class TUnbuildableForm : public TForm {
 public:
  TUnbuildableForm() { throw EInvalidOperation("Cannot focus a disabled or invisible window"); }
};

TEST_F(Startup, AMainWindowThatCannotBeCreatedEndsWithApplicationErrorAndExitCode1) {
  bool ran = false;
  const int exit_code = RunProgram([&] {
    Application->Initialize();
    Application->CreateForm(Unbuildable);
    // Reached only if CreateForm returns, so it shows whether the exception left the body at once.
    ran = true;
    Application->Run();
  });
  EXPECT_EQ(exit_code, 1);
  EXPECT_FALSE(ran);
  EXPECT_EQ(Unbuildable, nullptr);
  // Stops the test before boxes_[0] is read from an empty list.
  ASSERT_EQ(boxes_.size(), 1u);
  EXPECT_EQ(boxes_[0].Caption, "Application Error");
  EXPECT_TRUE(boxes_[0].Text.contains("EInvalidOperation")) << boxes_[0].Text.toStdString();
  EXPECT_TRUE(boxes_[0].Text.contains("Cannot focus a disabled or invisible window"));
  EXPECT_EQ(boxes_[0].Icon, QMessageBox::Critical);
  EXPECT_EQ(collapses_, 0);
}

TEST_F(Startup, AFailedAllocationAtStartUpNamesItsClassAndSaysOutOfMemory) {
  const int exit_code = RunProgram([] { throw std::bad_alloc(); });
  EXPECT_EQ(exit_code, 1);
  ASSERT_EQ(boxes_.size(), 1u);
  EXPECT_EQ(boxes_[0].Caption, "Application Error");
  EXPECT_EQ(boxes_[0].Text, "Exception std::bad_alloc in module startup_tests.\nOut of memory");
}

struct MenuLanguageCase {
  const char* LcAll;
  const char* LcMessages;
  const char* Lang;
  const char16_t* Undo;  // the first item of a text area's own menu
};

const MenuLanguageCase kMenuLanguages[] = {
    {"", "", "en_US.UTF-8", u"&Undo"},
    {"", "", "", u"&Undo"},
    {"", "", "zh_CN.UTF-8", u"撤消(&U)"},
    {"", "", "zh_SG.UTF-8", u"撤消(&U)"},
    {"", "", "zh_TW.UTF-8", u"復原(&U)"},
    {"", "", "zh_HK.UTF-8", u"復原(&U)"},
    {"", "", "zh_MO.UTF-8", u"復原(&U)"},
    {"", "", "de_DE.UTF-8", u"&Rückgängig"},
    {"", "zh_TW.UTF-8", "en_US.UTF-8", u"復原(&U)"},
    {"en_US.UTF-8", "zh_CN.UTF-8", "zh_CN.UTF-8", u"&Undo"},
};

TEST_F(Startup, ATextAreasOwnMenuSpeaksTheLanguageOfMessages) {
  for (const MenuLanguageCase& c : kMenuLanguages) {
    SCOPED_TRACE(std::string(c.LcAll) + " / " + c.LcMessages + " / " + c.Lang);
    ScopedLocale locale({{"LC_ALL", c.LcAll}, {"LC_MESSAGES", c.LcMessages}, {"LANG", c.Lang}});
    QString undo;
    RunProgram([&] {
      Application->CreateForm(Form1);
      const std::unique_ptr<QMenu> menu(Form1->edit1->createStandardContextMenu());
      undo = menu->actions().value(0)->text().section(u'\t', 0, 0);  // without its shortcut
    });
    EXPECT_EQ(undo.toStdString(), QString::fromUtf16(c.Undo).toStdString());
  }
}

TEST_F(Startup, TheApplicationObjectLivesOnlyWhileTheProgramRuns) {
  EXPECT_EQ(Application, nullptr);
  RunProgram([] { EXPECT_NE(Application, nullptr); });
  EXPECT_EQ(Application, nullptr);
}

}  // namespace

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  // Has to be set before the tests run, since Qt picks its platform when the application object is
  // made. A platform chosen by the caller is kept.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  return RUN_ALL_TESTS();
}
