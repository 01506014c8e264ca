#pragma once

#include <istream>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace maskedit {

// A point of a glyph in Hershey font units: x to the right, y downwards, the origin at the
// centre of the glyph's cell.
struct HersheyPoint {
  int x = 0;
  int y = 0;
};

// One glyph: its left and right bounds (the advance is right - left) and its strokes, each a
// polyline drawn with the pen down.
struct HersheyGlyph {
  int left = 0;
  int right = 0;
  std::vector<std::vector<HersheyPoint>> strokes;
};

// A line of a stroked text in pixels, both ends included.
struct StrokeSegment {
  int x1 = 0;
  int y1 = 0;
  int x2 = 0;
  int y2 = 0;
};

// Pixels per font unit at size 1, as a fraction.
struct FontScale {
  int numerator = 1;
  int denominator = 1;
};

// A stroked font read from a Hershey .jhf file, whose glyphs stand in file order for the
// characters 32..126. Other characters are drawn as a space here; the painter draws them with
// the 8 by 8 font instead (HasGlyph tells which).
class StrokedFont {
 public:
  StrokedFont(std::vector<HersheyGlyph> glyphs, FontScale scale);

  // The font in `in`, or nullptr when it holds no glyph or a malformed one.
  static std::unique_ptr<StrokedFont> Parse(std::istream& in, FontScale scale);
  // The font in the file at `path`, or nullptr when it cannot be read or parsed.
  static std::unique_ptr<StrokedFont> Load(const std::string& path, FontScale scale);

  // Whether the font draws c with a glyph of its own.
  bool HasGlyph(char c) const;
  // The metrics of `text` in pixels, `magnification` times the font's scale.
  int TextWidth(std::string_view text, int magnification) const;
  int TextHeight(int magnification) const;
  // The pixel row, counted from the top of the text box, that the letters stand on.
  int BaselineRow(int magnification) const;
  // The strokes of `text`, relative to the top-left corner of its TextWidth by TextHeight box.
  std::vector<StrokeSegment> Segments(std::string_view text, int magnification) const;

 private:
  const HersheyGlyph& GlyphFor(char c) const;
  int ToPixels(int units, int magnification) const;

  std::vector<HersheyGlyph> glyphs_;
  FontScale scale_;
};

}  // namespace maskedit
