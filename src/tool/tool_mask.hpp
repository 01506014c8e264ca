#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "files/ppf_load.hpp"
#include "model/mask_model.hpp"

namespace maskedit::tool {

// What the editor's reader decides on a file, and its message for a refusal, with the system's
// reason when the file could not be opened: "Can`t Open File !!! (No such file or directory)".
struct ToolLoad {
  PpfLoad load;
  // Empty when the file loads.
  std::string refusal;
};

// Reads the named file, or the one mask of standard input for "-", with the editor's rules.
ToolLoad ReadToolPpf(const std::string& file_name);

// A mask file as the editor loads it into a fresh editor: the cells it does not store are 0.
struct ToolMask {
  PpfLoad load;
  MaskGeometry geometry;
  std::unique_ptr<CellGrid> grid;
  // The names of the names file beside the mask file, when one is there.
  std::optional<ObjectNameTable> names;
};

// Reads the file with the editor's rules. On a refusal returns nothing and sets `refusal`.
std::unique_ptr<ToolMask> LoadToolMask(const std::string& file_name, std::string& refusal);

}  // namespace maskedit::tool
