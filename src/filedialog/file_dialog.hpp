#pragma once

#include <cstdint>
#include <string>

#include "ui/dialog_result.hpp"

namespace maskedit {

struct EditorContext;

// The file selection dialog with its corner at (x, y): lists the files of the current directory
// that match a filter on a page of 24 slots, and loads the one the user opens, with the Open
// button or a double-click (which leaves the dialog open over the loaded mask). result is
// ResultFirst after Open and ResultSecond after Cancel. The screen under the dialog is not
// restored; the button state the caller last read is cleared so that the closing click is not
// seen again.
void FileDialog(EditorContext& ctx, uint16_t x, uint16_t y, const std::string& title,
                DialogResult& result);

}  // namespace maskedit
