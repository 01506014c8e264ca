// The text operations of the Painter and its construction; the line and fill operations live in
// graphics.cpp.

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "platform/bitmap_font.hpp"
#include "platform/graphics.hpp"
#include "platform/stroked_font.hpp"

namespace maskedit {
namespace {

constexpr int kMaxMagnification = 10;

// Both stroked fonts are the simplex sans-serif Hershey font. The small one is drawn at a third
// of its size, capitals 7 pixels tall: that puts capitals and descenders inside the 10 inner
// rows of a 12-pixel list row whose text box is placed one pixel above the row's top.
constexpr std::string_view kStrokedFontFile = "futural.jhf";
constexpr FontScale kSmallFontScale{1, 3};
constexpr FontScale kSansSerifFontScale{1, 1};

// Rows 0 to 6 of an 8 by 8 glyph stand above the baseline; row 7 holds only descenders.
constexpr int kBitmapBodyRows = 7;

// Byte k of entry b, in memory order, is 0xFF where bit 7 - k of b is set: a glyph row as a mask
// of its eight pixels, leftmost first.
constexpr std::array<uint64_t, 256> kRowMasks = [] {
  std::array<uint64_t, 256> masks{};
  for (unsigned b = 0; b < masks.size(); ++b) {
    for (int k = 0; k < kBitmapGlyphSize; ++k) {
      if ((b & (0x80u >> k)) == 0) continue;
      const int byte = std::endian::native == std::endian::little ? k : kBitmapGlyphSize - 1 - k;
      masks[b] |= uint64_t{0xFF} << (8 * byte);
    }
  }
  return masks;
}();

// Walks a stroked text as runs of characters the font draws and single characters it lacks,
// which take an 8 by 8 glyph's width: visit(run, stroked, left) with the run's left edge in
// pixels from the text's. Returns the width of the whole text. A text the font draws whole is
// one run, placed exactly as the font places it.
template <typename Visit>
int WalkStrokedText(const StrokedFont& font, std::string_view text, int magnification,
                    Visit visit) {
  int left = 0;
  size_t start = 0;
  while (start < text.size()) {
    const bool stroked = font.HasGlyph(text[start]);
    size_t end = start + 1;
    while (stroked && end < text.size() && font.HasGlyph(text[end])) ++end;
    const std::string_view run = text.substr(start, end - start);
    visit(run, stroked, left);
    left += stroked ? font.TextWidth(run, magnification) : kBitmapGlyphSize * magnification;
    start = end;
  }
  return left;
}

}  // namespace

Painter::Painter(Framebuffer& screen, std::string font_dir)
    : screen_(screen), font_dir_(std::move(font_dir)) {}

Painter::~Painter() = default;

void Painter::SetTextStyle(int font, int /*direction*/, int size) {
  if (font == kBitmapFont || LoadStrokedFont(font) != nullptr) {
    font_ = font;
    font_size_ = size;
  } else {
    font_ = kBitmapFont;
    font_size_ = 1;
  }
}

void Painter::SetTextJustify(int horizontal, int vertical) {
  if (horizontal >= kJustifyLeft && horizontal <= kJustifyRight) justify_h_ = horizontal;
  if (vertical >= kJustifyBottom && vertical <= kJustifyTop) justify_v_ = vertical;
}

void Painter::OutTextXY(int x, int y, std::string_view text) {
  // Justification 0, 1, 2 moves the box's left edge back by none, half or all of its width;
  // vertically 2 (top) moves it by none and 0 (bottom) by the whole height.
  const int left = x - TextWidth(text) * justify_h_ / 2;
  const int top = y - TextHeight(text) * (kJustifyTop - justify_v_) / 2;
  if (CurrentStrokedFont() != nullptr) {
    DrawStrokedText(left, top, text);
  } else {
    DrawBitmapText(left, top, text);
  }
}

int Painter::TextWidth(std::string_view text) const {
  if (const StrokedFont* font = CurrentStrokedFont()) {
    return WalkStrokedText(*font, text, Magnification(), [](std::string_view, bool, int) {});
  }
  return kBitmapGlyphSize * Magnification() * static_cast<int>(text.size());
}

int Painter::TextHeight(std::string_view /*text*/) const {
  if (const StrokedFont* font = CurrentStrokedFont()) return font->TextHeight(Magnification());
  return kBitmapGlyphSize * Magnification();
}

void Painter::DrawBitmapText(int x, int y, std::string_view text) {
  const int cell_px = kBitmapGlyphSize * Magnification();
  for (size_t i = 0; i < text.size(); ++i) {
    DrawBitmapGlyph(x + static_cast<int>(i) * cell_px, y, text[i]);
  }
}

// The pixels are set straight into the screen and the box they cover is marked dirty once for
// the glyph, not once a pixel.
void Painter::DrawBitmapGlyph(int x, int y, char c) {
  const int scale = Magnification();
  const uint8_t colour = colour_;
  const BitmapGlyph& glyph = BitmapFontGlyphs()[static_cast<unsigned char>(c)];
  const int64_t cell_x = int64_t{x} + origin_x_;
  const int64_t cell_y = int64_t{y} + origin_y_;
  if (scale == 1 && cell_x >= 0 && cell_x <= kScreenWidth - kBitmapGlyphSize && cell_y >= 0 &&
      cell_y <= kScreenHeight - kBitmapGlyphSize) {
    // Wholly on the screen at its own size, as menus and dialogs draw it: a row at once.
    unsigned columns = 0;
    int first_row = -1;
    int last_row = -1;
    for (int row = 0; row < kBitmapGlyphSize; ++row) {
      const unsigned bits = glyph[static_cast<size_t>(row)];
      if (bits == 0) continue;
      screen_.PaintEightWhere(static_cast<int>(cell_y) + row, static_cast<int>(cell_x),
                              kRowMasks[bits], colour);
      columns |= bits;
      if (first_row < 0) first_row = row;
      last_row = row;
    }
    if (columns == 0) return;
    const int left = static_cast<int>(cell_x);
    const int top = static_cast<int>(cell_y);
    screen_.MarkDirty({left + std::countl_zero(static_cast<uint8_t>(columns)), top + first_row,
                       left + kBitmapGlyphSize - 1 - std::countr_zero(columns), top + last_row});
    return;
  }
  int left = kScreenWidth;
  int top = kScreenHeight;
  int right = -1;
  int bottom = -1;
  for (int row = 0; row < kBitmapGlyphSize; ++row) {
    const unsigned bits = glyph[static_cast<size_t>(row)];
    if (bits == 0) continue;
    for (int dy = 0; dy < scale; ++dy) {
      const int64_t screen_y = cell_y + row * scale + dy;
      if (screen_y < 0 || screen_y >= kScreenHeight) continue;
      uint8_t* pixels = screen_.MutableRow(static_cast<int>(screen_y));
      for (int column = 0; column < kBitmapGlyphSize; ++column) {
        if ((bits & (0x80u >> column)) == 0) continue;
        for (int dx = 0; dx < scale; ++dx) {
          const int64_t screen_x = cell_x + column * scale + dx;
          if (screen_x < 0 || screen_x >= kScreenWidth) continue;
          pixels[screen_x] = colour;
          screen_.ClearMarks(static_cast<int>(screen_y), static_cast<int>(screen_x),
                             static_cast<int>(screen_x));
          left = std::min(left, static_cast<int>(screen_x));
          right = std::max(right, static_cast<int>(screen_x));
          top = std::min(top, static_cast<int>(screen_y));
          bottom = std::max(bottom, static_cast<int>(screen_y));
        }
      }
    }
  }
  if (left <= right) screen_.MarkDirty({left, top, right, bottom});
}

// A character the stroked font lacks is drawn with its 8 by 8 glyph, the glyph's lowest body row
// on the row the stroked letters stand on.
void Painter::DrawStrokedText(int x, int y, std::string_view text) {
  const StrokedFont& font = *CurrentStrokedFont();
  const int scale = Magnification();
  const int glyph_top = font.BaselineRow(scale) - (kBitmapBodyRows * scale - 1);
  WalkStrokedText(font, text, scale, [&](std::string_view run, bool stroked, int left) {
    if (!stroked) {
      DrawBitmapGlyph(x + left, y + glyph_top, run.front());
      return;
    }
    for (const StrokeSegment& segment : font.Segments(run, scale)) {
      Line(x + left + segment.x1, y + segment.y1, x + left + segment.x2, y + segment.y2);
    }
  });
}

const StrokedFont* Painter::LoadStrokedFont(int font) {
  if (font != kSmallFont && font != kSansSerifFont) return nullptr;
  auto [entry, inserted] = stroked_fonts_.try_emplace(font);
  if (inserted) {
    const std::string path = font_dir_ + "/" + std::string(kStrokedFontFile);
    entry->second =
        StrokedFont::Load(path, font == kSmallFont ? kSmallFontScale : kSansSerifFontScale);
  }
  return entry->second.get();
}

const StrokedFont* Painter::CurrentStrokedFont() const {
  const auto entry = stroked_fonts_.find(font_);
  return entry == stroked_fonts_.end() ? nullptr : entry->second.get();
}

int Painter::Magnification() const {
  return std::clamp(font_size_, 1, kMaxMagnification);
}

}  // namespace maskedit
