#include <benchmark/benchmark.h>

#include <iostream>

#include "editor/editor_context.hpp"
#include "editor/grid_view.hpp"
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

}  // namespace
}  // namespace maskedit
