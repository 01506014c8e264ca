#include "platform/present/screen_composer.hpp"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <optional>
#include <utility>

#include "platform/present/row_difference.hpp"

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

// Rows are looked at in groups of eight pixels: a group holds a change if any of its pixels
// does. Runs of changed groups with at most this many unchanged groups between them are shown as
// one: a transfer of its own costs more than a few unchanged pixels.
constexpr int kGroupPx = 8;
constexpr int kGroups = kScreenWidth / kGroupPx;
constexpr int kRunGapGroups = 1;
using GroupBits = std::array<uint64_t, (kGroups + 63) / 64>;

// The bits of pixels x1..x2 of a row, cut to the row.
RowBits Span(int x1, int x2) {
  RowBits bits{};
  x1 = std::max(x1, 0);
  x2 = std::min(x2, kScreenWidth - 1);
  for (size_t word = 0; word < bits.size(); ++word) {
    const int low = static_cast<int>(64 * word);
    const int first = std::max(x1, low);
    const int last = std::min(x2, low + 63);
    if (first > last) continue;
    bits[word] = (~uint64_t{0} >> (63 - (last - first))) << (first - low);
  }
  return bits;
}

// Bit k is set when any pixel of group k is.
GroupBits GroupsOf(const RowBits& pixels) {
  constexpr uint64_t kLowBitOfEachByte = 0x0101010101010101u;
  // Multiplying gathers the low bit of byte k into bit 56 + k.
  constexpr uint64_t kGather = 0x0102040810204080u;
  GroupBits groups{};
  for (size_t word = 0; word < pixels.size(); ++word) {
    uint64_t any = pixels[word] | pixels[word] >> 4;
    any |= any >> 2;
    any |= any >> 1;
    const uint64_t eight = ((any & kLowBitOfEachByte) * kGather) >> 56;
    groups[word / 8] |= eight << (8 * (word % 8));
  }
  return groups;
}

// The first group at or after `from` whose bit is `value`, or kGroups.
int NextGroup(const GroupBits& groups, int from, bool value) {
  for (int at = from; at < kGroups; at = (at / 64 + 1) * 64) {
    const uint64_t word = groups[static_cast<size_t>(at / 64)];
    const uint64_t rest = (value ? word : ~word) >> (at % 64);
    if (rest != 0) return std::min(kGroups, at + std::countr_zero(rest));
  }
  return kGroups;
}

// The eight pixel bits of group k.
unsigned PixelsOfGroup(const RowBits& pixels, int group) {
  const auto at = static_cast<size_t>(group * kGroupPx);
  return static_cast<unsigned>(pixels[at / 64] >> (at % 64)) & 0xFFu;
}

// The changed runs of one row, as first and last x, each from its first changed pixel to its last.
void ChangedRuns(const RowBits& pixels, std::vector<std::pair<int, int>>& runs) {
  runs.clear();
  const GroupBits groups = GroupsOf(pixels);
  for (int first = NextGroup(groups, 0, true); first < kGroups;) {
    int end = NextGroup(groups, first, false);
    int next = NextGroup(groups, end, true);
    while (next < kGroups && next - end <= kRunGapGroups) {
      end = NextGroup(groups, next, false);
      next = NextGroup(groups, end, true);
    }
    const int last = end - 1;
    runs.emplace_back(
        first * kGroupPx + std::countr_zero(PixelsOfGroup(pixels, first)),
        last * kGroupPx + static_cast<int>(std::bit_width(PixelsOfGroup(pixels, last))) - 1);
    first = next;
  }
}

}  // namespace

// Every sixteenth row of the dirty area tells first whether most of it changed: when the runs of
// those rows cover a third of their pixels, the dirty area is shown whole without a look at the
// rest, as after a new mask or a window drawn over the grid.
constexpr int kSampledRowStep = 16;

bool ScreenComposer::PointerRow(int y) const {
  const PixelRect& pointer = shown_pointer_.rect;
  return shown_pointer_.shown && !pointer.Empty() && pointer.y1 <= y && y <= pointer.y2;
}

RowBits ScreenComposer::DecidingPixels(const Framebuffer& screen, int y, const RowBits& in_dirty,
                                       const RowBits& under_pointer) const {
  const bool pointer_row = PointerRow(y);
  RowBits pixels =
      DifferingPixels(screen.Row(y), &composed_[static_cast<size_t>(y) * kScreenWidth]);
  uint64_t any = 0;
  for (size_t word = 0; word < pixels.size(); ++word) {
    pixels[word] &= in_dirty[word];
    // The pointer covers these in the picture shown, and its place is shown again whole anyway.
    if (pointer_row) pixels[word] &= ~under_pointer[word];
    any |= pixels[word];
  }
  if (any != 0 && pointer_row) {
    for (size_t word = 0; word < pixels.size(); ++word)
      pixels[word] |= under_pointer[word] & in_dirty[word];
  }
  return pixels;
}

void ScreenComposer::RunsOf(int y, const RowBits& pixels,
                            std::vector<std::pair<int, int>>& runs) const {
  runs.clear();
  if (std::all_of(pixels.begin(), pixels.end(), [](uint64_t word) { return word == 0; })) return;
  ChangedRuns(pixels, runs);
  if (PointerRow(y)) {
    const PixelRect& pointer = shown_pointer_.rect;
    std::erase_if(
        runs, [&](const auto& run) { return pointer.x1 <= run.first && run.second <= pointer.x2; });
  }
}

// A redraw mostly paints pixels the way they already were (the grid lines under a moving rubber
// band, say), so only what differs from the picture last shown is taken: rows of changed runs,
// runs of the same extent in consecutive rows joined into one rectangle. A band's edges thus stay
// four thin rectangles instead of the whole grid.
void ScreenComposer::AddChanges(const Framebuffer& screen, const PixelRect& dirty,
                                std::vector<PixelRect>& changed) const {
  if (dirty.Empty()) return;
  const RowBits in_dirty = Span(dirty.x1, dirty.x2);
  const RowBits under_pointer = Span(shown_pointer_.rect.x1, shown_pointer_.rect.x2);
  std::vector<std::pair<int, int>> runs;
  int64_t sampled_px = 0;
  int64_t sampled_changed_px = 0;
  for (int y = dirty.y1; y <= dirty.y2; y += kSampledRowStep) {
    RunsOf(y, DecidingPixels(screen, y, in_dirty, under_pointer), runs);
    sampled_px += dirty.x2 - dirty.x1 + 1;
    for (const auto& [x1, x2] : runs) sampled_changed_px += x2 - x1 + 1;
  }
  if (3 * sampled_changed_px >= sampled_px) {
    changed.push_back(dirty);
    return;
  }
  std::vector<PixelRect> open;
  std::vector<PixelRect> continued;
  // The row before's deciding pixels: a row like it (as down a band's sides) has its runs, each
  // continuing the rectangle it continued.
  std::optional<std::pair<RowBits, bool>> previous;
  for (int y = dirty.y1; y <= dirty.y2; ++y) {
    const std::pair<RowBits, bool> deciding{DecidingPixels(screen, y, in_dirty, under_pointer),
                                            PointerRow(y)};
    if (deciding == previous) {
      for (PixelRect& rect : open) rect.y2 = y;
      continue;
    }
    previous = deciding;
    RunsOf(y, deciding.first, runs);
    if (runs.empty() && open.empty()) continue;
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
