#include "ui/scroll_bar.hpp"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "platform/devices.hpp"
#include "platform/machine.hpp"
#include "platform/palette.hpp"
#include "platform/replay/replay_host.hpp"
#include "platform/script/replay_script.hpp"

namespace maskedit {
namespace {

struct Thumb {
  uint16_t len, page, max;
  int32_t pos;
  double scale_divisor;
  int32_t length, offset, travel;
};

// The list's bar (147, 13) and the file dialog's (105, 10). 10 000 by 10 is above 65535: taken in
// 16 bits the product would wrap to 34464 and put the thumb far below the track at the last
// position.
TEST(ScrollBarThumb, MeasuresFromTheBarsOwnFormula) {
  const Thumb cases[] = {
      {147, 13, 0, 0, 1.0, 147, 0, 0},
      {147, 13, 10, 1, 2.76871, 100, 5, 47},
      {147, 13, 10, 10, 2.76871, 100, 47, 47},
      {147, 13, 17, 17, 4.00680, 92, 55, 55},
      {147, 13, 100, 0, 18.68707, 77, 0, 70},
      {147, 13, 100, 100, 18.68707, 77, 70, 70},
      {147, 13, 242, 242, 43.80272, 75, 72, 72},
      {105, 10, 10, 1, 2.90476, 71, 3, 34},
      {105, 10, 10, 10, 2.90476, 71, 34, 34},
      {105, 10, 10000, 5000, 1905.76190, 53, 26, 52},
      {105, 10, 10000, 10000, 1905.76190, 53, 52, 52},
  };
  for (const Thumb& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << "len " << c.len << " page " << c.page << " max " << c.max << " pos " << c.pos);
    const ThumbMetrics m = MeasureThumb(c.len, c.max, c.page, c.pos);
    EXPECT_NEAR(m.ScaleDivisor, c.scale_divisor, 0.000005);
    EXPECT_EQ(m.ThumbLength, c.length);
    EXPECT_EQ(m.ThumbOffset, c.offset);
    EXPECT_EQ(m.Travel, c.travel);
  }
}

struct Drag {
  int32_t start;
  uint16_t max, page;
  int32_t travel, distance_px, position;
};

TEST(ScrollBarThumb, DragIsAbsoluteToTheAnchorAndStaysWithinRange) {
  const Drag cases[] = {
      {20, 100, 13, 70, 10, 34},  // 10 pixels are 14.28 lines
      {20, 100, 13, 70, 0, 20},   // back on the anchor row
      {20, 100, 13, 70, -10, 6},     {95, 100, 13, 70, 10, 100},
      {5, 100, 13, 70, -10, 0},      {0, 17, 13, 55, 55, 17},  // the whole travel moves by max
      {0, 17, 13, 55, 400, 17},      {0, 10000, 10, 52, 26, 5000},
      {0, 10000, 10, 52, 52, 10000}, {10000, 10000, 10, 52, -400, 0},
  };
  for (const Drag& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << "start " << c.start << " max " << c.max << " distance " << c.distance_px);
    EXPECT_EQ(ThumbDragPosition(c.start, c.max, c.page, c.travel, c.distance_px), c.position);
  }
}

// The list's bar at x 336, track 137..284, max 10 and position 1: the thumb is 100 long at
// offset 5.
TEST(DrawScrollBar, TrackThumbAndButtonsSitWhereTheMeasuresSay) {
  Devices devices;
  ReplayHost host(devices, ParseReplayScript("wait 10\n"));
  std::ostringstream console_out;
  Machine machine(host, devices, console_out);
  Toolkit ui(machine);
  DrawScrollBar(ui, ScrollBar{336, 137, 147, 10, 13}, 1, kUpArrowPressed);
  const Framebuffer& screen = devices.screen;
  struct Pixel {
    int x, y;
    uint8_t colour;
  };
  const Pixel pixels[] = {
      {336, 127, kDarkGrey}, {346, 137, kWhite},      // up button sunken: dark top-left
      {339, 133, kBlack},    {341, 130, kBlack},      // its arrow: base row and apex
      {336, 284, kWhite},    {346, 294, kDarkGrey},   // down button raised
      {339, 288, kBlack},    {341, 291, kBlack},      // its arrow
      {336, 138, kWhite},    {337, 138, kBlack},      // the checkered track above the thumb
      {337, 142, kBlack},    {337, 143, kWhite},      // the thumb's top edge at offset 5 + 1
      {346, 241, kDarkGrey}, {341, 200, kLightGrey},  // its bottom edge at 5 + 100 - 1
      {336, 242, kWhite},    {337, 242, kBlack},      // the track again below it
      {336, 283, kBlack},    {337, 283, kWhite},
  };
  for (const Pixel& p : pixels) {
    EXPECT_EQ(screen.At(p.x, p.y), p.colour) << "(" << p.x << ", " << p.y << ")";
  }
  EXPECT_EQ(devices.mouse.visibility, -1);
}

// One call of the list's bar (x 336, track 137..284, max 100, thumb 77 long at offset 35 for
// position 50) with a press at (x, y) that then moves 10 rows down and is released.
int32_t PositionAfterPressAt(int x, int y) {
  const std::string script = "move " + std::to_string(x) + " " + std::to_string(y) +
                             "\ndown left\nwait 100\nmove " + std::to_string(x) + " " +
                             std::to_string(y + 10) + "\nwait 100\nup left\nwait 500\n";
  Devices devices;
  ReplayHost host(devices, ParseReplayScript(script));
  std::ostringstream console_out;
  Machine machine(host, devices, console_out);
  Toolkit ui(machine);
  ui.console.Delay(50);
  int32_t position = 50;
  TrackScrollBar(ui, 336, 137, 147, 100, 13, position, position, false);
  return position;
}

TEST(TrackScrollBar, ZonesHaveStrictBounds) {
  struct Probe {
    int x, y;
    int32_t position;
  };
  const Probe probes[] = {
      {336, 130, 49}, {346, 127, 49}, {341, 126, 50},  // up button; its bottom row does not react
      {341, 137, 50}, {335, 130, 50}, {347, 130, 50},  // and neither does the column beside it
      {341, 284, 50}, {341, 285, 50}, {341, 286, 51},  // down button from its third row
      {341, 294, 51}, {341, 295, 50}, {341, 172, 64},
      {341, 248, 64},                  // the thumb, offset 35 to 111: the drag moves 14 lines
      {341, 171, 50}, {341, 249, 50},  // the track beside it
  };
  for (const Probe& probe : probes) {
    SCOPED_TRACE(testing::Message() << "(" << probe.x << ", " << probe.y << ")");
    EXPECT_EQ(PositionAfterPressAt(probe.x, probe.y), probe.position);
  }
}

// A caller's loop that does nothing else, calling the list's bar (max 200) from position 100
// while the left button is held on the down arrow for hold_ms and for a while after.
int32_t PositionAfterHoldingDown(int hold_ms) {
  const std::string script =
      "move 341 290\ndown left\nwait " + std::to_string(hold_ms) + "\nup left\nwait 300\n";
  Devices devices;
  ReplayHost host(devices, ParseReplayScript(script));
  std::ostringstream console_out;
  Machine machine(host, devices, console_out);
  Toolkit ui(machine);
  int32_t position = 100;
  while (host.NowUs() < (static_cast<uint64_t>(hold_ms) + 200) * 1000) {
    TrackScrollBar(ui, 336, 137, 147, 200, 13, position, position, false);
  }
  EXPECT_FALSE(ui.scroll_bar.ScrollArrowPressed);
  return position;
}

TEST(TrackScrollBar, HeldArrowStepsOnceAtOnceAndRepeatsAfter400MsAtAbout15ASecond) {
  EXPECT_EQ(PositionAfterHoldingDown(100), 101);
  EXPECT_EQ(PositionAfterHoldingDown(200), 101);
  EXPECT_EQ(PositionAfterHoldingDown(390), 101);
  // 1 at the press and one every 66.7 ms from 400 ms on: 25 or 26 in two seconds.
  const int32_t steps = PositionAfterHoldingDown(2000) - 100;
  EXPECT_GE(steps, 25);
  EXPECT_LE(steps, 26);
}

}  // namespace
}  // namespace maskedit
