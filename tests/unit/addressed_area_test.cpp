// Erasing and numbering stay inside the addressed area, columns 0 to ColumnCount and rows 0 to
// RowCount, whatever corners an older, larger geometry left in the block.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>

#include "commands/object_commands.hpp"
#include "editor/mouse_editing.hpp"
#include "support/param_name.hpp"
#include "support/scripted_editor.hpp"

namespace maskedit {
namespace {

struct BlockOperation {
  const char* name;
  const char* script;
  std::function<void(EditorContext&)> run;
  // What the cells of the block inside the area hold afterwards.
  uint8_t written;
};

class AddressedAreaTest : public ::testing::TestWithParam<BlockOperation> {};

TEST_P(AddressedAreaTest, CellsBeyondTheLastColumnAndRowKeepTheirObjectsAndNames) {
  test::ScriptedEditor editor(GetParam().script);
  EditorContext& ctx = editor.ctx;
  // 3 by 2 cells: columns 0 to 3 and rows 0 to 2 are addressed.
  ctx.Geometry = MaskGeometry{30, 20, 10, 10};
  ctx.BlockX1 = 1;
  ctx.BlockY1 = 1;
  ctx.BlockX2 = 60;
  ctx.BlockY2 = 40;
  ctx.PartSelected = true;
  ctx.MaskGrid.At(2, 3) = 5;    // the last addressed column and row, inside the block
  ctx.MaskGrid.At(2, 4) = 6;    // one column further
  ctx.MaskGrid.At(3, 3) = 7;    // one row further
  ctx.MaskGrid.At(39, 59) = 8;  // the old block's last cell
  editor.Name(5) = "five";
  editor.Name(6) = "six";
  editor.Name(7) = "seven";
  editor.Name(8) = "eight";

  GetParam().run(ctx);

  for (uint16_t row = 0; row < kGridRows; ++row) {
    for (uint16_t column = 0; column < kGridColumns; ++column) {
      const bool in_block = row >= 1 && row <= 2 && column >= 1 && column <= 3;
      uint8_t expected = in_block ? GetParam().written : 0;
      if (row == 2 && column == 4) expected = 6;
      if (row == 3 && column == 3) expected = 7;
      if (row == 39 && column == 59) expected = 8;
      ASSERT_EQ(int{ctx.MaskGrid.At(row, column)}, int{expected})
          << "row " << row << ", column " << column;
    }
  }
  EXPECT_EQ(editor.Name(5), "");
  EXPECT_EQ(editor.Name(6), "six");
  EXPECT_EQ(editor.Name(7), "seven");
  EXPECT_EQ(editor.Name(8), "eight");
}

INSTANTIATE_TEST_SUITE_P(
    Operations, AddressedAreaTest,
    ::testing::Values(
        // The release cell is the old corner; the question box's Ok lies inside 331..379 by
        // 236..254.
        BlockOperation{"Erase", "move 340 245\ndown left\nwait 1000\n",
                       [](EditorContext& ctx) {
                         ctx.EditMode = EraseMode;
                         ctx.PointerCol = ctx.BlockX2;
                         ctx.PointerRow = ctx.BlockY2;
                         ReleaseStep(ctx);
                       },
                       0},
        // The left button is down when the command reads the mouse; Enter takes the offered 1.
        BlockOperation{"Number", "down left\nkey Enter\nwait 1000\n",
                       [](EditorContext& ctx) { NumberSelectedBlock(ctx); }, 1}),
    test::ParamName<BlockOperation>);

}  // namespace
}  // namespace maskedit
