// How much faster than real time the replay runs in the states where a poll costs the most: the
// program's virtual milliseconds per real millisecond ("virtual_per_real"), measured over a long
// wait in the state, with the cost of reaching the state (the same script without the wait)
// taken off.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <sstream>
#include <string>
#include <vector>

#include "control/editor.hpp"
#include "platform/machine.hpp"
#include "platform/replay/replay_host.hpp"
#include "platform/script/replay_script.hpp"

namespace maskedit {
namespace {

constexpr int kRestMs = 2000;

// The menu opened with its origin at (100, 100).
const std::string kOpenMenu = "wait 100\nmove 100 100\ndown right\nwait 100\nup right\nwait 100\n";
// "Write Mode" highlighted, then the pointer at (x, y).
std::string AfterHighlight(int x, int y) {
  return kOpenMenu + "move 150 142\nwait 100\nmove " + std::to_string(x) + " " + std::to_string(y) +
         "\nwait 100\n";
}

struct ReplayState {
  const char* name;
  std::string script;
};

const std::vector<ReplayState>& States() {
  static const std::vector<ReplayState> states{
      {"grid_idle", "wait 100\nmove 300 200\nwait 100\n"},
      {"menu_plain", kOpenMenu + "move 150 130\nwait 100\n"},
      {"menu_right_margin_after_highlight", AfterHighlight(245, 142)},
      {"menu_bottom_strip_after_highlight", AfterHighlight(150, 402)},
      {"menu_outside_after_highlight", AfterHighlight(400, 300)},
      {"right_held_over_item", kOpenMenu + "move 150 142\nwait 100\ndown right\nwait 100\n"},
      {"right_held_in_right_margin",
       kOpenMenu + "move 150 142\nwait 100\nmove 245 142\ndown right\nwait 100\n"},
  };
  return states;
}

double RunScriptSeconds(const std::string& text) {
  Devices devices;
  ReplayHost host(devices, ParseReplayScript(text));
  std::ostringstream console;
  Machine machine(host, devices, console);
  Editor editor(machine);
  const auto start = std::chrono::steady_clock::now();
  const int exit_code = editor.Run();
  const auto end = std::chrono::steady_clock::now();
  benchmark::DoNotOptimize(exit_code);
  return std::chrono::duration<double>(end - start).count();
}

void BM_ReplayState(benchmark::State& state) {
  const ReplayState& replay = States()[static_cast<size_t>(state.range(0))];
  state.SetLabel(replay.name);
  const std::string resting = replay.script + "wait " + std::to_string(kRestMs) + "\n";
  std::vector<double> rest_s;
  for (auto _ : state) {
    const double reach_s = RunScriptSeconds(replay.script);
    const double total_s = RunScriptSeconds(resting);
    rest_s.push_back(std::max(total_s - reach_s, 1e-9));
    state.SetIterationTime(rest_s.back());
  }
  std::nth_element(rest_s.begin(), rest_s.begin() + static_cast<std::ptrdiff_t>(rest_s.size() / 2),
                   rest_s.end());
  state.counters["virtual_per_real"] = kRestMs / 1000.0 / rest_s[rest_s.size() / 2];
}
BENCHMARK(BM_ReplayState)->DenseRange(0, 6)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace maskedit
