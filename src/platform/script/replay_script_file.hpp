#pragma once

#include <optional>
#include <ostream>
#include <string>

#include "platform/script/replay_script.hpp"

namespace maskedit {

// Reads and parses the replay script in the file at `path`. When it cannot be read (a directory
// among those: it would read as an empty script) or does not parse, says why on `errors`, each
// line starting "maskedit-replay: ", and returns nothing.
std::optional<ReplayScript> ReadReplayScriptFile(const std::string& path, std::ostream& errors);

}  // namespace maskedit
