#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <cstring>
#include <random>
#include <vector>

#include "bench_fixtures.hpp"
#include "platform/framebuffer.hpp"
#include "platform/palette.hpp"
#include "platform/present/surface_conversion.hpp"
#include "relative_cost.hpp"

namespace maskedit {
namespace {

// The conversion a present makes, from colour indices into a 32-bit window surface of the
// screen's size at the scale, against a memcpy of that surface. Arguments: scale, and the width
// and height of the rectangle converted (the whole screen, or the pointer's 16 by 16 place).
void BM_ConvertRect(benchmark::State& state) {
  const int scale = static_cast<int>(state.range(0));
  const int width = static_cast<int>(state.range(1));
  const int height = static_cast<int>(state.range(2));
  std::vector<uint8_t> indices(kScreenWidth * kScreenHeight);
  for (size_t i = 0; i < indices.size(); ++i)
    indices[i] = static_cast<uint8_t>((i * 7 + i / 640) % 16);
  ColourTable colours{};
  for (size_t i = 0; i < colours.size(); ++i)
    colours[i] = 0xFF000000u | static_cast<uint32_t>(i * 0x111111);
  const int surface_width = kScreenWidth * scale;
  const int surface_height = kScreenHeight * scale;
  std::vector<uint32_t> surface(static_cast<size_t>(surface_width * surface_height));
  const PixelTarget target{reinterpret_cast<uint8_t*>(surface.data()), surface_width * 4,
                           surface_width, surface_height, 4};
  const PixelRect rect{200, 150, 200 + width - 1, 150 + height - 1};
  const PixelRect whole{0, 0, kScreenWidth - 1, kScreenHeight - 1};
  const PixelRect& converted = width == kScreenWidth ? whole : rect;
  bench::RunAgainstReferences(
      state,
      [&] {
        benchmark::DoNotOptimize(
            ConvertRect(indices.data(), converted, colours, {scale, 0, 0}, target));
      },
      surface.size() * sizeof(uint32_t));
  state.SetItemsProcessed(state.iterations() * width * height);
}
BENCHMARK(BM_ConvertRect)
    ->ArgNames({"scale", "w", "h"})
    ->Args({1, kScreenWidth, kScreenHeight})
    ->Args({2, kScreenWidth, kScreenHeight})
    ->Args({3, kScreenWidth, kScreenHeight})
    ->Args({4, kScreenWidth, kScreenHeight})
    ->Args({1, 16, 16})
    ->Args({2, 16, 16})
    ->UseManualTime();

// A shown pointer in the middle of the screen.
MouseDriver ShownPointer() {
  MouseDriver mouse;
  mouse.shape = ArrowPointerShape;
  mouse.visibility = 0;
  mouse.MoveTo(320, 240);
  return mouse;
}

// Two pictures of random colours, shown by turns: nearly every pixel changes at each present, as
// when a new mask replaces the grid. With `everything` the host's full redraw is measured on the
// same pictures. Against a memcpy of the window surface.
void PresentEveryOtherPicture(benchmark::State& state, bool everything) {
  bench::PresentedWindow window(static_cast<int>(state.range(0)));
  const MouseDriver mouse = ShownPointer();
  Framebuffer screen;
  std::array<std::vector<uint8_t>, 2> pictures;
  std::mt19937 random(7);
  for (std::vector<uint8_t>& picture : pictures) {
    picture.resize(size_t{kScreenWidth} * kScreenHeight);
    for (uint8_t& pixel : picture) pixel = static_cast<uint8_t>(random() & 15);
  }
  window.Present(screen, mouse, true);
  size_t shown = 0;
  bench::RunPreparedAgainstReferences(
      state,
      [&] {
        std::memcpy(screen.MutableRow(0), pictures[++shown % 2].data(), pictures[0].size());
        screen.MarkDirty({0, 0, kScreenWidth - 1, kScreenHeight - 1});
      },
      [&] { benchmark::DoNotOptimize(window.Present(screen, mouse, everything)); },
      window.SurfaceBytes());
}

void BM_PresentWholeScreenChange(benchmark::State& state) {
  PresentEveryOtherPicture(state, false);
}
BENCHMARK(BM_PresentWholeScreenChange)->ArgName("scale")->DenseRange(1, 4)->UseManualTime();

void BM_PresentFullRedraw(benchmark::State& state) {
  PresentEveryOtherPicture(state, true);
}
BENCHMARK(BM_PresentFullRedraw)->ArgName("scale")->DenseRange(1, 4)->UseManualTime();

// The full redraw of the start-up grid with every cell empty and a reference picture laid over
// the cells' insides (nearly every pixel written twice: converted, then the picture), against a
// memcpy of the window surface. The redraw follows Ctrl+R and any change of the picture's layout.
void BM_PresentWithReference(benchmark::State& state) {
  bench::GridEditor editor(MaskGeometry{630, 460, 10, 10}, 0);
  ReferenceView reference(bench::RandomPicture(), kDefaultReferenceDimPercent);
  bench::PresentedWindow window(static_cast<int>(state.range(0)), &reference);
  const MouseDriver mouse = ShownPointer();
  window.Present(editor.devices.screen, mouse, true);
  bench::RunAgainstReferences(
      state, [&] { benchmark::DoNotOptimize(window.Present(editor.devices.screen, mouse, true)); },
      window.SurfaceBytes());
}
BENCHMARK(BM_PresentWithReference)->ArgName("scale")->DenseRange(1, 4)->UseManualTime();

// The same redraw without a picture, for comparison.
void BM_PresentEmptyGridRedraw(benchmark::State& state) {
  bench::GridEditor editor(MaskGeometry{630, 460, 10, 10}, 0);
  bench::PresentedWindow window(static_cast<int>(state.range(0)));
  const MouseDriver mouse = ShownPointer();
  window.Present(editor.devices.screen, mouse, true);
  bench::RunAgainstReferences(
      state, [&] { benchmark::DoNotOptimize(window.Present(editor.devices.screen, mouse, true)); },
      window.SurfaceBytes());
}
BENCHMARK(BM_PresentEmptyGridRedraw)->ArgName("scale")->DenseRange(1, 4)->UseManualTime();

// The menu panel (155 by 305 pixels) closed over the densest grid: the whole grid is drawn again
// and marked, and only the panel's place differs from what is shown. Compose and convert at
// scale 1, against a memset of the screen.
void BM_ComposeAfterMenuClose(benchmark::State& state) {
  bench::GridEditor editor(MaskGeometry{600, 400, 2, 2});
  bench::PresentedWindow window(1);
  Framebuffer& screen = editor.devices.screen;
  const MouseDriver mouse = ShownPointer();
  window.Present(screen, mouse, true);
  bench::RunPreparedAgainstReferences(
      state,
      [&] {
        screen.FillRect(100, 50, 254, 354, kLightGrey);
        window.Present(screen, mouse, false);
        DrawGrid(editor.ctx, 1);
      },
      [&] { benchmark::DoNotOptimize(window.Present(screen, mouse, false)); });
}
BENCHMARK(BM_ComposeAfterMenuClose)->UseManualTime();

}  // namespace
}  // namespace maskedit
