#pragma once

#include <string>

#include "files/file_structure.hpp"
#include "model/mask_model.hpp"
#include "ui/toolkit.hpp"

namespace maskedit {

// Writes the mask's files as WriteMaskFiles does; a file that cannot be written is reported with
// "Can`t Write File !!!" and leaves any old file of that name as it was. True when every file
// was written.
bool SaveMask(Toolkit& ui, const CellGrid& grid, const MaskGeometry& geometry,
              const std::string& file_name, const std::string& mask_name, FileStructure structure);

// Reads the PPF file of that name into geometry and grid, or reports in a message box why not.
// Shows a blank panel over the screen when it loads; the caller redraws. True when it loaded.
bool LoadMask(Toolkit& ui, CellGrid& grid, MaskGeometry& geometry, const std::string& file_name);

}  // namespace maskedit
