#pragma once

#include <cstdint>
#include <string>

#include "platform/present/surface_conversion.hpp"

// The page's side of the web host: the input it queued, its clock, the canvas and the tone. The
// page's script (page/maskedit_page.js) keeps these; the host reaches the browser only here.
namespace maskedit::page {

enum class EventKind : int32_t { kNone = 0, kMove = 1, kButtonDown = 2, kButtonUp = 3, kKey = 4 };

struct Event {
  EventKind kind = EventKind::kNone;
  // Canvas pixels of the pointer, for every kind but kKey.
  int32_t x_px = 0;
  int32_t y_px = 0;
  // The button's bit (1 left, 2 right, 4 middle) for presses and releases.
  uint16_t button = 0;
  // For keys: the key value, its one character or 0, and the modifiers held.
  std::string key;
  char32_t character = 0;
  bool ctrl = false;
  bool alt = false;
  bool shift = false;
  // On the page's clock, which NowMs reads.
  double at_ms = 0;
};

// The oldest queued event, when there is one.
bool TakeEvent(Event& event);
// Gives the browser its turn until an event is queued or wait_ms have passed; returns at once
// when one is waiting.
void WaitForEvent(uint32_t wait_ms);
// Milliseconds on the page's clock.
double NowMs();
// The whole-number scale the page shows the canvas at, chosen to fit the page.
int CanvasScale();
// Shows the rectangle `rect` of `rgba` (width_px by height_px pixels, four bytes each, red first)
// on the canvas.
void ShowPixels(const uint8_t* rgba, int width_px, int height_px, const WindowRect& rect);
void StartTone(uint16_t frequency_hz);
void StopTone();

}  // namespace maskedit::page
