#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "support/state_dump_file.hpp"

namespace maskedit::test {

// Cells first_column..last_column by first_row..last_row, both ends included, all holding
// `value`; one cell is a block of one.
struct CellBlock {
  int first_column;
  int first_row;
  int last_column;
  int last_row;
  uint8_t value;
};

// Whether every cell of the dumped mask, the whole array, holds the value of the last block that
// covers it, and 0 when none does. On a difference, names the first cell that differs.
::testing::AssertionResult HoldsOnly(const StateDump& dump, const std::vector<CellBlock>& blocks);

}  // namespace maskedit::test
