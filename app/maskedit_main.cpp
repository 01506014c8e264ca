#include <iostream>
#include <string>

#include "core/editor.hpp"
#include "core/program_title.hpp"
#include "platform/devices.hpp"
#include "platform/machine.hpp"
#include "platform/sdl/sdl_host.hpp"

// The editor in a real window.
int main() {
  maskedit::Devices devices;
  maskedit::SdlHost host(devices, std::string(maskedit::kProgramTitle));
  maskedit::Machine machine(host, devices, std::cout);
  maskedit::Editor editor(machine);
  return editor.Run();
}
