// The line and fill operations of the Painter; the text operations live in graphics_text.cpp.

#include "platform/graphics.hpp"

#include <string.h>  // memrchr

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <optional>
#include <utility>
#include <vector>

#include "platform/palette.hpp"

namespace maskedit {
namespace {

// Screen positions are worked out in 64 bits: a caller's coordinate plus the origin, or the
// difference of two such sums, can exceed the range of int.
using Coord = int64_t;

constexpr Coord kLastX = kScreenWidth - 1;
constexpr Coord kLastY = kScreenHeight - 1;

Coord Absolute(int coordinate, int origin) {
  return Coord{coordinate} + origin;
}

// The on-screen part of the range between a and b (either order), 0..last; nothing when the
// range misses the screen.
std::optional<std::pair<int, int>> ClipRange(Coord a, Coord b, Coord last) {
  const auto [low, high] = std::minmax(a, b);
  if (high < 0 || low > last) return std::nullopt;
  return std::pair{static_cast<int>(std::max<Coord>(low, 0)),
                   static_cast<int>(std::min<Coord>(high, last))};
}

// Paints pixels x1..x2 (on screen, x1 <= x2) of row y with the fill. The pattern is anchored at
// the screen's top left rather than at the shape, so that neighbouring fills tile seamlessly.
void FillPatternSpan(Framebuffer& screen, const FillPattern& pattern, uint8_t colour, int y, int x1,
                     int x2) {
  const unsigned bits = pattern[static_cast<size_t>(y & 7)];
  if (bits == 0xFF || bits == 0x00) {
    screen.FillSpan(y, x1, x2, bits != 0 ? colour : uint8_t{kBlack});
    return;
  }
  const auto bit_set = [bits](int x) { return (bits & (0x80u >> (x & 7))) != 0; };
  int run_start = x1;
  for (int x = x1 + 1; x <= x2 + 1; ++x) {
    if (x <= x2 && bit_set(x) == bit_set(run_start)) continue;
    screen.FillSpan(y, run_start, x - 1, bit_set(run_start) ? colour : uint8_t{kBlack});
    run_start = x;
  }
}

// A line that is not horizontal, in absolute coordinates. It steps one pixel at a time along
// the longer axis; at step i the other coordinate is the ideal line's, rounded with halves away
// from the start: b1 + floor((2 i db + da) / (2 da)). The steps are always taken from the end
// with the smaller major coordinate, so a line drawn backwards sets the same pixels, and only
// the steps that land on the screen are walked, however far off the ends lie.
void PlotSlopedLine(Framebuffer& screen, Coord x1, Coord y1, Coord x2, Coord y2, uint8_t colour) {
  const bool x_major = (x2 > x1 ? x2 - x1 : x1 - x2) >= (y2 > y1 ? y2 - y1 : y1 - y2);
  Coord a1 = x_major ? x1 : y1;
  Coord b1 = x_major ? y1 : x1;
  Coord a2 = x_major ? x2 : y2;
  Coord b2 = x_major ? y2 : x2;
  if (a1 > a2) {
    std::swap(a1, a2);
    std::swap(b1, b2);
  }
  const Coord last_a = x_major ? kLastX : kLastY;
  const Coord last_b = x_major ? kLastY : kLastX;
  const Coord first_step = std::max<Coord>(0, -a1);
  const Coord last_step = std::min(a2 - a1, last_a - a1);
  if (first_step > last_step) return;

  const Coord da = a2 - a1;  // at least 1: horizontal lines and single points never get here
  const Coord db = b2 > b1 ? b2 - b1 : b1 - b2;
  const Coord b_step = b2 > b1 ? 1 : -1;
  // 2 * first_step * db can reach 2^67, hence one 128-bit product for the starting point.
  const __int128 start = __int128{2} * first_step * db + da;
  Coord offset = static_cast<Coord>(start / (2 * da));
  Coord remainder = static_cast<Coord>(start % (2 * da));
  for (Coord i = first_step; i <= last_step; ++i) {
    const Coord a = a1 + i;
    const Coord b = b1 + b_step * offset;
    if (b >= 0 && b <= last_b) {
      screen.Plot(static_cast<int>(x_major ? a : b), static_cast<int>(x_major ? b : a), colour);
    }
    remainder += 2 * db;
    if (remainder >= 2 * da) {
      remainder -= 2 * da;
      ++offset;
    }
  }
}

// Positions in a row of pixels: the first in from..to-1 that holds `value` (or `to`), the last
// in from..to-1 that holds it (or from - 1), and the first that holds anything else (or `to`).
int FindByte(const uint8_t* row, int from, int to, uint8_t value) {
  if (from >= to) return to;
  const void* hit = std::memchr(row + from, value, static_cast<size_t>(to - from));
  return hit == nullptr ? to : static_cast<int>(static_cast<const uint8_t*>(hit) - row);
}

int FindLastByte(const uint8_t* row, int from, int to, uint8_t value) {
  if (from >= to) return from - 1;
  const void* hit = memrchr(row + from, value, static_cast<size_t>(to - from));
  return hit == nullptr ? from - 1 : static_cast<int>(static_cast<const uint8_t*>(hit) - row);
}

int FindOtherByte(const uint8_t* row, int from, int to, uint8_t value) {
  // Eight pixels a step: a word of the row with each byte compared to `value` by exclusive or.
  constexpr uint64_t kEveryByte = 0x0101010101010101u;
  int x = from;
  if constexpr (std::endian::native == std::endian::little) {
    for (; x + 8 <= to; x += 8) {
      uint64_t word = 0;
      std::memcpy(&word, row + x, sizeof word);
      const uint64_t differing = word ^ (kEveryByte * value);
      if (differing != 0) return x + std::countr_zero(differing) / 8;
    }
  }
  for (; x < to; ++x) {
    if (row[x] != value) return x;
  }
  return to;
}

}  // namespace

void Painter::ClearDevice() {
  screen_.Fill(kBlack);
}

void Painter::SetViewPort(int x1, int y1, int /*x2*/, int /*y2*/, int /*clip*/) {
  origin_x_ = x1;
  origin_y_ = y1;
}

void Painter::SetColor(uint8_t colour) {
  colour_ = colour & 0x0F;
}

void Painter::SetFillPattern(const FillPattern& pattern, uint8_t colour) {
  fill_pattern_ = pattern;
  fill_solid_ = pattern == SolidPattern;
  fill_colour_ = colour & 0x0F;
}

void Painter::Line(int x1, int y1, int x2, int y2) {
  const Coord ax1 = Absolute(x1, origin_x_);
  const Coord ay1 = Absolute(y1, origin_y_);
  const Coord ax2 = Absolute(x2, origin_x_);
  const Coord ay2 = Absolute(y2, origin_y_);
  if (ay1 == ay2) {
    if (ay1 < 0 || ay1 > kLastY) return;
    if (const auto span = ClipRange(ax1, ax2, kLastX)) {
      screen_.FillSpan(static_cast<int>(ay1), span->first, span->second, colour_);
    }
    return;
  }
  if (ax1 == ax2) {
    if (ax1 < 0 || ax1 > kLastX) return;
    if (const auto span = ClipRange(ay1, ay2, kLastY)) {
      const int x = static_cast<int>(ax1);
      screen_.FillRect(x, span->first, x, span->second, colour_);
    }
    return;
  }
  PlotSlopedLine(screen_, ax1, ay1, ax2, ay2, colour_);
}

void Painter::Rectangle(int x1, int y1, int x2, int y2) {
  Line(x1, y1, x2, y1);
  Line(x2, y1, x2, y2);
  Line(x2, y2, x1, y2);
  Line(x1, y2, x1, y1);
}

void Painter::Bar(int x1, int y1, int x2, int y2) {
  const auto columns = ClipRange(Absolute(x1, origin_x_), Absolute(x2, origin_x_), kLastX);
  const auto rows = ClipRange(Absolute(y1, origin_y_), Absolute(y2, origin_y_), kLastY);
  if (!columns || !rows) return;
  if (fill_solid_) {
    screen_.FillRect(columns->first, rows->first, columns->second, rows->second, fill_colour_);
    return;
  }
  for (int y = rows->first; y <= rows->second; ++y) {
    FillPatternSpan(screen_, fill_pattern_, fill_colour_, y, columns->first, columns->second);
  }
}

void Painter::PutRow(int x, int y, std::span<const uint8_t> pixels) {
  const Coord ay = Absolute(y, origin_y_);
  if (pixels.empty() || ay < 0 || ay > kLastY) return;
  const Coord ax = Absolute(x, origin_x_);
  const auto span = ClipRange(ax, ax + static_cast<Coord>(pixels.size()) - 1, kLastX);
  if (!span) return;
  const auto skipped = static_cast<size_t>(span->first - ax);
  std::memcpy(screen_.MutableRow(static_cast<int>(ay)) + span->first, pixels.data() + skipped,
              static_cast<size_t>(span->second - span->first + 1));
  screen_.ClearMarks(static_cast<int>(ay), span->first, span->second);
  screen_.MarkDirty({span->first, static_cast<int>(ay), span->second, static_cast<int>(ay)});
}

void Painter::VerticalLines(int x, int y1, int y2, std::span<const uint8_t> marks, int row_period) {
  if (marks.empty() || y2 < y1) return;
  const auto rows = ClipRange(Absolute(y1, origin_y_), Absolute(y2, origin_y_), kLastY);
  const Coord ax = Absolute(x, origin_x_);
  if (!rows) return;
  const auto columns = ClipRange(ax, ax + static_cast<Coord>(marks.size()) - 1, kLastX);
  if (!columns) return;
  const uint8_t* mark = marks.data() + (columns->first - ax);
  const auto width = static_cast<size_t>(columns->second - columns->first + 1);
  const uint8_t colour = colour_;
  // Lines at least 16 pixels apart on average are set pixel by pixel; closer ones row by row.
  std::array<size_t, kScreenWidth / 16> lines{};
  const bool few = width - static_cast<size_t>(std::count(mark, mark + width, 0)) <= lines.size();
  size_t line_count = 0;
  for (size_t i = 0; few && i < width; ++i) {
    if (mark[i] != 0) lines[line_count++] = i;
  }
  const Coord first_y = Absolute(y1, origin_y_);
  int top = kScreenHeight;
  int bottom = -1;
  for (int y = rows->first; y <= rows->second; ++y) {
    if (row_period > 0 && (y - first_y) % row_period == 0) continue;
    top = std::min(top, y);
    bottom = y;
    if (few) {
      uint8_t* row = screen_.MutableRow(y) + columns->first;
      for (size_t line = 0; line < line_count; ++line) {
        row[lines[line]] = colour;
        const int line_x = columns->first + static_cast<int>(lines[line]);
        screen_.ClearMarks(y, line_x, line_x);
      }
    } else {
      screen_.PaintWhere(y, columns->first, std::span(mark, width), colour);
    }
  }
  if (top <= bottom) screen_.MarkDirty({columns->first, top, columns->second, bottom});
}

void Painter::MarkRow(int x, int y, std::span<const uint8_t> marks) {
  const Coord ay = Absolute(y, origin_y_);
  const Coord ax = Absolute(x, origin_x_);
  if (marks.empty() || ay < 0 || ay > kLastY) return;
  const auto span = ClipRange(ax, ax + static_cast<Coord>(marks.size()) - 1, kLastX);
  if (!span) return;
  const auto skipped = static_cast<size_t>(span->first - ax);
  screen_.SetMarks(span->first, static_cast<int>(ay),
                   marks.subspan(skipped, static_cast<size_t>(span->second - span->first + 1)));
}

void Painter::MarkBar(int x1, int y1, int x2, int y2, ReferenceMark mark) {
  const auto columns = ClipRange(Absolute(x1, origin_x_), Absolute(x2, origin_x_), kLastX);
  const auto rows = ClipRange(Absolute(y1, origin_y_), Absolute(y2, origin_y_), kLastY);
  if (!columns || !rows) return;
  screen_.MarkRect(columns->first, rows->first, columns->second, rows->second, mark);
}

// A scanline fill over an explicit stack of seeds. Whether a pixel belongs to the region is
// decided by the map of reached pixels and the pixel's colour before the fill reached it, never
// by the colour painted: a fill colour or pattern that matches the region or the border must not
// stop or loop it. Each span filled is a whole run of non-border pixels between two border pixels
// (or the screen's edges), so a run is either reached all through or not at all, and a run's
// first pixel tells which.
void Painter::FloodFill(int x, int y, uint8_t border) {
  const Coord start_x = Absolute(x, origin_x_);
  const Coord start_y = Absolute(y, origin_y_);
  if (start_x < 0 || start_x > kLastX || start_y < 0 || start_y > kLastY) return;

  if (fill_reached_.empty()) fill_reached_.assign(size_t{kScreenWidth} * kScreenHeight, 0);
  const auto reached = [this](int py) {
    return &fill_reached_[static_cast<size_t>(py) * kScreenWidth];
  };
  fill_seeds_.clear();
  fill_spans_.clear();
  fill_seeds_.push_back({static_cast<int>(start_y), static_cast<int>(start_x), 0});
  while (!fill_seeds_.empty()) {
    const int row = fill_seeds_.back().y;
    const int seed_x = fill_seeds_.back().x1;
    fill_seeds_.pop_back();
    const uint8_t* pixels = screen_.Row(row);
    if (reached(row)[seed_x] != 0 || pixels[seed_x] == border) continue;
    const int left = FindLastByte(pixels, 0, seed_x, border) + 1;
    const int right = FindByte(pixels, seed_x, kScreenWidth, border) - 1;
    std::memset(reached(row) + left, 1, static_cast<size_t>(right - left + 1));
    fill_spans_.push_back({row, left, right});
    FillPatternSpan(screen_, fill_pattern_, fill_colour_, row, left, right);

    // One seed for each run of the rows above and below that the span touches and the fill has
    // not reached. Reached pixels may have been painted in the border colour, so a reached run
    // can take several steps to pass; the runs not reached still show their own colours.
    for (const int next_row : {row - 1, row + 1}) {
      if (next_row < 0 || next_row > kLastY) continue;
      const uint8_t* next = screen_.Row(next_row);
      const uint8_t* next_reached = reached(next_row);
      int px = left;
      while (px <= right) {
        px = FindOtherByte(next, px, right + 1, border);
        if (px > right) break;
        if (next_reached[px] == 0) fill_seeds_.push_back({next_row, px, 0});
        px = FindByte(next, px, right + 1, border);
      }
    }
  }
  for (const FillSpanAt& span : fill_spans_) {
    std::memset(reached(span.y) + span.x1, 0, static_cast<size_t>(span.x2 - span.x1 + 1));
  }
}

}  // namespace maskedit
