/*
 * Computes the rectangle that a text's strokes cover on the screen from a table of glyph measures,
 * without calling any drawing code. SmallFontInkBox walks the text with a pen position in font
 * units, finds every character's row through Measures, turns the stroke extents into pixels
 * through Pixels and merges them into one box. The table is constant and nothing is kept between
 * calls. A character without a row ends the walk with an exception, so no partial box is returned.
 */
#include "support/pinned_small_font.hpp"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace maskedit::test {
namespace {

// One glyph of the simplex sans-serif Hershey font, in font units: its advance runs from `left`
// to `right`, and its strokes, when it has any, span min_x..max_x by min_y..max_y (y downwards,
// the capitals from -12 to 9).
struct GlyphMeasures {
  char code;
  // The pen stands at `left`, so a stroke's distance from the pen is its x minus `left`: the
  // strokes of 'A' begin at -8 - (-9) = 1 unit.
  int left;
  int right;
  // False for the space alone. Its zero extents are fillers and must not reach a box, where they
  // would count as a dot.
  bool inked;
  int min_x;
  int max_x;
  // Measured from the box's top, the table's extremes -16 and 16 become 2 and 34 units, so ink
  // lies 1 to 11 pixels below the text's y.
  int min_y;
  int max_y;
};

// Written down from futural.jhf, space to tilde.
constexpr GlyphMeasures kGlyphs[] = {
    {' ', -8, 8, false, 0, 0, 0, 0},       {'!', -5, 5, true, -1, 1, -12, 9},
    {'"', -8, 8, true, -4, 4, -12, -5},    {'#', -10, 11, true, -7, 8, -16, 16},
    {'$', -10, 10, true, -7, 7, -16, 13},  {'%', -12, 12, true, -9, 9, -12, 9},
    {'&', -13, 13, true, -10, 10, -12, 9}, {'\'', -5, 5, true, -1, 1, -12, -6},
    {'(', -7, 7, true, -3, 4, -16, 16},    {')', -7, 7, true, -4, 3, -16, 16},
    {'*', -8, 8, true, -5, 5, -6, 6},      {'+', -13, 13, true, -9, 9, -9, 9},
    {',', -4, 4, true, -1, 1, 4, 9},       {'-', -13, 13, true, -9, 9, 0, 0},
    {'.', -4, 4, true, -1, 1, 4, 6},       {'/', -11, 11, true, -9, 9, -16, 16},
    {'0', -10, 10, true, -7, 7, -12, 9},   {'1', -10, 10, true, -4, 1, -12, 9},
    {'2', -10, 10, true, -7, 7, -12, 9},   {'3', -10, 10, true, -7, 7, -12, 9},
    {'4', -10, 10, true, -7, 8, -12, 9},   {'5', -10, 10, true, -7, 7, -12, 9},
    {'6', -10, 10, true, -6, 7, -12, 9},   {'7', -10, 10, true, -7, 7, -12, 9},
    {'8', -10, 10, true, -7, 7, -12, 9},   {'9', -10, 10, true, -7, 6, -12, 9},
    {':', -4, 4, true, -1, 1, -3, 6},      {';', -4, 4, true, -1, 1, -3, 9},
    {'<', -12, 12, true, -8, 8, -9, 9},    {'=', -13, 13, true, -9, 9, -3, 3},
    {'>', -12, 12, true, -8, 8, -9, 9},    {'?', -9, 9, true, -6, 6, -12, 9},
    {'@', -13, 14, true, -10, 11, -12, 9}, {'A', -9, 9, true, -8, 8, -12, 9},
    {'B', -11, 10, true, -7, 7, -12, 9},   {'C', -10, 11, true, -7, 8, -12, 9},
    {'D', -11, 10, true, -7, 7, -12, 9},   {'E', -10, 9, true, -6, 7, -12, 9},
    {'F', -10, 8, true, -6, 7, -12, 9},    {'G', -10, 11, true, -7, 8, -12, 9},
    {'H', -11, 11, true, -7, 7, -12, 9},   {'I', -4, 4, true, 0, 0, -12, 9},
    {'J', -8, 8, true, -6, 4, -12, 9},     {'K', -11, 10, true, -7, 7, -12, 9},
    {'L', -10, 7, true, -6, 6, -12, 9},    {'M', -12, 12, true, -8, 8, -12, 9},
    {'N', -11, 11, true, -7, 7, -12, 9},   {'O', -11, 11, true, -8, 8, -12, 9},
    {'P', -11, 10, true, -7, 7, -12, 9},   {'Q', -11, 11, true, -8, 8, -12, 11},
    {'R', -11, 10, true, -7, 7, -12, 9},   {'S', -10, 10, true, -7, 7, -12, 9},
    {'T', -8, 8, true, -7, 7, -12, 9},     {'U', -11, 11, true, -7, 7, -12, 9},
    {'V', -9, 9, true, -8, 8, -12, 9},     {'W', -12, 12, true, -10, 10, -12, 9},
    {'X', -10, 10, true, -7, 7, -12, 9},   {'Y', -9, 9, true, -8, 8, -12, 9},
    {'Z', -10, 10, true, -7, 7, -12, 9},   {'[', -7, 7, true, -3, 4, -16, 16},
    {'\\', -7, 7, true, -7, 7, -12, 12},   {']', -7, 7, true, -4, 3, -16, 16},
    {'^', -8, 8, true, -8, 8, -14, 0},     {'_', -9, 9, true, -9, 9, 16, 16},
    {'`', -4, 4, true, -1, 1, -7, -2},     {'a', -9, 10, true, -6, 6, -5, 9},
    {'b', -10, 9, true, -6, 6, -12, 9},    {'c', -9, 9, true, -6, 6, -5, 9},
    {'d', -9, 10, true, -6, 6, -12, 9},    {'e', -9, 9, true, -6, 6, -5, 9},
    {'f', -5, 7, true, -3, 5, -12, 9},     {'g', -9, 10, true, -6, 6, -5, 16},
    {'h', -9, 10, true, -5, 6, -12, 9},    {'i', -4, 4, true, -1, 1, -13, 9},
    {'j', -5, 5, true, -4, 2, -13, 16},    {'k', -9, 8, true, -5, 6, -12, 9},
    {'l', -4, 4, true, 0, 0, -12, 9},      {'m', -15, 15, true, -11, 11, -5, 9},
    {'n', -9, 10, true, -5, 6, -5, 9},     {'o', -9, 10, true, -6, 7, -5, 9},
    {'p', -10, 9, true, -6, 6, -5, 16},    {'q', -9, 10, true, -6, 6, -5, 16},
    {'r', -7, 6, true, -3, 5, -5, 9},      {'s', -8, 9, true, -5, 6, -5, 9},
    {'t', -5, 7, true, -3, 5, -12, 9},     {'u', -9, 10, true, -5, 6, -5, 9},
    {'v', -8, 8, true, -6, 6, -5, 9},      {'w', -11, 11, true, -8, 8, -5, 9},
    {'x', -8, 9, true, -5, 6, -5, 9},      {'y', -8, 8, true, -7, 6, -5, 16},
    {'z', -8, 9, true, -5, 6, -5, 9},      {'{', -7, 7, true, -3, 2, -16, 16},
    {'|', -4, 4, true, 0, 0, -16, 16},     {'}', -7, 7, true, -2, 3, -16, 16},
    {'~', -12, 12, true, -9, 9, -3, 3},
};

// The text box's top lies 18 units above the font's baseline row 0; a unit is a third of a pixel,
// rounded to the nearest pixel, halves upwards.
constexpr int kBoxTopUnits = -18;

// Every offset measured here lies right of a glyph's left edge and below the box's top.
int Pixels(int units) {
  // This is units / 3 + 1 / 2 over a common denominator: 4 units give 11 / 6 = 1 and 5 give 13 / 6
  // = 2. Integer division cuts towards zero, so a negative offset such as -2 would give 0 instead
  // of -1.
  return (2 * units + 3) / 6;
}

// The reference points into the constant table and stays valid after the call.
const GlyphMeasures& Measures(char code) {
  const auto* found =
      std::find_if(std::begin(kGlyphs), std::end(kGlyphs),
                   [code](const GlyphMeasures& glyph) { return glyph.code == code; });
  if (found == std::end(kGlyphs)) {
    // The cast keeps a byte above 127 from showing as a negative number where char is signed.
    throw std::out_of_range("no small-font measures for code " +
                            std::to_string(static_cast<unsigned char>(code)));
  }
  return *found;
}

}  // namespace

std::optional<InkBox> SmallFontInkBox(int x, int y, std::string_view text) {
  std::optional<InkBox> box;
  // Advances add up in font units and are rounded only when a position is needed. Two 'a's advance
  // 38 units, or 13 pixels; rounding each 19 to 6 first would give 12.
  int pen_units = 0;
  for (const char code : text) {
    const GlyphMeasures& glyph = Measures(code);
    if (glyph.inked) {
      // For 'A' at (0, 0) the columns run from Pixels(1) = 0 to Pixels(17) = 6 and the rows from
      // Pixels(6) = 2 to Pixels(27) = 9. Both edges are rounded on their own, so the same glyph
      // can be a pixel narrower at another pen position.
      const InkBox glyph_box{
          x + Pixels(pen_units + glyph.min_x - glyph.left), y + Pixels(glyph.min_y - kBoxTopUnits),
          x + Pixels(pen_units + glyph.max_x - glyph.left), y + Pixels(glyph.max_y - kBoxTopUnits)};
      // The first inked glyph becomes the box as it is; merging it with a zero box would stretch
      // the result to the screen's corner.
      box = box ? InkBox{std::min(box->x1, glyph_box.x1), std::min(box->y1, glyph_box.y1),
                         std::max(box->x2, glyph_box.x2), std::max(box->y2, glyph_box.y2)}
                : glyph_box;
    }
    // Done for glyphs without ink too: in " A" the space moves the pen 16 units, so the ink starts
    // at Pixels(17) = 6. Trailing spaces leave the box as it was.
    pen_units += glyph.right - glyph.left;
  }
  return box;
}

}  // namespace maskedit::test
