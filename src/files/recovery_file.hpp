#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "model/mask_work.hpp"

namespace maskedit {

// The first line of a recovery copy.
inline constexpr std::string_view kRecoveryHeader = "maskedit recovery copy 1";

// A recovery copy of the work as text, exact where a mask file is not (every cell of the grid,
// sizes that are no multiple of their raster, rasters above 255), one item a line after the
// header:
//   geometry MaskSizeX MaskSizeY RasterX RasterY
//   next NextObjectNumber
//   name N NAME          for every named object, NAME with the escapes of EscapedText
//   row R HEX            for every row with a used cell: two hex digits a cell from column 0
//                        up to its last used cell; rows not given are empty
std::string RecoveryText(const MaskWorkCopy& work);
// The work a recovery copy holds; nothing when it is not one, has a bad line, or a geometry
// the editor could not show.
std::optional<MaskWorkCopy> ParseRecoveryText(std::string_view text);

}  // namespace maskedit
