#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace maskedit {

// The mask a recording started with: its file's name and a CRC-32 of the file's bytes, so that a
// replay opens the very same mask or refuses to play rather than go another way unseen.
struct RecordedMask {
  std::string name;
  uint32_t checksum = 0;

  bool operator==(const RecordedMask&) const = default;
};

// The CRC-32 of a file's bytes; nothing when the file cannot be read.
std::optional<uint32_t> FileChecksum(const std::filesystem::path& path);
// A checksum as a script writes it: eight lower-case hex digits.
std::string ChecksumText(uint32_t checksum);

// What a replay opens at start-up: `file` (empty for none), or `error` when it must not run.
struct StartUpMask {
  std::string file;
  std::string error;
};

// A script that recorded a mask plays with it from beside the script, or with the command
// line's mask in its place; either way the file must have the recorded checksum. A script
// without a mask line opens the command line's mask, if any, as it always did.
StartUpMask FindStartUpMask(const std::optional<RecordedMask>& recorded,
                            const std::filesystem::path& script_path,
                            const std::string& command_line_mask);

}  // namespace maskedit
