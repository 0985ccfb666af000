#include "platform/memo.h"

#include <algorithm>
#include <cstddef>

#include <QAbstractTextDocumentLayout>
#include <QBrush>
#include <QEvent>
#include <QPalette>
#include <QStringView>
#include <QTextDocument>

#include "platform/ansi_code_page.h"
#include "platform/ansi_text.h"
#include "platform/exceptions.h"

namespace {

// The document holds no CR or LF of its own, since Qt splits the text into blocks at both: its
// line breaks are the block separators U+2029 and the separators U+2028 within a block. Each
// becomes an LF in place, with no copy of the text; both code pages write LF as the one byte 0A,
// which no double-byte character holds, so the CR goes in among the bytes, a far cheaper pass.
void MakeLineBreaksLf(QString& raw_text) {
  for (QChar& c : raw_text)
    if (c == QChar::ParagraphSeparator || c == QChar::LineSeparator) c = u'\n';
}

std::string WithCrBeforeLf(std::string bytes) {
  std::size_t lf = bytes.find('\n');
  if (lf == std::string::npos) return bytes;
  std::string result;
  result.reserve(bytes.size() +
                 static_cast<std::size_t>(std::count(bytes.begin(), bytes.end(), '\n')));
  std::size_t from = 0;
  for (; lf != std::string::npos; from = lf + 1, lf = bytes.find('\n', from)) {
    result.append(bytes, from, lf - from);
    result += "\r\n";
  }
  result.append(bytes, from);
  return result;
}

// Qt paints the selection of an unfocused text control in the inactive colours; making those the
// colours of unselected text hides it. A style sheet may change those colours, so this runs again
// whenever the palette changes, and changes it only where it differs.
void HideSelectionWhileUnfocused(QWidget& memo) {
  QPalette palette = memo.palette();
  const QBrush base = palette.brush(QPalette::Inactive, QPalette::Base);
  const QBrush text = palette.brush(QPalette::Inactive, QPalette::Text);
  if (palette.brush(QPalette::Inactive, QPalette::Highlight) == base &&
      palette.brush(QPalette::Inactive, QPalette::HighlightedText) == text)
    return;
  palette.setBrush(QPalette::Inactive, QPalette::Highlight, base);
  palette.setBrush(QPalette::Inactive, QPalette::HighlightedText, text);
  memo.setPalette(palette);
}

// As it sets a text, Qt makes CR LF, a lone CR and a lone LF each one paragraph break. Text
// decoded from the code pages holds no break of Unicode's own.
qsizetype LengthAsParagraphs(QStringView text) {
  return text.size() - text.count(u"\r\n");
}

// Whether a document's raw text is `text` as the document holds it once it is set: one pass over
// both, with no copy of either.
bool HoldsAsParagraphs(QStringView raw_text, QStringView text) {
  qsizetype at = 0;
  for (qsizetype i = 0; i < text.size(); ++i) {
    QChar c = text[i];
    if (c == u'\r' || c == u'\n') {
      if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') ++i;
      c = QChar::ParagraphSeparator;
    }
    if (at == raw_text.size() || raw_text[at++] != c) return false;
  }
  return at == raw_text.size();
}

}  // namespace

TMemo::TMemo(QWidget* parent) : QPlainTextEdit(parent) {
  ForgetGivenBytesOnEdit();
  setLineWrapMode(QPlainTextEdit::WidgetWidth);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setTabChangesFocus(true);
  HideSelectionWhileUnfocused(*this);
}

void TMemo::changeEvent(QEvent* event) {
  QPlainTextEdit::changeEvent(event);
  if (event->type() == QEvent::PaletteChange) HideSelectionWhileUnfocused(*this);
}

// The raw text keeps U+00A0, which the plain-text export would turn into a space.
std::string TMemo::GetText() const {
  QString text = document()->toRawText();
  MakeLineBreaksLf(text);
  return WithCrBeforeLf(EncodeAnsi(text, AnsiCodePage()));
}

void TMemo::SetText(const std::string& bytes) {
  const int code_page = AnsiCodePage();
  if (given_ && given_->CodePage == code_page && given_->Bytes == bytes) return;
  const QString text = DecodeAnsi(bytes, code_page);
  if (!Shows(text)) Replace(text);
  given_ = TGivenBytes{bytes, code_page};
}

bool TMemo::Shows(const QString& text) const {
  // The document's count takes in its closing paragraph mark. Counting reads the new text alone:
  // the document's text is read, and the two compared, only where the counts agree.
  return document()->characterCount() == LengthAsParagraphs(text) + 1 &&
         HoldsAsParagraphs(document()->toRawText(), text);
}

// A failure inside Qt's setting, such as a failed allocation for the new text, leaves the document
// half-edited for good: its edit block never closes, so its layout hears of no later text, the
// area shows none of it, and edits are no longer reported. A new, empty document is a known state.
void TMemo::Replace(const QString& text) {
  try {
    setPlainText(text);
  } catch (...) {
    StartAfresh();
    throw;
  }
}

void TMemo::StartAfresh() {
  given_.reset();
  setDocument(nullptr);  // Qt makes a new document and deletes the one that it made before
  // As Qt sets up the first one: the area's font, measured for the area's viewport.
  document()->setDefaultFont(font());
  document()->documentLayout()->setPaintDevice(viewport());
  ForgetGivenBytesOnEdit();
}

// Any edit, the user's or the program's, and even one undone later, forgets the given bytes.
void TMemo::ForgetGivenBytesOnEdit() {
  connect(document(), &QTextDocument::contentsChange, this, [this] { given_.reset(); });
}

void TMemo::SetFocus() {
  if (!isVisible() || !isEnabled())
    throw EInvalidOperation("Cannot focus a disabled or invisible window");
  if (!window()->isActiveWindow()) window()->activateWindow();
  setFocus(Qt::OtherFocusReason);
}

void TMemo::SelectAll() {
  selectAll();
}
