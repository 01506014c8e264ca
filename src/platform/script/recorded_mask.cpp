/*
 * Decides which mask file a replay opens and proves by checksum that it is the recorded one.
 * FindStartUpMask picks the path, has FileChecksum read the file in blocks, and returns either the
 * file or an error text, never both.
 */
#include "platform/script/recorded_mask.hpp"

#include <zlib.h>

#include <array>
#include <cstdio>
#include <fstream>

namespace maskedit {

std::optional<uint32_t> FileChecksum(const std::filesystem::path& path) {
  std::error_code error;
  // On some systems a directory opens like a file, so it is ruled out first.
  if (std::filesystem::is_directory(path, error)) return std::nullopt;
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  uLong crc = crc32(0L, Z_NULL, 0);
  std::array<char, 65536> buffer{};
  while (in) {
    in.read(buffer.data(), buffer.size());
    const std::streamsize got = in.gcount();
    // The last read usually comes up short and ends the loop, but its bytes still count: got holds
    // how many arrived, possibly 0.
    crc = crc32(crc, reinterpret_cast<const Bytef*>(buffer.data()), static_cast<uInt>(got));
  }
  if (in.bad()) return std::nullopt;
  return static_cast<uint32_t>(crc);
}

std::string ChecksumText(uint32_t checksum) {
  // Eight digits and the terminating zero.
  std::array<char, 9> text{};
  std::snprintf(text.data(), text.size(), "%08x", checksum);
  return text.data();
}

StartUpMask FindStartUpMask(const std::optional<RecordedMask>& recorded,
                            const std::filesystem::path& script_path,
                            const std::string& command_line_mask) {
  if (!recorded) return {command_line_mask, {}};
  // Only an empty command line sends the search to the script's own folder.
  const bool beside = command_line_mask.empty();
  const std::filesystem::path file = beside ? script_path.parent_path() / recorded->name
                                            : std::filesystem::path(command_line_mask);
  const std::optional<uint32_t> checksum = FileChecksum(file);
  if (!checksum) {
    if (beside) {
      return {{},
              "the recording started with the mask " + recorded->name +
                  ", which is not beside it (" + file.string() +
                  "); put the mask there or name it after the script"};
    }
    return {{}, "cannot read the mask " + file.string()};
  }
  if (*checksum != recorded->checksum) {
    return {{},
            file.string() + " is not the mask the recording started with (its checksum is " +
                ChecksumText(*checksum) + ", the recording's " + ChecksumText(recorded->checksum) +
                ")"};
  }
  return {file.string(), {}};
}

}  // namespace maskedit
