#pragma once

#include <cstddef>
#include <cstdint>

namespace maskedit {

// A square wave generator that keeps its phase from one buffer to the next, so that a tone runs
// on without clicks between audio callbacks.
class SquareWave {
 public:
  static constexpr int16_t kAmplitude = 4000;

  // Fills `count` mono samples at `sample_rate_hz`; frequency 0 gives silence.
  void Fill(int16_t* samples, size_t count, uint32_t sample_rate_hz, uint16_t frequency_hz);

 private:
  // Position within the current period, 0 up to 1.
  double phase_ = 0.0;
};

}  // namespace maskedit
