#pragma once

#include <cstdint>

#include "platform/host.hpp"

namespace maskedit {

// A host for drawing without a window or a person (the batch tool, tests, benchmarks): nothing
// is polled, shown or heard.
class IdleHost : public Host {
 public:
  bool MouseInstalled() override { return true; }
  bool OpenGraphics() override { return true; }
  void CloseGraphics() override {}
  void Poll() override {}
  void Delay(uint32_t /*delay_ms*/) override {}
  void Sound(uint16_t /*frequency_hz*/) override {}
  void NoSound() override {}
  uint64_t ElapsedMs() const override { return 0; }
  bool CloseRequested() const override { return false; }
  void CycleReference() override {}
};

}  // namespace maskedit
