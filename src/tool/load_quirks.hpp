#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "model/mask_model.hpp"

namespace maskedit::tool {

// What the editor quietly makes of a file it loads: a foreign signature, cells missing from a
// short file (read as 0), bytes after the cells (ignored), a stored size that comes back as its
// count times its raster. One sentence each, in that order; none for a file the editor wrote
// from an accepted geometry with rasters up to 255.
std::vector<std::string> LoadQuirks(const std::vector<uint8_t>& image, uint64_t file_bytes,
                                    const MaskGeometry& loaded);

}  // namespace maskedit::tool
