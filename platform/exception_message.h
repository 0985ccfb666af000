// What the class library says of an exception in its message boxes.
#pragma once

#include <QString>

#include <exception>

// The exception's own message; a failed allocation reads "Out of memory".
QString ExceptionMessage(const std::exception& error);
