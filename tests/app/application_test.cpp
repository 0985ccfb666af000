// The application object: creating forms, the start-up show commands, its title, and what it
// does with an exception that leaves a click.

#include <new>
#include <stdexcept>

#include "platform/exceptions.h"
#include "tests/app/window_fixture.h"

namespace {

// Declared ahead so that the pointer exists before the constructor that compares it with this.
class TProbeForm;
TProbeForm* Probe = nullptr;
bool ProbeStoredBeforeConstruction = false;

class TProbeForm : public TForm {
 public:
  // Equal only if CreateForm stored the address before construction began; assigning the result of
  // a plain new expression would leave Probe null here.
  TProbeForm() { ProbeStoredBeforeConstruction = Probe == this; }
};

class TBrokenForm;
TBrokenForm* Broken = nullptr;
bool BrokenStoredBeforeConstruction = false;

class TBrokenForm : public TForm {
 public:
  // Records what the pointer held before throwing, so the test can tell "set, then reset" from
  // "never set".
  TBrokenForm() {
    BrokenStoredBeforeConstruction = Broken == this;
    throw EInvalidOperation("the stored form is damaged");
  }
};

using ApplicationObject = WindowTest;

TEST_F(ApplicationObject, CreateFormStoresTheFormBeforeConstructingItAndTheFirstIsTheMainForm) {
  application_.CreateForm(Probe);
  EXPECT_TRUE(ProbeStoredBeforeConstruction);
  EXPECT_EQ(application_.MainForm(), Probe);
  // Qt sets this attribute once the widget has its native window, which can happen while it is
  // still hidden.
  EXPECT_TRUE(Probe->testAttribute(Qt::WA_WState_Created)) << "no native window yet";
  EXPECT_FALSE(Probe->isVisible());

  TProbeForm* second = nullptr;
  application_.CreateForm(second);
  EXPECT_EQ(application_.MainForm(), Probe);
}

TEST_F(ApplicationObject, AFailedConstructionResetsTheVariableAndPassesTheExceptionOn) {
  EXPECT_THROW(application_.CreateForm(Broken), EInvalidOperation);
  EXPECT_TRUE(BrokenStoredBeforeConstruction);
  EXPECT_EQ(Broken, nullptr);
  // The exception leaves CreateForm before Own is reached, so the failed form never becomes the
  // main form.
  EXPECT_EQ(application_.MainForm(), nullptr);
}

TEST_F(ApplicationObject, TitleIsTheExecutablesNameWithoutExtension) {
  EXPECT_EQ(application_.Title(), "window_tests");
}

TEST_F(ApplicationObject, DefaultShowCommandShowsTheMainFormAsStored) {
  application_.CreateForm(Form1);
  // The commands 1 and 0 get no treatment of their own: even 0 shows the form as stored.
  for (int show_command : {SW_SHOWDEFAULT, 1, 0}) {
    RunLoop(show_command, [] {
      EXPECT_TRUE(Form1->isVisible());
      EXPECT_EQ(Form1->windowState(), Qt::WindowNoState);
      // frameGeometry takes in the window frame, so this is the outer corner, as Left and Top
      // store it.
      EXPECT_EQ(Form1->frameGeometry().topLeft(), QPoint(194, 174));
      Application->Terminate();
    });
    // Hidden again, so that the next pass cannot find the form visible from the last one.
    Form1->hide();
  }
}

TEST_F(ApplicationObject, ShowCommand3OpensTheMainFormMaximised) {
  application_.CreateForm(Form1);
  RunLoop(SW_SHOWMAXIMIZED, [] {
    EXPECT_TRUE(Form1->isVisible());
    // The window state is a set of flags, so this tests one bit and allows others beside it.
    EXPECT_TRUE(Form1->windowState() & Qt::WindowMaximized);
    Application->Terminate();
  });
}

TEST_F(ApplicationObject, ShowCommand7StartsMinimisedAndRestoresToTheNormalState) {
  application_.CreateForm(Form1);
  const QSize stored = Form1->size();
  RunLoop(SW_SHOWMINNOACTIVE, [&] {
    EXPECT_TRUE(Form1->windowState() & Qt::WindowMinimized);
    // Clears the minimised flag alone, so a maximised flag left behind would show in the next
    // check.
    Form1->setWindowState(Form1->windowState() & ~Qt::WindowMinimized);
    EXPECT_EQ(Form1->windowState(), Qt::WindowNoState);
    EXPECT_TRUE(Form1->isVisible());
    EXPECT_EQ(Form1->frameGeometry().topLeft(), QPoint(194, 174));
    EXPECT_EQ(Form1->size(), stored);
    Application->Terminate();
  });
}

TEST_F(ApplicationObject, AnExceptionLeavingAClickIsShownAndTheWindowWorksOn) {
  TForm1& form = ShowMainWindow();
  form.Button1->OnClick = [](TObject*) { throw std::bad_alloc(); };
  int later_presses = 0;
  form.Button2->OnClick = [&](TObject*) { ++later_presses; };

  RunLoop(SW_SHOWDEFAULT, [&] {
    // The first click throws; the second click and the typing after it show that events are still
    // handled.
    QTest::mouseClick(form.Button1, Qt::LeftButton);
    QTest::mouseClick(form.Button2, Qt::LeftButton);
    QTest::keyClicks(form.edit1, "still typing");
    Application->Terminate();
  });
  ASSERT_EQ(boxes_.size(), 1u);
  EXPECT_EQ(boxes_[0].Caption, application_.Title());
  EXPECT_EQ(boxes_[0].Text, "Out of memory");
  EXPECT_EQ(boxes_[0].Icon, QMessageBox::Critical);
  EXPECT_EQ(boxes_[0].Buttons, QMessageBox::Ok);
  EXPECT_EQ(later_presses, 1);
  EXPECT_EQ(form.edit1->GetText(), "still typing");
  EXPECT_TRUE(form.isVisible());
}

TEST_F(ApplicationObject, ARefusedFocusMoveInAClickShowsItsMessage) {
  TForm1& form = ShowMainWindow();
  // The text is set before SetFocus throws, so it must survive the failure.
  form.Button1->OnClick = [&form](TObject*) {
    form.edit2->SetText("done before the failure");
    form.edit1->SetFocus();
  };
  // A hidden area makes SetFocus throw EInvalidOperation.
  form.edit1->hide();
  // Pressed outside RunLoop: the box comes from the guard in TButton::Click, which does not depend
  // on Running, unlike the one in QtApplication::notify.
  QTest::keyClick(form.Button1, Qt::Key_Space);
  ASSERT_EQ(boxes_.size(), 1u);
  EXPECT_EQ(boxes_[0].Text, "Cannot focus a disabled or invisible window");
  EXPECT_EQ(form.edit2->GetText(), "done before the failure");
}

}  // namespace
