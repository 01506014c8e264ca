/*
 * Crosses between the C++ host and the page's script: JavaScript bodies compiled in with
 * Emscripten's macros do the calls, and thin C++ functions convert types around them. Input is
 * pulled one queued event at a time, while pixels go out as an address in WebAssembly memory.
 */
#include "platform/web/page_bridge.hpp"

#include <emscripten.h>

#include <array>

// Each of these calls the page's script, window.maskeditPage.

EM_JS(int, maskedit_take_event, (int32_t * fields, double* at_ms, char* key, int key_capacity), {
  const event = maskeditPage.events.shift();
  if (!event) return 0;
  const at = fields >> 2;
  HEAP32[at] = event.x;
  HEAP32[at + 1] = event.y;
  HEAP32[at + 2] = event.button;
  HEAP32[at + 3] = event.character;
  HEAP32[at + 4] = event.modifiers;
  HEAPF64[at_ms >> 3] = event.at;
  stringToUTF8(event.key, key, key_capacity);
  return event.kind;
});

// The await suspends the calling WebAssembly stack, which needs a build with Emscripten's Asyncify
// or JSPI.
EM_ASYNC_JS(void, maskedit_wait_for_event, (int wait_ms),
            { await maskeditPage.waitForEvent(wait_ms); });

EM_JS(int, maskedit_canvas_scale, (), { return maskeditPage.scale; });

// The buffer is looked up at each call because memory growth replaces it; rgba is a byte offset
// into it.
EM_JS(void, maskedit_show_pixels,
      (const uint8_t* rgba, int width_px, int height_px, int x, int y, int w, int h),
      { maskeditPage.show(HEAPU8.buffer, rgba, width_px, height_px, x, y, w, h); });

EM_JS(void, maskedit_start_tone, (int frequency_hz), { maskeditPage.startTone(frequency_hz); });

EM_JS(void, maskedit_stop_tone, (), { maskeditPage.stopTone(); });

namespace maskedit::page {
namespace {

// Longer key values are no key the program reads.
constexpr int kKeyCapacity = 32;

}  // namespace

// The script turns byte addresses into element indices (address 64 is HEAP32 index 16) and fills
// fields in the order read below, so both sides must change together. An empty queue leaves event
// untouched.
bool TakeEvent(Event& event) {
  std::array<int32_t, 5> fields{};
  std::array<char, kKeyCapacity> key{};
  double at_ms = 0;
  const int kind = maskedit_take_event(fields.data(), &at_ms, key.data(), kKeyCapacity);
  if (kind == 0) return false;
  event.kind = static_cast<EventKind>(kind);
  event.x_px = fields[0];
  event.y_px = fields[1];
  event.button = static_cast<uint16_t>(fields[2]);
  event.character = static_cast<char32_t>(fields[3]);
  event.ctrl = (fields[4] & 1) != 0;
  event.alt = (fields[4] & 2) != 0;
  event.shift = (fields[4] & 4) != 0;
  // stringToUTF8 cuts the text to fit and ends it with a zero, so at most 31 bytes arrive.
  event.key = key.data();
  event.at_ms = at_ms;
  return true;
}

void WaitForEvent(uint32_t wait_ms) {
  maskedit_wait_for_event(static_cast<int>(wait_ms));
}

double NowMs() {
  return emscripten_get_now();
}

int CanvasScale() {
  return maskedit_canvas_scale();
}

void ShowPixels(const uint8_t* rgba, int width_px, int height_px, const WindowRect& rect) {
  maskedit_show_pixels(rgba, width_px, height_px, rect.x, rect.y, rect.w, rect.h);
}

void StartTone(uint16_t frequency_hz) {
  maskedit_start_tone(frequency_hz);
}

void StopTone() {
  maskedit_stop_tone();
}

}  // namespace maskedit::page
