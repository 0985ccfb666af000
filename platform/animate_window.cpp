#include "platform/animate_window.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QPaintEvent>
#include <QPainter>
#include <QPixmap>
#include <QScreen>
#include <QWidget>

#include <algorithm>
#include <chrono>
#include <memory>
#include <thread>
#include <utility>

namespace {

constexpr std::chrono::milliseconds kFrameInterval{10};
constexpr std::chrono::milliseconds kLongestWaitToShow{100};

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

// Sends what the frame asked of the windowing system on its way: Qt sends its requests, and
// takes the news of a window newly shown, only as it handles events. Input waits for the loop.
void DeliverFrame() {
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

// The window's picture as the screen shows it, frame and title bar included, on a window of its
// own that the window manager leaves alone and that lets input through: the real window hides
// at once, and this shows less and less of its picture.
class CollapsingPicture : public QWidget {
 public:
  CollapsingPicture(QPixmap picture, const QRect& on_screen)
      : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint | Qt::X11BypassWindowManagerHint |
                             Qt::WindowStaysOnTopHint | Qt::WindowTransparentForInput |
                             Qt::WindowDoesNotAcceptFocus | Qt::NoDropShadowWindowHint),
        picture_(std::move(picture)),
        on_screen_(on_screen) {
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
    setGeometry(on_screen_);
  }

  // Shows it whole and returns once the screen shows it, or has had time enough to.
  void ShowWhole() {
    show();
    const auto give_up = std::chrono::steady_clock::now() + kLongestWaitToShow;
    while (!windowHandle()->isExposed() && std::chrono::steady_clock::now() < give_up) {
      DeliverFrame();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    repaint();
    DeliverFrame();
  }

  // `part` is in the picture's coordinates.
  void ShowPart(const QRect& part) {
    part_ = part;
    setGeometry(part.translated(on_screen_.topLeft()));
    repaint();
    DeliverFrame();
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.drawPixmap(-part_.topLeft(), picture_);
  }

 private:
  QPixmap picture_;
  QRect on_screen_;
  QRect part_{QPoint(0, 0), on_screen_.size()};
};

// Only X11 lets a program read the screen and place a window of its own where it wants. A window
// that is minimised or not exposed shows nothing there: the screen holds some other picture.
std::unique_ptr<CollapsingPicture> TakePicture(QWidget& widget) {
  if (QGuiApplication::platformName() != QLatin1String("xcb")) return nullptr;
  if (widget.isMinimized() || !widget.windowHandle()->isExposed()) return nullptr;
  // Asked of the window itself, at the frame's offset from it, the grab reads what the screen
  // shows there, the frame included, on whichever screen the window stands: coordinates of a grab
  // of the whole screen are taken on the virtual desktop by some versions of Qt and on the one
  // screen by others.
  const QRect outer = widget.frameGeometry();
  const QPoint frame_offset = outer.topLeft() - widget.geometry().topLeft();
  QPixmap picture = widget.screen()->grabWindow(widget.winId(), frame_offset.x(), frame_offset.y(),
                                                outer.width(), outer.height());
  if (picture.isNull()) return nullptr;
  auto collapsing = std::make_unique<CollapsingPicture>(std::move(picture), outer);
  collapsing->ShowWhole();
  return collapsing;
}

}  // namespace

bool AnimateWindow(QWindow* window, int time, unsigned flags) {
  if (flags != (AW_HIDE | AW_CENTER) || !window) return false;
  QWidget* widget = QWidget::find(window->winId());
  if (!widget || !widget->isVisible()) return false;

  // Where the screen cannot be read the window simply stays until the last frame: the frames
  // keep their timing but show nothing.
  const std::unique_ptr<CollapsingPicture> picture = TakePicture(*widget);
  if (picture) widget->hide();
  const QSize size = picture ? picture->size() : widget->size();
  const int frame_count = std::max(1, time / static_cast<int>(kFrameInterval.count()));
  const auto start = std::chrono::steady_clock::now();
  for (int frame = 1; frame <= frame_count; ++frame) {
    std::this_thread::sleep_until(start + frame * kFrameInterval);
    const QRect visible = CentredFrame(size, frame, frame_count);
    if (visible.isEmpty())
      widget->hide();
    else if (picture)
      picture->ShowPart(visible);
    if (CurrentObserver()) CurrentObserver()(visible);
  }
  return true;
}

TAnimationFrameObserver SetAnimationFrameObserver(TAnimationFrameObserver observer) {
  return std::exchange(CurrentObserver(), std::move(observer));
}
