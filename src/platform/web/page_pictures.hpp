#pragma once

#include "platform/replay/replay_host.hpp"

namespace maskedit {

// A replay's shots and views handed to the page's script by file name, as 640 by 480 colour
// indices and as red, green and blue bytes, for its caller to read back.
ReplayPictures PagePictures();

}  // namespace maskedit
