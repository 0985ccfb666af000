// The exception that the class library raises for an operation the control's state forbids.
#pragma once

#include <stdexcept>

class EInvalidOperation : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};
