// The names rule: a name goes with the cells of its object that are erased or numbered over,
// and Edit New Mask empties every object's name.
#include <gtest/gtest.h>

#include <string>

#include "commands/new_mask_command.hpp"
#include "commands/object_commands.hpp"
#include "editor/mouse_editing.hpp"
#include "support/scripted_editor.hpp"

namespace maskedit {
namespace {

using Rig = test::ScriptedEditor;

TEST(ObjectNames, ErasingABlockEmptiesTheNamesOfTheObjectsInIt) {
  // The question box at (300, 200) has its Ok button inside 331..379 by 236..254.
  Rig rig("move 340 245\ndown left\nwait 1000\n");
  rig.ctx.MaskGrid.At(2, 2) = 4;
  rig.ctx.MaskGrid.At(10, 10) = 4;  // another part of object 4, outside the block
  rig.ctx.MaskGrid.At(2, 5) = 5;    // beside the block
  rig.Name(4) = "four";
  rig.Name(5) = "five";
  rig.ctx.EditMode = EraseMode;
  rig.ctx.BlockX1 = 1;
  rig.ctx.BlockY1 = 1;
  rig.ctx.PointerCol = 4;
  rig.ctx.PointerRow = 4;
  ReleaseStep(rig.ctx);
  EXPECT_EQ(rig.ctx.QuestionResult, ResultFirst);
  EXPECT_EQ(rig.ctx.MaskGrid.At(2, 2), 0);
  EXPECT_EQ(rig.ctx.MaskGrid.At(10, 10), 4);
  EXPECT_EQ(rig.Name(4), "");
  EXPECT_EQ(rig.Name(5), "five");
}

TEST(ObjectNames, NumberingEmptiesTheNamesOfTheObjectsItOverwrites) {
  // The left button is down when the command reads the mouse; Enter takes the offered number.
  Rig rig("down left\nkey Enter\nwait 1000\n");
  rig.ctx.MaskGrid.At(1, 1) = 7;
  rig.ctx.MaskGrid.At(1, 9) = 8;
  rig.Name(7) = "seven";
  rig.Name(8) = "eight";
  rig.ctx.NextObjectNumber = 7;  // the block is numbered with its own object's number
  rig.ctx.PartSelected = true;
  rig.ctx.BlockX1 = 1;
  rig.ctx.BlockY1 = 1;
  rig.ctx.BlockX2 = 3;
  rig.ctx.BlockY2 = 2;
  EXPECT_EQ(NumberSelectedBlock(rig.ctx), CommandEnd::kRestartMainLoop);
  EXPECT_EQ(rig.ctx.MaskGrid.At(1, 1), 7);
  EXPECT_EQ(rig.ctx.MaskGrid.At(1, 2), 7);
  EXPECT_EQ(rig.ctx.NextObjectNumber, 8);
  EXPECT_EQ(rig.Name(7), "");
  EXPECT_EQ(rig.Name(8), "eight");
}

TEST(ObjectNames, EditNewMaskEmptiesEveryObjectsNameAcceptedOrRefused) {
  struct Case {
    const char* what;
    const char* script;
    uint16_t columns_after;
    uint8_t cell_after;
  };
  const Case cases[] = {
      // The current rasters of 5 and the sizes 630 and 470 are offered: 126 columns.
      {"accepted", "down left\nkey Enter\nkey Enter\nkey Enter\nkey Enter\nwait 2000\n", 126, 0},
      // A zero raster is refused; the message box's Ok lies inside 321..369 by 306..324.
      {"refused",
       "down left\ntype 0\nkey Enter\nkey Enter\nkey Enter\nkey Enter\nwait 1000\n"
       "up left\nmove 330 315\ndown left\nwait 1000\n",
       60, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Rig rig(c.script);
    rig.ctx.Geometry = MaskGeometry{300, 200, 5, 5};
    rig.ctx.MaskGrid.At(0, 0) = 1;
    rig.Name(1) = "one";
    rig.Name(255) = "last";
    (*rig.ctx.ObjectNames)[255] = "no object's";
    rig.ctx.DestStructure = StructurePpf;
    EXPECT_EQ(EditNewMask(rig.ctx), CommandEnd::kRestartMainLoop);
    EXPECT_EQ(rig.Name(1), "");
    EXPECT_EQ(rig.Name(255), "");
    EXPECT_EQ((*rig.ctx.ObjectNames)[255], "no object's");
    EXPECT_EQ(rig.ctx.DestStructure, StructureNone);
    EXPECT_EQ(ColumnCount(rig.ctx.Geometry), c.columns_after);
    EXPECT_EQ(rig.ctx.MaskGrid.At(0, 0), c.cell_after);
  }
}

}  // namespace
}  // namespace maskedit
