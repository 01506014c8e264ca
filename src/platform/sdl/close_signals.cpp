#include "platform/sdl/close_signals.hpp"

#include <cstddef>

namespace maskedit {
namespace {

constexpr std::array<int, 3> kCloseSignals{SIGTERM, SIGINT, SIGHUP};

// A signal handler may only set a flag of this type; the poll reads it.
volatile std::sig_atomic_t close_signal_received = 0;

void OnCloseSignal(int /*signal*/) {
  close_signal_received = 1;
}

}  // namespace

CloseSignals::CloseSignals() {
  close_signal_received = 0;
  struct sigaction action {};
  action.sa_handler = &OnCloseSignal;
  sigemptyset(&action.sa_mask);
  // Waits the signal interrupts go on; the flag is read when they end.
  action.sa_flags = SA_RESTART;
  for (size_t i = 0; i < kCloseSignals.size(); ++i) {
    // A signal ignored from the start stays ignored, as nohup and a shell's background jobs ask.
    installed_[i] = sigaction(kCloseSignals[i], nullptr, &previous_[i]) == 0 &&
                    previous_[i].sa_handler != SIG_IGN &&
                    sigaction(kCloseSignals[i], &action, nullptr) == 0;
  }
}

CloseSignals::~CloseSignals() {
  for (size_t i = 0; i < kCloseSignals.size(); ++i) {
    if (installed_[i]) sigaction(kCloseSignals[i], &previous_[i], nullptr);
  }
}

bool CloseSignals::Received() const {
  return close_signal_received != 0;
}

}  // namespace maskedit
