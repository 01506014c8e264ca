#include <benchmark/benchmark.h>

#include <iostream>

#include "bench_fixtures.hpp"
#include "editor/editor_context.hpp"
#include "editor/grid_view.hpp"
#include "editor/mouse_editing.hpp"
#include "platform/idle_host.hpp"
#include "relative_cost.hpp"

namespace maskedit {
namespace {

// The densest mask: 300 by 200 cells of 2 by 2 pixels, every cell used. A redraw writes the whole
// screen, so it is compared with a memset of the screen.
void BM_DrawGridDensest(benchmark::State& state) {
  IdleHost host;
  Devices devices;
  Machine machine(host, devices, std::cout);
  EditorContext ctx(machine);
  ctx.Geometry = MaskGeometry{600, 400, 2, 2};
  for (uint16_t row = 0; row < kGridRows; ++row) {
    for (uint16_t column = 0; column < kGridColumns; ++column) ctx.MaskGrid.At(row, column) = 1;
  }
  bench::RunAgainstReferences(state, [&] {
    DrawGrid(ctx, 1);
    benchmark::DoNotOptimize(devices.screen.Pixels().data());
  });
  state.SetBytesProcessed(state.iterations() * kScreenWidth * kScreenHeight);
}
BENCHMARK(BM_DrawGridDensest)->UseManualTime();

constexpr MaskGeometry kDensest{600, 400, 2, 2};

// The same redraw with every cell empty, so that every cell's inside is also marked for the
// reference picture: the start-up grid and the densest one.
void BM_DrawGridEmpty(benchmark::State& state, const MaskGeometry& geometry) {
  bench::GridEditor editor(geometry, 0);
  bench::RunAgainstReferences(state, [&] {
    DrawGrid(editor.ctx, 1);
    benchmark::DoNotOptimize(editor.devices.screen.Pixels().data());
  });
}
BENCHMARK_CAPTURE(BM_DrawGridEmpty, startup, MaskGeometry{630, 460, 10, 10})->UseManualTime();
BENCHMARK_CAPTURE(BM_DrawGridEmpty, densest, kDensest)->UseManualTime();
constexpr MaskGeometry kSmallest{10, 10, 1, 1};

// The lines-only redraw each drag step makes, on the densest grid (502 lines), against a memset
// of the screen.
void BM_DrawGridLinesDensest(benchmark::State& state) {
  bench::GridEditor editor(kDensest);
  bench::RunAgainstReferences(state, [&] {
    DrawGrid(editor.ctx, 0);
    benchmark::DoNotOptimize(editor.devices.screen.Pixels().data());
  });
}
BENCHMARK(BM_DrawGridLinesDensest)->UseManualTime();

// One step of a block drag whose corner moves between two cells: the grid lines drawn again under
// the last band, the new band, and the present at scale 1 (compose and convert), against a memset
// of the screen.
// With `empty`, every cell is empty (so every inside is marked) and, with `reference`, a picture
// shows under them.
void BM_DragStep(benchmark::State& state, const MaskGeometry& geometry, bool empty = false,
                 bool reference = false) {
  bench::GridEditor editor(geometry, empty ? 0 : 1);
  ReferenceView picture(bench::RandomPicture(), kDefaultReferenceDimPercent);
  bench::PresentedWindow window(1, reference ? &picture : nullptr);
  EditorContext& ctx = editor.ctx;
  ctx.PressInProgress = true;
  ctx.BlockX1 = 1;
  ctx.BlockY1 = 1;
  const int columns = ColumnCount(geometry);
  const int rows = RowCount(geometry);
  window.Present(editor.devices.screen, editor.devices.mouse, true);
  int step = 0;
  bench::RunAgainstReferences(state, [&] {
    // The corner alternates between two cells far from the anchor.
    const bool even = ++step % 2 == 0;
    ctx.MouseX = static_cast<uint16_t>(even ? columns - 2 : columns - 3);
    ctx.MouseY = static_cast<uint16_t>(even ? rows - 2 : rows - 3);
    editor.devices.mouse.MoveTo(CellWidth(geometry) * ctx.MouseX,
                                CellHeight(geometry) * ctx.MouseY);
    DragStep(ctx);
    ctx.PointerCol = ctx.MouseX;
    ctx.PointerRow = ctx.MouseY;
    benchmark::DoNotOptimize(window.Present(editor.devices.screen, editor.devices.mouse, false));
  });
}

BENCHMARK_CAPTURE(BM_DragStep, smallest, kSmallest)->UseManualTime();
BENCHMARK_CAPTURE(BM_DragStep, densest, kDensest)->UseManualTime();
constexpr MaskGeometry kStartUp{630, 460, 10, 10};
BENCHMARK_CAPTURE(BM_DragStep, startup_empty, kStartUp, true)->UseManualTime();
BENCHMARK_CAPTURE(BM_DragStep, startup_empty_reference, kStartUp, true, true)->UseManualTime();
BENCHMARK_CAPTURE(BM_DragStep, densest_empty, kDensest, true)->UseManualTime();
BENCHMARK_CAPTURE(BM_DragStep, densest_empty_reference, kDensest, true, true)->UseManualTime();

}  // namespace
}  // namespace maskedit
