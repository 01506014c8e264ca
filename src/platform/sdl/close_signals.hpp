#pragma once

#include <array>
#include <csignal>

namespace maskedit {

// The signals that ask a program to end (SIGTERM, SIGINT, SIGHUP) become a close request, read at
// the next poll, so that they end the editor through its shut-down as the close button does. The
// handlers hold while the object lives; the ones before them are put back afterwards. A signal
// that was ignored when the program started stays ignored.
class CloseSignals {
 public:
  CloseSignals();
  ~CloseSignals();
  CloseSignals(const CloseSignals&) = delete;
  CloseSignals& operator=(const CloseSignals&) = delete;

  // Whether one of the signals has come since the handlers were installed.
  bool Received() const;

 private:
  std::array<struct sigaction, 3> previous_{};
  std::array<bool, 3> installed_{};
};

}  // namespace maskedit
