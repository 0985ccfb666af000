/*
 * Turns the settings of a stored form into a working window and runs its close sequence. Loaded
 * scales the layout first, because ApplyFrame may freeze the size and must freeze the scaled one;
 * position, frame, colour, events and skins follow. Handlers are found by name through Qt's
 * meta-object, so they must be known to it, as slots are. On a close, the handler's success and
 * the action it leaves decide whether the form stays open.
 */
#include "platform/form.h"

#include <QByteArray>
#include <QCloseEvent>
#include <QFontMetrics>
#include <QMetaMethod>
#include <QMetaObject>
#include <QPalette>

#include <stdexcept>
#include <string>

#include "platform/application.h"
#include "platform/button.h"
#include "platform/skin_data.h"

namespace {

int MulDiv(int value, int numerator, int denominator) {
  // Half the denominator is added to round to the nearest for values that are not negative: 50
  // scaled by 16/13 is 806 / 13 = 62, where plain division gives 61.
  return (value * numerator + denominator / 2) / denominator;
}

QPalette::ColorRole RoleOf(TForm::TColor color) {
  return color == TForm::clBtnHighlight ? QPalette::Light : QPalette::Window;
}

QMetaMethod MethodNamed(const QObject& form, const QString& name, const char* parameters) {
  // The meta-object stores signatures in normalized form, and indexOfMethod compares the text
  // exactly.
  const QByteArray signature = QMetaObject::normalizedSignature((name.toLatin1() + parameters));
  const int index = form.metaObject()->indexOfMethod(signature.constData());
  if (index < 0) throw std::runtime_error("The form has no method " + signature.toStdString());
  return form.metaObject()->method(index);
}

}  // namespace

TForm::TForm() : QWidget(nullptr) {}

QWindow* TForm::Handle() {
  // Asking for the id makes Qt create the native window; until then windowHandle() returns null.
  winId();
  return windowHandle();
}

void TForm::Loaded() {
  ScaleToFont();
  move(left_, top_);
  ApplyFrame();
  setBackgroundRole(RoleOf(color_));
  setAutoFillBackground(true);
  BindEvents();
  for (TSkinData* skin : findChildren<TSkinData*>()) skin->Loaded();
}

void TForm::ScaleToFont() {
  const int measured = QFontMetrics(font()).height();
  // A height of 0 means that none was stored; returning here also keeps it from becoming the
  // divisor.
  if (text_height_ <= 0 || measured == text_height_) return;
  const auto scaled = [&](int value) { return MulDiv(value, measured, text_height_); };
  for (QWidget* control : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    const QRect bounds = control->geometry();
    control->setGeometry(scaled(bounds.x()), scaled(bounds.y()), scaled(bounds.width()),
                         scaled(bounds.height()));
  }
  resize(scaled(width()), scaled(height()));
}

void TForm::ApplyFrame() {
  Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
  if (border_icons_ & biSystemMenu) flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
  if (border_icons_ & biMinimize) flags |= Qt::WindowMinimizeButtonHint;
  if (border_icons_ & biMaximize) flags |= Qt::WindowMaximizeButtonHint;
  // Qt hides a visible widget when its window flags change, so this belongs before the first show.
  setWindowFlags(flags);
  if (border_style_ == bsSingle) setFixedSize(size());
}

void TForm::BindEvents() {
  for (TButton* button : findChildren<TButton*>()) {
    const QString name = button->property("OnClick").toString();
    if (name.isEmpty()) continue;
    const QMetaMethod handler = MethodNamed(*this, name, "(TObject*)");
    button->OnClick = [this, handler](TObject* Sender) {
      handler.invoke(this, Qt::DirectConnection, Q_ARG(TObject*, Sender));
    };
  }
  const QString close_name = property("OnClose").toString();
  if (close_name.isEmpty()) return;
  const QMetaMethod handler = MethodNamed(*this, close_name, "(TObject*,TCloseAction&)");
  OnClose = [this, handler](TObject* Sender, TCloseAction& Action) {
    // The direct call finishes before invoke returns, so closeEvent sees what the handler wrote
    // into Action.
    handler.invoke(this, Qt::DirectConnection, Q_ARG(TObject*, Sender),
                   Q_ARG(TCloseAction&, Action));
  };
}

void TForm::closeEvent(QCloseEvent* event) {
  TCloseAction action = caHide;
  // Without a handler the close counts as handled and caHide stands. A handler that fails keeps
  // the form open, whatever action it had set.
  const bool handled = !OnClose || Application->RunEventHandler([&] { OnClose(this, action); });
  if (!handled || action == caNone) {
    event->ignore();
    return;
  }
  event->accept();
  if (Application->MainForm() == this) Application->Terminate();
}
