#include "tool/standard_output.hpp"

#include <unistd.h>

#include <cerrno>

namespace maskedit::tool {

StandardOutput::StandardOutput() {
  setp(buffer_.data(), buffer_.data() + buffer_.size());
}

int StandardOutput::Finish() {
  Drain();
  return error_;
}

bool StandardOutput::WriteOut(const char* data, size_t count) {
  // After a failure the rest is dropped: the output is broken already and the first reason is
  // the one to tell.
  while (error_ == 0 && count > 0) {
    const ssize_t written = write(STDOUT_FILENO, data, count);
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) {
      error_ = written < 0 ? errno : EIO;
      break;
    }
    data += written;
    count -= static_cast<size_t>(written);
  }
  return error_ == 0;
}

bool StandardOutput::Drain() {
  const bool written = WriteOut(pbase(), static_cast<size_t>(pptr() - pbase()));
  setp(buffer_.data(), buffer_.data() + buffer_.size());
  return written;
}

StandardOutput::int_type StandardOutput::overflow(int_type c) {
  if (!Drain()) return traits_type::eof();
  if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
  *pptr() = traits_type::to_char_type(c);
  pbump(1);
  return c;
}

std::streamsize StandardOutput::xsputn(const char* data, std::streamsize count) {
  if (count <= epptr() - pptr()) return std::streambuf::xsputn(data, count);
  // Too much for what is left of the buffer: what is buffered, then this straight through.
  if (!Drain() || !WriteOut(data, static_cast<size_t>(count))) return 0;
  return count;
}

int StandardOutput::sync() {
  return Drain() ? 0 : -1;
}

}  // namespace maskedit::tool
