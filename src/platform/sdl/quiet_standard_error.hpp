#pragma once

namespace maskedit {

// Standard error goes nowhere while the object lives. For the calls that start SDL's video and
// sound, whose libraries write to standard error what the editor reports itself, or need not
// (no display to reach, no sound server, a home without room for the sound server's settings):
// standard error carries the editor's own lines only.
class QuietStandardError {
 public:
  QuietStandardError();
  ~QuietStandardError();
  QuietStandardError(const QuietStandardError&) = delete;
  QuietStandardError& operator=(const QuietStandardError&) = delete;

 private:
  // Standard error as it was, or -1 when it could not be set aside.
  int saved_fd_ = -1;
};

}  // namespace maskedit
