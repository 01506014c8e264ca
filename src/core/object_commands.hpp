#pragma once

#include "core/command_end.hpp"

namespace maskedit {

struct EditorContext;

// "Object Number  >" of the Assignments group: writes an object number into every cell of the
// selected block, offering the next number.
CommandEnd NumberSelectedBlock(EditorContext& ctx);

}  // namespace maskedit
