#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "platform/framebuffer.hpp"
#include "platform/sdl/surface_conversion.hpp"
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

}  // namespace
}  // namespace maskedit
