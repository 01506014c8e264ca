#pragma once

#include <SDL_audio.h>

#include <atomic>
#include <cstdint>

#include "platform/sdl/square_wave.hpp"

namespace maskedit {

// The speaker: a square wave through the sound device. The device is opened at the first tone;
// without one every tone is silent and nothing else changes.
class SquareWaveAudio {
 public:
  SquareWaveAudio() = default;
  ~SquareWaveAudio() { Close(); }
  SquareWaveAudio(const SquareWaveAudio&) = delete;
  SquareWaveAudio& operator=(const SquareWaveAudio&) = delete;

  void Start(uint16_t frequency_hz);
  void Stop();
  // Releases the device for good; the owner calls this before it shuts SDL down.
  void Close();

 private:
  bool Open();
  static void Callback(void* self, Uint8* stream, int length_bytes);

  // Opening is tried once: a missing device stays missing, and each beep would retry it slowly.
  bool tried_ = false;
  bool subsystem_started_ = false;
  // The sound library loaded to keep its reports off the terminal, if there is one.
  void* alsa_ = nullptr;
  SDL_AudioDeviceID device_ = 0;
  uint32_t sample_rate_hz_ = 0;
  // Read by the audio thread.
  std::atomic<uint16_t> frequency_hz_{0};
  SquareWave wave_;
};

}  // namespace maskedit
