#include "platform/memo.h"

#include <algorithm>
#include <cstddef>

#include <QBrush>
#include <QEvent>
#include <QPalette>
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

// The text as the document holds it once it is set: Qt makes CR LF, a lone CR and a lone LF each
// one paragraph break. Text decoded from the code pages holds no break of Unicode's own.
QString AsParagraphs(QString text) {
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  for (QChar& c : text)
    if (c == u'\r' || c == u'\n') c = QChar::ParagraphSeparator;
  return text;
}

}  // namespace

TMemo::TMemo(QWidget* parent) : QPlainTextEdit(parent) {
  // Any edit, the user's or the program's, and even one undone later, forgets the given bytes.
  connect(document(), &QTextDocument::contentsChange, this, [this] { given_.reset(); });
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
  if (given_ || !Shows(text)) setPlainText(text);
  given_ = TGivenBytes{bytes, code_page};
}

bool TMemo::Shows(const QString& text) const {
  const QString paragraphs = AsParagraphs(text);
  // The count takes in the document's closing paragraph mark; it spares reading the whole text.
  return document()->characterCount() == paragraphs.size() + 1 &&
         document()->toRawText() == paragraphs;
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
