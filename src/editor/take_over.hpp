#pragma once

namespace maskedit {

struct EditorContext;

// Control is back in the grid after a window or the menu: the pointer is confined to the grid's
// range again, the press that answered it is spent, and keys typed while it was open are
// forgotten, so neither acts a second time here.
void TakeOver(EditorContext& ctx);

}  // namespace maskedit
