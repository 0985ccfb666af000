// What a form does once its stored form is loaded: events bound by the names it stores, the
// layout scaled to the font, the fixed frame.
#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QVariant>

#include <stdexcept>

#include "platform/button.h"
#include "platform/form.h"
#include "tests/app/window_fixture.h"

namespace {

// Forms built in code get their stored values by name through setProperty, and Loaded() then acts
// on them: it ties event names to methods, scales geometry to the font and fixes the frame. Each
// test therefore builds the form, sets sizes and properties, calls Loaded() and only then checks.
// This class supplies a button and two handlers that can be named.
class TBindingForm : public TForm {
  Q_OBJECT

 public:
  TButton* Press = new TButton(this);
  TObject* ClickedBy = nullptr;
  int Closes = 0;

  // Q_INVOKABLE enters the method in the meta-object, where it can be found by its name as a
  // string.
  Q_INVOKABLE void PressClick(TObject* Sender) { ClickedBy = Sender; }
  Q_INVOKABLE void FormClose(TObject*, TCloseAction& Action) {
    ++Closes;
    Action = caMinimize;
  }
};

using FormLoading = WindowTest;

TEST_F(FormLoading, BindsTheHandlersThatTheStoredFormNames) {
  TBindingForm form;
  form.Press->setProperty("OnClick", QStringLiteral("PressClick"));
  form.setProperty("OnClose", QStringLiteral("FormClose"));
  form.Loaded();
  ASSERT_TRUE(form.Press->OnClick);
  form.Press->Click();
  EXPECT_EQ(form.ClickedBy, form.Press);
  ASSERT_TRUE(form.OnClose);
  // Starts as another value than the one the handler writes, so that the change can be seen.
  TCloseAction action = caHide;
  form.OnClose(&form, action);
  EXPECT_EQ(form.Closes, 1);
  EXPECT_EQ(action, caMinimize) << "the action must reach the handler by reference";
}

TEST_F(FormLoading, ANameWithoutAMethodFailsTheLoad) {
  for (const char* property : {"OnClick", "OnClose"}) {
    // A new form for each name, so that the bad OnClick of the first pass cannot be what fails the
    // second.
    TBindingForm form;
    QObject& holder = std::string(property) == "OnClick" ? static_cast<QObject&>(*form.Press)
                                                         : static_cast<QObject&>(form);
    holder.setProperty(property, QStringLiteral("NoSuchHandler"));
    EXPECT_THROW(form.Loaded(), std::runtime_error) << property;
  }
}

TEST_F(FormLoading, ScalesTheLayoutWhenTheFontMeasuresOtherThanTheDesign) {
  TForm form;
  QWidget control(&form);
  control.setGeometry(10, 20, 100, 40);
  form.resize(454, 338);
  const int measured = QFontMetrics(form.font()).height();
  form.setProperty("TextHeight", 2 * measured);  // designed for a font twice as tall
  form.Loaded();
  // The ratio is measured / (2 * measured) = 1/2, so 100 becomes 50; 454 and the even 338 halve
  // without rounding.
  EXPECT_EQ(control.geometry(), QRect(5, 10, 50, 20));
  EXPECT_EQ(form.size(), QSize(227, 169));
}

TEST_F(FormLoading, KeepsTheLayoutWhenTheFontMeasuresAsDesigned) {
  TForm form;
  QWidget control(&form);
  control.setGeometry(10, 20, 100, 40);
  form.resize(454, 337);
  form.setProperty("TextHeight", QFontMetrics(form.font()).height());
  form.Loaded();
  EXPECT_EQ(control.geometry(), QRect(10, 20, 100, 40));
  EXPECT_EQ(form.size(), QSize(454, 337));
}

TEST_F(FormLoading, ASingleFrameFixesTheSizeAndTheIconsPickTheTitleBarButtons) {
  TForm form;
  form.resize(300, 200);
  form.setProperty("BorderStyle", QVariant::fromValue(TForm::bsSingle));
  form.setProperty("BorderIcons", TForm::biSystemMenu | TForm::biMinimize);
  form.Loaded();
  // An equal minimum and maximum pin the window to the size it had when Loaded() ran, which is why
  // resize comes first.
  EXPECT_EQ(form.minimumSize(), QSize(300, 200));
  EXPECT_EQ(form.maximumSize(), QSize(300, 200));
  EXPECT_FALSE(form.windowFlags() & Qt::WindowMaximizeButtonHint);
  EXPECT_TRUE(form.windowFlags() & Qt::WindowMinimizeButtonHint);

  TForm sizeable;
  sizeable.resize(300, 200);
  sizeable.Loaded();
  EXPECT_NE(sizeable.maximumSize(), QSize(300, 200));
  EXPECT_TRUE(sizeable.windowFlags() & Qt::WindowMaximizeButtonHint);
}

}  // namespace

#include "form_test.moc"
