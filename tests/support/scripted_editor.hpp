#pragma once

#include <memory>
#include <sstream>
#include <string>
#include <string_view>

#include "editor/editor_context.hpp"
#include "platform/replay/replay_host.hpp"
#include "platform/script/replay_script.hpp"

namespace maskedit::test {

// The editor's state in the start-up geometry, with a script playing the mouse and keys, for
// calling one step or command of the editor directly.
struct ScriptedEditor {
  explicit ScriptedEditor(std::string_view script) : host(devices, ParseReplayScript(script)) {
    ctx.Geometry = MaskGeometry{630, 460, 10, 10};
    ctx.ObjectNames = std::make_unique<ObjectNameTable>();
    ctx.NextObjectNumber = 1;
    devices.mouse.visibility = 0;
  }

  std::string& Name(int object) { return (*ctx.ObjectNames)[static_cast<size_t>(object - 1)]; }

  Devices devices;
  ReplayHost host;
  std::ostringstream console_out;
  Machine machine{host, devices, console_out};
  EditorContext ctx{machine};
};

}  // namespace maskedit::test
