#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "model/mask_work.hpp"

namespace maskedit {

// The changes made to the work, to be undone and redone one at a time. A step keeps only what
// its change touched: the runs of cells that differ, and the geometry, names and next object
// number where they differ. The same step serves both ways: applying it swaps what it keeps with
// what the work holds, so after an undo it holds the values to redo.
class UndoHistory {
 public:
  // The oldest steps go first once either bound is passed; the byte bound holds 256 steps even
  // of the largest kind (every cell and every name changed, about 68 KB each).
  static constexpr size_t kMaxSteps = 1024;
  static constexpr size_t kMaxBytes = size_t{32} << 20;

  UndoHistory();

  // Remembers the work as it is before a change.
  void Begin(const MaskWork& work);
  // Records what the work has changed since Begin as one step and drops the steps that could be
  // redone. A change that altered nothing records nothing and drops nothing. True when a step
  // was recorded.
  bool Commit(const MaskWork& work);
  // Bring back the work before the last step done, or after the next step undone; false, with
  // nothing changed, when there is none.
  bool Undo(const MaskWork& work);
  bool Redo(const MaskWork& work);

  // Between a Begin and its Commit: a change under way, which an end of the program in the
  // middle of it commits first.
  bool InChange() const { return in_change_; }
  // Names the state the work is in: equal numbers mean equal work, as far as the steps tell. The
  // start is 0; each recorded step gives a number never given before.
  uint64_t StateId() const { return state_id_; }
  size_t UndoSteps() const { return done_; }
  size_t RedoSteps() const { return steps_.size() - done_; }
  // What the steps take in memory.
  size_t Bytes() const { return bytes_; }

 private:
  struct Step {
    uint64_t id_before = 0;
    uint64_t id_after = 0;
    // Pairs of start and length into the cell array, and the kept values of those cells.
    std::vector<std::pair<uint32_t, uint32_t>> runs;
    std::vector<uint8_t> cells;
    std::optional<MaskGeometry> geometry;
    std::vector<std::pair<uint8_t, std::string>> names;
    std::optional<uint16_t> next_object_number;
    // What the step takes in memory, either way round.
    size_t bytes = 0;

    bool Empty() const;
  };

  static void Apply(Step& step, const MaskWork& work);
  void DropRedoSteps();
  void DropOldest();

  std::deque<Step> steps_;
  // steps_[0, done_) are done; the rest can be redone.
  size_t done_ = 0;
  std::unique_ptr<MaskWorkCopy> before_;
  bool in_change_ = false;
  uint64_t state_id_ = 0;
  uint64_t last_id_ = 0;
  size_t bytes_ = 0;
};

}  // namespace maskedit
