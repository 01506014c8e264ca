/*
 * Checks Painter's lines, rectangles, bars, composed rows, vertical lines and flood fills pixel by
 * pixel. A test draws on a fresh Canvas and hands its Framebuffer to ScreenIs with a PixelRule,
 * which works out the expected colour of any pixel without using the painter. Painter calls take
 * coordinates relative to the viewport's origin, while rules and dirty boxes use screen
 * coordinates. Colour, fill pattern and origin stay set between calls, so they are set before the
 * drawing they affect. Where the changed area matters, TakeDirty is called first to drop what the
 * setup recorded, and again or HasDirty after the drawing.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <memory>
#include <random>
#include <span>
#include <sstream>
#include <string>
#include <vector>

#include "platform/framebuffer.hpp"
#include "platform/graphics.hpp"
#include "platform/palette.hpp"

namespace maskedit {
namespace {

struct Point {
  int x;
  int y;
};

// A fresh black screen with its painter; tables draw each case on one of their own.
struct Canvas {
  Framebuffer screen;
  // Declared after the screen it is built from, as members are initialised in this order.
  Painter painter{screen};
};

using PixelRule = std::function<uint8_t(int x, int y)>;

// Compares every pixel of the screen with the rule and names the first that differs.
::testing::AssertionResult ScreenIs(const Framebuffer& screen, const PixelRule& expected) {
  int mismatches = 0;
  std::string first;
  for (int y = 0; y < kScreenHeight; ++y) {
    for (int x = 0; x < kScreenWidth; ++x) {
      // Held as int so that the message prints a number; a uint8_t would be streamed as a
      // character.
      const int want = expected(x, y);
      const int got = screen.At(x, y);
      if (want == got) continue;
      // Rows are scanned from the top and each from the left, so the pixel named is the topmost,
      // then leftmost, one that differs. The rest are just counted.
      if (mismatches++ == 0) {
        std::ostringstream where;
        where << "(" << x << ", " << y << ") is " << got << ", expected " << want;
        first = where.str();
      }
    }
  }
  if (mismatches == 0) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << mismatches << " pixels differ, first " << first;
}

// Both corners belong to the rectangle, so {9, 9, 9, 9} is one pixel.
bool Inside(const PixelRect& r, int x, int y) {
  return x >= r.x1 && x <= r.x2 && y >= r.y1 && y <= r.y2;
}

// Pixels covered by any of the rectangles take the colour, all others are black.
PixelRule Covered(std::vector<PixelRect> rects, uint8_t colour) {
  // The list moves into the closure because the rule is called after this function has returned.
  return [rects = std::move(rects), colour](int x, int y) -> uint8_t {
    for (const PixelRect& r : rects) {
      if (Inside(r, x, y)) return colour;
    }
    return kBlack;
  };
}

PixelRule Lit(std::vector<Point> points, uint8_t colour) {
  std::vector<PixelRect> rects;
  for (const Point& p : points) rects.push_back({p.x, p.y, p.x, p.y});
  return Covered(std::move(rects), colour);
}

// Whether (x, y) lies on the outline of the box between two corners given in either order.
bool OnOutline(int x, int y, int x1, int y1, int x2, int y2) {
  // Sorting the corners first lets callers pass them in the order they drew with.
  const int left = std::min(x1, x2), right = std::max(x1, x2);
  const int top = std::min(y1, y2), bottom = std::max(y1, y2);
  const bool in_box = x >= left && x <= right && y >= top && y <= bottom;
  return in_box && (x == left || x == right || y == top || y == bottom);
}

TEST(PainterLine, SetsExactlyThePixelsBetweenBothEndsInEitherDirection) {
  struct Case {
    const char* name;
    int x1, y1, x2, y2;
    std::vector<Point> pixels;
  };
  // The shallow line drops 2 rows over 5 columns, so its rows are 0, 0.4, 0.8, 1.2, 1.6 and 2,
  // rounded to 0, 0, 1, 1, 2, 2. No pixel of these lines falls halfway between two rows or
  // columns, so drawing from either end must give the same set.
  const Case cases[] = {
      {"horizontal", 10, 5, 13, 5, {{10, 5}, {11, 5}, {12, 5}, {13, 5}}},
      {"vertical", 7, 20, 7, 23, {{7, 20}, {7, 21}, {7, 22}, {7, 23}}},
      {"diagonal", 3, 4, 6, 7, {{3, 4}, {4, 5}, {5, 6}, {6, 7}}},
      {"anti-diagonal", 6, 4, 3, 7, {{6, 4}, {5, 5}, {4, 6}, {3, 7}}},
      {"single point", 9, 9, 9, 9, {{9, 9}}},
      {"shallow", 0, 0, 5, 2, {{0, 0}, {1, 0}, {2, 1}, {3, 1}, {4, 2}, {5, 2}}},
      {"steep", 0, 0, 2, 5, {{0, 0}, {0, 1}, {1, 2}, {1, 3}, {2, 4}, {2, 5}}},
      {"shallow rising", 0, 2, 5, 0, {{0, 2}, {1, 2}, {2, 1}, {3, 1}, {4, 0}, {5, 0}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (const bool backwards : {false, true}) {
      SCOPED_TRACE(backwards ? "drawn backwards" : "drawn forwards");
      auto canvas = std::make_unique<Canvas>();
      canvas->painter.SetColor(kYellow);
      if (backwards) {
        canvas->painter.Line(c.x2, c.y2, c.x1, c.y1);
      } else {
        canvas->painter.Line(c.x1, c.y1, c.x2, c.y2);
      }
      EXPECT_TRUE(ScreenIs(canvas->screen, Lit(c.pixels, kYellow)));
    }
  }
}

// Far-off ends must neither stall the drawing nor bend the visible part: every on-screen step
// along the longer axis carries exactly one pixel, within half a pixel of the ideal line.
TEST(PainterLine, VisiblePartOfALongLineFollowsTheIdealLine) {
  struct Case {
    int x1, y1, x2, y2;
  };
  // The last two cases span the whole int range, where the difference of the ends, 4294967295, no
  // longer fits an int. The second is steeper than it is wide, so the test steps along y there.
  const Case cases[] = {
      {-100000, -3, 100000, 900},           {-500, 100000, 1000, -100000}, {-70000, 470, 65535, 10},
      {INT_MIN, INT_MIN, INT_MAX, INT_MAX}, {INT_MAX, -7, INT_MIN, 470},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message()
                 << "(" << c.x1 << ", " << c.y1 << ") to (" << c.x2 << ", " << c.y2 << ")");
    auto canvas = std::make_unique<Canvas>();
    canvas->painter.SetColor(kWhite);
    canvas->painter.Line(c.x1, c.y1, c.x2, c.y2);

    // One end is converted before the subtraction, which would otherwise overflow int for the
    // widest cases.
    const long double dx = static_cast<long double>(c.x2) - c.x1;
    const long double dy = static_cast<long double>(c.y2) - c.y1;
    // The longer axis is never of length zero here, so the division below is defined. A tie, as in
    // the full diagonal, counts as x.
    const bool x_major = std::fabs(dx) >= std::fabs(dy);
    const int major_count = x_major ? kScreenWidth : kScreenHeight;
    const int minor_count = x_major ? kScreenHeight : kScreenWidth;
    int steps_on_screen = 0;
    for (int major = 0; major < major_count; ++major) {
      // For (-70000, 470) to (65535, 10), column 0 gives 470 - 70000 * 460 / 135535, about 232.4,
      // so the pixel must be in row 232.
      const long double ideal = x_major ? c.y1 + (major - static_cast<long double>(c.x1)) * dy / dx
                                        : c.x1 + (major - static_cast<long double>(c.y1)) * dx / dy;
      std::vector<int> lit;
      // The whole column or row is searched, so a stray pixel far from the line is caught too.
      for (int minor = 0; minor < minor_count; ++minor) {
        const int x = x_major ? major : minor;
        const int y = x_major ? minor : major;
        if (canvas->screen.At(x, y) != kBlack) lit.push_back(minor);
      }
      // Beyond half a pixel outside the screen the nearest pixel is off it, so this step must have
      // drawn nothing.
      if (ideal < -0.5L || ideal > minor_count - 0.5L) {
        EXPECT_TRUE(lit.empty()) << "at step " << major;
        continue;
      }
      if (ideal < 0.5L || ideal > minor_count - 1.5L) continue;  // the pixel may just fall off
      ++steps_on_screen;
      // An assertion rather than an expectation, as the next check reads lit[0].
      ASSERT_EQ(lit.size(), 1u) << "at step " << major;
      EXPECT_LE(std::fabs(lit[0] - ideal), 0.5L) << "at step " << major;
    }
    // Without this, a case whose line missed the screen would pass with nothing checked.
    EXPECT_GT(steps_on_screen, 0);
  }
}

// Cutting a line at the screen edge must not move the pixels left on screen: the same lines,
// ties between two rows included, drawn whole and pushed partly off the top left.
TEST(PainterLine, PartOffTheScreenKeepsThePixelsOfTheWholeLine) {
  struct Case {
    int x1, y1, x2, y2;
  };
  // The first line drops one row in two columns, so at each odd x it lies exactly between two
  // rows, such as 0.5 at x = 1. Restarting the line from a rounded point at the screen edge could
  // settle such ties the other way.
  const Case lines[] = {{0, 0, 40, 20}, {0, 0, 20, 40}, {0, 30, 40, 0}, {40, 13, 1, 0}};
  const Point shifts[] = {{-10, 0}, {0, -7}, {-15, -5}, {-33, -11}};
  // Far enough in for the reference lines, at most 40 pixels long each way, to be wholly on
  // screen.
  constexpr int kWholeOrigin = 200;
  for (const Case& c : lines) {
    auto whole = std::make_unique<Canvas>();
    whole->painter.SetViewPort(kWholeOrigin, kWholeOrigin, 639, 479, 0);
    whole->painter.SetColor(kWhite);
    whole->painter.Line(c.x1, c.y1, c.x2, c.y2);
    for (const Point& shift : shifts) {
      SCOPED_TRACE(::testing::Message()
                   << "(" << c.x1 << ", " << c.y1 << ") to (" << c.x2 << ", " << c.y2
                   << ") shifted by (" << shift.x << ", " << shift.y << ")");
      auto cut = std::make_unique<Canvas>();
      cut->painter.SetViewPort(shift.x, shift.y, 639, 479, 0);
      cut->painter.SetColor(kWhite);
      cut->painter.Line(c.x1, c.y1, c.x2, c.y2);
      EXPECT_TRUE(ScreenIs(cut->screen, [&](int x, int y) -> uint8_t {
        // Takes a pixel of the cut screen back to the line's own coordinates and on to the
        // reference. With a shift of -10, column 0 is the line's x = 10, which the reference drew
        // at column 210.
        const int whole_x = x + kWholeOrigin - shift.x;
        const int whole_y = y + kWholeOrigin - shift.y;
        // Columns near the right edge map past the reference screen (639 gives at least 839),
        // where the short lines cannot reach. No lower check is needed, as the shifts are zero or
        // negative.
        if (whole_x >= kScreenWidth || whole_y >= kScreenHeight) return kBlack;
        return whole->screen.At(whole_x, whole_y);
      }));
    }
  }
}

TEST(PainterRectangle, DrawsTheOutlineOfBothCornersInAnyOrder) {
  struct Case {
    const char* name;
    int x1, y1, x2, y2;
  };
  // In the flat case the top and bottom sides are the same row, and in the thin one the left and
  // right sides touch with no inside between them.
  const Case cases[] = {
      {"ordered", 10, 20, 15, 24},      {"reversed", 15, 24, 10, 20}, {"mixed", 15, 20, 10, 24},
      {"single pixel", 30, 30, 30, 30}, {"flat", 5, 8, 9, 8},         {"thin", 5, 8, 6, 12},
      {"whole screen", 0, 0, 639, 479},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto canvas = std::make_unique<Canvas>();
    canvas->painter.SetColor(kLightRed);
    canvas->painter.Rectangle(c.x1, c.y1, c.x2, c.y2);
    EXPECT_TRUE(ScreenIs(canvas->screen, [&](int x, int y) -> uint8_t {
      return OnOutline(x, y, c.x1, c.y1, c.x2, c.y2) ? kLightRed : kBlack;
    }));
  }
}

TEST(PainterBar, FillsTheBoxOfBothCornersInAnyOrderWithoutOutline) {
  struct Case {
    const char* name;
    int x1, y1, x2, y2;
  };
  const Case cases[] = {
      {"ordered", 10, 20, 15, 24},  {"reversed", 15, 24, 10, 20},     {"mixed", 10, 24, 15, 20},
      {"single pixel", 3, 3, 3, 3}, {"whole screen", 0, 0, 639, 479},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto canvas = std::make_unique<Canvas>();
    // White differs from the fill colour, so an outline drawn by mistake would show.
    canvas->painter.SetColor(kWhite);
    canvas->painter.SetFillPattern(SolidPattern, kBlue);
    canvas->painter.Bar(c.x1, c.y1, c.x2, c.y2);
    EXPECT_TRUE(ScreenIs(canvas->screen, Covered({{std::min(c.x1, c.x2), std::min(c.y1, c.y2),
                                                   std::max(c.x1, c.x2), std::max(c.y1, c.y2)}},
                                                 kBlue)));
  }
}

TEST(PainterBar, PatternRowsRunLeftToRightFromTheMostSignificantBit) {
  const FillPattern pattern{0x80, 0x01, 0xFF, 0x00, 0xF0, 0x0F, 0x81, 0x7E};
  const char* const rows[8] = {
      "#.......#.......", ".......#.......#", "################", "................",
      "####....####....", "....####....####", "#......##......#", ".######..######.",
  };
  auto canvas = std::make_unique<Canvas>();
  // Set bits take this colour and clear bits are painted black.
  canvas->painter.SetFillPattern(pattern, kGreen);
  // Two pattern widths by two heights, so that the repeat after 8 pixels is checked as well.
  canvas->painter.Bar(0, 0, 15, 15);
  EXPECT_TRUE(ScreenIs(canvas->screen, [&](int x, int y) -> uint8_t {
    // Also keeps x within the 16 characters of a row's string.
    if (x > 15 || y > 15) return kBlack;
    return rows[y % 8][x] == '#' ? kGreen : kBlack;
  }));
}

// The pattern belongs to the screen, not to the bar: a yellow and black checkerboard over a white
// background shows the same cells wherever bars start, split or moved by the origin.
TEST(PainterBar, CheckerboardIsAlignedToTheScreenSoBarsTile) {
  const PixelRule checker_in_box = [](int x, int y) -> uint8_t {
    // White outside the box and black inside it: the pattern's clear bits are painted over the
    // background, not skipped.
    if (x < 3 || x > 12 || y < 5 || y > 9) return kWhite;
    return (x + y) % 2 == 0 ? kYellow : kBlack;
  };
  const std::vector<std::function<void(Painter&)>> drawings = {
      [](Painter& p) { p.Bar(3, 5, 12, 9); },
      [](Painter& p) {
        p.Bar(3, 5, 7, 9);
        // This bar starts at 8 + 5 = 13, an odd sum. A pattern counted from the bar's own corner
        // would put yellow where the screen's pattern has black.
        p.Bar(8, 5, 12, 6);
        p.Bar(12, 9, 8, 7);
      },
      [](Painter& p) {
        // The origin (1, 3) takes the corners (2, 2) and (11, 6) to the same box, (3, 5) to (12,
        // 9).
        p.SetViewPort(1, 3, 639, 479, 0);
        p.Bar(2, 2, 11, 6);
      },
  };
  for (size_t i = 0; i < drawings.size(); ++i) {
    SCOPED_TRACE(::testing::Message() << "drawing " << i);
    auto canvas = std::make_unique<Canvas>();
    canvas->screen.Fill(kWhite);
    canvas->painter.SetFillPattern(CheckerPattern, kYellow);
    drawings[i](canvas->painter);
    EXPECT_TRUE(ScreenIs(canvas->screen, checker_in_box));
  }
}

TEST(PainterViewPort, MovesTheOriginOfEveryOperationAndSurvivesClearDevice) {
  auto canvas = std::make_unique<Canvas>();
  Painter& painter = canvas->painter;
  painter.SetViewPort(100, 50, 639, 479, 0);
  painter.SetColor(kWhite);
  painter.Rectangle(10, 10, 14, 14);
  painter.SetFillPattern(SolidPattern, kRed);
  // The seed moves with the origin too: (12, 12) is pixel (112, 62), inside the rectangle drawn at
  // 110..114 by 60..64.
  painter.FloodFill(12, 12, kWhite);
  painter.Bar(20, 0, 21, 1);
  // Ends at screen columns 0 to 3, left of the origin: the viewport moves coordinates but does not
  // cut off what lies before its corner.
  painter.Line(-100, 0, -97, 0);
  EXPECT_TRUE(ScreenIs(canvas->screen, [](int x, int y) -> uint8_t {
    if (x >= 111 && x <= 113 && y >= 61 && y <= 63) return kRed;
    if (OnOutline(x, y, 110, 60, 114, 64)) return kWhite;
    if (x >= 120 && x <= 121 && y >= 50 && y <= 51) return kRed;
    if (x >= 0 && x <= 3 && y == 50) return kWhite;
    return kBlack;
  }));

  // Empties the dirty box, so that the one taken next holds what ClearDevice alone changed.
  canvas->screen.TakeDirty();
  painter.ClearDevice();
  EXPECT_TRUE(ScreenIs(canvas->screen, [](int, int) { return uint8_t{kBlack}; }));
  const PixelRect dirty = canvas->screen.TakeDirty();
  EXPECT_EQ(dirty.x1, 0);
  EXPECT_EQ(dirty.y1, 0);
  EXPECT_EQ(dirty.x2, kScreenWidth - 1);
  EXPECT_EQ(dirty.y2, kScreenHeight - 1);
  EXPECT_EQ(painter.OriginX(), 100);
  EXPECT_EQ(painter.OriginY(), 50);
  // Lands on (100, 50) in white, which shows that the colour outlives the clearing as well as the
  // origin.
  painter.Line(0, 0, 0, 0);
  EXPECT_TRUE(ScreenIs(canvas->screen, Lit({{100, 50}}, kWhite)));
}

// A composed row lands where the viewport puts it, composed in place or aside: the pixels from
// the origin's x on, their marks cleared and only they dirty; a row off the screen changes nothing.
TEST(PainterComposeRow, PutsTheComposedRowWhereTheViewportPutsIt) {
  struct Case {
    int origin_x;
    int origin_y;
    int y;
  };
  // What counts is the sum of origin and y: 100 - 100 is row 0 and still drawn, while 470 - 471 is
  // row -1 and falls off the screen.
  const Case cases[] = {{0, 0, 5},   {0, 100, -100}, {0, 0, 479}, {12, 3, 7},
                        {0, 0, 480}, {0, 470, -471}, {12, 0, -1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.origin_x << ',' << c.origin_y << ',' << c.y);
    auto canvas = std::make_unique<Canvas>();
    canvas->screen.Fill(kWhite);
    // Marks the whole screen, so that a mark cleared in the wrong place is noticed as well as one
    // left standing.
    canvas->screen.MarkRect(0, 0, kScreenWidth - 1, kScreenHeight - 1, kGridMark);
    canvas->painter.SetViewPort(c.origin_x, c.origin_y, kScreenWidth - 1, kScreenHeight - 1, 0);
    canvas->screen.TakeDirty();
    canvas->painter.ComposeRow(c.y, [](std::span<uint8_t, kScreenWidth> row) {
      // Values 1 to 7 in turn are never black, and a row shifted by one to six pixels would not
      // match.
      for (size_t i = 0; i < row.size(); ++i) row[i] = static_cast<uint8_t>(i % 7 + 1);
    });
    const int screen_y = c.origin_y + c.y;
    const auto written = [&](int x, int y) { return y == screen_y && x >= c.origin_x; };
    EXPECT_TRUE(ScreenIs(canvas->screen, [&](int x, int y) {
      // With the origin at x = 12, column 12 takes entry 0 of the row, and the last 12 entries
      // have no pixel on screen.
      return written(x, y) ? static_cast<uint8_t>((x - c.origin_x) % 7 + 1) : uint8_t{kWhite};
    }));
    int wrong_marks = 0;
    for (int y = 0; y < kScreenHeight; ++y) {
      for (int x = 0; x < kScreenWidth; ++x) {
        if (canvas->screen.MarkAt(x, y) != (written(x, y) ? kNoMark : kGridMark)) ++wrong_marks;
      }
    }
    EXPECT_EQ(wrong_marks, 0);
    const PixelRect dirty = canvas->screen.TakeDirty();
    // A row off the screen must leave the dirty box empty, and an empty box has no corners to
    // compare.
    if (screen_y < 0 || screen_y >= kScreenHeight) {
      EXPECT_TRUE(dirty.Empty());
      continue;
    }
    EXPECT_EQ(dirty.x1, c.origin_x);
    EXPECT_EQ(dirty.y1, screen_y);
    EXPECT_EQ(dirty.x2, kScreenWidth - 1);
    EXPECT_EQ(dirty.y2, screen_y);
  }
}

// Whatever the coordinates, only the on-screen pixels change and the dirty box covers exactly
// them.
TEST(PainterClipping, WildCoordinatesDrawOnlyTheirOnScreenPart) {
  struct Case {
    const char* name;
    // A plain function pointer is enough because the lambdas in the table capture nothing.
    void (*draw)(Painter&);
    // The parts expected on screen, in screen coordinates. They give both the expected pixels and
    // the expected dirty box, and an empty list means that neither may change.
    std::vector<PixelRect> visible;
  };
  const Case cases[] = {
      {"line through the screen",
       [](Painter& p) { p.Line(-100000, 5, 100000, 5); },
       {{0, 5, 639, 5}}},
      {"line over the full int range",
       [](Painter& p) { p.Line(INT_MAX, 7, INT_MIN, 7); },
       {{0, 7, 639, 7}}},
      {"column through the screen",
       [](Painter& p) { p.Line(3, -100000, 3, 100000); },
       {{3, 0, 3, 479}}},
      {"column on the right edge",
       [](Painter& p) { p.Line(639, 479, 639, 0); },
       {{639, 0, 639, 479}}},
      {"wrapped-around column", [](Painter& p) { p.Line(65535, 0, 65535, 479); }, {}},
      {"line just off the bottom", [](Painter& p) { p.Line(0, 480, 639, 480); }, {}},
      {"rectangle just around the screen", [](Painter& p) { p.Rectangle(-1, -1, 640, 480); }, {}},
      {"rectangle with only its bottom on screen",
       [](Painter& p) { p.Rectangle(-10, -10, 700, 3); },
       {{0, 3, 639, 3}}},
      {"rectangle off the bottom right",
       [](Painter& p) { p.Rectangle(600, 470, 65535, 65535); },
       {{600, 470, 639, 470}, {600, 470, 600, 479}}},
      {"bar over everything",
       [](Painter& p) { p.Bar(-100000, -100000, 100000, 100000); },
       {{0, 0, 639, 479}}},
      {"wrapped-around bar", [](Painter& p) { p.Bar(65535, 65535, 65530, 65530); }, {}},
      {"bar over the top left", [](Painter& p) { p.Bar(-5, -5, 2, 3); }, {{0, 0, 2, 3}}},
      {"bar over the top right", [](Painter& p) { p.Bar(700, -20, 630, 2); }, {{630, 0, 639, 2}}},
      {"bar from the origin to a wrapped end",
       [](Painter& p) {
         p.SetViewPort(600, 400, 639, 479, 0);
         p.Bar(0, 0, 65535, 65535);
       },
       {{600, 400, 639, 479}}},
      {"line behind the origin",
       [](Painter& p) {
         p.SetViewPort(600, 400, 639, 479, 0);
         p.Line(-65535, 0, 65535, 0);
       },
       {{0, 400, 639, 400}}},
      {"origin and coordinates beyond int when added",
       [](Painter& p) {
         p.SetViewPort(INT_MAX, INT_MAX, 0, 0, 0);
         // INT_MAX + INT_MIN is -1, so the bar runs from (-1, -1) to (4, 2) and shows columns 0 to
         // 4 of rows 0 to 2.
         p.Bar(INT_MIN, INT_MIN, INT_MIN + 5, INT_MIN + 3);
         // The top side falls on row -1 and is lost; the bottom side is row 1, and the two upright
         // sides show in rows 0 and 1.
         p.Rectangle(INT_MIN + 10, INT_MIN, INT_MIN + 12, INT_MIN + 2);
       },
       {{0, 0, 4, 2}, {9, 1, 11, 1}, {9, 0, 9, 1}, {11, 0, 11, 1}}},
      {"few vertical lines through the screen",
       [](Painter& p) {
         std::array<uint8_t, kScreenWidth> marks{};
         marks[0] = marks[20] = marks[639] = 0xFF;
         p.VerticalLines(0, -10, 1000, marks);
       },
       {{0, 0, 0, 479}, {20, 0, 20, 479}, {639, 0, 639, 479}}},
      {"many vertical lines cut on the left, behind the origin",
       [](Painter& p) {
         // Every other column of 99, the first 10 pixels left of the screen.
         std::array<uint8_t, 99> marks{};
         // Entry i stands for column 5 - 15 + i, so entry 10 is the first on screen, at column 0,
         // and entry 98 the last, at column 88.
         for (size_t i = 0; i < marks.size(); i += 2) marks[i] = 0xFF;
         p.SetViewPort(5, 10, 639, 479, 0);
         p.VerticalLines(-15, 0, 3, marks);
       },
       [] {
         std::vector<PixelRect> columns;
         for (int x = 0; x <= 88; x += 2) columns.push_back({x, 10, x, 13});
         return columns;
       }()},
      {"vertical lines off the right edge",
       [](Painter& p) {
         std::array<uint8_t, 8> marks{};
         marks.fill(0xFF);
         // Eight columns are asked for from 636 on, and just four of them exist. Equal first and
         // last rows still draw that one row.
         p.VerticalLines(636, 479, 479, marks);
       },
       {{636, 479, 639, 479}}},
      {"few vertical lines between rows left to the caller",
       [](Painter& p) {
         // Rows 12, 15 and 18 of the screen are left alone.
         std::array<uint8_t, 30> marks{};
         marks[0] = marks[29] = 0xFF;
         p.SetViewPort(0, 10, 639, 479, 0);
         // Rows 2 to 9 become 12 to 19. The last argument leaves out the first row and each third
         // one after it, so 13, 14, 16, 17 and 19 are drawn.
         p.VerticalLines(3, 2, 9, marks, 3);
       },
       {{3, 13, 3, 14},
        {32, 13, 32, 14},
        {3, 16, 3, 17},
        {32, 16, 32, 17},
        {3, 19, 3, 19},
        {32, 19, 32, 19}}},
      {"many vertical lines between rows left to the caller, cut at the top",
       [](Painter& p) {
         // Every other column; the band starts above the screen, so rows 1, 5, 9 are left alone.
         std::array<uint8_t, 199> marks{};
         for (size_t i = 0; i < marks.size(); i += 2) marks[i] = 0xFF;
         // The rows left out are counted from the given start, not from the first visible row: -3,
         // 1, 5, 9. Counting from row 0 would leave out 0, 4 and 8 instead.
         p.VerticalLines(0, -3, 10, marks, 4);
       },
       [] {
         std::vector<PixelRect> columns;
         for (int x = 0; x < 199; x += 2) {
           for (const int y : {0, 2, 3, 4, 6, 7, 8, 10}) columns.push_back({x, y, x, y});
         }
         return columns;
       }()},
      {"vertical lines upside down",
       [](Painter& p) {
         std::array<uint8_t, 8> marks{};
         marks.fill(0xFF);
         // A first row below the last draws nothing, unlike Bar and Rectangle, which take their
         // corners in any order.
         p.VerticalLines(0, 5, 4, marks);
       },
       {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto canvas = std::make_unique<Canvas>();
    // The drawing colour and the fill colour are the same, so one rule fits the cases whichever of
    // the two an operation uses.
    canvas->painter.SetColor(kLightCyan);
    canvas->painter.SetFillPattern(SolidPattern, kLightCyan);
    c.draw(canvas->painter);
    EXPECT_TRUE(ScreenIs(canvas->screen, Covered(c.visible, kLightCyan)));

    // Starts empty and grows to the smallest box around the visible parts. For the rectangle off
    // the bottom right that is 600..639 by 470..479, though most pixels in it are untouched.
    PixelRect bounds;
    for (const PixelRect& r : c.visible) bounds.Unite(r);
    const PixelRect dirty = canvas->screen.TakeDirty();
    EXPECT_EQ(dirty.Empty(), bounds.Empty());
    if (!bounds.Empty()) {
      EXPECT_EQ(dirty.x1, bounds.x1);
      EXPECT_EQ(dirty.y1, bounds.y1);
      EXPECT_EQ(dirty.x2, bounds.x2);
      EXPECT_EQ(dirty.y2, bounds.y2);
    }
  }
}

class PainterFloodFill : public ::testing::Test {
 protected:
  // Must stay the first member: the two references below are bound to what it owns.
  std::unique_ptr<Canvas> canvas_ = std::make_unique<Canvas>();
  Framebuffer& screen_ = canvas_->screen;
  Painter& painter_ = canvas_->painter;
};

TEST_F(PainterFloodFill, FillsInsideItsBorderWhateverColoursAreThere) {
  painter_.SetColor(kWhite);
  painter_.Rectangle(10, 10, 20, 20);
  // A wall across the box in the fill colour itself and a stray pixel inside; only the border
  // colour bounds the region. A magenta pixel outside stays.
  painter_.SetColor(kLightGrey);
  // Splits the inside into two halves. The seed at x = 12 is in the left one, so the stray pixel
  // at x = 18 is painted over only if the fill crosses the wall.
  painter_.Line(15, 11, 15, 19);
  painter_.SetColor(kMagenta);
  painter_.Line(18, 12, 18, 12);
  painter_.Line(25, 15, 25, 15);
  painter_.SetFillPattern(SolidPattern, kLightGrey);
  painter_.FloodFill(12, 15, kWhite);
  EXPECT_TRUE(ScreenIs(screen_, [](int x, int y) -> uint8_t {
    if (x == 25 && y == 15) return kMagenta;
    if (x > 10 && x < 20 && y > 10 && y < 20) return kLightGrey;
    return OnOutline(x, y, 10, 10, 20, 20) ? kWhite : kBlack;
  }));
}

TEST_F(PainterFloodFill, RegionsTouchingTheScreenEdgesStopThere) {
  painter_.SetColor(kWhite);
  painter_.Line(0, 5, 639, 5);
  painter_.SetFillPattern(SolidPattern, kLightBlue);
  // The white row cuts the screen in two. This seed lies on the top row and the next in the bottom
  // right corner, so both fills start at an edge and must also run along it.
  painter_.FloodFill(300, 0, kWhite);
  painter_.SetFillPattern(SolidPattern, kYellow);
  painter_.FloodFill(639, 479, kWhite);
  EXPECT_TRUE(ScreenIs(screen_, [](int, int y) -> uint8_t {
    return y < 5 ? kLightBlue : y == 5 ? kWhite : kYellow;
  }));
}

// The pixels of a 45-degree border touch only at their corners; the fill must not leak through.
TEST_F(PainterFloodFill, DoesNotLeakThroughDiagonalBorders) {
  painter_.SetColor(kWhite);
  // Between the border pixels (55, 45) and (56, 46) a diagonal step would lead from (55, 46)
  // inside to (56, 45) outside. The fill may therefore go on to the four direct neighbours only.
  painter_.Line(50, 40, 60, 50);
  painter_.Line(60, 50, 50, 60);
  painter_.Line(50, 60, 40, 50);
  painter_.Line(40, 50, 50, 40);
  painter_.SetFillPattern(SolidPattern, kLightRed);
  painter_.FloodFill(50, 50, kWhite);
  EXPECT_TRUE(ScreenIs(screen_, [](int x, int y) -> uint8_t {
    // The four lines are exactly the pixels whose column and row distances from the centre add up
    // to 10.
    const int distance = std::abs(x - 50) + std::abs(y - 50);
    return distance == 10 ? kWhite : distance < 10 ? kLightRed : kBlack;
  }));
}

// Teeth hanging from the top and standing on the bottom of a box leave a winding channel that
// the fill has to follow down, across and up again, from its far end.
TEST_F(PainterFloodFill, FollowsAWindingChannel) {
  // Top teeth leave rows 116 to 119 open below them, bottom teeth leave rows 101 to 104 open
  // above. The function alone goes beyond the box, so the rule below tests the box first.
  const auto wall = [](int x, int y) {
    const bool top_tooth = (x == 105 || x == 115 || x == 125 || x == 135) && y <= 115;
    const bool bottom_tooth = (x == 110 || x == 120 || x == 130) && y >= 105;
    return top_tooth || bottom_tooth;
  };
  painter_.SetColor(kWhite);
  painter_.Rectangle(100, 100, 140, 120);
  for (const int x : {105, 115, 125, 135}) painter_.Line(x, 100, x, 115);
  for (const int x : {110, 120, 130}) painter_.Line(x, 105, x, 120);
  painter_.SetFillPattern(SolidPattern, kGreen);
  // The bottom right corner of the inside, behind the last tooth, so the whole channel has to be
  // followed to reach the left end.
  painter_.FloodFill(139, 119, kWhite);
  EXPECT_TRUE(ScreenIs(screen_, [&](int x, int y) -> uint8_t {
    if (x < 100 || x > 140 || y < 100 || y > 120) return kBlack;
    if (x == 100 || x == 140 || y == 100 || y == 120 || wall(x, y)) return kWhite;
    return kGreen;
  }));
}

// Painting the border colour or the colour already there must neither stop the fill short nor
// keep it going for ever.
TEST_F(PainterFloodFill, FillsOnceWhenItsColourMatchesTheBorderOrTheRegion) {
  struct Case {
    const char* name;
    const FillPattern* pattern;
    uint8_t colour;
  };
  // In the first two cases painted pixels look like border, and in the third like pixels not yet
  // reached. Colours on the screen therefore cannot tell the fill where it has been.
  const Case cases[] = {
      {"checkerboard in the border colour", &CheckerPattern, kWhite},
      {"solid in the border colour", &SolidPattern, kWhite},
      {"solid in the region's colour", &SolidPattern, kLightGrey},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto canvas = std::make_unique<Canvas>();
    Painter& painter = canvas->painter;
    painter.SetFillPattern(SolidPattern, kLightGrey);
    painter.Bar(0, 0, 60, 40);
    painter.SetColor(kWhite);
    painter.Rectangle(10, 10, 30, 20);
    painter.SetFillPattern(*c.pattern, c.colour);
    painter.FloodFill(20, 15, kWhite);
    EXPECT_TRUE(ScreenIs(canvas->screen, [&](int x, int y) -> uint8_t {
      if (x > 10 && x < 30 && y > 10 && y < 20) {
        // The patterns are told apart by address. Under the checkerboard the seed, 20 + 15 = 35,
        // is odd and must turn black, not stay grey.
        return c.pattern == &CheckerPattern && (x + y) % 2 != 0 ? uint8_t{kBlack} : c.colour;
      }
      if (OnOutline(x, y, 10, 10, 30, 20)) return kWhite;
      return x <= 60 && y <= 40 ? kLightGrey : kBlack;
    }));
  }
}

// Random screens, half their pixels border, filled one after another by the same painter (whose
// map of reached pixels must be clear again after each fill), against a plain four-neighbour
// search over the colours as they were before each fill.
TEST(PainterFloodFillRandom, MatchesAPlainSearchFillAfterFill) {
  // The seed is fixed and the raw output is reduced with %, so the screens are the same wherever
  // the test runs and a failure can be repeated.
  std::mt19937 random(12345);
  auto canvas = std::make_unique<Canvas>();
  Framebuffer& screen = canvas->screen;
  Painter& painter = canvas->painter;
  for (int round = 0; round < 12; ++round) {
    SCOPED_TRACE(round);
    // A black border is also the colour of the pattern's clear bits, so in rounds 0 and 9, filled
    // with the checkerboard, those painted pixels look like border.
    const uint8_t border = round % 3 == 0 ? kBlack : kWhite;
    for (int y = 0; y < kScreenHeight; ++y) {
      for (int x = 0; x < kScreenWidth; ++x) {
        // Long runs in some rounds, single pixels in others.
        const bool wall =
            round % 2 == 0 ? random() % 100 < 45 : (x / 7 + y) % 5 == 0 || random() % 100 < 8;
        // The 16 random colours include the border's, so some pixels that are not walls bound the
        // region too.
        screen.Plot(x, y, wall ? border : static_cast<uint8_t>(random() % 16));
      }
    }
    const FillPattern& pattern = round % 4 < 2 ? CheckerPattern : SolidPattern;
    // Rounds 1, 5 and 9 fill with the border's own colour.
    const uint8_t colour = round % 4 == 1 ? border : static_cast<uint8_t>(random() % 16);
    const int seed_x = static_cast<int>(random() % kScreenWidth);
    const int seed_y = static_cast<int>(random() % kScreenHeight);

    std::vector<uint8_t> expected(screen.Pixels().begin(), screen.Pixels().end());
    std::vector<bool> reached(expected.size(), false);
    std::vector<std::pair<int, int>> stack;
    // A seed on the border leaves the stack empty, and the screen is then expected not to change.
    if (screen.At(seed_x, seed_y) != border) stack.emplace_back(seed_x, seed_y);
    while (!stack.empty()) {
      const auto [x, y] = stack.back();
      stack.pop_back();
      const auto at = static_cast<size_t>(y * kScreenWidth + x);
      // The bounds come first because the index of a pixel such as (-1, 0) is meaningless and must
      // not be used to read reached.
      if (x < 0 || y < 0 || x >= kScreenWidth || y >= kScreenHeight || reached[at] ||
          screen.At(x, y) == border) {
        continue;
      }
      reached[at] = true;
      // The pattern repeats every 8 pixels from the screen's corner, with the top bit on the left:
      // x = 10 tests 0x80 >> 2, which is 0x20.
      const bool set = (pattern[static_cast<size_t>(y & 7)] & (0x80u >> (x & 7))) != 0;
      expected[at] = set ? colour : uint8_t{kBlack};
      // Neighbours are pushed unchecked; those off the screen, on the border or already reached
      // are dropped when popped.
      stack.insert(stack.end(), {{x - 1, y}, {x + 1, y}, {x, y - 1}, {x, y + 1}});
    }

    painter.SetFillPattern(pattern, colour);
    // Runs after the search has finished, because the search reads the colours from this same
    // screen.
    painter.FloodFill(seed_x, seed_y, border);
    ASSERT_TRUE(ScreenIs(
        screen, [&](int x, int y) { return expected[static_cast<size_t>(y * kScreenWidth + x)]; }));
  }
}

TEST_F(PainterFloodFill, StartOnTheBorderOrOffTheScreenFillsNothing) {
  painter_.SetColor(kWhite);
  painter_.Rectangle(10, 10, 20, 20);
  painter_.SetFillPattern(SolidPattern, kRed);
  // Drops the change recorded for the rectangle, so that the last check speaks of the fills alone.
  screen_.TakeDirty();
  const Point starts[] = {{10, 15}, {-1, 5},        {640, 5},          {5, 480},
                          {5, -1},  {65535, 65535}, {INT_MIN, INT_MAX}};
  for (const Point& start : starts) painter_.FloodFill(start.x, start.y, kWhite);
  // Puts the seed's x at 630 + 10 = 640, one pixel past the edge, although 10 by itself would be
  // on screen.
  painter_.SetViewPort(630, 0, 639, 479, 0);
  painter_.FloodFill(10, 5, kWhite);
  EXPECT_TRUE(ScreenIs(screen_, [](int x, int y) -> uint8_t {
    return OnOutline(x, y, 10, 10, 20, 20) ? kWhite : kBlack;
  }));
  // A fill that paints nothing must not report a change either.
  EXPECT_FALSE(screen_.HasDirty());
}

}  // namespace
}  // namespace maskedit
