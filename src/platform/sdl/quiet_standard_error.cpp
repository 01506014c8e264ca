/*
 * Redirects the descriptor itself rather than a stream, so what libraries write straight to
 * descriptor 2 is dropped too.
 */
#include "platform/sdl/quiet_standard_error.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>

namespace maskedit {

QuietStandardError::QuietStandardError() {
  const int null_fd = open("/dev/null", O_WRONLY | O_CLOEXEC);
  if (null_fd < 0) return;
  // Text buffered before the switch still belongs to the real standard error.
  std::fflush(stderr);
  saved_fd_ = fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
  if (saved_fd_ >= 0 && dup2(null_fd, STDERR_FILENO) < 0) {
    close(saved_fd_);
    saved_fd_ = -1;
  }
  close(null_fd);
}

QuietStandardError::~QuietStandardError() {
  if (saved_fd_ < 0) return;
  std::fflush(stderr);
  dup2(saved_fd_, STDERR_FILENO);
  close(saved_fd_);
}

}  // namespace maskedit
