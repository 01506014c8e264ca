#pragma once

#include <cstdint>

#include "editor/editor_context.hpp"

namespace maskedit {

// The menu panel's origin is kept in steps of this many pixels.
inline constexpr uint16_t kMenuOriginStepPx = 5;

// The menu panel's top-left corner in screen pixels: the panel is drawn from it, and the commands
// place their boxes from it.
inline uint16_t MenuOriginX(const EditorContext& ctx) {
  return static_cast<uint16_t>(kMenuOriginStepPx * ctx.MenuCol);
}
inline uint16_t MenuOriginY(const EditorContext& ctx) {
  return static_cast<uint16_t>(kMenuOriginStepPx * ctx.MenuRow);
}

}  // namespace maskedit
