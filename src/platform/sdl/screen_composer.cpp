#include "platform/sdl/screen_composer.hpp"

#include <cstring>

namespace maskedit {
namespace {

bool Overlap(const PixelRect& a, const PixelRect& b) {
  return a.x1 <= b.x2 && b.x1 <= a.x2 && a.y1 <= b.y2 && b.y1 <= a.y2;
}

// Overlapping rectangles are shown as one: each costs the window system a transfer of its own,
// and the pointer's old and new places mostly overlap.
void AddMerged(std::vector<PixelRect>& rects, const PixelRect& rect) {
  if (rect.Empty()) return;
  for (PixelRect& other : rects) {
    if (Overlap(other, rect)) {
      other.Unite(rect);
      return;
    }
  }
  rects.push_back(rect);
}

}  // namespace

ScreenComposer::PointerState ScreenComposer::PointerOf(const MouseDriver& mouse) {
  PointerState state;
  state.shown = mouse.PointerShown();
  if (state.shown) {
    state.rect = PointerRect(mouse);
    state.shape = mouse.shape;
  }
  return state;
}

bool ScreenComposer::Same(const PointerState& a, const PointerState& b) {
  return a.shown == b.shown && a.rect.x1 == b.rect.x1 && a.rect.y1 == b.rect.y1 &&
         a.rect.x2 == b.rect.x2 && a.rect.y2 == b.rect.y2 &&
         a.shape.screen_mask == b.shape.screen_mask && a.shape.cursor_mask == b.shape.cursor_mask &&
         a.shape.hot_x == b.shape.hot_x && a.shape.hot_y == b.shape.hot_y;
}

bool ScreenComposer::NeedsUpdate(const Framebuffer& screen, const MouseDriver& mouse) const {
  return screen.HasDirty() || !Same(PointerOf(mouse), shown_pointer_);
}

std::vector<PixelRect> ScreenComposer::Update(Framebuffer& screen, const MouseDriver& mouse,
                                              bool everything) {
  const PixelRect dirty = screen.TakeDirty();
  const PointerState pointer = PointerOf(mouse);
  std::vector<PixelRect> changed;
  if (everything) {
    changed.push_back(PixelRect{0, 0, kScreenWidth - 1, kScreenHeight - 1});
  } else {
    for (const PixelRect& rect : {dirty, shown_pointer_.rect, pointer.rect}) {
      AddMerged(changed, rect);
    }
  }
  for (const PixelRect& rect : changed) {
    const auto width = static_cast<size_t>(rect.x2 - rect.x1 + 1);
    for (int y = rect.y1; y <= rect.y2; ++y) {
      const size_t at = static_cast<size_t>(y * kScreenWidth + rect.x1);
      std::memcpy(&composed_[at], screen.Row(y) + rect.x1, width);
    }
  }
  // The pointer lies inside its new rectangle, which was just copied afresh.
  ComposePointer(mouse, composed_.data());
  shown_pointer_ = pointer;
  return changed;
}

}  // namespace maskedit
