// The push button.
//
// A click, Space or Enter while it has the focus fires OnClick; an exception that leaves the
// handler is shown by the application and goes no further. Once the application is told to
// terminate, a click fires nothing. The arrow keys move the focus along the tab cycle, as Qt's
// buttons do by themselves outside button groups.
#pragma once

#include <QPushButton>

#include "platform/events.h"

class TButton : public QPushButton {
  Q_OBJECT

 public:
  explicit TButton(QWidget* parent = nullptr);

  TNotifyEvent OnClick;

  void Click();

 protected:
  void keyPressEvent(QKeyEvent* event) override;
};
