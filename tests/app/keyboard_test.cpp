// The keyboard on the main window: first focus, the tab cycle, the arrow keys on buttons, the
// keys that press a button, and the keys a text area keeps or passes on.
#include <QApplication>
#include <QString>

#include <string>

#include "tests/app/window_fixture.h"

namespace {

// Key events go to single controls of the real main window, and the tests read back which control
// has the focus, which button's handler ran or what text came out. SetUp brings up the window, and
// Press focuses a control before it sends the key, so a case does not depend on where the last one
// left the focus. The table here is the expected tab order, read as a ring.
const char* const kTabCycle[] = {"Button1", "Button2", "Button3", "Button4", "edit1", "edit2"};

class Keyboard : public WindowTest {
 protected:
  // The window has to be active before a test starts, since QApplication::focusWidget() reports
  // focus only in an active window. The pointer is borrowed and not deleted here.
  void SetUp() override { form_ = &ShowMainWindow(); }

  // Gives null for an unknown name, and Press uses the result unchecked, so the names in the
  // tables must match the object names exactly.
  QWidget* Control(const char* name) { return form_->findChild<QWidget*>(name); }

  QString FocusName() {
    QWidget* focus = QApplication::focusWidget();
    return focus ? focus->objectName() : QStringLiteral("(none)");
  }

  // A failed ASSERT leaves only this helper: the key is then not sent, but the calling test goes
  // on to its own check.
  void Press(const char* name, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QWidget* control = Control(name);
    control->setFocus(Qt::OtherFocusReason);
    ASSERT_EQ(FocusName(), name);
    QTest::keyClick(control, key, modifiers);
  }

  TForm1* form_ = nullptr;
};

TEST_F(Keyboard, FirstActivationFocusesButton1) {
  EXPECT_EQ(FocusName(), "Button1");
}

TEST_F(Keyboard, TabCyclesForwardAndShiftTabBack) {
  const int count = std::size(kTabCycle);
  for (int i = 0; i < count; ++i) {
    const char* from = kTabCycle[i];
    // The modulo closes the ring: from edit2, i = 5, (5 + 1) % 6 = 0 gives Button1.
    const char* next = kTabCycle[(i + 1) % count];
    Press(from, Qt::Key_Tab);
    EXPECT_EQ(FocusName(), next) << "Tab from " << from;
    // Qt reports Shift+Tab as Key_Backtab with the Shift modifier, not as Key_Tab.
    Press(next, Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(FocusName(), from) << "Shift+Tab from " << next;
  }
}

struct ArrowCase {
  const char* From;
  Qt::Key Key;
  const char* To;
};

const ArrowCase kArrowCases[] = {
    {"Button1", Qt::Key_Right, "Button2"}, {"Button2", Qt::Key_Down, "Button3"},
    {"Button4", Qt::Key_Down, "edit1"},    {"Button4", Qt::Key_Right, "edit1"},
    {"Button3", Qt::Key_Left, "Button2"},  {"Button2", Qt::Key_Up, "Button1"},
    {"Button1", Qt::Key_Up, "edit2"},      {"Button1", Qt::Key_Left, "edit2"},
};

TEST_F(Keyboard, ArrowKeysOnAButtonMoveAlongTheTabCycle) {
  for (const ArrowCase& c : kArrowCases) {
    Press(c.From, c.Key);
    EXPECT_EQ(FocusName(), c.To) << "key " << c.Key << " from " << c.From;
  }
}

TEST_F(Keyboard, ArrowKeysInATextAreaMoveTheCaretNotTheFocus) {
  form_->edit1->SetText("ab\r\ncd");
  for (Qt::Key key : {Qt::Key_Up, Qt::Key_Down, Qt::Key_Left, Qt::Key_Right}) {
    Press("edit1", key);
    EXPECT_EQ(FocusName(), "edit1") << "key " << key;
  }
}

struct PressCase {
  const char* Button;
  Qt::Key Key;
};

const PressCase kPressCases[] = {
    {"Button1", Qt::Key_Return}, {"Button2", Qt::Key_Enter}, {"Button3", Qt::Key_Space},
    {"Button4", Qt::Key_Return}, {"Button1", Qt::Key_Space},
};

TEST_F(Keyboard, EnterAndSpacePressTheFocusedButtonOnly) {
  for (const PressCase& c : kPressCases) {
    std::string pressed;
    // Every button gets a recorder in place of its own handler. Names are appended, so a second
    // press would give "Button1Button1" and fail the comparison. The handlers are set anew in each
    // pass because they refer to that pass's string.
    for (TButton* button : form_->findChildren<TButton*>())
      button->OnClick = [&pressed](TObject* Sender) {
        pressed += Sender->objectName().toStdString();
      };
    Press(c.Button, c.Key);
    EXPECT_EQ(pressed, c.Button) << "key " << c.Key;
  }
}

TEST_F(Keyboard, EscapeAndAltWithALetterPressNothing) {
  int presses = 0;
  for (TButton* button : form_->findChildren<TButton*>())
    button->OnClick = [&presses](TObject*) { ++presses; };
  Press("Button1", Qt::Key_Escape);
  // B and G begin the captions "BIG5ToGB" and "GBToBIG5", the letters a shortcut would most likely
  // use; the keys go to the window itself, not to a button.
  for (Qt::Key letter : {Qt::Key_B, Qt::Key_G}) QTest::keyClick(form_, letter, Qt::AltModifier);
  EXPECT_EQ(presses, 0);
  EXPECT_EQ(FocusName(), "Button1");
  EXPECT_TRUE(form_->isVisible());
}

TEST_F(Keyboard, EnterInATextAreaStartsANewLineAndTabMovesOn) {
  for (const char* name : {"edit1", "edit2"}) {
    SCOPED_TRACE(name);
    auto* memo = static_cast<TMemo*>(Control(name));
    memo->setFocus(Qt::OtherFocusReason);
    QTest::keyClicks(memo, "ab");
    QTest::keyClick(memo, Qt::Key_Return);
    QTest::keyClicks(memo, "c");
    EXPECT_EQ(memo->GetText(), "ab\r\nc");
    QTest::keyClick(memo, Qt::Key_Tab);
    EXPECT_EQ(memo->GetText(), "ab\r\nc") << "Tab went into the text";
    EXPECT_NE(FocusName(), name);
  }
}

}  // namespace
