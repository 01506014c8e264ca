/*
 * Tests the generator that fills buffers with 16-bit samples of a square wave, given a sample rate
 * and a frequency in hertz. One SquareWave object keeps its phase between calls to Fill, so a tone
 * can be delivered in pieces of any length.
 */
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "platform/sdl/square_wave.hpp"

namespace maskedit {
namespace {

constexpr int16_t kHigh = SquareWave::kAmplitude;
constexpr int16_t kLow = -SquareWave::kAmplitude;

TEST(SquareWaveTest, HalfPeriodsHighThenLow) {
  SquareWave wave;
  std::vector<int16_t> samples(16);
  // 8000 samples a second at 1000 Hz make 8 samples a period, 4 high and 4 low.
  wave.Fill(samples.data(), samples.size(), 8000, 1000);
  const std::vector<int16_t> expected{kHigh, kHigh, kHigh, kHigh, kLow, kLow, kLow, kLow,
                                      kHigh, kHigh, kHigh, kHigh, kLow, kLow, kLow, kLow};
  EXPECT_EQ(samples, expected);
}

TEST(SquareWaveTest, PhaseRunsOnAcrossBuffers) {
  SquareWave whole;
  SquareWave split;
  std::vector<int16_t> expected(300);
  whole.Fill(expected.data(), expected.size(), 44'100, 440);
  std::vector<int16_t> samples(300);
  // The cut after 7 samples falls inside the first high half of a period of about 100.2 samples;
  // restarting the phase there would shift every later edge.
  split.Fill(samples.data(), 7, 44'100, 440);
  split.Fill(samples.data() + 7, 293, 44'100, 440);
  EXPECT_EQ(samples, expected);
}

TEST(SquareWaveTest, FrequencySetsTheNumberOfPeriods) {
  SquareWave wave;
  std::vector<int16_t> samples(44'100);
  wave.Fill(samples.data(), samples.size(), 44'100, 880);
  int rising_edges = 0;
  for (size_t i = 1; i < samples.size(); ++i) rising_edges += samples[i - 1] < 0 && samples[i] > 0;
  // One second holds 880 periods; the first starts high, without an edge.
  EXPECT_NEAR(rising_edges, 879, 1);
}

TEST(SquareWaveTest, ZeroFrequencyIsSilence) {
  SquareWave wave;
  std::array<int16_t, 64> samples;
  // A value other than zero shows that silence is really written and the buffer not just left
  // alone.
  samples.fill(123);
  wave.Fill(samples.data(), samples.size(), 44'100, 0);
  for (int16_t sample : samples) EXPECT_EQ(sample, 0);
}

}  // namespace
}  // namespace maskedit
