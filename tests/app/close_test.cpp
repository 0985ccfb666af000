// Closing the main window: the collapse towards the centre, then the end of the loop; and the
// close actions that keep a form open.
#include <QRect>

#include <chrono>
#include <stdexcept>
#include <vector>

#include "platform/animate_window.h"
#include "tests/app/window_fixture.h"

namespace {

using Clock = std::chrono::steady_clock;

// The part of the window still visible at one step of the animation, and the moment it was
// reported.
struct Frame {
  QRect Visible;
  Clock::time_point At;
};

// Records the animation's frames for each test. The destructor puts the previous observer back,
// because the installed one captures this fixture and must not outlive it.
class Closing : public WindowTest {
 protected:
  Closing()
      : previous_observer_(SetAnimationFrameObserver([this](const QRect& visible) {
          frames_.push_back({visible, Clock::now()});
        })) {}
  ~Closing() override { SetAnimationFrameObserver(previous_observer_); }

  // Declared before previous_observer_, whose initialiser installs the observer that writes here;
  // members are built in the order of declaration.
  std::vector<Frame> frames_;
  TAnimationFrameObserver previous_observer_;
};

// Frames shrink about one centre, each within a pixel of it, down to nothing.
void ExpectCollapseTowardsTheCentre(const std::vector<Frame>& frames, const QSize& size) {
  ASSERT_GE(frames.size(), 10u);
  QSize previous = size;
  for (const Frame& frame : frames) {
    const QRect& visible = frame.Visible;
    EXPECT_LE(visible.width(), previous.width());
    EXPECT_LE(visible.height(), previous.height());
    if (!visible.isEmpty()) {
      // Doubling avoids half pixels. In a width of 200, a visible width of 101 at x = 49 gives 98
      // + 101 - 200 = -1, which is as central as whole pixels allow.
      EXPECT_LE(std::abs(2 * visible.x() + visible.width() - size.width()), 1);
      EXPECT_LE(std::abs(2 * visible.y() + visible.height() - size.height()), 1);
    }
    previous = visible.size();
  }
  // The first frame must still be near the full size, so a collapse that starts part-way fails.
  EXPECT_GT(frames.front().Visible.width(), size.width() * 3 / 4);
  EXPECT_TRUE(frames.back().Visible.isEmpty());
}

TEST_F(Closing, CloseCollapsesTheWindowOnceOver200MsThenEndsTheLoop) {
  application_.CreateForm(Form1);
  Clock::time_point asked;
  Clock::time_point returned;
  bool closed = false;
  // Nothing here calls Terminate: that RunLoop returns at all shows that closing the main form
  // ended the loop.
  RunLoop(SW_SHOWDEFAULT, [&] {
    asked = Clock::now();
    closed = Form1->close();
    returned = Clock::now();
  });
  EXPECT_TRUE(closed);
  EXPECT_FALSE(Form1->isVisible());
  ExpectCollapseTowardsTheCentre(frames_, Form1->size());
  // One collapse ends in a single empty frame, so the number of empty frames is the number of
  // runs.
  int empty_frames = 0;
  for (const Frame& frame : frames_) empty_frames += frame.Visible.isEmpty();
  EXPECT_EQ(empty_frames, 1) << "the animation ran more than once";
  const auto took = std::chrono::duration_cast<std::chrono::milliseconds>(returned - asked);
  // The nominal 200 ms gets a leeway of 5 ms below and 200 ms above.
  EXPECT_GE(took.count(), 195);
  EXPECT_LE(took.count(), 400);
  EXPECT_LE(frames_.back().At, returned) << "close returned before the animation ended";
  EXPECT_TRUE(boxes_.empty());
}

TEST_F(Closing, ActionNoneKeepsTheMainFormOpenAndTheLoopRunning) {
  application_.CreateForm(Form1);
  Form1->show();
  // Starts at a value other than the expected caHide, so the check below also proves that the
  // handler ran.
  TCloseAction received = caNone;
  Form1->OnClose = [&](TObject* Sender, TCloseAction& Action) {
    EXPECT_EQ(Sender, Form1);
    received = Action;
    Action = caNone;
  };
  bool loop_went_on = false;
  RunLoop(SW_SHOWDEFAULT, [&] {
    EXPECT_FALSE(Form1->close());
    // A timer of zero fires only from a running loop, after close() has returned. It then ends the
    // loop, which the refused close left running.
    QTimer::singleShot(0, [&] {
      loop_went_on = true;
      Application->Terminate();
    });
  });
  EXPECT_EQ(received, caHide);
  EXPECT_TRUE(Form1->isVisible());
  EXPECT_TRUE(loop_went_on);
}

TEST_F(Closing, AnExceptionInTheCloseEventIsShownAndTheFormStaysOpen) {
  TForm1& form = ShowMainWindow();
  form.OnClose = [](TObject*, TCloseAction&) { throw std::runtime_error("cannot close now"); };
  // The failed handler makes closeEvent ignore the event, and close() reports that as false.
  EXPECT_FALSE(form.close());
  EXPECT_TRUE(form.isVisible());
  ASSERT_EQ(boxes_.size(), 1u);
  EXPECT_EQ(boxes_[0].Text, "cannot close now");
}

struct AnimationRequest {
  const char* What;
  bool Shown;
  unsigned Flags;
  bool Result;
};

// Success needs a shown window and both flags together; each of the other rows lacks one of these.
const AnimationRequest kRequests[] = {
    {"collapse of a shown window", true, AW_HIDE | AW_CENTER, true},
    {"collapse of a hidden window", false, AW_HIDE | AW_CENTER, false},
    {"hide without the centre", true, AW_HIDE, false},
    {"centre without hiding", true, AW_CENTER, false},
};

TEST_F(Closing, AnimateWindowCollapsesOnlyAShownWindow) {
  for (const AnimationRequest& request : kRequests) {
    SCOPED_TRACE(request.What);
    frames_.clear();
    TForm form;
    form.resize(200, 100);
    form.setVisible(request.Shown);
    // Handle() creates the native window even for a hidden form, so that row is refused for being
    // hidden and not for a null handle.
    EXPECT_EQ(AnimateWindow(form.Handle(), 100, request.Flags), request.Result);
    // A collapse leaves the form hidden, while a refusal leaves it as it was: shown in the last
    // two rows, hidden in the second.
    EXPECT_EQ(form.isVisible(), request.Shown && !request.Result);
    if (request.Result)
      ExpectCollapseTowardsTheCentre(frames_, form.size());
    else
      EXPECT_TRUE(frames_.empty());
  }
  EXPECT_FALSE(AnimateWindow(nullptr, 100, AW_HIDE | AW_CENTER));
}

}  // namespace
