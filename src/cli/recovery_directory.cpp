/*
 * Tries the two values in order of preference and only builds a path, creating nothing on disk.
 */
#include "cli/recovery_directory.hpp"

namespace maskedit {
namespace {

// An empty string fails too: its first character is the terminating zero.
bool Absolute(const char* path) {
  return path != nullptr && path[0] == '/';
}

}  // namespace

std::string RecoveryDirectory(const char* xdg_state_home, const char* home) {
  if (Absolute(xdg_state_home)) return std::string(xdg_state_home) + "/maskedit";
  if (Absolute(home)) return std::string(home) + "/.local/state/maskedit";
  return {};
}

}  // namespace maskedit
