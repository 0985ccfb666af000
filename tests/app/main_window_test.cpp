// The main window as its stored form builds it: the window, its controls, their classes and
// settings, and its icon.
#include <QFontMetrics>
#include <QIcon>
#include <QImage>
#include <QPlainTextEdit>
#include <QRect>
#include <QScrollBar>
#include <QSet>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

#include "tests/app/window_fixture.h"

namespace {

// The stored layout is for a font that measures 13 pixels; the form scales it to the font that
// stands in for "MS Sans Serif" here.
int Scaled(const TForm& form, int value) {
  // Measured with the form's own font, so the expected numbers follow whatever font the machine
  // supplies.
  const int measured = QFontMetrics(form.font()).height();
  // Adding 13 / 2 = 6 before the integer division rounds to the nearest pixel for the positive
  // values used here. With a measured height of 16, 454 gives 7270 / 13 = 559, where plain
  // division would give 558.
  return (value * measured + 13 / 2) / 13;
}

QRect Scaled(const TForm& form, const QRect& bounds) {
  // Width and height are scaled on their own, not derived from scaled corners. At a measured
  // height of 16, edit2 gets x 2 and width 396, so it ends at 398, although its stored right edge
  // 324 would scale to 399.
  return {Scaled(form, bounds.x()), Scaled(form, bounds.y()), Scaled(form, bounds.width()),
          Scaled(form, bounds.height())};
}

struct Control {
  const char* Name;
  // Reads the window's member for this control. A function is needed because the table is built
  // before there is a window to point into.
  QWidget* (*Field)(TForm1&);
  const char* ClassName;
  // In the units of the stored layout, so it must pass through Scaled before it is compared with
  // real geometry.
  QRect Bounds;
  // Compared for buttons only; the text areas leave it empty.
  QString Caption;
};

// The lambdas state QWidget* as their return type because a function pointer needs an exact match;
// left to deduction they would return TButton* or TMemo* and not convert.
const Control kControls[] = {
    {"Button1",
     [](TForm1& f) -> QWidget* { return f.Button1; },
     "TButton",
     {336, 40, 105, 33},
     "BIG5ToGB"},
    {"Button2",
     [](TForm1& f) -> QWidget* { return f.Button2; },
     "TButton",
     {336, 85, 105, 33},
     "GBToBIG5"},
    {"Button3",
     [](TForm1& f) -> QWidget* { return f.Button3; },
     "TButton",
     {336, 130, 105, 33},
     QString::fromUtf8("繁换简")},
    {"Button4",
     [](TForm1& f) -> QWidget* { return f.Button4; },
     "TButton",
     {336, 176, 105, 33},
     QString::fromUtf8("简换繁")},
    {"edit1", [](TForm1& f) -> QWidget* { return f.edit1; }, "TMemo", {4, 4, 322, 155}, {}},
    {"edit2", [](TForm1& f) -> QWidget* { return f.edit2; }, "TMemo", {2, 168, 322, 155}, {}},
};

using MainWindow = WindowTest;

TEST_F(MainWindow, OpensAtItsStoredPlaceWithItsCaptionAndFixedFrame) {
  TForm1& form = ShowMainWindow();
  EXPECT_EQ(form.windowTitle(), "Quillane");
  // The position is expected exactly as stored, unlike the size below, which is scaled with the
  // font.
  EXPECT_EQ(form.frameGeometry().topLeft(), QPoint(194, 174));
  EXPECT_EQ(form.size(), QSize(Scaled(form, 454), Scaled(form, 337)));
  EXPECT_EQ(form.minimumSize(), form.size()) << "the frame must not resize";
  EXPECT_EQ(form.maximumSize(), form.size()) << "the frame must not resize";
  const Qt::WindowFlags flags = form.windowFlags();
  EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
  EXPECT_TRUE(flags & Qt::WindowMinimizeButtonHint);
  EXPECT_TRUE(flags & Qt::WindowSystemMenuHint);
  EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
  EXPECT_EQ(form.backgroundRole(), QPalette::Light) << "the button-highlight colour";
  EXPECT_TRUE(form.autoFillBackground());
  // This is the family that was asked for, not the font found in its place; value(0) gives an
  // empty string if the list is empty.
  EXPECT_EQ(form.font().families().value(0), "MS Sans Serif");
  EXPECT_EQ(form.font().pointSize(), 8);
}

TEST_F(MainWindow, ControlsHaveTheirStoredClassBoundsAndCaption) {
  TForm1& form = ShowMainWindow();
  for (const Control& control : kControls) {
    SCOPED_TRACE(control.Name);
    QWidget* field = control.Field(form);
    ASSERT_NE(field, nullptr) << "field not filled";
    // Compares two routes to the control, the class member and the object name, so that two
    // swapped members are noticed.
    EXPECT_EQ(field, form.findChild<QWidget*>(control.Name)) << "field filled by another name";
    EXPECT_STREQ(field->metaObject()->className(), control.ClassName);
    EXPECT_EQ(field->geometry(), Scaled(form, control.Bounds));
    EXPECT_TRUE(field->isVisible());
    // The cast gives null for the text areas, which skip the checks that only buttons have.
    if (auto* button = qobject_cast<TButton*>(field)) {
      EXPECT_EQ(button->text(), control.Caption);
      EXPECT_FALSE(button->isDefault());
      EXPECT_FALSE(button->autoDefault());
      EXPECT_TRUE(button->OnClick) << "OnClick not bound";
    }
  }
}

TEST_F(MainWindow, NoTwoControlsOverlap) {
  TForm1& form = ShowMainWindow();
  for (const Control& a : kControls)
    for (const Control& b : kControls) {
      // A control always intersects itself, so that pair is left out; the others are checked in
      // both directions.
      if (&a == &b) continue;
      EXPECT_FALSE(a.Field(form)->geometry().intersects(b.Field(form)->geometry()))
          << a.Name << " and " << b.Name;
    }
}

TEST_F(MainWindow, TextAreasStartEmptyEditableWithoutScrollBars) {
  TForm1& form = ShowMainWindow();
  for (TMemo* memo : {form.edit1, form.edit2}) {
    SCOPED_TRACE(memo->objectName().toStdString());
    EXPECT_EQ(memo->GetText(), "");
    EXPECT_FALSE(memo->isReadOnly());
    EXPECT_EQ(memo->lineWrapMode(), QPlainTextEdit::WidgetWidth);
    EXPECT_EQ(memo->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_EQ(memo->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
  }
}

TEST_F(MainWindow, ALongLineWrapsAndTallTextScrollsWithTheCaret) {
  TForm1& form = ShowMainWindow();
  TMemo& memo = *form.edit1;
  // One run of 400 letters without a space can only wrap inside the word, and the 60 short lines
  // after it make the text taller than the area.
  std::string text(400, 'x');
  for (int line = 0; line < 60; ++line) text += "\r\nline";
  memo.SetText(text);
  memo.moveCursor(QTextCursor::End);
  EXPECT_GT(memo.document()->firstBlock().layout()->lineCount(), 1);
  EXPECT_EQ(memo.horizontalScrollBar()->maximum(), 0) << "the text scrolls sideways";
  // The bar is switched off but still holds the scroll position, so a value above 0 shows that the
  // view followed the caret to the end.
  EXPECT_GT(memo.verticalScrollBar()->value(), 0) << "the caret went out of sight";
  EXPECT_FALSE(memo.verticalScrollBar()->isVisible());
}

TEST_F(MainWindow, SkinComponentIsLoadedActiveAndHasNoLookOfItsOwn) {
  TForm1& form = ShowMainWindow();
  ASSERT_NE(form.SkinData1, nullptr);
  EXPECT_EQ(form.SkinData1, form.findChild<TSkinData*>("SkinData1"));
  EXPECT_TRUE(form.SkinData1->Active());
  EXPECT_FALSE(form.SkinData1->isVisible());
}

TEST_F(MainWindow, IconIsOneSixteenPixelImageOfAtMost256ColoursAlsoTheApplicationsIcon) {
  TForm1& form = ShowMainWindow();
  const QImage main_icon(QStringLiteral(":/MAINICON"));
  ASSERT_EQ(main_icon.size(), QSize(16, 16));
  QSet<QRgb> colours;
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 16; ++x) colours.insert(main_icon.pixel(x, y));
  EXPECT_LE(colours.size(), 256);
  // More than one colour rules out a blank image, which would pass the upper limit.
  EXPECT_GT(colours.size(), 1);
  // Images of different formats compare as unequal even when their pixels look alike, so both
  // sides are brought to ARGB32 first.
  const auto as_image = [](const QIcon& icon) {
    return icon.pixmap(16, 16).toImage().convertToFormat(QImage::Format_ARGB32);
  };
  const QImage expected = main_icon.convertToFormat(QImage::Format_ARGB32);
  EXPECT_EQ(as_image(form.windowIcon()), expected);
  EXPECT_EQ(as_image(QApplication::windowIcon()), expected);
}

}  // namespace
