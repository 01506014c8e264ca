#include "platform/framebuffer.hpp"

#include <algorithm>
#include <cstring>

namespace maskedit {

PixelRect PixelRect::ClippedToScreen() const {
  PixelRect r{std::max(x1, 0), std::max(y1, 0), std::min(x2, kScreenWidth - 1),
              std::min(y2, kScreenHeight - 1)};
  return r.Empty() ? PixelRect{} : r;
}

void Framebuffer::FillSpan(int y, int x1, int x2, uint8_t colour) {
  if (y < 0 || y >= kScreenHeight) return;
  x1 = std::max(x1, 0);
  x2 = std::min(x2, kScreenWidth - 1);
  if (x2 < x1) return;
  std::memset(&pixels_[static_cast<size_t>(y * kScreenWidth + x1)], colour,
              static_cast<size_t>(x2 - x1 + 1));
  ClearMarks(y, x1, x2);
  MarkDirty({x1, y, x2, y});
}

void Framebuffer::FillRect(int x1, int y1, int x2, int y2, uint8_t colour) {
  const PixelRect rect = PixelRect{x1, y1, x2, y2}.ClippedToScreen();
  if (rect.Empty()) return;
  const auto width = static_cast<size_t>(rect.x2 - rect.x1 + 1);
  uint8_t* row = &pixels_[static_cast<size_t>(rect.y1 * kScreenWidth + rect.x1)];
  if (width == kScreenWidth) {
    // Whole rows lie end to end: one fill does them all.
    std::memset(row, colour, width * static_cast<size_t>(rect.y2 - rect.y1 + 1));
  } else if (width == 1) {
    for (int y = rect.y1; y <= rect.y2; ++y, row += kScreenWidth) *row = colour;
  } else {
    for (int y = rect.y1; y <= rect.y2; ++y, row += kScreenWidth) std::memset(row, colour, width);
  }
  for (int y = rect.y1; y <= rect.y2; ++y) ClearMarks(y, rect.x1, rect.x2);
  MarkDirty(rect);
}

void Framebuffer::Fill(uint8_t colour) {
  pixels_.fill(colour);
  for (int y = 0; y < kScreenHeight; ++y) ClearMarks(y, 0, kScreenWidth - 1);
  MarkDirty({0, 0, kScreenWidth - 1, kScreenHeight - 1});
}

namespace {

// Plain byte logic without branches, a row's pixels and, where it has any, its marks in one
// pass. Built twice, on AVX2 vector steps and on the baseline ones, the loader picking the one the
// processor runs; not under ThreadSanitizer, whose runtime is not yet set up when the clones'
// resolver runs at load time, nor with clang (the fuzz targets and the checks), which does not
// clone function templates.
template <bool kClearMarks>
#if defined(__x86_64__) && !defined(__SANITIZE_THREAD__) && !defined(__clang__)
__attribute__((target_clones("avx2", "default")))
#endif
void PaintRowWhere(uint8_t* __restrict pixels, uint8_t* __restrict marks,
                   const uint8_t* __restrict where, size_t count, uint8_t colour) {
  for (size_t i = 0; i < count; ++i) {
    pixels[i] = static_cast<uint8_t>((pixels[i] & ~where[i]) | (colour & where[i]));
    if constexpr (kClearMarks) marks[i] = static_cast<uint8_t>(marks[i] & ~where[i]);
  }
}

}  // namespace

void Framebuffer::PaintWhere(int y, int x, std::span<const uint8_t> where, uint8_t colour) {
  const auto at = static_cast<size_t>(y * kScreenWidth + x);
  // Rows never marked have no marks to clear.
  if (marked_rows_[static_cast<size_t>(y)]) {
    PaintRowWhere<true>(&pixels_[at], &marks_[at], where.data(), where.size(), colour);
  } else {
    PaintRowWhere<false>(&pixels_[at], &marks_[at], where.data(), where.size(), colour);
  }
}

void Framebuffer::SetMarks(int x, int y, std::span<const uint8_t> marks) {
  if (y < 0 || y >= kScreenHeight || marks.empty()) return;
  const int first = std::max(x, 0);
  const int last = std::min<int>(x + static_cast<int>(marks.size()) - 1, kScreenWidth - 1);
  if (last < first) return;
  std::memcpy(&marks_[static_cast<size_t>(y * kScreenWidth + first)], marks.data() + (first - x),
              static_cast<size_t>(last - first + 1));
  marked_rows_[static_cast<size_t>(y)] = true;
  MarkDirty({first, y, last, y});
}

void Framebuffer::MarkRect(int x1, int y1, int x2, int y2, ReferenceMark mark) {
  const PixelRect rect = PixelRect{x1, y1, x2, y2}.ClippedToScreen();
  if (rect.Empty()) return;
  for (int y = rect.y1; y <= rect.y2; ++y) {
    std::memset(&marks_[static_cast<size_t>(y * kScreenWidth + rect.x1)], mark,
                static_cast<size_t>(rect.x2 - rect.x1 + 1));
    marked_rows_[static_cast<size_t>(y)] = true;
  }
  MarkDirty(rect);
}

PixelRect Framebuffer::TakeDirty() {
  PixelRect taken = dirty_;
  // The write count is left alone, so taking the area does not look like drawing.
  dirty_ = PixelRect{};
  return taken;
}

}  // namespace maskedit
