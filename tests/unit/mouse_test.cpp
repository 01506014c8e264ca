/*
 * Tests Mouse and ComposePointer without a real pointing device. A scripted host plays the
 * platform: each Poll takes one queued state and puts it into the MouseDriver that Mouse also
 * uses. A test queues states with Feed, calls Mouse, then looks at the driver, the values read or
 * the number of polls. The last test leaves Mouse out and draws a driver's pointer straight into a
 * pixel buffer.
 */
#include "ui/mouse.hpp"

#include <gtest/gtest.h>

#include <deque>
#include <stdexcept>
#include <vector>

#include "platform/mouse_driver.hpp"

namespace maskedit {
namespace {

struct MouseState {
  int x;
  int y;
  uint16_t buttons;
};

// Feeds one scripted mouse state into the driver on every poll.
class ScriptedHost : public Host {
 public:
  explicit ScriptedHost(MouseDriver& driver) : driver_(driver) {}
  // Replaces whatever is still queued, while the poll count runs on.
  void Feed(std::vector<MouseState> states) { states_.assign(states.begin(), states.end()); }
  int polls() const { return polls_; }

  bool MouseInstalled() override { return installed; }
  bool OpenGraphics() override { return true; }
  void CloseGraphics() override {}
  void Poll() override {
    // Delay returns at once here, so a wait whose condition is missed would poll for ever; the
    // exception turns that into a failed test.
    if (states_.empty()) throw std::runtime_error("the wait did not end");
    ++polls_;
    driver_.MoveTo(states_.front().x, states_.front().y);
    driver_.buttons = states_.front().buttons;
    states_.pop_front();
  }
  void Delay(uint32_t) override {}
  void Sound(uint16_t) override {}
  void NoSound() override {}
  uint64_t ElapsedMs() const override { return 0; }
  bool CloseRequested() const override { return false; }
  void CycleReference() override {}

  bool installed = true;

 private:
  MouseDriver& driver_;
  std::deque<MouseState> states_;
  int polls_ = 0;
};

class MouseTest : public testing::Test {
 protected:
  // The order matters: members are built from top to bottom, the host takes the driver, and the
  // mouse takes both.
  MouseDriver driver;
  ScriptedHost host{driver};
  Mouse mouse{driver, host};
};

TEST_F(MouseTest, ResetCentresAndHidesThePointer) {
  // Starts shown and off centre, so that a reset which did nothing would fail the checks below.
  driver.visibility = 0;
  driver.MoveTo(5, 5);
  EXPECT_NE(mouse.ResetMouse(), 0);
  EXPECT_EQ(driver.x, 320);
  EXPECT_EQ(driver.y, 240);
  EXPECT_FALSE(driver.PointerShown());
  mouse.SetMousePointerShape();
  EXPECT_FALSE(driver.PointerShown());

  host.installed = false;
  EXPECT_EQ(mouse.ResetMouse(), 0);
}

TEST_F(MouseTest, HideAndShowNestThroughTheCounter) {
  mouse.ResetMouse();
  mouse.ShowMouse();
  EXPECT_TRUE(driver.PointerShown());
  mouse.ShowMouse();  // already shown: no effect
  // Hides add up but shows do not. One hide is enough after the repeated show above, while the two
  // hides further down take two shows to undo.
  mouse.HideMouse();
  EXPECT_FALSE(driver.PointerShown());
  mouse.ShowMouse();
  EXPECT_TRUE(driver.PointerShown());
  mouse.HideMouse();
  mouse.HideMouse();
  mouse.ShowMouse();
  EXPECT_FALSE(driver.PointerShown());
  mouse.ShowMouse();
  EXPECT_TRUE(driver.PointerShown());
}

TEST_F(MouseTest, RangeIsInclusiveAndMovesThePointerInside) {
  mouse.ResetMouse();
  mouse.SetMouseRange(0, 0, 630, 460);
  // Each read uses up one state: 700, 500 is cut to 630, 460, then -5, -9 to 0, 0, and 630, 460
  // passes unchanged because the limits belong to the range.
  host.Feed({{700, 500, 0}, {-5, -9, 0}, {630, 460, 0}});
  uint16_t buttons = 0;
  uint16_t x = 0;
  uint16_t y = 0;
  mouse.ReadMouse(buttons, x, y);
  EXPECT_EQ(x, 630);
  EXPECT_EQ(y, 460);
  mouse.ReadMouse(buttons, x, y);
  EXPECT_EQ(x, 0);
  EXPECT_EQ(y, 0);
  mouse.ReadMouse(buttons, x, y);
  EXPECT_EQ(x, 630);
  EXPECT_EQ(y, 460);
  // A pointer outside a new range is moved to its nearest edge.
  mouse.SetMouseRange(100, 200, 300, 400);
  // The last read left the pointer at 630, 460. The driver is checked directly, as the queue is
  // now empty and another poll would throw.
  EXPECT_EQ(driver.x, 300);
  EXPECT_EQ(driver.y, 400);
}

// The edges count as neither entered nor left: entering needs x and y strictly between 100 and
// 200, leaving needs one of them below 100 or above 200.
TEST_F(MouseTest, WaitMouseEventEndsOnlyWhenItsConditionHolds) {
  struct Case {
    const char* what;
    uint16_t mode;
    std::vector<MouseState> states;
    // The place of the state that must end the wait, counted from 1. Ending early gives a smaller
    // count, ending late empties the queue and throws.
    int polls;
  };
  // The rectangle is 100..200 by 100..200 throughout.
  const Case cases[] = {
      {"enter: the left edge is not inside", WaitEnter, {{100, 150, 0}, {101, 150, 0}}, 2},
      {"enter: the bottom edge is not inside", WaitEnter, {{150, 200, 0}, {150, 199, 0}}, 2},
      {"leave: the left edge is not outside", WaitLeave, {{100, 150, 0}, {99, 150, 0}}, 2},
      {"leave: the far corner is not outside", WaitLeave, {{200, 200, 0}, {201, 200, 0}}, 2},
      {"leave: below is outside", WaitLeave, {{150, 150, 0}, {150, 201, 0}}, 2},
      {"left button ends any mode", 7, {{0, 0, 0}, {0, 0, 1}}, 2},
      {"right button ends any mode", WaitEnter, {{0, 0, 2}}, 1},
      {"left and right together do not", WaitEnter, {{0, 0, 3}, {0, 0, 4}, {0, 0, 1}}, 3},
      {"middle button does not", WaitLeave, {{150, 150, 4}, {150, 150, 2}}, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    MouseDriver case_driver;
    ScriptedHost case_host(case_driver);
    Mouse case_mouse(case_driver, case_host);
    case_host.Feed(c.states);
    case_mouse.WaitMouseEvent(100, 100, 200, 200, c.mode);
    EXPECT_EQ(case_host.polls(), c.polls);
  }
}

TEST(ComposePointer, AndsTheScreenMaskThenXorsTheCursorMask) {
  MouseDriver driver;
  driver.visibility = 0;
  driver.shape = ArrowPointerShape;
  driver.MoveTo(100, 50);
  // Colour 4 is neither the outline's 0 nor the inside's 15, so untouched pixels can be told from
  // drawn ones.
  std::vector<uint8_t> pixels(kScreenWidth * kScreenHeight, 4);
  ComposePointer(driver, pixels.data());
  auto at = [&](int x, int y) { return pixels[static_cast<size_t>(y * kScreenWidth + x)]; };
  EXPECT_EQ(at(99, 49), 0);    // the tip is outline
  EXPECT_EQ(at(100, 50), 15);  // the hot spot is the first white pixel
  EXPECT_EQ(at(101, 49), 4);   // beside the tip the screen shows through
  EXPECT_EQ(at(99, 60), 4);    // row 11 starts transparent
  EXPECT_EQ(at(102, 60), 0);   // its tail is outlined
  EXPECT_EQ(at(103, 60), 15);  // and white inside
  EXPECT_EQ(at(115, 50), 4);   // the right of the box is transparent

  // Where both masks are set, the screen pixel is inverted.
  driver.shape.screen_mask.fill(0xFFFF);
  // The AND with all ones keeps 4 (binary 0100), and the XOR flips its four bits to 1011, which is
  // 11.
  driver.shape.cursor_mask.fill(0xFFFF);
  std::fill(pixels.begin(), pixels.end(), 4);
  ComposePointer(driver, pixels.data());
  EXPECT_EQ(at(100, 50), 11);
  // A hidden pointer draws nothing.
  driver.visibility = -1;
  std::fill(pixels.begin(), pixels.end(), 4);
  ComposePointer(driver, pixels.data());
  EXPECT_EQ(at(100, 50), 4);
}

}  // namespace
}  // namespace maskedit
