/*
 * Works out each cell's wanted value from the block list and compares it with the dump, row by
 * row, stopping at the first mismatch.
 */
#include "support/expected_cells.hpp"

#include "model/mask_model.hpp"

namespace maskedit::test {

::testing::AssertionResult HoldsOnly(const StateDump& dump, const std::vector<CellBlock>& blocks) {
  for (int row = 0; row < kGridRows; ++row) {
    for (int column = 0; column < kGridColumns; ++column) {
      int want = 0;
      // No break on a match, so later blocks override: value 5 on columns 0 to 3, then 0 on column
      // 2, wants 5, 5, 0, 5.
      for (const CellBlock& block : blocks) {
        if (block.first_column <= column && column <= block.last_column && block.first_row <= row &&
            row <= block.last_row) {
          want = block.value;
        }
      }
      const int held = dump.Cell(static_cast<uint16_t>(column), static_cast<uint16_t>(row));
      if (held != want) {
        return ::testing::AssertionFailure() << "cell (column " << column << ", row " << row
                                             << ") holds " << held << ", expected " << want;
      }
    }
  }
  return ::testing::AssertionSuccess();
}

}  // namespace maskedit::test
