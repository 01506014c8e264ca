#pragma once

#include "core/command_end.hpp"

namespace maskedit {

struct EditorContext;

// "Save as  ..    >": asks for the structure and the names, saves and remembers the destination.
CommandEnd SaveAsCommand(EditorContext& ctx);
// "Save <F2/Ctrl+S>": saves to the remembered destination, or asks as Save as does when there is
// none.
CommandEnd SaveCommand(EditorContext& ctx);
// "Load ..        > ": the file selection dialog, which loads the file opened in it.
CommandEnd LoadCommand(EditorContext& ctx);

// What Save does once its click has been seen; the main loop's shortcut keys run it directly.
void SaveToDestination(EditorContext& ctx);

}  // namespace maskedit
