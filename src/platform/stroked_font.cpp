#include "platform/stroked_font.hpp"

#include <charconv>
#include <fstream>
#include <optional>
#include <utility>

namespace maskedit {

namespace {

// The text box runs from 6 units above the capitals (which span -12..9 in the Hershey Roman
// fonts) down to the deepest descenders at 16. The extra room above the capitals keeps
// top-justified text clear of a line drawn just above it.
constexpr int kBoxTopUnits = -18;
constexpr int kBoxBottomUnits = 16;
// The lowest row of the capitals and of the letters without descenders.
constexpr int kBaselineUnits = 9;
// The characters the glyphs stand for, in file order.
constexpr int kFirstCode = 32;
constexpr int kLastCode = 126;

// A record starts with a 5-column glyph number and a 3-column vertex count; the vertices
// follow as pairs of characters counted from 'R', the first pair being the glyph's bounds and
// " R" lifting the pen. Long records continue on the following lines.
constexpr size_t kNumberColumns = 5;
constexpr size_t kCountColumns = 3;
constexpr char kCoordinateOrigin = 'R';

void StripLineEnd(std::string& line) {
  if (!line.empty() && line.back() == '\r') line.pop_back();
}

std::optional<int> ParseCount(std::string_view field) {
  while (!field.empty() && field.front() == ' ') field.remove_prefix(1);
  int count = 0;
  const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), count);
  if (error != std::errc() || end != field.data() + field.size() || count < 1) return std::nullopt;
  return count;
}

// Reads the record that starts on `line`; nullopt when it is malformed or cut short.
std::optional<HersheyGlyph> ParseGlyph(std::istream& in, const std::string& line) {
  if (line.size() < kNumberColumns + kCountColumns) return std::nullopt;
  const std::optional<int> count =
      ParseCount(std::string_view(line).substr(kNumberColumns, kCountColumns));
  if (!count) return std::nullopt;
  const size_t wanted = 2 * static_cast<size_t>(*count);
  std::string vertices = line.substr(kNumberColumns + kCountColumns);
  std::string more;
  while (vertices.size() < wanted) {
    if (!std::getline(in, more)) return std::nullopt;
    StripLineEnd(more);
    vertices += more;
  }

  HersheyGlyph glyph;
  glyph.left = vertices[0] - kCoordinateOrigin;
  glyph.right = vertices[1] - kCoordinateOrigin;
  bool pen_down = false;
  for (size_t i = 2; i < wanted; i += 2) {
    if (vertices[i] == ' ' && vertices[i + 1] == kCoordinateOrigin) {
      pen_down = false;
      continue;
    }
    if (!pen_down) glyph.strokes.emplace_back();
    pen_down = true;
    glyph.strokes.back().push_back(
        {vertices[i] - kCoordinateOrigin, vertices[i + 1] - kCoordinateOrigin});
  }
  return glyph;
}

// Integer division rounding towards minus infinity.
int FloorDiv(int numerator, int denominator) {
  const int quotient = numerator / denominator;
  return (numerator % denominator != 0 && (numerator < 0) != (denominator < 0)) ? quotient - 1
                                                                                : quotient;
}

}  // namespace

StrokedFont::StrokedFont(std::vector<HersheyGlyph> glyphs, FontScale scale)
    : glyphs_(std::move(glyphs)), scale_(scale) {}

std::unique_ptr<StrokedFont> StrokedFont::Parse(std::istream& in, FontScale scale) {
  std::vector<HersheyGlyph> glyphs;
  std::string line;
  while (std::getline(in, line)) {
    StripLineEnd(line);
    if (line.find_first_not_of(' ') == std::string::npos) continue;
    std::optional<HersheyGlyph> glyph = ParseGlyph(in, line);
    if (!glyph) return nullptr;
    glyphs.push_back(std::move(*glyph));
  }
  if (in.bad() || glyphs.empty()) return nullptr;
  return std::make_unique<StrokedFont>(std::move(glyphs), scale);
}

std::unique_ptr<StrokedFont> StrokedFont::Load(const std::string& path, FontScale scale) {
  std::ifstream in(path);
  if (!in) return nullptr;
  return Parse(in, scale);
}

int StrokedFont::TextWidth(std::string_view text, int magnification) const {
  int advance_units = 0;
  for (const char c : text) {
    const HersheyGlyph& glyph = GlyphFor(c);
    advance_units += glyph.right - glyph.left;
  }
  return ToPixels(advance_units, magnification);
}

int StrokedFont::TextHeight(int magnification) const {
  // Both the top and the bottom row of the box are covered.
  return ToPixels(kBoxBottomUnits - kBoxTopUnits, magnification) + 1;
}

int StrokedFont::BaselineRow(int magnification) const {
  return ToPixels(kBaselineUnits - kBoxTopUnits, magnification);
}

std::vector<StrokeSegment> StrokedFont::Segments(std::string_view text, int magnification) const {
  std::vector<StrokeSegment> segments;
  int pen_units = 0;
  for (const char c : text) {
    const HersheyGlyph& glyph = GlyphFor(c);
    const auto to_pixels = [&](HersheyPoint p) {
      return HersheyPoint{ToPixels(pen_units + p.x - glyph.left, magnification),
                          ToPixels(p.y - kBoxTopUnits, magnification)};
    };
    for (const std::vector<HersheyPoint>& stroke : glyph.strokes) {
      if (stroke.empty()) continue;
      // A stroke of a single vertex is a dot.
      HersheyPoint from = to_pixels(stroke.front());
      if (stroke.size() == 1) segments.push_back({from.x, from.y, from.x, from.y});
      for (size_t i = 1; i < stroke.size(); ++i) {
        const HersheyPoint to = to_pixels(stroke[i]);
        segments.push_back({from.x, from.y, to.x, to.y});
        from = to;
      }
    }
    pen_units += glyph.right - glyph.left;
  }
  return segments;
}

bool StrokedFont::HasGlyph(char c) const {
  const int code = static_cast<unsigned char>(c);
  return code >= kFirstCode && code <= kLastCode &&
         static_cast<size_t>(code - kFirstCode) < glyphs_.size();
}

const HersheyGlyph& StrokedFont::GlyphFor(char c) const {
  static const HersheyGlyph kBlank;
  if (HasGlyph(c)) return glyphs_[static_cast<size_t>(static_cast<unsigned char>(c) - kFirstCode)];
  return glyphs_.empty() ? kBlank : glyphs_.front();
}

int StrokedFont::ToPixels(int units, int magnification) const {
  // Rounded to the nearest pixel, halves upwards.
  const int scaled = units * scale_.numerator * magnification;
  return FloorDiv(2 * scaled + scale_.denominator, 2 * scale_.denominator);
}

}  // namespace maskedit
