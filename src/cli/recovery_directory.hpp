#pragma once

#include <string>

namespace maskedit {

// Where the window's editor keeps its recovery copies: $XDG_STATE_HOME/maskedit, or
// $HOME/.local/state/maskedit when XDG_STATE_HOME is unset, empty or not an absolute path.
// Empty when neither gives a place: then no copies are kept, and never in the current directory.
// Takes the two variables' values (null when unset) so that it reads no environment itself.
std::string RecoveryDirectory(const char* xdg_state_home, const char* home);

}  // namespace maskedit
