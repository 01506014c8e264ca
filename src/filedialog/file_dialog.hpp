#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "ui/dialog_result.hpp"
#include "ui/toolkit.hpp"

namespace maskedit {

// What the dialog asks of its caller: to open the file it chose, and, after a double-click opened
// one with the dialog left open, to redraw what lies under the dialog before it is drawn again.
struct FileDialogActions {
  std::function<void(const std::string& file_name)> open_file;
  std::function<void()> redraw_under;
};

// The file selection dialog with its corner at (x, y): lists the files of the current directory
// that match a filter on a page of 24 slots, and loads the one the user opens, with the Open
// button or a double-click (which leaves the dialog open over the loaded mask). result is
// ResultFirst after Open and ResultSecond after Cancel. The screen under the dialog is not
// restored.
void FileDialog(Toolkit& ui, uint16_t x, uint16_t y, const std::string& title, DialogResult& result,
                const FileDialogActions& actions);

}  // namespace maskedit
