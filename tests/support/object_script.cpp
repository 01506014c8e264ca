/*
 * Turns coordinates and counts into script text.
 */
#include "support/object_script.hpp"

#include "support/editing_script.hpp"

namespace maskedit::test {

std::string PressLeftAt(int x, int y, int hold_ms) {
  return "move " + std::to_string(x) + " " + std::to_string(y) + "\ndown left\nwait " +
         std::to_string(hold_ms) + "\nup left\nwait 300\n";
}

std::string NumberSingleCells(int count) {
  std::string script;
  for (int i = 0; i < count; ++i) {
    // For i = 12 this gives column 5 and, below, row 32, leaving a one-cell gap between
    // neighbours.
    const int column = 1 + 2 * (i % 10);
    const int row = 30 + 2 * (i / 10);
    script += NumberBlock({column, row}, {column + 1, row + 1});
  }
  return script;
}

}  // namespace maskedit::test
