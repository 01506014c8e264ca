#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>

#include "platform/bitmap_font.hpp"
#include "platform/framebuffer.hpp"
#include "platform/graphics.hpp"
#include "platform/stroked_font.hpp"
#include "support/pinned_glyphs.hpp"
#include "support/test_directory.hpp"

namespace maskedit {
namespace {

constexpr uint8_t kBackground = 5;
constexpr uint8_t kInk = 14;

// A screen in the background colour with a painter drawing in kInk.
struct Canvas {
  explicit Canvas(std::string font_dir = std::string(kHersheyFontDir))
      : painter(screen, std::move(font_dir)) {
    screen.Fill(kBackground);
    painter.SetColor(kInk);
  }
  Framebuffer screen;
  Painter painter;
};

bool GlyphBit(unsigned char code, int row, int column) {
  return (BitmapFontGlyphs()[code][static_cast<size_t>(row)] & (0x80 >> column)) != 0;
}

// The whole screen holds `text` in 8 by 8 cells from (x, y) on: set glyph bits in kInk,
// everything else, the clear bits included, still the background.
::testing::AssertionResult ShowsBitmapText(const Framebuffer& screen, int x, int y,
                                           std::string_view text) {
  const int width = kBitmapGlyphSize * static_cast<int>(text.size());
  for (int sy = 0; sy < kScreenHeight; ++sy) {
    for (int sx = 0; sx < kScreenWidth; ++sx) {
      const int dx = sx - x;
      const int dy = sy - y;
      const bool in_text = dx >= 0 && dx < width && dy >= 0 && dy < kBitmapGlyphSize;
      const bool set =
          in_text &&
          GlyphBit(static_cast<unsigned char>(text[static_cast<size_t>(dx / 8)]), dy, dx % 8);
      const uint8_t want = set ? kInk : kBackground;
      if (screen.At(sx, sy) != want) {
        return ::testing::AssertionFailure()
               << "pixel (" << sx << ", " << sy << ") is " << int{screen.At(sx, sy)}
               << ", expected " << int{want};
      }
    }
  }
  return ::testing::AssertionSuccess();
}

TEST(BitmapFontTest, GlyphsFollowCodePage437) {
  const auto& glyphs = BitmapFontGlyphs();
  const BitmapGlyph blank{};
  EXPECT_EQ(glyphs[0], blank);
  EXPECT_EQ(glyphs[' '], blank);
  EXPECT_EQ(glyphs[255], blank);  // no-break space
  // The block elements sit where code page 437 has them, not where Latin-1 has letters.
  EXPECT_EQ(glyphs[219], BitmapGlyph({0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}));
  EXPECT_EQ(glyphs[220], BitmapGlyph({0, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF}));
  EXPECT_EQ(glyphs[221], BitmapGlyph({0xF0, 0xF0, 0xF0, 0xF0, 0xF0, 0xF0, 0xF0, 0xF0}));
  EXPECT_EQ(glyphs[223], BitmapGlyph({0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0}));
  // Letters and digits are all drawn and all different; the pointers at 0x10 and 0x11, which
  // the console font lacks, have stand-ins.
  std::set<BitmapGlyph> seen;
  for (const std::string_view range : {"09", "AZ", "az"}) {
    for (int code = range[0]; code <= range[1]; ++code) {
      EXPECT_NE(glyphs[static_cast<size_t>(code)], blank) << code;
      EXPECT_TRUE(seen.insert(glyphs[static_cast<size_t>(code)]).second) << code;
    }
  }
  EXPECT_NE(glyphs[0x10], blank);
  EXPECT_NE(glyphs[0x11], blank);
}

// The glyphs the expected screens draw their texts with, and the stand-ins for the code page 437
// characters the console font lacks.
TEST(BitmapFontTest, GlyphsMatchThePinnedBitmaps) {
  for (const test::PinnedGlyph& pinned : test::PinnedGlyphs()) {
    EXPECT_EQ(BitmapFontGlyphs()[pinned.code], pinned.rows) << "code " << int{pinned.code};
  }
}

TEST(BitmapTextTest, DrawsGlyphBitsOnlyAndKeepsTheBackground) {
  Canvas canvas;
  EXPECT_EQ(canvas.painter.Font(), kBitmapFont);
  EXPECT_EQ(canvas.painter.HorizontalJustify(), kJustifyLeft);
  EXPECT_EQ(canvas.painter.VerticalJustify(), kJustifyTop);
  // Size 0 is the plain 8 by 8 cell, as size 1 is.
  canvas.painter.SetTextStyle(kBitmapFont, 0, 2);
  canvas.painter.SetTextStyle(kBitmapFont, 0, 0);
  const std::string text = "Ok\xDB";
  EXPECT_EQ(canvas.painter.TextWidth(text), 24);
  EXPECT_EQ(canvas.painter.TextHeight(text), 8);
  canvas.painter.OutTextXY(100, 50, text);
  EXPECT_TRUE(ShowsBitmapText(canvas.screen, 100, 50, text));
}

TEST(BitmapTextTest, JustificationPlacesTheCells) {
  struct Case {
    int horizontal;
    int vertical;
    int left;
    int top;
  };
  // "Ok" is 16 by 8 pixels, drawn at (225, 110).
  const Case cases[] = {
      {kJustifyLeft, kJustifyTop, 225, 110},     {kJustifyCentre, kJustifyCentre, 217, 106},
      {kJustifyRight, kJustifyBottom, 209, 102}, {kJustifyLeft, kJustifyCentre, 225, 106},
      {kJustifyCentre, kJustifyTop, 217, 110},
  };
  for (const Case& c : cases) {
    Canvas canvas;
    canvas.painter.SetTextJustify(c.horizontal, c.vertical);
    canvas.painter.OutTextXY(225, 110, "Ok");
    EXPECT_TRUE(ShowsBitmapText(canvas.screen, c.left, c.top, "Ok"))
        << "justification " << c.horizontal << ", " << c.vertical;
  }
}

TEST(BitmapTextTest, SizeTwoDoublesEveryBit) {
  Canvas canvas;
  canvas.painter.SetTextStyle(kBitmapFont, 0, 2);
  EXPECT_EQ(canvas.painter.TextWidth("A"), 16);
  canvas.painter.OutTextXY(10, 20, "A");
  for (int y = 0; y < 16; ++y) {
    for (int x = 0; x < 16; ++x) {
      EXPECT_EQ(canvas.screen.At(10 + x, 20 + y), GlyphBit('A', y / 2, x / 2) ? kInk : kBackground)
          << x << ", " << y;
    }
  }
}

// The dirty area of a text is the box of the pixels it set, whichever glyph reaches furthest and
// wherever the screen's edges cut it; texts at size 1 show exactly their glyph bits there too.
TEST(BitmapTextTest, DirtyAreaIsTheBoxOfThePixelsSet) {
  struct Case {
    const char* text;
    int x;
    int y;
    int size;
    int origin_x;
  };
  const Case cases[] = {
      {"_'", 100, 50, 1, 0},       // the low glyph first, then one that stops near the top
      {"'_", 100, 50, 1, 0},       // and the other way round
      {".\xDB-", 300, 200, 1, 0},  // a full block among short glyphs
      {"Edge", -13, -3, 1, 0},     // cut on the left and at the top
      {"Edge", 620, 475, 1, 0},    // cut on the right and at the bottom
      {"Edge", 20, 30, 1, -40},    // behind the origin
      {"Wide", 600, 470, 3, 0},    // scaled and cut
      {"\xDB", 639, 100, 1, 0},    // one column left on the screen
      {"\xDB", 632, 472, 1, 0},    // wholly on the screen in its corner, a row at once
      {"\xDB", 633, 100, 1, 0},    // one column beyond that: pixel by pixel
      {"\xDB", 100, 473, 1, 0},    // one row beyond it
      {"Gone", 700, 100, 2, 0},    // wholly off the screen
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    Canvas canvas;
    canvas.screen.TakeDirty();
    canvas.painter.SetViewPort(c.origin_x, 0, 639, 479, 0);
    canvas.painter.SetTextStyle(kBitmapFont, 0, c.size);
    canvas.painter.OutTextXY(c.x, c.y, c.text);
    if (c.size == 1) {
      EXPECT_TRUE(ShowsBitmapText(canvas.screen, c.x + c.origin_x, c.y, c.text));
    }
    PixelRect set;
    for (int y = 0; y < kScreenHeight; ++y) {
      for (int x = 0; x < kScreenWidth; ++x) {
        if (canvas.screen.At(x, y) != kBackground) set.Unite({x, y, x, y});
      }
    }
    const PixelRect dirty = canvas.screen.TakeDirty();
    ASSERT_EQ(dirty.Empty(), set.Empty());
    if (set.Empty()) continue;
    EXPECT_EQ(dirty.x1, set.x1);
    EXPECT_EQ(dirty.y1, set.y1);
    EXPECT_EQ(dirty.x2, set.x2);
    EXPECT_EQ(dirty.y2, set.y2);
  }
}

TEST(TextStyleTest, UnknownOrUnreadableFontsFallBackToTheBitmapFont) {
  const std::filesystem::path broken_dir = test::TestDirectory();
  test::WriteTextFile(broken_dir / "futural.jhf", "12345 xxJZ\n");
  struct Case {
    std::string font_dir;
    int font;
  };
  const Case cases[] = {
      {std::string(kHersheyFontDir), 11},    {std::string(kHersheyFontDir), 1},
      {"/nonexistent/fonts", kSmallFont},    {"/nonexistent/fonts", kSansSerifFont},
      {broken_dir.string(), kSansSerifFont},
  };
  for (const Case& c : cases) {
    Canvas canvas(c.font_dir);
    canvas.painter.SetTextStyle(kBitmapFont, 0, 3);
    canvas.painter.SetTextStyle(c.font, 0, 0);
    EXPECT_EQ(canvas.painter.Font(), kBitmapFont) << c.font << " in " << c.font_dir;
    EXPECT_EQ(canvas.painter.FontSize(), 1) << c.font << " in " << c.font_dir;
    canvas.painter.SetTextJustify(kJustifyCentre, kJustifyCentre);
    canvas.painter.OutTextXY(325, 210, "Ok");
    EXPECT_TRUE(ShowsBitmapText(canvas.screen, 317, 206, "Ok")) << c.font << " in " << c.font_dir;
  }
}

// Counts the ink inside and outside the box x..x + width - 1 by y..y + height - 1.
std::pair<int, int> InkInsideAndOutside(const Framebuffer& screen, int x, int y, int width,
                                        int height) {
  int inside = 0;
  int outside = 0;
  for (int sy = 0; sy < kScreenHeight; ++sy) {
    for (int sx = 0; sx < kScreenWidth; ++sx) {
      if (screen.At(sx, sy) != kInk) continue;
      const bool in_box = sx >= x && sx < x + width && sy >= y && sy < y + height;
      ++(in_box ? inside : outside);
    }
  }
  return {inside, outside};
}

TEST(StrokedTextTest, FontsLoadAndDrawInsideTheirBox) {
  for (const int font : {kSmallFont, kSansSerifFont}) {
    Canvas canvas;
    canvas.painter.SetTextStyle(font, 0, 0);
    ASSERT_EQ(canvas.painter.Font(), font);
    const std::string text = "Hello Wg 255";
    const int width = canvas.painter.TextWidth(text);
    const int height = canvas.painter.TextHeight(text);
    canvas.painter.OutTextXY(40, 60, text);
    const auto [inside, outside] = InkInsideAndOutside(canvas.screen, 40, 60, width, height);
    EXPECT_GT(inside, 0) << font;
    EXPECT_EQ(outside, 0) << font;
  }
}

TEST(StrokedTextTest, SmallFontFitsInsideAListRow) {
  // A list row spans y = 100..111 with its bevel on the outer pixels; its text is placed
  // top-justified at y = 99.
  Canvas canvas;
  canvas.painter.SetTextStyle(kSmallFont, 0, 0);
  const std::string text = "Wgb9";
  const int width = canvas.painter.TextWidth(text);
  canvas.painter.OutTextXY(40, 99, text);
  const auto [inside, outside] = InkInsideAndOutside(canvas.screen, 40, 101, width, 10);
  EXPECT_GT(inside, 0);
  EXPECT_EQ(outside, 0);
}

// The lowest row holding ink, or -1.
int LowestInkRow(const Framebuffer& screen) {
  for (int y = kScreenHeight - 1; y >= 0; --y) {
    for (int x = 0; x < kScreenWidth; ++x) {
      if (screen.At(x, y) == kInk) return y;
    }
  }
  return -1;
}

// "\x81" (u with umlaut in code page 437) and DEL (a house sign) have no stroked glyph: each takes
// its 8 by 8 glyph, as wide as a cell at the text size, with the glyph's lowest body row (row 6) on
// the row the stroked capitals stand on. The stroked characters between them are drawn as they are
// alone.
TEST(StrokedTextTest, CharactersTheFontLacksTakeTheirBitmapGlyphOnTheBaseline) {
  using Rows = std::array<uint8_t, 8>;
  constexpr Rows kUUmlaut{0xCC, 0x00, 0xCC, 0xCC, 0xCC, 0xCC, 0x76, 0x00};
  constexpr Rows kHouse{0x00, 0x10, 0x38, 0x6C, 0xC6, 0xC6, 0xFE, 0x00};
  struct Case {
    int font;
    int size;
    int scale;
  };
  for (const Case& c :
       {Case{kSmallFont, 0, 1}, Case{kSmallFont, 2, 2}, Case{kSansSerifFont, 0, 1}}) {
    SCOPED_TRACE(std::to_string(c.font) + " size " + std::to_string(c.size));
    Canvas mixed;
    Canvas capital;
    Canvas tilde;
    for (Canvas* canvas : {&mixed, &capital, &tilde})
      canvas->painter.SetTextStyle(c.font, 0, c.size);
    const int capital_width = capital.painter.TextWidth("T");
    const int tilde_width = tilde.painter.TextWidth("~");
    const int cell = kBitmapGlyphSize * c.scale;
    EXPECT_EQ(mixed.painter.TextWidth("T\x81~\x7F"), capital_width + cell + tilde_width + cell);
    mixed.painter.OutTextXY(40, 60, "T\x81~\x7F");
    capital.painter.OutTextXY(40, 60, "T");
    tilde.painter.OutTextXY(40 + capital_width + cell, 60, "~");

    const int glyph_top = LowestInkRow(capital.screen) - (7 * c.scale - 1);
    struct Glyph {
      int left;
      Rows rows;
    };
    const Glyph glyphs[] = {{40 + capital_width, kUUmlaut},
                            {40 + capital_width + cell + tilde_width, kHouse}};
    for (int y = 0; y < kScreenHeight; ++y) {
      for (int x = 0; x < kScreenWidth; ++x) {
        bool want = capital.screen.At(x, y) == kInk || tilde.screen.At(x, y) == kInk;
        for (const Glyph& glyph : glyphs) {
          if (x < glyph.left || x >= glyph.left + cell || y < glyph_top || y >= glyph_top + cell) {
            continue;
          }
          const int row = (y - glyph_top) / c.scale;
          const int column = (x - glyph.left) / c.scale;
          want = (glyph.rows[static_cast<size_t>(row)] & (0x80 >> column)) != 0;
        }
        ASSERT_EQ(mixed.screen.At(x, y) == kInk, want) << "pixel (" << x << ", " << y << ")";
      }
    }
  }
}

TEST(StrokedTextTest, JustificationMovesTheWholeBox) {
  struct Case {
    int horizontal;
    int vertical;
  };
  for (const Case& c : {Case{kJustifyCentre, kJustifyCentre}, Case{kJustifyRight, kJustifyBottom},
                        Case{kJustifyLeft, kJustifyCentre}}) {
    Canvas justified;
    justified.painter.SetTextStyle(kSansSerifFont, 0, 0);
    justified.painter.SetTextJustify(c.horizontal, c.vertical);
    justified.painter.OutTextXY(320, 240, "Wait 2");
    const int width = justified.painter.TextWidth("Wait 2");
    const int height = justified.painter.TextHeight("Wait 2");

    // x is the left end, the centre (less half the width) or the right end; y the bottom, the
    // centre or the top.
    const int left = c.horizontal == kJustifyLeft     ? 320
                     : c.horizontal == kJustifyCentre ? 320 - width / 2
                                                      : 320 - width;
    const int top = c.vertical == kJustifyTop      ? 240
                    : c.vertical == kJustifyCentre ? 240 - height / 2
                                                   : 240 - height;
    Canvas reference;
    reference.painter.SetTextStyle(kSansSerifFont, 0, 0);
    reference.painter.OutTextXY(left, top, "Wait 2");
    EXPECT_TRUE(justified.screen.Pixels() == reference.screen.Pixels())
        << "justification " << c.horizontal << ", " << c.vertical;
  }
}

std::unique_ptr<StrokedFont> ParseFont(const std::string& text, FontScale scale = {1, 1}) {
  std::istringstream in(text);
  return StrokedFont::Parse(in, scale);
}

TEST(StrokedFontTest, ParsesPenUpAndContinuationLines) {
  // A space 16 units wide, and '!' as a bar and a dot, its record broken over two lines.
  const std::unique_ptr<StrokedFont> font = ParseFont("12345  1JZ\r\n12345  5JZRFR\nT RRY\n");
  ASSERT_NE(font, nullptr);
  EXPECT_EQ(font->TextWidth("!", 1), 16);
  // The box's top is 18 units above the glyph origin.
  const std::vector<StrokeSegment> segments = font->Segments(" !", 1);
  ASSERT_EQ(segments.size(), 2u);
  EXPECT_EQ(segments[0].x1, 24);
  EXPECT_EQ(segments[0].y1, 6);
  EXPECT_EQ(segments[0].x2, 24);
  EXPECT_EQ(segments[0].y2, 20);
  EXPECT_EQ(segments[1].x1, segments[1].x2);
  EXPECT_EQ(segments[1].y1, 25);
  EXPECT_EQ(segments[1].y2, 25);
  // Characters without a glyph take the space.
  EXPECT_TRUE(font->Segments("\xE9~", 1).empty());
  EXPECT_EQ(font->TextWidth("\xE9~", 1), 32);
  // A third of the size rounds to the nearest pixel; the one glyph stands for the space.
  const std::unique_ptr<StrokedFont> small = ParseFont("12345  5JZRFRT RRY\n", {1, 3});
  ASSERT_NE(small, nullptr);
  EXPECT_EQ(small->TextWidth(" ", 1), 5);
  EXPECT_EQ(small->Segments(" ", 1)[0].y2, 7);
}

TEST(StrokedFontTest, RejectsMalformedFiles) {
  for (const std::string text : {"", "\n\n", "12345 xxJZ\n", "12345  5JZRFRT\n", "123"}) {
    EXPECT_EQ(ParseFont(text), nullptr) << '"' << text << '"';
  }
  EXPECT_EQ(StrokedFont::Load("/nonexistent/futural.jhf", {1, 1}), nullptr);
  EXPECT_EQ(StrokedFont::Load("/usr/share", {1, 1}), nullptr);
}

}  // namespace
}  // namespace maskedit
