#pragma once

#include <string>

#include "editor/command_end.hpp"

namespace maskedit {

struct EditorContext;

// "Save as  ..    >": asks for the structure and the names, saves and remembers the destination.
CommandEnd SaveAsCommand(EditorContext& ctx);
// "Save <F2/Ctrl+S>": saves to the remembered destination, or asks as Save as does when there is
// none.
CommandEnd SaveCommand(EditorContext& ctx);
// "Load ..        > ": the file selection dialog, which loads the file opened in it.
CommandEnd LoadCommand(EditorContext& ctx);

// Opens the named file once start-up is done, as Load opens the file chosen in its dialog: a
// refused file shows its message and leaves what that leaves; the grid is then redrawn.
void LoadAtStartUp(EditorContext& ctx, const std::string& file_name);
// What Save does once its click has been seen; the main loop's shortcut keys run it directly.
void SaveToDestination(EditorContext& ctx);

}  // namespace maskedit
