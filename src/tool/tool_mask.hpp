#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "files/ppf_load.hpp"
#include "model/mask_model.hpp"

namespace maskedit::tool {

// A mask file as the editor loads it into a fresh editor: the cells it does not store are 0.
struct ToolMask {
  PpfLoad load;
  MaskGeometry geometry;
  std::unique_ptr<CellGrid> grid;
};

// Reads the file with the editor's rules. On a refusal returns nothing and sets `refusal` to the
// editor's own message.
std::unique_ptr<ToolMask> LoadToolMask(const std::string& file_name, std::string& refusal);

}  // namespace maskedit::tool
