/*
 * Makes a tone by stepping a phase through each period, high for its first half.
 */
#include "platform/sdl/square_wave.hpp"

#include <algorithm>

namespace maskedit {

void SquareWave::Fill(int16_t* samples, size_t count, uint32_t sample_rate_hz,
                      uint16_t frequency_hz) {
  if (frequency_hz == 0 || sample_rate_hz == 0) {
    std::fill(samples, samples + count, int16_t{0});
    phase_ = 0.0;
    return;
  }
  // 441 Hz at 44100 gives 0.01, a period of 100 samples.
  const double step = static_cast<double>(frequency_hz) / sample_rate_hz;
  for (size_t i = 0; i < count; ++i) {
    samples[i] = phase_ < 0.5 ? kAmplitude : static_cast<int16_t>(-kAmplitude);
    phase_ += step;
    // Carrying the remainder over keeps the pitch from drifting.
    if (phase_ >= 1.0) phase_ -= 1.0;
  }
}

}  // namespace maskedit
