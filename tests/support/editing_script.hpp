#pragma once

#include <string>
#include <vector>

namespace maskedit::test {

// Script text for the steps the editing scenarios repeat. Every step ends with a pause long
// enough for the editor to have finished with it. Cells are those of the start-up grid, 10 by
// 10 pixels, and are pressed at their centre.

// Where the scenarios open the menu: a press exactly there puts the panel's origin there, and a
// pointer on the panel's corner selects nothing.
inline constexpr int kMenuX = 100;
inline constexpr int kMenuY = 50;

// Offsets from the panel's top that lie inside an item's selecting band.
inline constexpr int kWriteModeItem = 42;
inline constexpr int kEraseModeItem = 52;
inline constexpr int kUnfixModeItem = 62;
inline constexpr int kObjectNumberItem = 112;
inline constexpr int kEditNewMaskItem = 252;
inline constexpr int kExitProgramItem = 277;

struct CellPos {
  int column;
  int row;
};

// The pixel at the centre of column or row `cell`.
constexpr int CellCentre(int cell) {
  return 10 * cell + 5;
}

// The pointer to (x, y), in no time.
std::string MoveTo(int x, int y);
// A left click at (x, y) and a pause.
std::string ClickAt(int x, int y);
// A left press at (x, y) held as long as a person holds one, and a pause.
std::string PressAt(int x, int y);
// A right press and release at (x, y): the menu opens there and waits for the pointer.
std::string OpenMenuAt(int x, int y);
// Opens the menu at (kMenuX, kMenuY) and clicks the item whose band holds `item_offset`.
std::string ChooseMenuItem(int item_offset);
// Presses the left button on the first cell and moves through the others, the button held.
std::string PressAndDrag(const std::vector<CellPos>& path);
std::string ReleaseLeft();
// PressAndDrag then ReleaseLeft.
std::string DragCells(const std::vector<CellPos>& path);
// Selects the block from `from` to `to` and numbers it with the number the box offers.
std::string NumberBlock(CellPos from, CellPos to);

}  // namespace maskedit::test
