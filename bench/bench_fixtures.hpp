#pragma once

#include <cstdint>
#include <iostream>
#include <random>
#include <vector>

#include "editor/editor_context.hpp"
#include "editor/grid_view.hpp"
#include "platform/devices.hpp"
#include "platform/framebuffer.hpp"
#include "platform/idle_host.hpp"
#include "platform/machine.hpp"
#include "platform/picture/reference_view.hpp"
#include "platform/present/screen_composer.hpp"
#include "platform/present/surface_conversion.hpp"
#include "platform/sdl/reference_overlay.hpp"
#include "ui/mouse.hpp"

namespace maskedit::bench {

// The editor drawing without a window, on a grid of the given geometry with every cell used
// (or, with a value of 0, every cell empty).
struct GridEditor {
  explicit GridEditor(const MaskGeometry& geometry, uint8_t value = 1) {
    ctx.Geometry = geometry;
    for (uint16_t row = 0; row < kGridRows; ++row) {
      for (uint16_t column = 0; column < kGridColumns; ++column) {
        ctx.MaskGrid.At(row, column) = value;
      }
    }
    DrawGrid(ctx, 1);
  }

  IdleHost host;
  Devices devices;
  Machine machine{host, devices, std::cout};
  EditorContext ctx{machine};
};

// What the window host does to show the screen: compose it with the pointer and convert the
// changed rectangles into a 32-bit window surface of the screen's size at `scale`, with the
// reference picture, when there is one, laid over the marked pixels.
struct PresentedWindow {
  explicit PresentedWindow(int scale_in, ReferenceView* reference_in = nullptr)
      : scale(scale_in),
        reference(reference_in),
        surface(static_cast<size_t>(kScreenWidth * scale) * static_cast<size_t>(kScreenHeight) *
                static_cast<size_t>(scale)),
        target{reinterpret_cast<uint8_t*>(surface.data()), kScreenWidth * scale * 4,
               kScreenWidth * scale, kScreenHeight * scale, 4} {
    for (size_t i = 0; i < colours.size(); ++i)
      colours[i] = 0xFF000000u | static_cast<uint32_t>(i * 0x111111);
  }

  // Returns the number of rectangles shown.
  size_t Present(Framebuffer& screen, const MouseDriver& mouse, bool everything) {
    if (reference != nullptr && reference->Prepare(screen.Layout())) {
      overlay.MapLayers(*reference, screen.Layout(), [](Rgb c) {
        return 0xFF000000u | uint32_t{c.r} << 16 | uint32_t{c.g} << 8 | c.b;
      });
      everything = true;
    }
    const PixelRect dirty = screen.Dirty();
    std::vector<PixelRect> changed = composer.Update(screen, mouse, everything);
    if (reference != nullptr) overlay.TakeMarks(screen, mouse, dirty, everything, changed);
    const ViewTransform view{scale, 0, 0};
    for (const PixelRect& rect : changed) {
      if (reference != nullptr) {
        overlay.Convert(composer.Pixels(), rect, colours, view, target);
      } else {
        ConvertRect(composer.Pixels(), rect, colours, view, target);
      }
    }
    return changed.size();
  }
  size_t SurfaceBytes() const { return surface.size() * sizeof(uint32_t); }

  int scale;
  ReferenceView* reference;
  ReferenceOverlay overlay;
  std::vector<uint32_t> surface;
  PixelTarget target;
  ColourTable colours{};
  ScreenComposer composer;
};

// A picture of random colours at the screen's size.
inline Picture RandomPicture() {
  Picture picture{kScreenWidth, kScreenHeight, {}};
  std::mt19937 random(11);
  picture.rgb.resize(size_t{kScreenWidth} * kScreenHeight * 3);
  for (uint8_t& value : picture.rgb) value = static_cast<uint8_t>(random());
  return picture;
}

}  // namespace maskedit::bench
