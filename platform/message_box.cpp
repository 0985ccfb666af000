#include "platform/message_box.h"

#include <QApplication>
#include <QFont>
#include <QFontMetrics>
#include <QGridLayout>
#include <QSizePolicy>
#include <QSpacerItem>

#include <utility>

namespace {

// Room on a title bar beside its caption: the window's icon, its close box and the margins.
constexpr int kTitleBarAllowance = 96;

void RunModal(QMessageBox& box) {
  box.exec();
}

TMessageBoxRunner& CurrentRunner() {
  static TMessageBoxRunner runner = RunModal;
  return runner;
}

// A dialog's frame: a title and a close box, nothing to minimise or maximise.
void FrameAsDialog(QMessageBox& box) {
  box.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                     Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
}

// The box sizes itself to its text, which can leave too little room for its caption; a row that
// is as wide as the caption needs keeps it whole. Title bars set their captions in bold.
void MakeRoomForCaption(QMessageBox& box) {
  auto* grid = qobject_cast<QGridLayout*>(box.layout());
  if (!grid) return;
  QFont title_font = QApplication::font();
  title_font.setBold(true);
  const int width =
      QFontMetrics(title_font).horizontalAdvance(box.windowTitle()) + kTitleBarAllowance;
  grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Fixed),
                grid->rowCount(), 0, 1, grid->columnCount());
}

}  // namespace

void ShowStopMessage(const QString& caption, const QString& text) {
  QMessageBox box(QMessageBox::Critical, caption, text, QMessageBox::Ok);
  FrameAsDialog(box);
  MakeRoomForCaption(box);
  CurrentRunner()(box);
}

TMessageBoxRunner SetMessageBoxRunner(TMessageBoxRunner runner) {
  // RunModal stands in for an empty runner, since calling an empty std::function would throw.
  return std::exchange(CurrentRunner(), runner ? std::move(runner) : RunModal);
}
