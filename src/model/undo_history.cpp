/*
 * Turns the difference between two states of the work into a step and moves back and forth along
 * the list of steps. Begin takes a full copy, Commit compares the work with it and keeps the old
 * values of what differs, and Undo and Redo swap those values with the work's. A step fits only
 * the states it was recorded between, so steps are applied strictly in order, and the work must
 * not change outside a Begin and Commit pair.
 */
#include "model/undo_history.hpp"

#include <algorithm>

namespace maskedit {
namespace {

// Unchanged cells between two changed ones are kept with them up to this many: a run's start
// and length cost as much.
constexpr size_t kRunGapCells = sizeof(uint32_t) * 2;

}  // namespace

// Allocated once; each Begin overwrites it, so a second Begin before Commit loses the first
// starting point.
UndoHistory::UndoHistory() : before_(std::make_unique<MaskWorkCopy>()) {}

bool UndoHistory::Step::Empty() const {
  return runs.empty() && !geometry && names.empty() && !next_object_number;
}

void UndoHistory::Begin(const MaskWork& work) {
  in_change_ = true;
  before_->cells = work.cells;
  before_->geometry = work.geometry;
  before_->names = work.names;
  before_->next_object_number = work.next_object_number;
}

bool UndoHistory::Commit(const MaskWork& work) {
  in_change_ = false;
  Step step;
  const std::span<const uint8_t> now = std::as_const(work.cells).Cells();
  const std::span<const uint8_t> before = std::as_const(before_->cells).Cells();
  size_t at = 0;
  while (at < now.size()) {
    const auto first = std::mismatch(now.begin() + static_cast<std::ptrdiff_t>(at), now.end(),
                                     before.begin() + static_cast<std::ptrdiff_t>(at));
    if (first.first == now.end()) break;
    const auto start = static_cast<size_t>(first.first - now.begin());
    // One past the last changed cell so far. With cells 10 and 19 changed, end is 11, the probe
    // reaches 19 and the run is start 10, length 10; with 20 changed instead of 19, that cell
    // starts a run of its own.
    size_t end = start + 1;
    // The run goes on while the next changed cell is near enough.
    for (size_t probe = end; probe < now.size() && probe <= end + kRunGapCells; ++probe) {
      if (now[probe] != before[probe]) end = probe + 1;
    }
    step.runs.emplace_back(static_cast<uint32_t>(start), static_cast<uint32_t>(end - start));
    step.cells.insert(step.cells.end(), before.begin() + static_cast<std::ptrdiff_t>(start),
                      before.begin() + static_cast<std::ptrdiff_t>(end));
    at = end;
  }
  const MaskGeometry& g = work.geometry;
  const MaskGeometry& old = before_->geometry;
  if (g.MaskSizeX != old.MaskSizeX || g.MaskSizeY != old.MaskSizeY || g.RasterX != old.RasterX ||
      g.RasterY != old.RasterY) {
    step.geometry = old;
  }
  for (size_t entry = 0; entry < kObjectNameEntries; ++entry) {
    if (work.names[entry] != before_->names[entry]) {
      step.names.emplace_back(static_cast<uint8_t>(entry), before_->names[entry]);
    }
  }
  if (work.next_object_number != before_->next_object_number) {
    step.next_object_number = before_->next_object_number;
  }
  if (step.Empty()) return false;
  // Counted with both sides' names, since applying the step swaps them.
  step.bytes = sizeof(Step) + step.runs.size() * sizeof(step.runs[0]) + step.cells.size();
  for (const auto& [entry, name] : step.names) {
    step.bytes += sizeof(step.names[0]) + std::max(name.size(), work.names[entry].size());
  }

  // Must come before the push, so that the new step lands at index done_.
  DropRedoSteps();
  step.id_before = state_id_;
  // Counts on from last_id_, not state_id_: after steps 1 and 2 and one undo, the next step gets
  // 3, not 2 again.
  step.id_after = ++last_id_;
  state_id_ = step.id_after;
  bytes_ += step.bytes;
  steps_.push_back(std::move(step));
  ++done_;
  while (steps_.size() > 1 && (steps_.size() > kMaxSteps || bytes_ > kMaxBytes)) DropOldest();
  return true;
}

bool UndoHistory::Undo(const MaskWork& work) {
  if (done_ == 0) return false;
  Step& step = steps_[--done_];
  Apply(step, work);
  state_id_ = step.id_before;
  return true;
}

bool UndoHistory::Redo(const MaskWork& work) {
  if (done_ == steps_.size()) return false;
  Step& step = steps_[done_++];
  Apply(step, work);
  state_id_ = step.id_after;
  return true;
}

void UndoHistory::Apply(Step& step, const MaskWork& work) {
  const std::span<uint8_t> cells = work.cells.Cells();
  size_t kept = 0;
  for (const auto& [start, length] : step.runs) {
    // The cells of all runs lie packed in one vector, so kept is where this run's part begins.
    std::swap_ranges(cells.begin() + start, cells.begin() + start + length,
                     step.cells.begin() + static_cast<std::ptrdiff_t>(kept));
    kept += length;
  }
  if (step.geometry) std::swap(*step.geometry, work.geometry);
  for (auto& [entry, name] : step.names) std::swap(name, work.names[entry]);
  if (step.next_object_number) std::swap(*step.next_object_number, work.next_object_number);
}

void UndoHistory::DropRedoSteps() {
  while (steps_.size() > done_) {
    bytes_ -= steps_.back().bytes;
    steps_.pop_back();
  }
}

// Called only from Commit after the push, when no redo steps remain and at least two steps exist,
// so the front step is a done one and done_ stays above 0.
void UndoHistory::DropOldest() {
  bytes_ -= steps_.front().bytes;
  steps_.pop_front();
  --done_;
}

}  // namespace maskedit
