/*
 * Builds the stop box and hands it to a replaceable runner, so that callers need not know how a
 * box reaches the user.
 */
#include "platform/message_box.h"

#include <utility>

namespace {

void RunModal(QMessageBox& box) {
  box.exec();
}

TMessageBoxRunner& CurrentRunner() {
  static TMessageBoxRunner runner = RunModal;
  return runner;
}

}  // namespace

void ShowStopMessage(const QString& caption, const QString& text) {
  QMessageBox box(QMessageBox::Critical, caption, text, QMessageBox::Ok);
  CurrentRunner()(box);
}

TMessageBoxRunner SetMessageBoxRunner(TMessageBoxRunner runner) {
  // RunModal stands in for an empty runner, since calling an empty std::function would throw.
  return std::exchange(CurrentRunner(), runner ? std::move(runner) : RunModal);
}
