#pragma once

#include <cstdint>
#include <iostream>
#include <vector>

#include "editor/editor_context.hpp"
#include "editor/grid_view.hpp"
#include "platform/devices.hpp"
#include "platform/framebuffer.hpp"
#include "platform/idle_host.hpp"
#include "platform/machine.hpp"
#include "platform/sdl/screen_composer.hpp"
#include "platform/sdl/surface_conversion.hpp"
#include "ui/mouse.hpp"

namespace maskedit::bench {

// The editor drawing without a window, on a grid of the given geometry with every cell used.
struct GridEditor {
  explicit GridEditor(const MaskGeometry& geometry) {
    ctx.Geometry = geometry;
    for (uint16_t row = 0; row < kGridRows; ++row) {
      for (uint16_t column = 0; column < kGridColumns; ++column) ctx.MaskGrid.At(row, column) = 1;
    }
    DrawGrid(ctx, 1);
  }

  IdleHost host;
  Devices devices;
  Machine machine{host, devices, std::cout};
  EditorContext ctx{machine};
};

// What the window host does to show the screen: compose it with the pointer and convert the
// changed rectangles into a 32-bit window surface of the screen's size at `scale`.
struct PresentedWindow {
  explicit PresentedWindow(int scale_in)
      : scale(scale_in),
        surface(static_cast<size_t>(kScreenWidth * scale) * static_cast<size_t>(kScreenHeight) *
                static_cast<size_t>(scale)),
        target{reinterpret_cast<uint8_t*>(surface.data()), kScreenWidth * scale * 4,
               kScreenWidth * scale, kScreenHeight * scale, 4} {
    for (size_t i = 0; i < colours.size(); ++i)
      colours[i] = 0xFF000000u | static_cast<uint32_t>(i * 0x111111);
  }

  // Returns the number of rectangles shown.
  size_t Present(Framebuffer& screen, const MouseDriver& mouse, bool everything) {
    const std::vector<PixelRect> changed = composer.Update(screen, mouse, everything);
    for (const PixelRect& rect : changed) {
      ConvertRect(composer.Pixels(), rect, colours, ViewTransform{scale, 0, 0}, target);
    }
    return changed.size();
  }
  size_t SurfaceBytes() const { return surface.size() * sizeof(uint32_t); }

  int scale;
  std::vector<uint32_t> surface;
  PixelTarget target;
  ColourTable colours{};
  ScreenComposer composer;
};

}  // namespace maskedit::bench
