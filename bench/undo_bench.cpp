#include <benchmark/benchmark.h>

#include <memory>

#include "model/undo_history.hpp"

namespace maskedit {
namespace {

// Two states of the work and the one step between them, made as the editor makes it.
struct OneStep {
  std::unique_ptr<MaskWorkCopy> work = std::make_unique<MaskWorkCopy>();
  UndoHistory history;

  MaskWork View() {
    return MaskWork{work->cells, work->geometry, work->names, work->next_object_number};
  }
};

// The largest change: a 300 by 200 mask, every cell used and every object named, replaced by a
// Load of another.
void LoadOverLargest(OneStep& step) {
  step.work->geometry = MaskGeometry{600, 400, 2, 2};
  for (uint8_t& cell : step.work->cells.Cells()) cell = 1;
  for (std::string& name : step.work->names) name = std::string(30, 'a');
  step.history.Begin(step.View());
  step.work->geometry = MaskGeometry{598, 398, 2, 2};
  for (uint8_t& cell : step.work->cells.Cells()) cell = 2;
  for (std::string& name : step.work->names) name = std::string(30, 'b');
}

// An Object Number over a block of 2 by 2 cells: four cells and the counter.
void NumberFourCells(OneStep& step) {
  step.work->geometry = MaskGeometry{630, 460, 10, 10};
  step.history.Begin(step.View());
  for (uint16_t row = 10; row < 12; ++row) {
    for (uint16_t column = 20; column < 22; ++column) step.work->cells.At(row, column) = 7;
  }
  step.work->next_object_number = 8;
}

// What a command that changes nothing still costs: the copy before and the comparison after.
template <void (*Change)(OneStep&)>
void BM_RecordStep(benchmark::State& state) {
  OneStep step;
  Change(step);
  // Nothing changes between the two, so each round is the copy and the whole comparison.
  for (auto _ : state) {
    step.history.Begin(step.View());
    step.history.Commit(step.View());
  }
}

// One undo and one redo of the step a round.
template <void (*Change)(OneStep&)>
void BM_UndoRedoStep(benchmark::State& state) {
  OneStep step;
  Change(step);
  step.history.Commit(step.View());
  for (auto _ : state) {
    step.history.Undo(step.View());
    step.history.Redo(step.View());
  }
  state.counters["step_bytes"] = static_cast<double>(step.history.Bytes());
}

// Begin and Commit of the change itself: what every change costs as it is made.
template <void (*Change)(OneStep&)>
void BM_MakeStep(benchmark::State& state) {
  size_t bytes = 0;
  for (auto _ : state) {
    state.PauseTiming();
    OneStep step;
    Change(step);
    state.ResumeTiming();
    step.history.Commit(step.View());
    bytes = step.history.Bytes();
  }
  state.counters["step_bytes"] = static_cast<double>(bytes);
}

BENCHMARK(BM_UndoRedoStep<LoadOverLargest>)->Name("BM_UndoRedoLoadLargest");
BENCHMARK(BM_UndoRedoStep<NumberFourCells>)->Name("BM_UndoRedoNumberFourCells");
BENCHMARK(BM_MakeStep<LoadOverLargest>)->Name("BM_CommitLoadLargest");
BENCHMARK(BM_MakeStep<NumberFourCells>)->Name("BM_CommitNumberFourCells");
BENCHMARK(BM_RecordStep<NumberFourCells>)->Name("BM_BeginAndCommitUnchanged");

}  // namespace
}  // namespace maskedit
