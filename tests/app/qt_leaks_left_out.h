// What a failure that unwinds through Qt leaves allocated, left out of the leak check.
#pragma once

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/lsan_interface.h>
#endif

// Qt's widget and text classes are built without exception support, so a failure that unwinds
// through them runs none of their destructors: what those would free stays allocated, such as a
// cursor made for a text area's setting, or the count of the guarded pointers to a widget that
// Qt's dispatch of an event holds. Those leaks are Qt's: the leak check of a sanitizer build leaves
// out what is allocated while one of these lives.
class QtLeaksLeftOut {
 public:
  QtLeaksLeftOut() {
#ifdef __SANITIZE_ADDRESS__
    __lsan_disable();
#endif
  }
  ~QtLeaksLeftOut() {
#ifdef __SANITIZE_ADDRESS__
    __lsan_enable();
#endif
  }
  QtLeaksLeftOut(const QtLeaksLeftOut&) = delete;
  QtLeaksLeftOut& operator=(const QtLeaksLeftOut&) = delete;
};
