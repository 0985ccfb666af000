// A text area's setting that runs out of memory inside Qt, as a failed allocation for a large
// text does.
#pragma once

#include <QPlainTextDocumentLayout>
#include <QTextDocument>

#include <new>
#include <utility>

#include "platform/memo.h"

// Runs out of memory once, when armed, where the document tells its layout that the old text is
// gone: inside the setting, after the old text went and before the new one is in, as a failed
// allocation of the new text does.
class FailingLayout : public QPlainTextDocumentLayout {
 public:
  using QPlainTextDocumentLayout::QPlainTextDocumentLayout;
  void FailOnce() { armed_ = true; }

 protected:
  void documentChanged(int from, int removed, int added) override {
    if (std::exchange(armed_, false)) throw std::bad_alloc();
    QPlainTextDocumentLayout::documentChanged(from, removed, added);
  }

 private:
  bool armed_ = false;
};

// The layout belongs to the memo's document and goes with it.
inline FailingLayout& InstallFailingLayout(TMemo& memo) {
  auto* const layout = new FailingLayout(memo.document());
  layout->setPaintDevice(memo.viewport());
  memo.document()->setDocumentLayout(layout);
  memo.setDocument(memo.document());  // the area lays its text out anew with it
  return *layout;
}
