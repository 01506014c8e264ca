#include "platform/sdl/square_wave_audio.hpp"

#include <SDL.h>
#include <dlfcn.h>

#include "platform/sdl/quiet_standard_error.hpp"

namespace maskedit {
namespace {

// The signature of the sound library's error handler.
using AlsaErrorHandler = void (*)(const char* file, int line, const char* function, int error,
                                  const char* format, ...);
using SetAlsaErrorHandler = int (*)(AlsaErrorHandler handler);

void IgnoreAlsaError(const char* /*file*/, int /*line*/, const char* /*function*/, int /*error*/,
                     const char* /*format*/, ...) {}

// Without a sound card the ALSA library writes its own lines to standard error before SDL can
// report that the device did not open, and the beep is silent anyway. SDL loads that same
// library, whose error handler holds for the whole process, so it is set first; the returned
// handle keeps the library loaded until the device is closed. Null when there is no ALSA.
void* QuietenAlsa() {
  void* alsa = dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL);
  if (alsa == nullptr) return nullptr;
  const auto set_handler =
      reinterpret_cast<SetAlsaErrorHandler>(dlsym(alsa, "snd_lib_error_set_handler"));
  if (set_handler != nullptr) set_handler(&IgnoreAlsaError);
  return alsa;
}

}  // namespace

bool SquareWaveAudio::Open() {
  if (tried_) return device_ != 0;
  tried_ = true;
  alsa_ = QuietenAlsa();
  // The sound server's library reports there what it cannot do, such as make its settings
  // directory in a home that cannot be written.
  const QuietStandardError quiet;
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
  if (alsa_ != nullptr) dlclose(alsa_);
  alsa_ = nullptr;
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
