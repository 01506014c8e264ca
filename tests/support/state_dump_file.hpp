#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "editor/editing_mode.hpp"
#include "files/file_structure.hpp"
#include "model/mask_model.hpp"

namespace maskedit::test {

// The editor's state as a `dump` command wrote it.
struct StateDump {
  MaskGeometry geometry;
  EditingMode mode = WriteMode;
  uint16_t next_object_number = 0;
  uint16_t block_x1 = 0;
  uint16_t block_y1 = 0;
  uint16_t block_x2 = 0;
  uint16_t block_y2 = 0;
  bool part_selected = false;
  FileStructure dest_structure = StructureNone;
  std::string dest_file_name;
  std::string dest_mask_name;
  // Object number to name, for the objects that have one.
  std::map<int, std::string> names;
  // Every row of the whole cell array, kGridRows of kGridColumns cells.
  std::vector<std::vector<uint8_t>> rows;

  uint8_t Cell(uint16_t column, uint16_t row) const { return rows.at(row).at(column); }
};

// Reads a dump file; throws, naming the file and line, on anything it does not expect.
StateDump ReadStateDump(const std::filesystem::path& path);

}  // namespace maskedit::test
