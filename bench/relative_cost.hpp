#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "platform/framebuffer.hpp"

namespace maskedit::bench {

// Runs `prepare` and then `work` once an iteration and, between two runs, a memset of a 640 by
// 480 screen and, when `copy_bytes` is not 0, a memcpy of that many bytes (the window surface a
// present fills). Reports the work's median as multiples of the references' medians in the same
// run ("x_memset", "x_memcpy"), so the figures hold on any machine and under any load. Register
// the benchmark with UseManualTime(): only the work is counted as its time, not `prepare`.
template <typename Prepare, typename Work>
void RunPreparedAgainstReferences(benchmark::State& state, Prepare&& prepare, Work&& work,
                                  size_t copy_bytes = 0) {
  using Clock = std::chrono::steady_clock;
  std::vector<uint8_t> screen(size_t{kScreenWidth} * kScreenHeight);
  std::vector<uint8_t> copy_from(copy_bytes, 1);
  std::vector<uint8_t> copy_to(copy_bytes);
  std::vector<double> work_s;
  std::vector<double> memset_s;
  std::vector<double> memcpy_s;
  const auto seconds = [](Clock::time_point a, Clock::time_point b) {
    return std::chrono::duration<double>(b - a).count();
  };
  int fill = 0;
  for (auto _ : state) {
    prepare();
    benchmark::ClobberMemory();
    const Clock::time_point start = Clock::now();
    work();
    benchmark::ClobberMemory();
    const Clock::time_point worked = Clock::now();
    std::memset(screen.data(), ++fill & 15, screen.size());
    benchmark::DoNotOptimize(screen.data());
    benchmark::ClobberMemory();
    const Clock::time_point set = Clock::now();
    work_s.push_back(seconds(start, worked));
    memset_s.push_back(seconds(worked, set));
    state.SetIterationTime(work_s.back());
    if (copy_bytes != 0) {
      const Clock::time_point copy_start = Clock::now();
      std::memcpy(copy_to.data(), copy_from.data(), copy_bytes);
      benchmark::DoNotOptimize(copy_to.data());
      benchmark::ClobberMemory();
      memcpy_s.push_back(seconds(copy_start, Clock::now()));
    }
  }
  const auto median = [](std::vector<double>& values) {
    if (values.empty()) return 0.0;
    std::nth_element(values.begin(),
                     values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2), values.end());
    return values[values.size() / 2];
  };
  const double work_median = median(work_s);
  const double memset_median = median(memset_s);
  state.counters["median_us"] = work_median * 1e6;
  state.counters["x_memset"] = memset_median > 0 ? work_median / memset_median : 0;
  if (copy_bytes != 0) {
    const double memcpy_median = median(memcpy_s);
    state.counters["x_memcpy"] = memcpy_median > 0 ? work_median / memcpy_median : 0;
  }
}

// The same with nothing to prepare.
template <typename Work>
void RunAgainstReferences(benchmark::State& state, Work&& work, size_t copy_bytes = 0) {
  RunPreparedAgainstReferences(
      state, [] {}, work, copy_bytes);
}

}  // namespace maskedit::bench
