#pragma once

#include <string_view>

#include "editor/command_end.hpp"

namespace maskedit {

struct EditorContext;

// A confirmed empty label is stored as this one character (code 255), so that the object keeps a
// name and stays in the lists, which show only named entries.
inline constexpr std::string_view EmptyLabel = "\xFF";
// The name given to a used object that has none, so that the lists show it.
inline constexpr std::string_view kEmptySlotName = "----- empty slot ------";

// Names every object that has cells anywhere in the grid, whatever the geometry, and no name yet
// with the placeholder; existing names stay.
void FillEmptyNames(EditorContext& ctx);

// "Object Name    >": lists the named objects; each entry clicked asks for its new label and
// lists them again, until the list's Ok.
CommandEnd NameObjects(EditorContext& ctx);

// "Object Number  >" of the Assignments group: writes an object number into every cell of the
// selected block, offering the next number.
CommandEnd NumberSelectedBlock(EditorContext& ctx);

// "Object         >" of the Show group: the object chosen from the list is shown in yellow until
// the next left or right click.
CommandEnd ShowObject(EditorContext& ctx);

// "True View      >": the whole mask at its true size until a key or a click; the key is taken,
// so the editor goes on.
CommandEnd ShowTrueView(EditorContext& ctx);

}  // namespace maskedit
