#include "platform/animate_window.h"

#include <QGuiApplication>
#include <QRegion>
#include <QWidget>

#include <algorithm>
#include <chrono>
#include <thread>
#include <utility>

namespace {

constexpr std::chrono::milliseconds kFrameInterval{10};

TAnimationFrameObserver& CurrentObserver() {
  static TAnimationFrameObserver observer;
  return observer;
}

QRect CentredFrame(const QSize& size, int frame, int frame_count) {
  const int left = frame_count - frame;
  const int width = (size.width() * left + frame_count / 2) / frame_count;
  const int height = (size.height() * left + frame_count / 2) / frame_count;
  return {(size.width() - width) / 2, (size.height() - height) / 2, width, height};
}

}  // namespace

bool AnimateWindow(QWindow* window, int time, unsigned flags) {
  if (flags != (AW_HIDE | AW_CENTER) || !window) return false;
  QWidget* widget = QWidget::find(window->winId());
  if (!widget || !widget->isVisible()) return false;

  // Only X11 has window masks here; elsewhere the frames keep their timing but show nothing.
  const bool masks = QGuiApplication::platformName() == QLatin1String("xcb");
  const int frame_count = std::max(1, time / static_cast<int>(kFrameInterval.count()));
  const auto start = std::chrono::steady_clock::now();
  for (int frame = 1; frame <= frame_count; ++frame) {
    std::this_thread::sleep_until(start + frame * kFrameInterval);
    const QRect visible = CentredFrame(widget->size(), frame, frame_count);
    if (visible.isEmpty()) {
      widget->hide();  // an empty mask would mean no mask at all
    } else if (masks) {
      widget->setMask(visible);
      // Qt sends the mask with the next paint; without one it would wait for the event loop.
      widget->repaint();
    }
    if (CurrentObserver()) CurrentObserver()(visible);
  }
  if (masks) widget->clearMask();
  return true;
}

TAnimationFrameObserver SetAnimationFrameObserver(TAnimationFrameObserver observer) {
  return std::exchange(CurrentObserver(), std::move(observer));
}
