#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace maskedit::tool {

// What reading an input gave.
struct ToolInput {
  std::vector<uint8_t> bytes;
  // The input holds more than the limit; bytes then holds no more than the limit.
  bool too_large = false;
  // Why the input could not be read, with the system's reason; empty when it was read.
  std::string fault;
};

// Reads at most limit bytes of a file, or of standard input for "-". A named file must be a
// regular file, as the editor's reader wants, so that a pipe or a device is never waited on or
// read without end; standard input is read as it is, but never past the limit.
ToolInput ReadToolInput(const std::string& name, size_t limit);

// Why the editor's reader could not open the named file: the system's reason, or that it is not
// a regular file; empty when it opens now.
std::string WhyNotOpened(const std::string& name);

// The system's text for an errno value.
std::string SystemReason(int error);

}  // namespace maskedit::tool
