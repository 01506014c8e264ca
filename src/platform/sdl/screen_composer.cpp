#include "platform/sdl/screen_composer.hpp"

#include <algorithm>
#include <cstring>
#include <utility>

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

// Runs of changed pixels closer than this are shown as one: a transfer of its own costs more than
// a few unchanged pixels.
constexpr int kRunGapPx = 16;

// The changed runs of one row within x1..x2, as first and last x. Pixels from skip_x1 to skip_x2
// are not looked at: the pointer covers them in the shown picture, and its place is shown again
// whole anyway.
void ChangedRuns(const uint8_t* now, const uint8_t* shown, int x1, int x2, int skip_x1, int skip_x2,
                 std::vector<std::pair<int, int>>& runs) {
  runs.clear();
  const auto width = static_cast<size_t>(x2 - x1 + 1);
  if (skip_x1 > skip_x2 && std::memcmp(now + x1, shown + x1, width) == 0) return;
  for (int x = x1; x <= x2; ++x) {
    if (skip_x1 <= x && x <= skip_x2) {
      x = skip_x2;
      continue;
    }
    // Equal stretches are passed eight pixels at a time.
    while (x + 7 <= x2 && (x + 7 < skip_x1 || x > skip_x2) &&
           std::memcmp(now + x, shown + x, 8) == 0) {
      x += 8;
    }
    if (x > x2) break;
    if (now[x] == shown[x] || (skip_x1 <= x && x <= skip_x2)) continue;
    // The skipped pixels do not part two runs.
    const int last = runs.empty() ? 0 : runs.back().second;
    const int skipped = std::max(0, std::min(x - 1, skip_x2) - std::max(last + 1, skip_x1) + 1);
    if (!runs.empty() && x - last - skipped <= kRunGapPx) {
      runs.back().second = x;
    } else {
      runs.emplace_back(x, x);
    }
  }
}

}  // namespace

// A redraw mostly paints pixels the way they already were (the grid lines under a moving rubber
// band, say), so only what differs from the picture last shown is taken: rows of changed runs,
// runs of the same extent in consecutive rows joined into one rectangle. A band's edges thus stay
// four thin rectangles instead of the whole grid.
void ScreenComposer::AddChanges(const Framebuffer& screen, const PixelRect& dirty,
                                std::vector<PixelRect>& changed) const {
  if (dirty.Empty()) return;
  std::vector<PixelRect> open;
  std::vector<PixelRect> continued;
  std::vector<std::pair<int, int>> runs;
  for (int y = dirty.y1; y <= dirty.y2; ++y) {
    const PixelRect& pointer = shown_pointer_.rect;
    const bool under_pointer =
        shown_pointer_.shown && !pointer.Empty() && pointer.y1 <= y && y <= pointer.y2;
    ChangedRuns(screen.Row(y), &composed_[static_cast<size_t>(y) * kScreenWidth], dirty.x1,
                dirty.x2, under_pointer ? pointer.x1 : 1, under_pointer ? pointer.x2 : 0, runs);
    continued.clear();
    for (const auto& [x1, x2] : runs) {
      auto same = std::find_if(open.begin(), open.end(), [&, first = x1, last = x2](auto& r) {
        return r.x1 == first && r.x2 == last;
      });
      if (same != open.end()) {
        same->y2 = y;
        continued.push_back(*same);
        open.erase(same);
      } else {
        continued.push_back(PixelRect{x1, y, x2, y});
      }
    }
    changed.insert(changed.end(), open.begin(), open.end());
    open.swap(continued);
  }
  changed.insert(changed.end(), open.begin(), open.end());
}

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
    AddChanges(screen, dirty, changed);
    for (const PixelRect& rect : {shown_pointer_.rect, pointer.rect}) AddMerged(changed, rect);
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
