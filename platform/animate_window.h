// Window animation: a window collapsing towards its centre as it hides.
#pragma once

#include <QRect>
#include <QWindow>

#include <functional>

inline constexpr unsigned AW_HIDE = 0x00010000;
inline constexpr unsigned AW_CENTER = 0x00000010;

// Shrinks what shows of the window, a rectangle centred in it, over `time` milliseconds, then
// hides the window; returns when done. On X11 the whole window collapses, the frame and title bar
// that the window manager gives it included. Offers only the collapse, AW_HIDE | AW_CENTER: any
// other request, and a window that is not a visible widget's, gives false and nothing happens.
bool AnimateWindow(QWindow* window, int time, unsigned flags);

// Called with every frame's visible rectangle as it goes out, in the coordinates of what
// collapses: the window with its frame on X11, its client area elsewhere. The collapse needs a
// windowing system, so on the offscreen platform this is how a test sees the animation. Returns
// the observer it replaces.
using TAnimationFrameObserver = std::function<void(const QRect& frame)>;
TAnimationFrameObserver SetAnimationFrameObserver(TAnimationFrameObserver observer);
