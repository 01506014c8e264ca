#pragma once

#include <array>
#include <streambuf>

namespace maskedit::tool {

// A buffer over standard output that keeps the system's reason for the first write that failed,
// so that the tool can say at its end why its output is incomplete (a full device, a closed
// pipe while SIGPIPE is ignored) instead of ending as if all went well.
class StandardOutput : public std::streambuf {
 public:
  StandardOutput();
  // Writes what is buffered; 0, or the errno of the first write that failed.
  int Finish();

 protected:
  int_type overflow(int_type c) override;
  std::streamsize xsputn(const char* data, std::streamsize count) override;
  int sync() override;

 private:
  bool WriteOut(const char* data, size_t count);
  bool Drain();

  std::array<char, 65536> buffer_;
  int error_ = 0;
};

}  // namespace maskedit::tool
