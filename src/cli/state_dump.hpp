#pragma once

#include <ostream>

namespace maskedit {

struct EditorContext;

// Writes the editor's state as text, one item a line: geometry, mode, counters, the block, the
// save destination, the names in use and every row of the grid.
void WriteStateDump(const EditorContext& ctx, std::ostream& out);

}  // namespace maskedit
