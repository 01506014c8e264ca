#pragma once

#include <optional>
#include <string_view>

namespace maskedit::test {

// The rectangle a text's strokes cover, both corners included.
struct InkBox {
  int x1;
  int y1;
  int x2;
  int y2;

  bool operator==(const InkBox&) const = default;
};

// Where the small stroked font puts the ink of `text` drawn with its box's top-left corner at
// (x, y): the glyphs' measures written down from the font file, at a third of their size. Empty
// for a text without strokes (spaces only, or nothing). Takes printable ASCII only and throws for
// anything else, which is a mistake in the test that asks.
std::optional<InkBox> SmallFontInkBox(int x, int y, std::string_view text);

}  // namespace maskedit::test
