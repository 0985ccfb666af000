// The text area's text as bytes of the ANSI code page, the rule that equal text is left alone,
// the area after a failed setting, the hidden selection, and the focus move.
#include <QApplication>
#include <QFont>
#include <QPointer>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTextCursor>
#include <QTextDocument>

#include <functional>
#include <memory>
#include <new>

#include "platform/ansi_code_page.h"
#include "platform/ansi_text.h"
#include "platform/exceptions.h"
#include "tests/app/failing_layout.h"
#include "tests/app/qt_leaks_left_out.h"
#include "tests/app/scoped_locale.h"
#include "tests/app/window_fixture.h"
#include "tests/hex_bytes.h"

namespace {

// The text area is tested alone for its text and on a window for focus and looks. The table tests
// set a locale, which decides the code page, put text in on one side and read it on the other:
// setPlainText then GetText, or SetText then toPlainText and GetText. The remaining tests watch
// caret, selection, scroll position, pictures of the widget and the focus. Those that move the
// focus need a shown, active window first.
constexpr const char* kGbkLocale = "zh_CN.UTF-8";
constexpr const char* kBig5Locale = "zh_TW.UTF-8";

struct ReadCase {
  const char* Locale;
  const char16_t* Shown;
  const char* Bytes;
};

// A character that the code page lacks gives one 3F, not one per UTF-16 unit: the emoji takes two
// units, yet with the x after it the result is 3F 78. The same character can differ by locale, as
// the euro sign does: 80 in one, A3 E1 in the other.
const ReadCase kReadCases[] = {
    {kGbkLocale, u"", ""},
    {kGbkLocale, u"中文", "D6 D0 CE C4"},
    {kGbkLocale, u"国國", "B9 FA 87 F8"},
    {kGbkLocale, u"a\nb\n", "61 0D 0A 62 0D 0A"},
    {kGbkLocale, u"a\u2028b", "61 0D 0A 62"},  // a line break within a paragraph
    {kGbkLocale, u"€", "80"},
    {kGbkLocale, u"☃", "3F"},
    {kGbkLocale, u"😀x", "3F 78"},
    {kGbkLocale, u"a\u00A0b", "61 3F 62"},  // the no-break space is kept, not made a space
    {kBig5Locale, u"中國", "A4 A4 B0 EA"},
    {kBig5Locale, u"国", "3F"},
    {kBig5Locale, u"€\n", "A3 E1 0D 0A"},
};

TEST(MemoText, ReadsTheWholeTextAsAnsiBytesWithCrLfBreaks) {
  TMemo memo;
  for (const ReadCase& c : kReadCases) {
    // The area outlives the cases while the locale changes, so the code page has to be taken at
    // each call and not once when the area is made.
    ScopedLocale locale(c.Locale);
    const QString shown = QString::fromUtf16(c.Shown);
    memo.setPlainText(shown);
    // The expected bytes go through FromHex and ToHex as well, so that both sides are written in
    // the same notation.
    EXPECT_EQ(ToHex(memo.GetText()), ToHex(FromHex(c.Bytes)))
        << c.Locale << " " << shown.toStdString();
  }
}

struct WriteCase {
  const char* Locale;
  const char* Bytes;
  const char16_t* Shown;
  // Differs from Bytes where the text cannot come back unchanged: a broken lead byte is shown as
  // U+FFFD and read as 3F, and a lone CR returns as 0D 0A.
  const char* ReadBack;
};

const WriteCase kWriteCases[] = {
    {kGbkLocale, "D6 D0 CE C4 0D 0A 41", u"中文\nA", "D6 D0 CE C4 0D 0A 41"},
    {kGbkLocale, "0D 0A 0D 0A", u"\n\n", "0D 0A 0D 0A"},
    {kGbkLocale, "81 20 41", u"\uFFFD A", "3F 20 41"},  // a lead byte with no valid trail
    {kGbkLocale, "41 B0", u"A\uFFFD", "41 3F"},         // a lead byte at the very end
    {kGbkLocale, "B0", u"\uFFFD", "3F"},
    {kGbkLocale, "B0 0D 0A 41", u"\uFFFD\nA", "3F 0D 0A 41"},  // a lead byte before a line break
    {kGbkLocale, "61 0D 62", u"a\nb", "61 0D 0A 62"},          // a lone CR can only be a line break
    {kGbkLocale, "61 0D 0D 0A 62", u"a\n\nb", "61 0D 0A 0D 0A 62"},
    {kGbkLocale, "A4 A4 B0 EA", u"い瓣", "A4 A4 B0 EA"},  // Big5 bytes shown as GBK
    {kBig5Locale, "A4 A4 B0 EA", u"中國", "A4 A4 B0 EA"},
    {kBig5Locale, "A1 20", u"\uFFFD ", "3F 20"},
    {kBig5Locale, "41 A4", u"A\uFFFD", "41 3F"},
};

TEST(MemoText, ReplacesTheWholeTextFromAnsiBytes) {
  TMemo memo;
  for (const WriteCase& c : kWriteCases) {
    ScopedLocale locale(c.Locale);
    memo.SetText(FromHex(c.Bytes));
    SCOPED_TRACE(std::string(c.Locale) + " " + c.Bytes);
    EXPECT_EQ(memo.toPlainText(), QString::fromUtf16(c.Shown));
    EXPECT_EQ(ToHex(memo.GetText()), ToHex(FromHex(c.ReadBack)));
  }
}

// Each line, and the same line in other bytes that show just the same, or in the very same bytes.
struct SameShownLinesCase {
  const char* Locale;
  const char* Given;
  const char* Again;
};

const SameShownLinesCase kSameShownLines[] = {
    {kGbkLocale, "D6 D0 20 6C 69 6E 65", "D6 D0 20 6C 69 6E 65"},
    {kGbkLocale, "81 20 41", "FE 20 41"},  // two lead bytes, each with no valid trail
    {kGbkLocale, "41 0D 42", "41 0A 42"},  // a lone CR and a lone LF
    {kBig5Locale, "A1 20 41", "F9 20 41"},
};

std::string Lines(const char* line_hex, int count) {
  std::string text;
  for (int line = 0; line < count; ++line) text += FromHex(line_hex) + "\r\n";
  return text;
}

TEST(MemoText, BytesThatShowWhatItShowsLeaveCaretSelectionAndScrollingAsTheyWere) {
  for (const SameShownLinesCase& c : kSameShownLines) {
    SCOPED_TRACE(std::string(c.Locale) + " " + c.Given + " then " + c.Again);
    ScopedLocale locale(c.Locale);
    TMemo memo;
    memo.resize(200, 60);
    memo.SetText(Lines(c.Given, 40));
    QTextCursor selection(memo.document());
    selection.setPosition(12);
    selection.setPosition(30, QTextCursor::KeepAnchor);
    memo.setTextCursor(selection);
    memo.verticalScrollBar()->setValue(7);
    QSignalSpy changes(memo.document(), &QTextDocument::contentsChange);

    const std::string again = Lines(c.Again, 40);
    memo.SetText(again);
    EXPECT_EQ(changes.count(), 0);
    EXPECT_EQ(memo.textCursor().anchor(), 12);
    EXPECT_EQ(memo.textCursor().position(), 30);
    EXPECT_EQ(memo.verticalScrollBar()->value(), 7);

    memo.SetText(again + "x");
    EXPECT_GT(changes.count(), 0);
    EXPECT_TRUE(memo.toPlainText().endsWith(u'x'));
    EXPECT_FALSE(memo.textCursor().hasSelection());
  }
}

// Bytes that a memo shows; each is put in as text that shows just the same, as if typed or pasted,
// so the memo was never given them.
struct SameTextCase {
  const char* Locale;
  const char* Bytes;
};

const SameTextCase kSameText[] = {
    {kGbkLocale, ""},
    {kGbkLocale, "D6 D0 CE C4 0D 0A 41"},
    {kGbkLocale, "61 0D 62 0A 63 0D 0D 0A 0A 0D"},  // CR LF, and lone CRs and LFs
    {kGbkLocale, "0D 0A 0D 0A 61 0D 0A"},           // CR LF first and last
    {kGbkLocale, "61 00 62 09"},
    {kGbkLocale, "81 20 41 B0"},  // a lead byte with no valid trail, and one at the very end
    {kBig5Locale, "A3 FB B4 FA B8 D5 A3 FC 0D 0A"},  // GB's ｛测试｝ read as Big5
    {kBig5Locale, "A4 A4 B0 EA A1"},
};

TEST(MemoText, TextThatShowsWhatTheBytesShowIsLeftAloneThoughItWasNeverGiven) {
  for (const SameTextCase& c : kSameText) {
    SCOPED_TRACE(std::string(c.Locale) + " " + c.Bytes);
    ScopedLocale locale(c.Locale);
    TMemo memo;
    memo.setPlainText(DecodeAnsi(FromHex(c.Bytes), AnsiCodePage()));
    QSignalSpy changes(memo.document(), &QTextDocument::contentsChange);
    memo.SetText(FromHex(c.Bytes));
    EXPECT_EQ(changes.count(), 0);
  }
}

// Each reads back as its bytes, yet shows something else: the bytes must go in.
const ReadCase kLossy[] = {
    {kGbkLocale, u"A😀B 한국", "41 3F 42 20 3F 3F"},
    {kGbkLocale, u"a\u00A0b", "61 3F 62"},
    {kGbkLocale, u"\uFFFD A", "3F 20 41"},
    {kBig5Locale, u"国", "3F"},
};

TEST(MemoText, TextThatOnlyReadsBackAsTheBytesIsReplaced) {
  for (const ReadCase& c : kLossy) {
    ScopedLocale locale(c.Locale);
    TMemo memo;
    memo.setPlainText(QString::fromUtf16(c.Shown));
    ASSERT_EQ(ToHex(memo.GetText()), ToHex(FromHex(c.Bytes)));
    memo.SetText(FromHex(c.Bytes));
    EXPECT_EQ(memo.toPlainText(), DecodeAnsi(FromHex(c.Bytes), AnsiCodePage())) << c.Bytes;
  }
}

TEST(MemoText, AnEditForgetsTheGivenBytesButNotWhatTheTextShows) {
  ScopedLocale locale(kGbkLocale);
  TMemo memo;
  const std::string bytes = FromHex("D6 D0 0D 0A 41");
  memo.SetText(bytes);
  QTextCursor cursor(memo.document());
  cursor.insertText(QStringLiteral("x"));  // an edit, then undone: the text is as it was
  memo.undo();
  ASSERT_EQ(memo.toPlainText(), QString::fromUtf16(u"中\nA"));
  QSignalSpy changes(memo.document(), &QTextDocument::contentsChange);
  memo.SetText(bytes);
  EXPECT_EQ(changes.count(), 0);

  cursor.insertText(QStringLiteral("x"));
  memo.SetText(bytes);
  EXPECT_EQ(memo.toPlainText(), QString::fromUtf16(u"中\nA"));
}

using MemoOnWindow = WindowTest;

// The caret must not blink while the pictures are taken.
class SteadyCaret {
 public:
  // The flash time belongs to the whole application, hence the restore in the destructor; 0 stops
  // the blinking.
  SteadyCaret() : saved_(QApplication::cursorFlashTime()) { QApplication::setCursorFlashTime(0); }
  ~SteadyCaret() { QApplication::setCursorFlashTime(saved_); }

 private:
  int saved_;
};

// Selects all of `memo` or nothing, with the caret at the end either way.
void Select(TMemo& memo, bool all) {
  // textCursor() returns a copy, so nothing changes in the area until setTextCursor. When all is
  // selected the anchor stays at the end and the position moves to the start.
  QTextCursor cursor = memo.textCursor();
  cursor.movePosition(QTextCursor::End);
  if (all) cursor.movePosition(QTextCursor::Start, QTextCursor::KeepAnchor);
  memo.setTextCursor(cursor);
}

QImage Picture(TMemo& memo) {
  // Lets pending focus and style changes take effect before the widget is drawn.
  QApplication::processEvents();
  return memo.grab().toImage();
}

// `other` is a second text area of the same window, to take the focus away.
void ExpectTheSelectionToShowOnlyWithTheFocus(TMemo& memo, TMemo& other) {
  memo.SetText("some text to select");
  other.SetFocus();
  Select(memo, false);
  // Each focus state gets its own plain picture, since the focus alone may change how the area
  // looks; the two pictures compared then differ only in what Select did.
  const QImage unfocused_plain = Picture(memo);
  Select(memo, true);
  EXPECT_EQ(Picture(memo), unfocused_plain) << "the selection shows without the focus";
  EXPECT_TRUE(memo.textCursor().hasSelection()) << "the selection itself must stay";

  memo.SetFocus();
  Select(memo, false);
  const QImage focused_plain = Picture(memo);
  Select(memo, true);
  EXPECT_NE(Picture(memo), focused_plain) << "the selection does not show with the focus";
}

TEST_F(MemoOnWindow, ASelectionShowsOnlyWhileTheAreaHasTheFocusInTheSkin) {
  SteadyCaret steady;
  TForm1& form = ShowMainWindow();
  ExpectTheSelectionToShowOnlyWithTheFocus(*form.edit2, *form.edit1);
}

TEST_F(MemoOnWindow, ASelectionShowsOnlyWhileTheAreaHasTheFocusInThePlainLook) {
  SteadyCaret steady;
  TForm form;
  TMemo memo(&form);
  TMemo other(&form);
  // Both areas start at the window's origin, so one is moved out of the other's way.
  other.move(0, 100);
  form.show();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
  ExpectTheSelectionToShowOnlyWithTheFocus(memo, other);
}

TEST_F(MemoOnWindow, AfterAFailedSettingTheAreaShowsWhatItIsGivenNext) {
  ScopedLocale locale(kGbkLocale);
  SteadyCaret steady;
  TForm form;
  std::unique_ptr<TMemo> made;
  {
    const QtLeaksLeftOut left_out;  // the document that the failure leaves is made here
    made = std::make_unique<TMemo>(&form);
  }
  TMemo& memo = *made;
  memo.resize(200, 60);
  memo.setFont(QFont(QStringLiteral("DejaVu Sans"), 15));
  form.show();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
  const std::string earlier = FromHex("73 6D 61 6C 6C 20 A4 A4 B0 EA 0D 0A D6 D0 CE C4");
  memo.SetText(earlier);
  const QImage showing_earlier = Picture(memo);

  InstallFailingLayout(memo).FailOnce();
  const QPointer<QTextDocument> failed = memo.document();
  {
    const QtLeaksLeftOut left_out;
    EXPECT_THROW(memo.SetText("a text for which memory runs out"), std::bad_alloc);
  }
  EXPECT_TRUE(failed.isNull()) << "the half-edited document is kept";
  EXPECT_EQ(memo.GetText(), "") << "not left empty";

  memo.SetText(earlier);
  EXPECT_EQ(memo.toPlainText(), QString::fromUtf16(u"small い瓣\n中文"));
  EXPECT_EQ(Picture(memo), showing_earlier) << "the area does not show its text";

  // The area works on: an edit still counts.
  QTextCursor(memo.document()).insertText(QStringLiteral("x"));
  memo.SetText(earlier);
  EXPECT_EQ(memo.GetText(), earlier);
  EXPECT_EQ(Picture(memo), showing_earlier);
}

struct RefusedFocusCase {
  const char* What;
  // Puts the window into the state in which the focus move must be refused.
  std::function<void(TForm1&)> Make;
};

const RefusedFocusCase kRefusedFocus[] = {
    {"area hidden", [](TForm1& form) { form.edit1->hide(); }},
    {"area disabled", [](TForm1& form) { form.edit1->setEnabled(false); }},
    {"window hidden", [](TForm1& form) { form.hide(); }},
    {"window disabled", [](TForm1& form) { form.setEnabled(false); }},
};

TEST_F(MemoOnWindow, FocusMoveIsRefusedForAHiddenOrDisabledAreaOrWindow) {
  TForm1& form = ShowMainWindow();
  for (const RefusedFocusCase& c : kRefusedFocus) {
    SCOPED_TRACE(c.What);
    form.Button2->setFocus(Qt::OtherFocusReason);
    c.Make(form);
    // Read after the state is made, because hiding or disabling can itself move the focus. The
    // window's own focusWidget() is used since it still answers while the window is hidden or
    // inactive.
    QWidget* const focus = form.focusWidget();
    EXPECT_THROW(form.edit1->SetFocus(), EInvalidOperation);
    EXPECT_EQ(form.focusWidget(), focus) << "the refused move changed the focus";
    // Undoes all four states whichever one was made, then waits, as a window that was hidden has
    // to become active again before the next case.
    form.edit1->show();
    form.edit1->setEnabled(true);
    form.setEnabled(true);
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
  }
}

TEST_F(MemoOnWindow, FocusMoveActivatesTheWindowAndFocusesTheArea) {
  TForm1& form = ShowMainWindow();
  TForm other;
  other.show();
  other.activateWindow();
  // Makes sure that the main window has lost activation; otherwise the call below would have
  // nothing to bring back.
  ASSERT_TRUE(QTest::qWaitForWindowActive(&other));

  form.edit1->SetFocus();
  EXPECT_TRUE(QTest::qWaitForWindowActive(&form));
  EXPECT_EQ(QApplication::focusWidget(), form.edit1);
}

TEST_F(MemoOnWindow, SelectAllSelectsFromTheFirstCharacterToTheLast) {
  TForm1& form = ShowMainWindow();
  TMemo& memo = *form.edit1;
  memo.SelectAll();
  EXPECT_FALSE(memo.textCursor().hasSelection()) << "an empty area";
  memo.SetText("ab\r\ncd");
  memo.SelectAll();
  EXPECT_EQ(memo.textCursor().selectionStart(), 0);
  // Qt gives a paragraph break in selected text as U+2029, not as a line feed.
  EXPECT_EQ(memo.textCursor().selectedText(), QString::fromUtf16(u"ab\u2029cd"));
}

}  // namespace
