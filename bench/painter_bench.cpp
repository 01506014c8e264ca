// Full-screen fills against a plain memset of a buffer of the screen's size: the painter's
// solid fills should cost little more than the memory traffic itself, so compare the bytes per
// second of the three.

#include <benchmark/benchmark.h>

#include <climits>
#include <cstring>
#include <memory>
#include <vector>

#include "platform/framebuffer.hpp"
#include "platform/graphics.hpp"
#include "platform/palette.hpp"
#include "relative_cost.hpp"

namespace maskedit {
namespace {

constexpr int64_t kScreenBytes = int64_t{kScreenWidth} * kScreenHeight;

struct Canvas {
  Framebuffer screen;
  Painter painter{screen};
};

void BM_Memset(benchmark::State& state) {
  std::vector<uint8_t> buffer(static_cast<size_t>(kScreenBytes));
  int colour = 0;
  for (auto _ : state) {
    std::memset(buffer.data(), ++colour & 15, buffer.size());
    benchmark::DoNotOptimize(buffer.data());
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(state.iterations() * kScreenBytes);
}
BENCHMARK(BM_Memset);

void BM_SolidBarFullScreen(benchmark::State& state) {
  auto canvas = std::make_unique<Canvas>();
  int colour = 0;
  for (auto _ : state) {
    canvas->painter.SetFillPattern(SolidPattern, static_cast<uint8_t>(++colour & 15));
    canvas->painter.Bar(0, 0, kScreenWidth - 1, kScreenHeight - 1);
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(state.iterations() * kScreenBytes);
}
BENCHMARK(BM_SolidBarFullScreen);

void BM_ClearDevice(benchmark::State& state) {
  auto canvas = std::make_unique<Canvas>();
  for (auto _ : state) {
    canvas->painter.ClearDevice();
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(state.iterations() * kScreenBytes);
}
BENCHMARK(BM_ClearDevice);

// Ends far off the screen: only the visible steps of the line are walked.
void BM_LineWithFarOffEnds(benchmark::State& state) {
  auto canvas = std::make_unique<Canvas>();
  canvas->painter.SetColor(15);
  for (auto _ : state) {
    canvas->painter.Line(INT_MIN, -7, INT_MAX, 470);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_LineWithFarOffEnds);

// The inside of a button's white outline, 48 by 18 pixels, as every drawn button fills it.
void BM_FloodFillButton(benchmark::State& state) {
  auto canvas = std::make_unique<Canvas>();
  canvas->painter.SetColor(kWhite);
  canvas->painter.Rectangle(100, 100, 149, 119);
  canvas->painter.SetFillPattern(SolidPattern, kLightGrey);
  bench::RunAgainstReferences(state, [&] { canvas->painter.FloodFill(101, 101, kWhite); });
}
BENCHMARK(BM_FloodFillButton)->UseManualTime();

// No border anywhere: the fill covers the whole screen.
void BM_FloodFillWholeScreen(benchmark::State& state) {
  auto canvas = std::make_unique<Canvas>();
  canvas->painter.SetFillPattern(SolidPattern, kLightGrey);
  bench::RunAgainstReferences(state, [&] { canvas->painter.FloodFill(320, 240, kWhite); });
}
BENCHMARK(BM_FloodFillWholeScreen)->UseManualTime();

// A line of 30 characters in the 8 by 8 font, as a menu or a dialog shows them.
void BM_Text30(benchmark::State& state) {
  auto canvas = std::make_unique<Canvas>();
  canvas->painter.SetColor(kWhite);
  bench::RunAgainstReferences(state, [&] {
    canvas->painter.OutTextXY(40, 200, "Block moved: 12 by 34 cells ok");
    benchmark::ClobberMemory();
  });
}
BENCHMARK(BM_Text30)->UseManualTime();

}  // namespace
}  // namespace maskedit
