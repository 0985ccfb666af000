// The four buttons' commands: the text of the upper area converted into the lower one, the focus
// and selection they leave, the untouched lower area on a repeated press, and a press that fails
// half-way.
#include <QApplication>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>
#include <string>

#include "platform/exceptions.h"
#include "tables/code_pairs.h"
#include "tests/app/scoped_locale.h"
#include "tests/app/window_fixture.h"
#include "tests/hex_bytes.h"

namespace {

constexpr const char* kGbkLocale = "zh_CN.UTF-8";
constexpr const char* kBig5Locale = "zh_TW.UTF-8";

using ButtonField = TButton* TForm1::*;

// The button is a pointer to member, so the tables can name it before any form exists; Press
// applies it to the form of the test. The caption only labels failures.
struct Command {
  const char* Caption;
  ButtonField Button;
};

const Command kBig5ToGB = {"BIG5ToGB", &TForm1::Button1};
const Command kGBToBig5 = {"GBToBIG5", &TForm1::Button2};
const Command kTradToSimp = {"繁换简", &TForm1::Button3};
const Command kSimpToTrad = {"简换繁", &TForm1::Button4};

// No mouse is involved, so the focus stays where the test put it until the command itself moves
// it.
void Press(TForm1& form, const Command& command) {
  (form.*command.Button)->click();
}

// As at start-up, before any press has filled them.
void ZeroTheTables() {
  // In the braced list the arrays decay to pointers and lose their length, so each loop has to
  // state the count that its two tables share.
  for (auto* table : {GBToBig5Pairs, Big5ToGBPairs})
    std::fill(table, table + Big5GBPairCount, TCodePair{});
  for (auto* table : {SimpToTradPairs, TradToSimpPairs})
    std::fill(table, table + SimpTradPairCount, TCodePair{});
}

void ExpectFocusedWithAllSelected(TMemo& memo) {
  EXPECT_EQ(QApplication::focusWidget(), &memo) << "the area does not have the focus";
  const QTextCursor cursor = memo.textCursor();
  EXPECT_EQ(cursor.selectionStart(), 0);
  // characterCount() includes the closing block separator, which cannot be selected. An empty
  // document counts 1, so the empty selection from 0 to 0 passes as everything.
  EXPECT_EQ(cursor.selectionEnd(), memo.document()->characterCount() - 1) << "not all selected";
}

// What the user has done in the lower area, which writing its text again would undo.
struct UserState {
  int Anchor;
  int Position;
  int Scrolled;
};

// Selects and scrolls in the lower area, presses, and expects the area untouched.
void ExpectAPressLeavesTheLowerAreaAlone(TForm1& form, const Command& command, UserState state) {
  QTextCursor selection(form.edit2->document());
  selection.setPosition(state.Anchor);
  selection.setPosition(state.Position, QTextCursor::KeepAnchor);
  form.edit2->setTextCursor(selection);
  form.edit2->verticalScrollBar()->setValue(state.Scrolled);
  QSignalSpy changes(form.edit2->document(), &QTextDocument::contentsChange);
  Press(form, command);
  EXPECT_EQ(changes.count(), 0) << "the lower area was written again";
  EXPECT_EQ(form.edit2->textCursor().anchor(), state.Anchor);
  EXPECT_EQ(form.edit2->textCursor().position(), state.Position);
  EXPECT_EQ(form.edit2->verticalScrollBar()->value(), state.Scrolled);
}

// Both areas are given as bytes in hex. Edit2Shows is what the lower area displays for its bytes,
// which depends on the locale: A4 A4 B0 EA reads い瓣 in GBK and 中國 in Big5.
struct PressCase {
  const char* Locale;
  Command Pressed;
  const char* Edit1;
  const char* Edit2;
  const char16_t* Edit2Shows;
};

const PressCase kPressCases[] = {
    // 中國 in Big5, shown as GBK.
    {kGbkLocale, kBig5ToGB, "A4 A4 B0 EA", "D6 D0 B9 FA", u"中国"},
    {kGbkLocale, kGBToBig5, "D6 D0 B9 FA", "A4 A4 B0 EA", u"い瓣"},
    // 國 囯 當 儅
    {kGbkLocale, kTradToSimp, "87 F8 87 EB AE 94 83 7D", "B9 FA B9 FA B5 B1 B5 B1", u"国国当当"},
    // 国 当 并: the first partner of each in the table
    {kGbkLocale, kSimpToTrad, "B9 FA B5 B1 B2 A2", "87 EB 83 7D 81 4B", u"囯儅並"},
    {kGbkLocale, kTradToSimp, "B9 FA B5 B1 B2 A2", "B9 FA B5 B1 B2 A2", u"国当并"},
    {kBig5Locale, kBig5ToGB, "A4 A4 B0 EA", "D6 D0 B9 FA", u"笢弊"},
    {kBig5Locale, kGBToBig5, "D6 D0 B9 FA", "A4 A4 B0 EA", u"中國"},
    // One-byte characters and line breaks among double-byte ones.
    {kGbkLocale, kBig5ToGB, "41 A4 A4 0D 0A 62 B0 EA 20 31", "41 D6 D0 0D 0A 62 B9 FA 20 31",
     u"A中\nb国 1"},
    {kGbkLocale, kSimpToTrad, "0D 0A B9 FA 0D 0A 21", "0D 0A 87 EB 0D 0A 21", u"\n囯\n!"},
    // "Hi!\r\n42\tx~": nothing to convert.
    {kGbkLocale, kBig5ToGB, "48 69 21 0D 0A 34 32 09 78 7E", "48 69 21 0D 0A 34 32 09 78 7E",
     u"Hi!\n42\tx~"},
    {kGbkLocale, kGBToBig5, "48 69 21 0D 0A 34 32 09 78 7E", "48 69 21 0D 0A 34 32 09 78 7E",
     u"Hi!\n42\tx~"},
    {kGbkLocale, kTradToSimp, "48 69 21 0D 0A 34 32 09 78 7E", "48 69 21 0D 0A 34 32 09 78 7E",
     u"Hi!\n42\tx~"},
    {kGbkLocale, kSimpToTrad, "48 69 21 0D 0A 34 32 09 78 7E", "48 69 21 0D 0A 34 32 09 78 7E",
     u"Hi!\n42\tx~"},
    {kBig5Locale, kTradToSimp, "48 69 21 0D 0A", "48 69 21 0D 0A", u"Hi!\n"},
    {kGbkLocale, kBig5ToGB, "", "", u""},
    {kGbkLocale, kGBToBig5, "", "", u""},
    {kGbkLocale, kTradToSimp, "", "", u""},
    {kBig5Locale, kSimpToTrad, "", "", u""},
};

using ConversionCommands = WindowTest;

// Every press here replaces what was typed into the lower area, and starts with the focus there.
TEST_F(ConversionCommands, APressPutsTheConvertedUpperTextIntoTheLowerAreaAndSelectsTheUpper) {
  TForm1& form = ShowMainWindow();
  for (const PressCase& c : kPressCases) {
    SCOPED_TRACE(std::string(c.Pressed.Caption) + " in " + c.Locale + " on " + c.Edit1);
    // Set before any text goes in, because the control decodes and encodes with the code page in
    // force at each call; a change in between could alter the bytes read back.
    ScopedLocale locale(c.Locale);
    form.edit1->SetText(FromHex(c.Edit1));
    form.edit2->clear();
    form.edit2->setFocus();
    // Plain letters have the same bytes in both code pages. They also make the rows with empty
    // input meaningful: the press must empty the lower area, not merely leave it empty.
    QTest::keyClicks(form.edit2, "typed");
    ASSERT_EQ(form.edit2->GetText(), "typed");

    Press(form, c.Pressed);
    // The expected bytes pass through both conversions too, so the comparison does not depend on
    // how the table spaces them.
    EXPECT_EQ(ToHex(form.edit2->GetText()), ToHex(FromHex(c.Edit2)));
    EXPECT_EQ(form.edit2->toPlainText(), QString::fromUtf16(c.Edit2Shows));
    EXPECT_EQ(ToHex(form.edit1->GetText()), ToHex(FromHex(c.Edit1))) << "the upper text changed";
    ExpectFocusedWithAllSelected(*form.edit1);
  }
  EXPECT_TRUE(boxes_.empty());
}

// A line that every table changes: 國 国 in GB, then 中 in Big5, a space and a letter.
constexpr const char* kLine = "87 F8 B9 FA A4 A4 20 6C 0D 0A";

struct LineCase {
  Command Pressed;
  const char* Converted;
};

// In the first row 87 F8 stays, B9 FA becomes B1 D7 and A4 A4 becomes D6 D0, while the space, the
// letter and the line break pass through. The other commands each change just one of the three
// double-byte codes.
const LineCase kLineCases[] = {
    {kBig5ToGB, "87 F8 B1 D7 D6 D0 20 6C 0D 0A"},
    {kGBToBig5, "87 F8 B0 EA A4 A4 20 6C 0D 0A"},
    {kTradToSimp, "B9 FA B9 FA A4 A4 20 6C 0D 0A"},
    {kSimpToTrad, "87 F8 87 EB A4 A4 20 6C 0D 0A"},
};

std::string Repeated(const std::string& line, int times) {
  std::string text;
  for (int i = 0; i < times; ++i) text += line;
  return text;
}

TEST_F(ConversionCommands, TheFirstPressGivesWhatASecondGivesAndTheSecondLeavesTheLowerAreaAlone) {
  ScopedLocale locale(kGbkLocale);
  TForm1& form = ShowMainWindow();
  const std::string text = Repeated(FromHex(kLine), 40);
  for (const LineCase& c : kLineCases) {
    SCOPED_TRACE(c.Pressed.Caption);
    const std::string converted = Repeated(FromHex(c.Converted), 40);
    form.edit1->SetText(text);
    form.edit2->clear();
    ZeroTheTables();
    Press(form, c.Pressed);
    ASSERT_EQ(ToHex(form.edit2->GetText()), ToHex(converted)) << "the first press after start-up";

    ExpectAPressLeavesTheLowerAreaAlone(form, c.Pressed, {5, 17, 6});
    EXPECT_EQ(form.edit2->GetText(), converted);
    ExpectFocusedWithAllSelected(*form.edit1);
  }
}

// Text that the code page cannot hold reads back as "?", which must not pass for the result.
TEST_F(ConversionCommands, APressShowsItsResultWhereTheLowerTextOnlyReadsBackAsIt) {
  ScopedLocale locale(kGbkLocale);
  TForm1& form = ShowMainWindow();
  form.edit2->setPlainText(QString::fromUtf16(u"A😀B 한국"));
  form.edit1->setPlainText(QStringLiteral("A?B ??"));
  ASSERT_EQ(form.edit2->GetText(), "A?B ??");

  Press(form, kBig5ToGB);
  EXPECT_EQ(form.edit2->toPlainText(), QStringLiteral("A?B ??"));
}

// ｛測試｝: the GB result holds ｛ and ｝ as A3 FB and A3 FD, which Big5 cannot show.
TEST_F(ConversionCommands, ARepeatedPressLeavesALowerTextAloneThatTheCodePageCannotShow) {
  ScopedLocale locale(kBig5Locale);
  TForm1& form = ShowMainWindow();
  QString lines;
  for (int line = 1; line <= 30; ++line)
    lines += QString::fromUtf16(u"｛測試｝第 %1 行\n").arg(line);
  form.edit1->setPlainText(lines);
  Press(form, kBig5ToGB);
  ASSERT_TRUE(form.edit2->toPlainText().contains(QChar::ReplacementCharacter));

  ExpectAPressLeavesTheLowerAreaAlone(form, kBig5ToGB, {3, 40, 4});
}

// One press and the bytes it must leave in the lower area, while the upper text stays the same
// throughout the chain.
struct ChainStep {
  Command Pressed;
  const char* Edit2;
};

// On 中国 in GB. Had "BIG5ToGB" converted what "GBToBIG5" left, it would have given 中国 back.
const ChainStep kChain[] = {
    {kGBToBig5, "A4 A4 B0 EA"},   {kBig5ToGB, "B8 9C B1 D7"}, {kTradToSimp, "D6 D0 B9 FA"},
    {kSimpToTrad, "D6 D0 87 EB"}, {kBig5ToGB, "B8 9C B1 D7"},
};

// BIG5ToGB comes second and last with the same expected bytes, so the two presses between them
// must not influence its result.
TEST_F(ConversionCommands, EachPressConvertsTheUpperTextNotWhatAnEarlierPressLeft) {
  ScopedLocale locale(kGbkLocale);
  TForm1& form = ShowMainWindow();
  form.edit1->SetText(FromHex("D6 D0 B9 FA"));
  for (const ChainStep& step : kChain) {
    SCOPED_TRACE(step.Pressed.Caption);
    Press(form, step.Pressed);
    EXPECT_EQ(ToHex(form.edit2->GetText()), ToHex(FromHex(step.Edit2)));
    EXPECT_EQ(ToHex(form.edit1->GetText()), "D6 D0 B9 FA");
  }
}

// Gets the message from a direct call, so the test need not repeat its wording. The control must
// be hidden or disabled on entry; otherwise the test is marked as failed and the result is empty.
std::string RefusedFocusMessage(TMemo& hidden) {
  try {
    hidden.SetFocus();
  } catch (const EInvalidOperation& error) {
    return error.what();
  }
  ADD_FAILURE() << "the focus move was not refused";
  return {};
}

TEST_F(ConversionCommands, ARefusedFocusMoveIsShownLeavesTheResultAndTheWindowWorksOn) {
  ScopedLocale locale(kGbkLocale);
  TForm1& form = ShowMainWindow();
  form.edit1->hide();
  const QString message = QString::fromStdString(RefusedFocusMessage(*form.edit1));
  form.edit1->show();
  for (const LineCase& c : kLineCases) {
    SCOPED_TRACE(c.Pressed.Caption);
    TButton* const button = form.*c.Pressed.Button;
    // The counts below refer to this round alone.
    boxes_.clear();
    form.edit1->SetText(FromHex(kLine));
    // From the second round on, SetText finds the same bytes and leaves the selection of the last
    // press in place. Moving the caret drops it, so a selection found later could come only from
    // the failing press.
    form.edit1->moveCursor(QTextCursor::End);
    form.edit2->setPlainText(QStringLiteral("earlier"));
    // The focus moves to the button before the upper area is hidden; hiding a focused widget would
    // make Qt pass the focus on by itself.
    button->setFocus();
    form.edit1->hide();

    Press(form, c.Pressed);
    ASSERT_EQ(boxes_.size(), 1u);
    EXPECT_EQ(boxes_[0].Caption, Application->Title());
    EXPECT_EQ(boxes_[0].Text, message);
    EXPECT_EQ(boxes_[0].Icon, QMessageBox::Critical);
    EXPECT_EQ(boxes_[0].Buttons, QMessageBox::Ok);
    // The result is written before the focus move fails, so it stays. The selection, which would
    // follow the focus move, is not reached.
    EXPECT_EQ(ToHex(form.edit2->GetText()), ToHex(FromHex(c.Converted)));
    EXPECT_FALSE(form.edit1->textCursor().hasSelection());
    EXPECT_EQ(QApplication::focusWidget(), button);

    form.edit1->show();
    // Puts the old text back, so that the second press has to write the result again and cannot
    // pass on what the failed one left.
    form.edit2->setPlainText(QStringLiteral("earlier"));
    Press(form, c.Pressed);
    // Still the one box of the failed press: the second press raised none.
    EXPECT_EQ(boxes_.size(), 1u) << "the window did not recover";
    EXPECT_EQ(ToHex(form.edit2->GetText()), ToHex(FromHex(c.Converted)));
    ExpectFocusedWithAllSelected(*form.edit1);
  }
}

}  // namespace
