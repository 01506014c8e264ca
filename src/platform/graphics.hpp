#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/framebuffer.hpp"

namespace maskedit {

class StrokedFont;

// One byte a pixel row, most significant bit leftmost; a set bit takes the fill colour, a clear
// bit black.
using FillPattern = std::array<uint8_t, 8>;
inline constexpr FillPattern SolidPattern{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
inline constexpr FillPattern CheckerPattern{0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55};

// Font numbers: 0 the 8 by 8 bitmap font, 2 the small and 3 the sans-serif stroked font.
inline constexpr int kBitmapFont = 0;
inline constexpr int kSmallFont = 2;
inline constexpr int kSansSerifFont = 3;

// Text justification values.
inline constexpr int kJustifyLeft = 0;
inline constexpr int kJustifyCentre = 1;
inline constexpr int kJustifyRight = 2;
inline constexpr int kJustifyBottom = 0;
inline constexpr int kJustifyTop = 2;

// Where the stroked font files are read from at run time.
inline constexpr std::string_view kHersheyFontDir = "/usr/share/hershey-fonts";

// The drawing operations over the framebuffer, with the state they keep between calls. All
// coordinates are relative to the viewport origin and inclusive at both ends; every write is cut
// to the screen, whatever the coordinates.
class Painter {
 public:
  explicit Painter(Framebuffer& screen, std::string font_dir = std::string(kHersheyFontDir));
  ~Painter();
  Painter(const Painter&) = delete;
  Painter& operator=(const Painter&) = delete;

  // The whole screen becomes black.
  void ClearDevice();
  // Moves the drawing origin to (x1, y1); the other arguments are kept for the caller's sake only,
  // since the program never clips to the viewport.
  void SetViewPort(int x1, int y1, int x2, int y2, int clip);

  void SetColor(uint8_t colour);
  void SetFillPattern(const FillPattern& pattern, uint8_t colour);
  void Line(int x1, int y1, int x2, int y2);
  void Rectangle(int x1, int y1, int x2, int y2);
  void Bar(int x1, int y1, int x2, int y2);
  // Copies a row of colour indices to the screen, its first pixel at (x, y).
  void PutRow(int x, int y, std::span<const uint8_t> pixels);
  // The same as compose(row) into a row of its own and PutRow(0, y, row), but where the viewport
  // starts at the screen's left edge the row is composed in place, without the copy.
  template <typename Compose>
  void ComposeRow(int y, Compose&& compose);
  // Draws a vertical line from y1 to y2 in the current colour at x + i for every i whose mark is
  // 0xFF (a mark of 0 leaves that column as it is), row by row over the whole band at once. With
  // a row period p above 0, rows y1, y1 + p, y1 + 2p, ... are left alone: the caller fills them.
  void VerticalLines(int x, int y1, int y2, std::span<const uint8_t> marks, int row_period = 0);
  // Marks where a reference picture may show, leaving the pixels as they are: a row of marks
  // with its first at (x, y), or x1..x2 by y1..y2 with one mark. Each view sets its layout first.
  void MarkRow(int x, int y, std::span<const uint8_t> marks);
  void MarkBar(int x1, int y1, int x2, int y2, ReferenceMark mark);
  void SetReferenceLayout(const ReferenceLayout& layout) { screen_.SetReferenceLayout(layout); }
  // Fills outward from (x, y) with the current fill up to pixels of `border` colour.
  void FloodFill(int x, int y, uint8_t border);

  // Unknown fonts and stroked fonts whose file cannot be read leave font 0 at size 1. Sizes 0
  // and 1 draw at the font's own size, a larger size n (up to 10) n times as large. Text is
  // always drawn horizontally: the direction is accepted for the callers' sake.
  void SetTextStyle(int font, int direction, int size);
  // Values outside 0..2 leave that axis unchanged.
  void SetTextJustify(int horizontal, int vertical);
  // Draws in the current colour; the background between the strokes is left as it was.
  void OutTextXY(int x, int y, std::string_view text);
  int TextWidth(std::string_view text) const;
  int TextHeight(std::string_view text) const;

  uint8_t Color() const { return colour_; }
  uint8_t FillColor() const { return fill_colour_; }
  int Font() const { return font_; }
  int FontSize() const { return font_size_; }
  int HorizontalJustify() const { return justify_h_; }
  int VerticalJustify() const { return justify_v_; }
  int OriginX() const { return origin_x_; }
  int OriginY() const { return origin_y_; }

 private:
  // Viewport-relative; the sum is taken wide so that no coordinate can overflow it.
  void PutPixel(int x, int y, uint8_t colour) {
    const int64_t screen_x = int64_t{x} + origin_x_;
    const int64_t screen_y = int64_t{y} + origin_y_;
    if (screen_x < 0 || screen_y < 0 || screen_x >= kScreenWidth || screen_y >= kScreenHeight) {
      return;
    }
    screen_.Plot(static_cast<int>(screen_x), static_cast<int>(screen_y), colour);
  }
  // Both draw `text` with the top-left corner of its box at (x, y).
  void DrawBitmapText(int x, int y, std::string_view text);
  void DrawStrokedText(int x, int y, std::string_view text);
  // The 8 by 8 glyph of c, at the text size, with its top-left corner at (x, y).
  void DrawBitmapGlyph(int x, int y, char c);
  // The stroked font `font`, read from its file on the first request; nullptr when the file
  // cannot be read or the font is not a stroked one.
  const StrokedFont* LoadStrokedFont(int font);
  // The font in use when it is a stroked one, else nullptr.
  const StrokedFont* CurrentStrokedFont() const;
  int Magnification() const;

  Framebuffer& screen_;
  std::string font_dir_;
  uint8_t colour_ = 15;
  FillPattern fill_pattern_ = SolidPattern;
  bool fill_solid_ = true;
  uint8_t fill_colour_ = 15;
  int font_ = kBitmapFont;
  int font_size_ = 1;
  int justify_h_ = kJustifyLeft;
  int justify_v_ = kJustifyTop;
  int origin_x_ = 0;
  int origin_y_ = 0;
  // Kept between flood fills so that a fill allocates nothing once these have grown: a map of
  // the pixels the running fill has reached (all clear between fills), the spans it filled, by
  // which the map is cleared again, and its stack of seeds.
  struct FillSpanAt {
    int y;
    int x1;
    int x2;
  };
  std::vector<uint8_t> fill_reached_;
  std::vector<FillSpanAt> fill_spans_;
  std::vector<FillSpanAt> fill_seeds_;
  // The stroked fonts tried so far by number; nullptr for one whose file could not be read, so
  // that it is not tried again.
  std::map<int, std::unique_ptr<StrokedFont>> stroked_fonts_;
};

template <typename Compose>
void Painter::ComposeRow(int y, Compose&& compose) {
  if (origin_x_ != 0) {
    std::array<uint8_t, kScreenWidth> row{};
    compose(std::span<uint8_t, kScreenWidth>(row));
    PutRow(0, y, row);
    return;
  }
  const int64_t screen_y = int64_t{y} + origin_y_;
  if (screen_y < 0 || screen_y >= kScreenHeight) return;
  const auto at = static_cast<int>(screen_y);
  compose(std::span<uint8_t, kScreenWidth>(screen_.MutableRow(at), kScreenWidth));
  screen_.ClearMarks(at, 0, kScreenWidth - 1);
  screen_.MarkDirty({0, at, kScreenWidth - 1, at});
}

}  // namespace maskedit
