#include "support/editing_script.hpp"

namespace maskedit::test {
std::string MoveTo(int x, int y) {
  return "move " + std::to_string(x) + " " + std::to_string(y) + "\n";
}

std::string ClickAt(int x, int y) {
  return "click left " + std::to_string(x) + " " + std::to_string(y) + "\nwait 200\n";
}

std::string PressAt(int x, int y) {
  return MoveTo(x, y) + "down left\nwait 120\nup left\nwait 400\n";
}

// A short press: while the right button is held over the panel's corner, every pass of the menu
// loop redraws the texts after an item was highlighted in an earlier menu.
std::string OpenMenuAt(int x, int y) {
  return MoveTo(x, y) + "down right\nwait 20\nup right\nwait 100\n";
}

std::string ChooseMenuItem(int item_offset) {
  return OpenMenuAt(kMenuX, kMenuY) + ClickAt(kMenuX + 50, kMenuY + item_offset);
}

std::string PressAndDrag(const std::vector<CellPos>& path) {
  std::string script;
  for (size_t i = 0; i < path.size(); ++i) {
    script += MoveTo(CellCentre(path[i].column), CellCentre(path[i].row));
    if (i == 0) script += "down left\n";
    script += "wait 100\n";
  }
  return script;
}

std::string ReleaseLeft() {
  return "up left\nwait 100\n";
}

std::string DragCells(const std::vector<CellPos>& path) {
  return PressAndDrag(path) + ReleaseLeft();
}

std::string NumberBlock(CellPos from, CellPos to) {
  return DragCells({from, to}) + ChooseMenuItem(kObjectNumberItem) + "key Enter\nwait 200\n";
}

}  // namespace maskedit::test
