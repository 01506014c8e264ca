/*
 * Builds the expected picture in a framebuffer of its own. Each element is painted as soon as it
 * is called and covers what lies under it, so a chain must name the elements from back to front.
 * The windows are put together from Panel, Button and Text; shapes go through the painter, while
 * DrawText plots the pinned glyphs straight into the framebuffer. Shown copies the pixels out at
 * the end.
 */
#include "support/expected_screen.hpp"

#include <algorithm>
#include <array>

#include "platform/palette.hpp"
#include "support/pinned_glyphs.hpp"

namespace maskedit::test {
namespace {

// The row is the text's top, counted from the panel's top, and is also the key by which Menu finds
// the highlighted item.
struct MenuLine {
  int row;
  std::string_view text;
};

// The panel's texts at x0 + 8, rows from y0; headings included.
constexpr std::array<MenuLine, 16> kMenuTexts{{
    {25, "Modes .."},
    {40, "Write Mode"},
    {50, "Erase Mode"},
    {60, "Unfix Mode"},
    {85, "Assignments .."},
    {100, "Object Name    >"},
    {110, "Object Number  >"},
    {135, "Show .."},
    {150, "Object         >"},
    {160, "Object Number  >"},
    {170, "True View      >"},
    {195, "Save <F2/Ctrl+S>"},
    {205, "Save as  ..    >"},
    {230, "Load ..        > "},
    {250, "Edit New Mask"},
    {275, "Exit Program"},
}};
constexpr std::array<int, 7> kMenuSeparatorRows{18, 75, 125, 185, 220, 240, 265};

}  // namespace

// The painter is built on *screen_, so screen_ must stay declared before painter_: members are
// initialised in the order of their declaration.
ExpectedScreen::ExpectedScreen()
    : screen_(std::make_unique<Framebuffer>()), painter_(std::make_unique<Painter>(*screen_)) {}

ExpectedScreen::ExpectedScreen(const Screen& start) : ExpectedScreen() {
  for (int y = 0; y < kScreenHeight; ++y) {
    for (int x = 0; x < kScreenWidth; ++x) screen_->Plot(x, y, start.At(x, y));
  }
}

ExpectedScreen::~ExpectedScreen() = default;

ExpectedScreen& ExpectedScreen::GridLines(int columns, int rows, int cell_width_px,
                                          int cell_height_px) {
  painter_->SetColor(kDarkGrey);
  // The bound is inclusive to draw the closing line as well: 63 columns of 10 pixels take 64
  // vertical lines, the last at x = 630.
  for (int j = 0; j <= rows; ++j) {
    painter_->Line(0, j * cell_height_px, columns * cell_width_px, j * cell_height_px);
  }
  for (int i = 0; i <= columns; ++i) {
    painter_->Line(i * cell_width_px, 0, i * cell_width_px, rows * cell_height_px);
  }
  return *this;
}

ExpectedScreen& ExpectedScreen::Cell(int column, int row, uint8_t colour) {
  // Column 2 fills x = 21 to 29 and leaves the grid lines at 20 and 30 alone.
  return Bar(10 * column + 1, 10 * row + 1, 10 * column + 9, 10 * row + 9, colour);
}

ExpectedScreen& ExpectedScreen::ObjectCells(const std::vector<CellBlock>& blocks) {
  for (const CellBlock& block : blocks) {
    for (int row = block.first_row; row <= block.last_row; ++row) {
      for (int column = block.first_column; column <= block.last_column; ++column) {
        // Where blocks overlap the last one stays visible, the same rule HoldsOnly applies, so one
        // list of blocks can serve both checks.
        Cell(column, row, block.value != 0 ? kBlue : kBlack);
      }
    }
  }
  return *this;
}

ExpectedScreen& ExpectedScreen::Outline(int x1, int y1, int x2, int y2, uint8_t colour) {
  painter_->SetColor(colour);
  painter_->Rectangle(x1, y1, x2, y2);
  return *this;
}

ExpectedScreen& ExpectedScreen::Bar(int x1, int y1, int x2, int y2, uint8_t colour) {
  painter_->SetFillPattern(SolidPattern, colour);
  painter_->Bar(x1, y1, x2, y2);
  return *this;
}

ExpectedScreen& ExpectedScreen::Panel(int x1, int y1, int x2, int y2, bool sunken) {
  Bar(x1, y1, x2, y2, kLightGrey);
  Outline(x1, y1, x2, y2, sunken ? kDarkGrey : kWhite);
  painter_->SetColor(sunken ? kWhite : kDarkGrey);
  // These two lines run the full length over the finished outline, which gives the two shared
  // corners their colour. Drawn before the outline, they would be lost.
  painter_->Line(x1, y2, x2, y2);
  painter_->Line(x2, y1, x2, y2);
  return *this;
}

ExpectedScreen& ExpectedScreen::Button(int x, int y, std::string_view caption, bool pressed) {
  Bar(x, y, x + 50, y + 20, kLightGrey);
  Outline(x, y, x + 50, y + 20, pressed ? kDarkGrey : kWhite);
  painter_->SetColor(pressed ? kWhite : kDarkGrey);
  painter_->Line(x, y + 20, x + 50, y + 20);
  painter_->Line(x + 50, y, x + 50, y + 20);
  // Centred on (x + 25, y + 10): half the caption's width to the left, half a cell up.
  DrawText(x + 25 - 4 * static_cast<int>(caption.size()), y + 10 - 4, kBlack, caption);
  return *this;
}

ExpectedScreen& ExpectedScreen::Text(int x, int y, uint8_t colour, std::string_view text,
                                     int vertical) {
  // Glyphs are 8 pixels high, so a centre at y = 20 puts them on rows 16 to 23. Any other value of
  // vertical counts as top.
  DrawText(x, vertical == kJustifyCentre ? y - 4 : y, colour, text);
  return *this;
}

void ExpectedScreen::DrawText(int left, int top, uint8_t colour, std::string_view text) {
  for (size_t i = 0; i < text.size(); ++i) {
    // The cast keeps characters above 127 from turning into negative indices where char is signed.
    const BitmapGlyph& glyph = PinnedBitmap(static_cast<uint8_t>(text[i]));
    const int cell_left = left + 8 * static_cast<int>(i);
    for (int row = 0; row < 8; ++row) {
      for (int column = 0; column < 8; ++column) {
        // The highest bit is the leftmost pixel: 0xC0 sets columns 0 and 1. Clear bits plot
        // nothing, so the background shows through and has to be painted before the text.
        if ((glyph[static_cast<size_t>(row)] & (0x80 >> column)) != 0) {
          screen_->Plot(cell_left + column, top + row, colour);
        }
      }
    }
  }
}

ExpectedScreen& ExpectedScreen::Menu(int x0, int y0, int highlighted_row) {
  // The shadow goes first; the panel then hides all of it but a strip 4 pixels wide at the right
  // and at the bottom.
  Bar(x0 + 2, y0 + 2, x0 + 154, y0 + 304, kBlack);
  Panel(x0, y0, x0 + 150, y0 + 300);
  Text(x0 + 5, y0 + 6, kBlack, "Menu :");
  for (const int row : kMenuSeparatorRows) {
    // Each separator is a groove of two lines: row 18 gives dark grey at y0 + 18 and white at y0 +
    // 19.
    painter_->SetColor(kDarkGrey);
    painter_->Line(x0 + 2, y0 + row, x0 + 148, y0 + row);
    painter_->SetColor(kWhite);
    painter_->Line(x0 + 2, y0 + row + 1, x0 + 148, y0 + row + 1);
  }
  for (const MenuLine& line : kMenuTexts) {
    // Only an exact text row highlights an item: 110 does, a click offset such as 112 does not.
    // kNoHighlight is negative and matches no row.
    Text(x0 + 8, y0 + line.row, line.row == highlighted_row ? kLightRed : kBlack, line.text);
  }
  return *this;
}

ExpectedScreen& ExpectedScreen::MessageBox(int x, int y, std::string_view text) {
  Panel(x, y, x + 300, y + 90);
  Text(x + 15, y + 15, kRed, "Message :", kJustifyCentre);
  Panel(x + 25, y + 25, x + 275, y + 43);
  Text(x + 30, y + 35, kMagenta, text, kJustifyCentre);
  return Button(x + 120, y + 55, "Ok");
}

ExpectedScreen& ExpectedScreen::QuestionBox(int x, int y, std::string_view text,
                                            std::string_view caption1, std::string_view caption2,
                                            std::string_view caption3) {
  Panel(x, y, x + 250, y + 70);
  Text(x + 20, y + 20, kBlack, text, kJustifyCentre);
  // Buttons are 51 pixels wide at a pitch of 70. For a box at (200, 250) their centres are x =
  // 255, 325 and 395 at y = 295, where the save scripts click.
  Button(x + 30, y + 35, caption1);
  Button(x + 100, y + 35, caption2);
  return Button(x + 170, y + 35, caption3);
}

ExpectedScreen& ExpectedScreen::NumberBox(int x, int y, int width, std::string_view prompt,
                                          std::string_view shown) {
  Panel(x, y, x + 8 * width + 50, y + 80);
  // The field fits its text: starting at x + 28, `width` characters end at x + 8 * width + 27, one
  // pixel before the right edge.
  Panel(x + 25, y + 25, x + 8 * width + 28, y + 40, true);
  Text(x + 10, y + 10, kLightGreen, prompt);
  Text(x + 28, y + 30, kBlack, shown);
  Button(x + 30, y + 50, "Ok");
  return Button(x + 90, y + 50, "Cancel");
}

ExpectedScreen& ExpectedScreen::Cursor(int box_x, int box_y, int cell, uint8_t colour) {
  // Cell 1 gives box_x + 28, where NumberBox starts its text. The underline at box_y + 38 lies
  // just below the glyphs, which end at box_y + 37.
  const int left = box_x + 8 * cell + 20;
  return Bar(left, box_y + 38, left + 6, box_y + 38, colour);
}

// The result is a copy, so a picture already taken does not change when more is drawn.
Screen ExpectedScreen::Shown() const {
  Screen shown;
  const auto& pixels = screen_->Pixels();
  std::copy(pixels.begin(), pixels.end(), shown.Data());
  return shown;
}

}  // namespace maskedit::test
