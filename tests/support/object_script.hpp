#pragma once

#include <string>

namespace maskedit::test {

// Script text for the object commands' scenarios, beside editing_script.hpp's steps.

// Offsets from the menu panel's top inside the selecting bands of the object commands' items.
inline constexpr int kObjectNameItem = 102;
inline constexpr int kShowObjectItem = 152;
inline constexpr int kTrueViewItem = 172;

// A press of the left button at (x, y) held hold_ms, as a person's, and a pause.
std::string PressLeftAt(int x, int y, int hold_ms);

// Numbers `count` objects, 1 to count, each a single cell, ten to a row of cells from row 30 on.
std::string NumberSingleCells(int count);

}  // namespace maskedit::test
