/*
 * Loads the file whole and hands its text to ParseReplayScript, turning an unreadable path and a
 * parse error alike into a message and an empty optional.
 */
#include "platform/script/replay_script_file.hpp"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

namespace maskedit {

std::optional<ReplayScript> ReadReplayScriptFile(const std::string& path, std::ostream& errors) {
  std::ifstream file(path, std::ios::binary);
  // Given an error_code, is_directory returns false on failure instead of throwing.
  std::error_code status_error;
  if (!file || std::filesystem::is_directory(path, status_error)) {
    errors << "maskedit-replay: cannot read " << path << '\n';
    return std::nullopt;
  }
  std::ostringstream text;
  text << file.rdbuf();
  try {
    return ParseReplayScript(text.str());
  } catch (const ReplayScriptError& error) {
    errors << "maskedit-replay: line " << error.Line() << ": " << error.what() << '\n';
    return std::nullopt;
  }
}

}  // namespace maskedit
