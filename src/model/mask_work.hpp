#pragma once

#include <cstdint>

#include "model/mask_model.hpp"

namespace maskedit {

// The user's work: what a change alters and an undo brings back. The editor's own state (the
// mode, the block, the save destination) is not part of it.
struct MaskWork {
  CellGrid& cells;
  MaskGeometry& geometry;
  ObjectNameTable& names;
  uint16_t& next_object_number;
};

// A copy of the work, as it stood at one moment.
struct MaskWorkCopy {
  CellGrid cells;
  MaskGeometry geometry;
  ObjectNameTable names;
  uint16_t next_object_number = 0;
};

}  // namespace maskedit
