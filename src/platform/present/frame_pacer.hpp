#pragma once

#include <cstdint>

namespace maskedit {

// Paces presents to at most 60 a second on absolute deadlines, so that the rate does not drift
// with the time each poll happens to take. After a pause the first change shows at once.
class FramePacer {
 public:
  static constexpr uint64_t kFrameUs = 16'667;

  bool Due(uint64_t now_us) const { return now_us >= next_due_us_; }
  // Microseconds until a present may be made; 0 when one is due.
  uint64_t TimeUntilDueUs(uint64_t now_us) const { return Due(now_us) ? 0 : next_due_us_ - now_us; }
  // Records a present made at now_us.
  void Presented(uint64_t now_us) {
    next_due_us_ += kFrameUs;
    // Fallen behind by more than a frame, as after a pause: start a fresh run of deadlines.
    if (next_due_us_ <= now_us) next_due_us_ = now_us + kFrameUs;
  }

 private:
  uint64_t next_due_us_ = 0;
};

}  // namespace maskedit
