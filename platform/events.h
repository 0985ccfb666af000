// The class library's root class and the event types that controls and forms fire.
#pragma once

#include <QObject>

#include <functional>

// Every component is a Qt object, so a sender is the Qt object that fired the event.
using TObject = QObject;

using TNotifyEvent = std::function<void(TObject* Sender)>;

// What a form does once its close event has run.
enum TCloseAction { caNone, caHide, caFree, caMinimize };

using TCloseEvent = std::function<void(TObject* Sender, TCloseAction& Action)>;
