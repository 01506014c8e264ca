#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

namespace maskedit {

// Folds button presses and releases into the state the program polls. The program looks at the
// buttons only now and then (between its 30 ms waits), so a click quicker than that would slip
// between two looks: a button released less than kMinimumHoldMs after its press therefore reads
// as held until kMinimumHoldMs after the press.
class ButtonFolder {
 public:
  static constexpr uint64_t kMinimumHoldMs = 60;
  // Buttons are given as the driver's bits: 1 left, 2 right, 4 middle.
  void OnPress(uint16_t button_bit, uint64_t now_ms);
  // A release only ends the hold; the hold itself was fixed at the press.
  void OnRelease(uint16_t button_bit);
  // The driver's button bits as they read at now_ms.
  uint16_t State(uint64_t now_ms) const;
  // When the state next changes by itself (a short click's hold running out), if it will.
  std::optional<uint64_t> NextChangeMs(uint64_t now_ms) const;

 private:
  struct Button {
    bool down = false;
    uint64_t held_until_ms = 0;
  };
  static int IndexOf(uint16_t button_bit);
  std::array<Button, 3> buttons_{};
};

}  // namespace maskedit
