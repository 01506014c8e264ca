// The marks beside the screen's pixels: every drawing operation clears the marks of exactly the
// pixels it writes, and the views set them on the empty insides.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/framebuffer.hpp"
#include "platform/graphics.hpp"
#include "platform/palette.hpp"
#include "support/param_name.hpp"

namespace maskedit {
namespace {

struct DrawCase {
  const char* name;
  std::function<void(Painter&, Framebuffer&)> draw;
};

class MarkClearingTest : public ::testing::TestWithParam<DrawCase> {};

// On a light cyan screen marked all over, a drawing in other colours (a pattern's black included)
// leaves every pixel it writes in another colour: exactly those lose their marks.
TEST_P(MarkClearingTest, ClearsTheMarksOfThePixelsItWrites) {
  Framebuffer screen;
  Painter painter(screen, "/nonexistent");
  screen.Fill(kLightCyan);
  screen.MarkRect(0, 0, kScreenWidth - 1, kScreenHeight - 1, kGridMark);
  painter.SetColor(kLightRed);
  painter.SetFillPattern(SolidPattern, kLightRed);
  GetParam().draw(painter, screen);
  int drawn = 0;
  int wrong = 0;
  for (int y = 0; y < kScreenHeight; ++y) {
    for (int x = 0; x < kScreenWidth; ++x) {
      const bool written = screen.At(x, y) != kLightCyan;
      drawn += written ? 1 : 0;
      const uint8_t expected = written ? kNoMark : kGridMark;
      if (screen.MarkAt(x, y) != expected && ++wrong <= 3) {
        ADD_FAILURE() << "mark at (" << x << ", " << y << ") is " << int{screen.MarkAt(x, y)};
      }
    }
  }
  EXPECT_GT(drawn, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Operations, MarkClearingTest,
    ::testing::Values(
        DrawCase{"Plot", [](Painter&, Framebuffer& s) { s.Plot(639, 479, kLightRed); }},
        DrawCase{"FillSpan", [](Painter&, Framebuffer& s) { s.FillSpan(7, 3, 600, kLightRed); }},
        DrawCase{"FillRect",
                 [](Painter&, Framebuffer& s) { s.FillRect(1, 2, 639, 40, kLightRed); }},
        DrawCase{"HorizontalLine", [](Painter& p, Framebuffer&) { p.Line(-5, 9, 700, 9); }},
        DrawCase{"VerticalLine", [](Painter& p, Framebuffer&) { p.Line(9, -5, 9, 500); }},
        DrawCase{"SlopedLine", [](Painter& p, Framebuffer&) { p.Line(0, 0, 639, 100); }},
        DrawCase{"Bar", [](Painter& p, Framebuffer&) { p.Bar(100, 100, 200, 150); }},
        DrawCase{"PatternBar",
                 [](Painter& p, Framebuffer&) {
                   p.SetFillPattern(CheckerPattern, kLightRed);
                   p.Bar(10, 10, 50, 50);
                 }},
        DrawCase{"PutRow",
                 [](Painter& p, Framebuffer&) {
                   const std::vector<uint8_t> row(50, kLightRed);
                   p.PutRow(620, 33, row);
                 }},
        // Lines far apart are set one by one, close ones row by row.
        DrawCase{"VerticalLinesFarApart",
                 [](Painter& p, Framebuffer&) {
                   std::vector<uint8_t> marks(640, 0);
                   for (size_t x = 0; x < marks.size(); x += 100) marks[x] = 0xFF;
                   p.VerticalLines(0, 3, 470, marks);
                 }},
        DrawCase{"VerticalLinesClose",
                 [](Painter& p, Framebuffer&) {
                   std::vector<uint8_t> marks(300, 0);
                   for (size_t x = 1; x < marks.size(); x += 2) marks[x] = 0xFF;
                   p.VerticalLines(5, 0, 479, marks);
                 }},
        DrawCase{"BitmapText",
                 [](Painter& p, Framebuffer&) {
                   p.SetTextStyle(kBitmapFont, 0, 2);
                   p.OutTextXY(630, 470, "Menu");
                   p.OutTextXY(20, 20, "Write Mode");
                 }},
        // At its own size a glyph wholly on the screen is set a row at once, one cut by the edge
        // pixel by pixel.
        DrawCase{"BitmapTextAtItsOwnSize",
                 [](Painter& p, Framebuffer&) {
                   p.OutTextXY(20, 300, "Object 12");
                   p.OutTextXY(636, 476, "Cut");
                 }},
        DrawCase{"FloodFill",
                 [](Painter& p, Framebuffer&) {
                   p.SetColor(kWhite);
                   p.Rectangle(10, 10, 60, 40);
                   p.SetFillPattern(SolidPattern, kLightRed);
                   p.FloodFill(30, 30, kWhite);
                 }}),
    test::ParamName<DrawCase>);

TEST(ScreenMarksTest, ClearingTheScreenClearsEveryMark) {
  Framebuffer screen;
  Painter painter(screen, "/nonexistent");
  painter.MarkBar(0, 0, 639, 479, kTrueMark);
  painter.ClearDevice();
  for (int y = 0; y < kScreenHeight; ++y) {
    for (int x = 0; x < kScreenWidth; ++x) ASSERT_EQ(screen.MarkAt(x, y), kNoMark) << x << ',' << y;
  }
}

// Marks go where the viewport puts them, are cut to the screen and leave the pixels alone.
TEST(ScreenMarksTest, MarksFollowTheViewportAndKeepThePixels) {
  Framebuffer screen;
  Painter painter(screen, "/nonexistent");
  screen.FillRect(0, 0, 639, 479, kBlue);
  painter.SetViewPort(600, 470, 639, 479, 0);
  painter.MarkBar(5, 5, 100, 100, kGridMark);
  const std::vector<uint8_t> marks(80, kTrueMark);
  painter.MarkRow(-610, -470, marks);
  for (int y = 0; y < kScreenHeight; ++y) {
    for (int x = 0; x < kScreenWidth; ++x) {
      const uint8_t expected = x >= 605 && y >= 475 ? kGridMark
                               : y == 0 && x < 70   ? kTrueMark
                                                    : kNoMark;
      ASSERT_EQ(screen.MarkAt(x, y), expected) << x << ',' << y;
      ASSERT_EQ(screen.At(x, y), kBlue);
    }
  }
}

}  // namespace
}  // namespace maskedit
