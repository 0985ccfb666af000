// The class library's error message: a message box with the stop icon and one OK button.
#pragma once

#include <QMessageBox>
#include <QString>

#include <functional>

// Modal: returns when the user has closed the box.
void ShowStopMessage(const QString& caption, const QString& text);

// How a prepared box is brought to the user. Tests put in a runner that reads the box instead
// of waiting for a click; an empty runner brings back the modal one. Returns the runner it
// replaces.
using TMessageBoxRunner = std::function<void(QMessageBox& box)>;
TMessageBoxRunner SetMessageBoxRunner(TMessageBoxRunner runner);
