/*
 * Brings Qt's clicked signal, and Enter by way of click(), to one place, Click, which runs OnClick
 * under the application object's exception guard.
 */
#include "platform/button.h"

#include <QKeyEvent>

#include "platform/application.h"

TButton::TButton(QWidget* parent) : QPushButton(parent) {
  connect(this, &QPushButton::clicked, this, &TButton::Click);
}

void TButton::Click() {
  // Calling an empty std::function throws, so a button without a handler returns here.
  if (!OnClick || Application->Terminated()) return;
  Application->RunEventHandler([this] { OnClick(this); });
}

// Qt's buttons take Enter only inside dialogs.
void TButton::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
    click();
  else
    QPushButton::keyPressEvent(event);
}
