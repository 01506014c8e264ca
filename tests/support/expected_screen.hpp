#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/framebuffer.hpp"
#include "platform/graphics.hpp"
#include "support/expected_cells.hpp"
#include "support/screen.hpp"

namespace maskedit::test {

// The picture a test expects, drawn element by element from the layout of the editor's grid,
// menu and windows. Lines and bars go through the program's painter, whose primitives have tests
// of their own; texts are drawn from the pinned glyphs, so that a fault in the program's font
// shows in every screen that holds the text.
// The elements chain:
//   const Screen expected = ExpectedScreen().GridLines(63, 46, 10, 10).Menu(100, 50).Shown();
class ExpectedScreen {
 public:
  // Used as Menu's highlighted_row when no item is highlighted.
  static constexpr int kNoHighlight = -1;

  ExpectedScreen();
  // Starts from a shot, so that only what is drawn over it is being checked: the rest compares
  // equal by construction.
  explicit ExpectedScreen(const Screen& start);
  ~ExpectedScreen();
  ExpectedScreen(const ExpectedScreen&) = delete;
  ExpectedScreen& operator=(const ExpectedScreen&) = delete;

  // The dark-grey lines framing columns by rows cells.
  ExpectedScreen& GridLines(int columns, int rows, int cell_width_px, int cell_height_px);
  // The interior of a cell of the start-up grid (10 by 10 pixels), inside its grid lines.
  ExpectedScreen& Cell(int column, int row, uint8_t colour);
  // The cells of these blocks as the grid view shows them: blue, or black for value 0.
  ExpectedScreen& ObjectCells(const std::vector<CellBlock>& blocks);
  ExpectedScreen& Outline(int x1, int y1, int x2, int y2, uint8_t colour);
  ExpectedScreen& Bar(int x1, int y1, int x2, int y2, uint8_t colour);
  // Light grey, edged white at the top and left and dark grey at the bottom and right (swapped
  // when sunken); the bottom-left and top-right corners take the bottom and right edge's colour.
  ExpectedScreen& Panel(int x1, int y1, int x2, int y2, bool sunken = false);
  // A 51 by 21 pixel button with its caption centred on (x + 25, y + 10).
  ExpectedScreen& Button(int x, int y, std::string_view caption, bool pressed = false);
  // Text in the 8 by 8 font, (x, y) its left end and, as `vertical` says, its top or its centre.
  ExpectedScreen& Text(int x, int y, uint8_t colour, std::string_view text,
                       int vertical = kJustifyTop);
  // The open menu panel with its shadow, origin (x0, y0); highlighted_row is the text row
  // (offset from y0) of the item shown in the highlight colour.
  ExpectedScreen& Menu(int x0, int y0, int highlighted_row = kNoHighlight);
  ExpectedScreen& MessageBox(int x, int y, std::string_view text);
  ExpectedScreen& QuestionBox(int x, int y, std::string_view text, std::string_view caption1,
                              std::string_view caption2, std::string_view caption3);
  // A number input box of `width` characters showing `shown` in its field, without the cursor
  // underline, which blinks (see Cursor).
  ExpectedScreen& NumberBox(int x, int y, int width, std::string_view prompt,
                            std::string_view shown);
  // The cursor underline of the input box at (box_x, box_y) under character cell `cell` (1 the
  // first): black or, in the other half of its blink, the field's light grey.
  ExpectedScreen& Cursor(int box_x, int box_y, int cell, uint8_t colour);

  Screen Shown() const;

 private:
  // Text in the 8 by 8 font with its top-left corner at (left, top).
  void DrawText(int left, int top, uint8_t colour, std::string_view text);

  std::unique_ptr<Framebuffer> screen_;
  std::unique_ptr<Painter> painter_;
};

}  // namespace maskedit::test
