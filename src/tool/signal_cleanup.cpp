#include "tool/signal_cleanup.hpp"

#include <csignal>

#include "platform/file_services.hpp"

namespace maskedit::tool {
namespace {

void RemoveTemporariesAndEnd(int signal_number) {
  RemoveTemporariesInFlight();
  // The signal's own ending, so that the caller sees it (a shell is quiet about SIGPIPE).
  struct sigaction default_action {};
  default_action.sa_handler = SIG_DFL;
  sigemptyset(&default_action.sa_mask);
  sigaction(signal_number, &default_action, nullptr);
  raise(signal_number);
}

}  // namespace

void InstallSignalCleanup() {
  for (const int signal_number : {SIGINT, SIGTERM, SIGPIPE}) {
    struct sigaction current {};
    sigaction(signal_number, nullptr, &current);
    if (current.sa_handler == SIG_IGN) continue;
    struct sigaction cleanup {};
    cleanup.sa_handler = RemoveTemporariesAndEnd;
    // The other two wait while one cleans up.
    sigemptyset(&cleanup.sa_mask);
    sigaddset(&cleanup.sa_mask, SIGINT);
    sigaddset(&cleanup.sa_mask, SIGTERM);
    sigaddset(&cleanup.sa_mask, SIGPIPE);
    sigaction(signal_number, &cleanup, nullptr);
  }
  std::signal(SIGXFSZ, SIG_IGN);
}

}  // namespace maskedit::tool
