#include "editor/true_view.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <sstream>

#include "editor/editor_context.hpp"
#include "platform/palette.hpp"
#include "platform/replay/replay_host.hpp"
#include "platform/script/replay_script.hpp"

namespace maskedit {
namespace {

struct Rig {
  explicit Rig(MaskGeometry geometry) : host(devices, ParseReplayScript("wait 5000\n")) {
    ctx.Geometry = geometry;
    ctx.ObjectNames = std::make_unique<ObjectNameTable>();
  }

  Devices devices;
  ReplayHost host;
  std::ostringstream console_out;
  Machine machine{host, devices, console_out};
  EditorContext ctx{machine};
};

// Only a loaded file can bring a mask larger than the screen: it starts at the top-left corner
// and the screen cuts it.
TEST(DrawTrueView, MaskLargerThanTheScreenStartsAtTheTopLeftCorner) {
  Rig rig({3000, 2000, 10, 10});
  rig.ctx.MaskGrid.At(0, 0) = 1;
  rig.ctx.MaskGrid.At(47, 63) = 2;  // the cell from (630, 470), cut by the screen's edges
  rig.ctx.MaskGrid.At(150, 200) = 3;
  DrawTrueView(rig.ctx);
  const Framebuffer& screen = rig.devices.screen;
  EXPECT_EQ(screen.At(0, 0), kGreen);
  EXPECT_EQ(screen.At(639, 0), kGreen);
  EXPECT_EQ(screen.At(0, 479), kGreen);
  EXPECT_EQ(screen.At(630, 479), kGreen);
  EXPECT_EQ(screen.At(5, 5), kLightBlue);
  EXPECT_EQ(screen.At(15, 15), kBlack);
  EXPECT_EQ(screen.At(639, 479), kLightBlue);
  EXPECT_EQ(screen.At(631, 471), kLightBlue);
  EXPECT_EQ(rig.machine.painter.OriginX(), 0);
  EXPECT_EQ(rig.devices.mouse.max_x, 630);
  EXPECT_EQ(rig.devices.mouse.max_y, 470);
}

// The largest sizes the geometry allows, 300 columns of 218 by 200 rows of 327: only the screen's
// part of the lines and cells is walked.
TEST(DrawTrueView, LargestSizesDrawOnlyTheScreensPart) {
  Rig rig({65535, 65535, 218, 327});
  rig.ctx.MaskGrid.At(0, 0) = 1;
  rig.ctx.MaskGrid.At(200, 300) = 1;
  DrawTrueView(rig.ctx);
  const Framebuffer& screen = rig.devices.screen;
  EXPECT_EQ(screen.At(218, 100), kGreen);
  EXPECT_EQ(screen.At(100, 327), kGreen);
  EXPECT_EQ(screen.At(217, 326), kLightBlue);
  EXPECT_EQ(screen.At(219, 328), kBlack);
}

}  // namespace
}  // namespace maskedit
