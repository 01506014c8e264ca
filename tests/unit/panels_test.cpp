#include "ui/panels.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "platform/devices.hpp"
#include "platform/idle_host.hpp"
#include "platform/machine.hpp"
#include "platform/palette.hpp"
#include "ui/toolkit.hpp"

namespace maskedit {
namespace {

// A toolkit over a screen filled with one colour.
struct Rig {
  explicit Rig(uint8_t background) { devices.screen.Fill(background); }

  // Members are built in this order: machine is made from the three above it and ui from machine,
  // so neither may move up. The constructor body fills the screen once all of them exist.
  IdleHost host;
  Devices devices;
  std::ostringstream console_out;
  Machine machine{host, devices, console_out};
  Toolkit ui{machine};
};

TEST(DrawPanel, LightEdgeTopLeftWhenRaisedAndBottomRightWhenSunken) {
  struct Case {
    uint16_t style;
    uint8_t top_left, top_right, bottom_left, bottom_right;
  };
  // Styles 2 and 3 must look like PanelRaised. The two corners where a light and a dark edge meet
  // take the colour of the right and bottom edges.
  const Case cases[] = {
      {PanelRaised, kWhite, kDarkGrey, kDarkGrey, kDarkGrey},
      {PanelSunken, kDarkGrey, kWhite, kWhite, kWhite},
      {2, kWhite, kDarkGrey, kDarkGrey, kDarkGrey},
      {3, kWhite, kDarkGrey, kDarkGrey, kDarkGrey},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.style);
    auto rig = std::make_unique<Rig>(kBlack);
    const int visibility = rig->devices.mouse.visibility;
    DrawPanel(rig->ui, 10, 20, 40, 30, c.style);
    const Framebuffer& screen = rig->devices.screen;
    EXPECT_EQ(screen.At(10, 20), c.top_left);
    EXPECT_EQ(screen.At(40, 20), c.top_right);
    EXPECT_EQ(screen.At(10, 30), c.bottom_left);
    EXPECT_EQ(screen.At(40, 30), c.bottom_right);
    // Opposite inner corners already have the fill colour, so the edge is one pixel thick. The
    // next two checks show that nothing spills past column 40 or row 30.
    EXPECT_EQ(screen.At(11, 21), kLightGrey);
    EXPECT_EQ(screen.At(39, 29), kLightGrey);
    EXPECT_EQ(screen.At(41, 30), kBlack);
    EXPECT_EQ(screen.At(40, 31), kBlack);
    // Whatever drawing does to the pointer's visibility count has to be undone by the time it
    // returns.
    EXPECT_EQ(rig->devices.mouse.visibility, visibility);
  }
}

TEST(DrawButton, PressedThenUpLeavesTheSamePixelsAsUpOnce) {
  const auto draw = [](bool press_first) {
    // Handed back by pointer, because machine was built from the rig's own members and they must
    // keep their addresses.
    auto rig = std::make_unique<Rig>(kBlack);
    DrawPanel(rig->ui, 0, 0, 100, 50, PanelRaised);
    if (press_first) DrawButton(rig->ui, 20, 10, ButtonPressed, "Cancel");
    DrawButton(rig->ui, 20, 10, ButtonUp, "Cancel");
    return rig;
  };
  const auto once = draw(false);
  const auto twice = draw(true);
  EXPECT_TRUE(once->devices.screen.Pixels() == twice->devices.screen.Pixels());
  // The caption is there, and the edges are those of a button that is up.
  EXPECT_EQ(once->devices.screen.At(20, 10), kWhite);
  EXPECT_EQ(once->devices.screen.At(70, 30), kDarkGrey);
  // The panel has covered the black background here, so black strictly inside the edges comes from
  // the caption.
  int black = 0;
  for (int y = 11; y < 30; ++y) {
    for (int x = 21; x < 70; ++x) black += once->devices.screen.At(x, y) == kBlack;
  }
  EXPECT_GT(black, 0);
}

TEST(DrawButton, PressedSwapsTheEdgeColours) {
  auto rig = std::make_unique<Rig>(kLightGrey);
  DrawButton(rig->ui, 20, 10, ButtonPressed, "Ok");
  const Framebuffer& screen = rig->devices.screen;
  EXPECT_EQ(screen.At(20, 10), kDarkGrey);
  EXPECT_EQ(screen.At(20, 30), kWhite);
  EXPECT_EQ(screen.At(70, 10), kWhite);
  EXPECT_EQ(screen.At(70, 30), kWhite);
  EXPECT_EQ(screen.At(21, 11), kLightGrey);
}

// What a wait finds: whether the pointer shows and how the watched pixel is drawn.
struct Wait {
  uint32_t ms;
  bool pointer_shown;
  uint8_t watched;
};

// Notes every wait of the program, seen from the devices.
class WaitWatchHost : public IdleHost {
 public:
  void Watch(const Devices& devices, int x, int y) {
    devices_ = &devices;
    x_ = x;
    y_ = y;
  }
  void Delay(uint32_t delay_ms) override {
    waits.push_back({delay_ms, devices_->mouse.PointerShown(), devices_->screen.At(x_, y_)});
  }

  std::vector<Wait> waits;

 private:
  const Devices* devices_ = nullptr;
  int x_ = 0;
  int y_ = 0;
};

// A toolkit over a light-grey face with the pointer shown, its waits watched at the top-left
// corner of a button at (20, 10): white when the button is up, dark grey when pressed.
struct PressRig {
  PressRig() {
    devices.screen.Fill(kLightGrey);
    host.Watch(devices, 20, 10);
    ui.mouse.ShowMouse();
  }

  WaitWatchHost host;
  Devices devices;
  std::ostringstream console_out;
  Machine machine{host, devices, console_out};
  Toolkit ui{machine};
};

TEST(AnimateButtonPress, HoldsTheButtonPressedForItsTimeWithThePointerAsTheWindowAsks) {
  for (const bool shown : {false, true}) {
    SCOPED_TRACE(shown ? "pointer shown" : "pointer hidden");
    auto rig = std::make_unique<PressRig>();
    AnimateButtonPress(rig->ui, 20, 10, "Ok", 37,
                       shown ? PointerWhilePressed::kShown : PointerWhilePressed::kHidden);
    ASSERT_EQ(rig->host.waits.size(), 1u);
    EXPECT_EQ(rig->host.waits[0].ms, 37u);
    EXPECT_EQ(rig->host.waits[0].pointer_shown, shown);
    EXPECT_EQ(rig->host.waits[0].watched, kDarkGrey);
    // Up again, exactly as a button drawn up once, and the pointer back.
    EXPECT_TRUE(rig->devices.mouse.PointerShown());
    auto up = std::make_unique<PressRig>();
    DrawButton(up->ui, 20, 10, ButtonUp, "Ok");
    EXPECT_TRUE(rig->devices.screen.Pixels() == up->devices.screen.Pixels());
  }
}

TEST(AnimateButtonPress, AWindowsOwnDrawingUpReplacesTheButtonsAndRunsHidden) {
  for (const bool shown : {false, true}) {
    SCOPED_TRACE(shown ? "pointer shown" : "pointer hidden");
    auto rig = std::make_unique<PressRig>();
    struct DrawUp {
      size_t waits_before;
      bool pointer_shown;
    };
    std::vector<DrawUp> at_draw_up;
    const auto draw_up = [&] {
      at_draw_up.push_back({rig->host.waits.size(), rig->devices.mouse.PointerShown()});
    };
    AnimateButtonPress(rig->ui, 20, 10, "Cancel", 50,
                       shown ? PointerWhilePressed::kShown : PointerWhilePressed::kHidden, draw_up);
    // Called once, after the wait, with the pointer hidden; the drawing up is the window's alone,
    // so the button that drew nothing is left pressed.
    ASSERT_EQ(at_draw_up.size(), 1u);
    EXPECT_EQ(at_draw_up[0].waits_before, 1u);
    EXPECT_FALSE(at_draw_up[0].pointer_shown);
    EXPECT_EQ(rig->devices.screen.At(20, 10), kDarkGrey);
    EXPECT_TRUE(rig->devices.mouse.PointerShown());
  }
}

TEST(DrawSeparator, LengthZeroIsOneDarkPixelOverOneWhite) {
  auto rig = std::make_unique<Rig>(kLightGrey);
  DrawSeparator(rig->ui, 30, 40, 0);
  // Two pixels of margin on every side would show a separator that is too long or off by one.
  for (int y = 38; y <= 43; ++y) {
    for (int x = 28; x <= 32; ++x) {
      const uint8_t expected = x != 30   ? kLightGrey
                               : y == 40 ? kDarkGrey
                               : y == 41 ? kWhite
                                         : kLightGrey;
      EXPECT_EQ(rig->devices.screen.At(x, y), expected) << x << ", " << y;
    }
  }
  EXPECT_EQ(rig->ui.painter.Color(), kBlack);
}

// A solid triangle: row Y - r holds columns X + r..X + 6 - r, and nothing else changes.
TEST(DrawArrow, ArrowsFillOnlyTheirTriangle) {
  constexpr int kX = 100;
  constexpr int kY = 50;
  for (const uint16_t direction : {ArrowUp, ArrowDown}) {
    SCOPED_TRACE(direction == ArrowUp ? "up" : "down");
    auto rig = std::make_unique<Rig>(kLightGrey);
    DrawArrow(rig->ui, kX, kY, direction);
    int differing = 0;
    for (int y = 0; y < kScreenHeight; ++y) {
      for (int x = 0; x < kScreenWidth; ++x) {
        // Rows counted from the base towards the apex: for an up arrow y = 47 gives r = 3, where
        // only column 103 is inside.
        const int r = direction == ArrowUp ? kY - y : y - kY;
        const bool inside = r >= 0 && r <= 3 && x >= kX + r && x <= kX + 6 - r;
        differing += rig->devices.screen.At(x, y) != (inside ? kBlack : kLightGrey);
      }
    }
    EXPECT_EQ(differing, 0);
  }
}

}  // namespace
}  // namespace maskedit
