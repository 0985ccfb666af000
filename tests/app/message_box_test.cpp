// The error message box as a window: a dialog's frame, and room for its whole caption however
// short its text.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFont>
#include <QFontMetrics>
#include <QMessageBox>

#include "platform/message_box.h"

namespace {

struct SeenBox {
  Qt::WindowFlags Flags;
  int Width = 0;
};

// Shows the box as the modal runner would, long enough to lay it out, and reads it.
SeenBox ShowAndRead(const QString& caption, const QString& text) {
  SeenBox seen;
  const TMessageBoxRunner previous = SetMessageBoxRunner([&seen](QMessageBox& box) {
    box.show();
    QApplication::processEvents();
    seen = {box.windowFlags(), box.width()};
    box.hide();
  });
  ShowStopMessage(caption, text);
  SetMessageBoxRunner(previous);
  return seen;
}

int BoldWidth(const QString& caption) {
  QFont font = QApplication::font();
  font.setBold(true);
  return QFontMetrics(font).horizontalAdvance(caption);
}

TEST(MessageBox, HasADialogsFrameWithACloseBoxOnly) {
  const SeenBox box = ShowAndRead(QStringLiteral("quillane"), QStringLiteral("Out of memory"));
  EXPECT_EQ(box.Flags & Qt::WindowType_Mask, Qt::Dialog);
  EXPECT_TRUE(box.Flags & Qt::CustomizeWindowHint) << "the frame's buttons are not chosen";
  EXPECT_TRUE(box.Flags & Qt::WindowTitleHint);
  EXPECT_TRUE(box.Flags & Qt::WindowCloseButtonHint);
  EXPECT_FALSE(box.Flags & Qt::WindowMinimizeButtonHint);
  EXPECT_FALSE(box.Flags & Qt::WindowMaximizeButtonHint);
}

TEST(MessageBox, IsWideEnoughForItsWholeCaption) {
  const QString captions[] = {QStringLiteral("quillane"), QStringLiteral("Application Error"),
                              QStringLiteral("a caption far longer than the text of its box")};
  for (const QString& caption : captions) {
    const SeenBox box = ShowAndRead(caption, QStringLiteral("x"));
    // The caption, an icon and a close box beside it.
    EXPECT_GE(box.Width, BoldWidth(caption) + 64) << caption.toStdString();
  }
}

}  // namespace
