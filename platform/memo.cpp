#include "platform/memo.h"

#include <QBrush>
#include <QEvent>
#include <QPalette>
#include <QTextDocument>

#include "platform/ansi_code_page.h"
#include "platform/ansi_text.h"
#include "platform/exceptions.h"

namespace {

// The raw text keeps U+00A0, which the plain-text export would turn into a space; its block and
// line separators are the control's line breaks.
QString WithCrLfBreaks(QString raw_text) {
  raw_text.replace(QChar::ParagraphSeparator, QStringLiteral("\r\n"));
  raw_text.replace(QChar::LineSeparator, QStringLiteral("\r\n"));
  return raw_text;
}

// Qt's text controls break the line at a CR and at an LF alike, so CR LF must become one break.
QString WithLfBreaks(QString text) {
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  return text;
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

}  // namespace

TMemo::TMemo(QWidget* parent) : QPlainTextEdit(parent) {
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

std::string TMemo::GetText() const {
  return EncodeAnsi(WithCrLfBreaks(document()->toRawText()), AnsiCodePage());
}

void TMemo::SetText(const std::string& bytes) {
  if (GetText() == bytes) return;
  setPlainText(WithLfBreaks(DecodeAnsi(bytes, AnsiCodePage())));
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
