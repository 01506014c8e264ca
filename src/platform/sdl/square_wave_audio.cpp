#include "platform/sdl/square_wave_audio.hpp"

#include <SDL.h>

namespace maskedit {

bool SquareWaveAudio::Open() {
  if (tried_) return device_ != 0;
  tried_ = true;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
  subsystem_started_ = true;
  SDL_AudioSpec wanted{};
  wanted.freq = 44'100;
  wanted.format = AUDIO_S16SYS;
  wanted.channels = 1;
  wanted.samples = 512;
  wanted.callback = &SquareWaveAudio::Callback;
  wanted.userdata = this;
  SDL_AudioSpec obtained{};
  device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
  if (device_ == 0) return false;
  sample_rate_hz_ = static_cast<uint32_t>(obtained.freq);
  return true;
}

void SquareWaveAudio::Close() {
  tried_ = true;
  if (device_ != 0) SDL_CloseAudioDevice(device_);
  device_ = 0;
  if (subsystem_started_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
  subsystem_started_ = false;
}

void SquareWaveAudio::Callback(void* self, Uint8* stream, int length_bytes) {
  auto& audio = *static_cast<SquareWaveAudio*>(self);
  audio.wave_.Fill(reinterpret_cast<int16_t*>(stream),
                   static_cast<size_t>(length_bytes) / sizeof(int16_t), audio.sample_rate_hz_,
                   audio.frequency_hz_.load());
}

void SquareWaveAudio::Start(uint16_t frequency_hz) {
  if (!Open()) return;
  frequency_hz_.store(frequency_hz);
  SDL_PauseAudioDevice(device_, 0);
}

void SquareWaveAudio::Stop() {
  if (device_ == 0) return;
  frequency_hz_.store(0);
  SDL_PauseAudioDevice(device_, 1);
}

}  // namespace maskedit
