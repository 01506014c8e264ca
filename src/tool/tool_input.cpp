/*
 * Reads a whole input into memory under a size limit and reports a failed read as text in the
 * result. A named file goes through InputFile, and WhyNotOpened opens it a second time only when
 * that fails, to learn the reason. Standard input has its own loop, because its length is not
 * known beforehand.
 */
#include "tool/tool_input.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <system_error>

#include "platform/file_services.hpp"
#include "tool/tool_request.hpp"

namespace maskedit::tool {
namespace {

ToolInput ReadStandardInput(size_t limit) {
  ToolInput input;
  // One byte more than the limit tells whether there is more.
  input.bytes.resize(limit + 1);
  size_t done = 0;
  while (done < input.bytes.size()) {
    const ssize_t got = read(STDIN_FILENO, input.bytes.data() + done, input.bytes.size() - done);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) {
      input.fault = SystemReason(errno);
      input.bytes.clear();
      return input;
    }
    if (got == 0) break;
    done += static_cast<size_t>(got);
  }
  // With a limit of 10 the buffer has 11 bytes: 11 read means too large and the last is cut off,
  // while 10 read is a full but accepted input.
  input.too_large = done > limit;
  input.bytes.resize(std::min(done, limit));
  return input;
}

}  // namespace

ToolInput ReadToolInput(const std::string& name, size_t limit) {
  if (name == kStandardStream) return ReadStandardInput(limit);
  ToolInput input;
  InputFile file;
  if (!file.Open(name)) {
    input.fault = WhyNotOpened(name);
    return input;
  }
  if (file.Size() > limit) {
    input.too_large = true;
    return input;
  }
  input.bytes.resize(static_cast<size_t>(file.Size()));
  // Cleared so that a nonzero value after a failed read comes from that read and not from an
  // earlier call.
  errno = 0;
  if (!file.ReadBlock(input.bytes.data(), input.bytes.size())) {
    input.fault = errno != 0 ? SystemReason(errno) : "it ended before its size";
    input.bytes.clear();
  }
  return input;
}

std::string WhyNotOpened(const std::string& name) {
  // Without O_NONBLOCK, opening a FIFO that has no writer would wait here.
  const int fd = open(name.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return SystemReason(errno);
  struct stat info {};
  const bool stated = fstat(fd, &info) == 0;
  // Kept before close, which may change errno.
  const int error = errno;
  close(fd);
  if (!stated) return SystemReason(error);
  if (S_ISDIR(info.st_mode)) return SystemReason(EISDIR);
  if (!S_ISREG(info.st_mode)) return "not a regular file";
  return "";
}

std::string SystemReason(int error) {
  return std::generic_category().message(error);
}

}  // namespace maskedit::tool
