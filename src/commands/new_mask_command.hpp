#pragma once

#include "editor/command_end.hpp"

namespace maskedit {

struct EditorContext;

// "Edit New Mask": asks for the rasters and sizes of a new, empty mask and checks them against the
// grid array and the screen.
CommandEnd EditNewMask(EditorContext& ctx);

}  // namespace maskedit
