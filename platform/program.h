// The run-time around a program's body: it brings up Qt and the application object, reports an
// exception that escapes the body, and shuts down in reverse.
#pragma once

#include <functional>

// Returns the exit code: 0 when the body returns, 1 when an exception escapes it, after a message
// box titled "Application Error" that names the exception's class and gives its message. The
// forms that the application object owns are destroyed before it is.
int RunProgram(const std::function<void()>& body);
