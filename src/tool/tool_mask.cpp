/*
 * Turns a file into a ToolMask: ReadPpfFile judges whether it loads, and only after that test are
 * the geometry dereferenced and the cells copied into a grid.
 */
#include "tool/tool_mask.hpp"

#include "files/ppf_file.hpp"

namespace maskedit::tool {

std::unique_ptr<ToolMask> LoadToolMask(const std::string& file_name, std::string& refusal) {
  auto mask = std::make_unique<ToolMask>();
  mask->load = ReadPpfFile(file_name);
  if (mask->load.status != PpfLoadStatus::kLoaded) {
    refusal = std::string(MessageOf(mask->load.status).text);
    return nullptr;
  }
  mask->geometry = *mask->load.geometry;
  mask->grid = std::make_unique<CellGrid>();
  CopyPpfCells(mask->load.image, mask->geometry, *mask->grid);
  return mask;
}

}  // namespace maskedit::tool
