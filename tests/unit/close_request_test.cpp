#include "platform/close_request.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <sstream>

#include "platform/machine.hpp"
#include "platform/replay/replay_host.hpp"
#include "platform/script/replay_script.hpp"
#include "ui/toolkit.hpp"

namespace maskedit {
namespace {

// Each way the program polls the host leaves through CloseRequest at the first poll after the
// request, so that no loop of any window can outlast it; a delay ends at the request itself.
TEST(CloseRequestTest, EveryPollLeavesAtTheRequest) {
  struct Case {
    const char* name;
    std::function<void(Toolkit&)> poll;
  };
  const Case cases[] = {
      {"ReadMouse",
       [](Toolkit& ui) {
         uint16_t buttons = 0;
         uint16_t x = 0;
         uint16_t y = 0;
         ui.mouse.ReadMouse(buttons, x, y);
       }},
      {"KeyPressed", [](Toolkit& ui) { ui.console.KeyPressed(); }},
      {"ReadKey", [](Toolkit& ui) { ui.console.ReadKey(); }},
      {"Delay", [](Toolkit& ui) { ui.console.Delay(50); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Devices devices;
    ReplayHost host(devices, ParseReplayScript("wait 5\nclose\nwait 1000\n"));
    ASSERT_TRUE(host.OpenGraphics());
    std::ostringstream console_out;
    Machine machine(host, devices, console_out);
    Toolkit ui(machine);
    bool left = false;
    // The request comes after 500 polls; a few more than that are allowed.
    for (int poll = 0; poll < 1000 && !left; ++poll) {
      try {
        c.poll(ui);
      } catch (const CloseRequest&) {
        left = true;
      }
    }
    EXPECT_TRUE(left);
    EXPECT_GE(host.NowUs(), 5000u);
    EXPECT_LT(host.NowUs(), 5000u + ReplayHost::kPollStepUs);
  }
}

}  // namespace
}  // namespace maskedit
