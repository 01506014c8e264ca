// The undo history over the work itself: long random sequences, its bounds and its memory.
#include "model/undo_history.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <vector>

namespace maskedit {
namespace {

// The work with its own storage; copies compare whole.
struct Work {
  // Value-initialised, so a new Work starts with every cell 0 and every name empty; later tests
  // count on that when they undo back to the start.
  Work() { copy = std::make_unique<MaskWorkCopy>(); }
  // The view refers to the storage in copy rather than duplicating it: Undo and Redo get a
  // temporary view, and the tests then see the restored work in copy. A view must not outlive its
  // Work.
  MaskWork View() {
    return MaskWork{copy->cells, copy->geometry, copy->names, copy->next_object_number};
  }
  std::unique_ptr<MaskWorkCopy> copy;
};

// Compares every part of the work, so a part the history failed to restore shows up. This form of
// std::equal reads as many cells from b as a has, which needs grids of equal size.
bool SameWork(const MaskWorkCopy& a, const MaskWorkCopy& b) {
  const auto ca = a.cells.Cells();
  const auto cb = b.cells.Cells();
  return std::equal(ca.begin(), ca.end(), cb.begin()) &&
         a.geometry.MaskSizeX == b.geometry.MaskSizeX &&
         a.geometry.MaskSizeY == b.geometry.MaskSizeY && a.geometry.RasterX == b.geometry.RasterX &&
         a.geometry.RasterY == b.geometry.RasterY && a.names == b.names &&
         a.next_object_number == b.next_object_number;
}

// One random change of the kinds the commands make: a block of one number, scattered cells, a
// whole new grid, a name, the geometry, the counter.
void RandomChange(std::mt19937& random, MaskWorkCopy& work) {
  // Both ends are inclusive. The generator is captured by reference so that each draw advances the
  // caller's sequence.
  auto pick = [&random](int lo, int hi) {
    return std::uniform_int_distribution<int>(lo, hi)(random);
  };
  switch (pick(0, 5)) {
    case 0: {
      const int r1 = pick(0, 200);
      const int c1 = pick(0, 300);
      // Clamped to the last row and column: a block from row 195 with 20 more rows ends at 200,
      // not 215.
      const int r2 = std::min(200, r1 + pick(0, 20));
      const int c2 = std::min(300, c1 + pick(0, 20));
      const auto value = static_cast<uint8_t>(pick(0, 255));
      for (int r = r1; r <= r2; ++r) {
        for (int c = c1; c <= c2; ++c) {
          work.cells.At(static_cast<uint16_t>(r), static_cast<uint16_t>(c)) = value;
        }
      }
      break;
    }
    case 1:
      // The count is drawn once, in the initialiser. The same cell may be hit twice, in which case
      // the later value stays.
      for (int n = pick(1, 40); n > 0; --n) {
        work.cells.At(static_cast<uint16_t>(pick(0, 200)), static_cast<uint16_t>(pick(0, 300))) =
            static_cast<uint8_t>(pick(0, 255));
      }
      break;
    case 2:
      // Redraws the whole grid from four values, so about a quarter of the cells may keep what
      // they had while the others change.
      for (uint8_t& cell : work.cells.Cells()) cell = static_cast<uint8_t>(pick(0, 3));
      break;
    case 3:
      // A length of 0 clears the name. If it was empty already, nothing changes and the commit
      // yields no step. Characters start at 1, which keeps NUL out of the names.
      work.names[static_cast<size_t>(pick(0, 255))] =
          std::string(static_cast<size_t>(pick(0, 30)), static_cast<char>(pick(1, 255)));
      break;
    case 4:
      work.geometry =
          MaskGeometry{static_cast<uint16_t>(pick(1, 640)), static_cast<uint16_t>(pick(1, 480)),
                       static_cast<uint16_t>(pick(1, 640)), static_cast<uint16_t>(pick(1, 480))};
      break;
    default:
      work.next_object_number = static_cast<uint16_t>(pick(0, 65535));
      break;
  }
}

TEST(UndoHistoryTest, ARandomSequenceUndoesToTheStartAndRedoesToTheEndThroughEverySnapshot) {
  // A fixed seed repeats the same sequence on every run with a given standard library, so a
  // failing step number can be reproduced.
  std::mt19937 random(20261229);
  Work work;
  UndoHistory history;
  // snapshots[0] is the untouched work and snapshots[n] the work after the n-th recorded step; the
  // walks below rely on this numbering.
  std::vector<MaskWorkCopy> snapshots{*work.copy};
  constexpr int kChanges = 300;
  for (int i = 0; i < kChanges; ++i) {
    // Begin has to come before the change, since Commit judges what was altered against the work
    // as it stood here.
    history.Begin(work.View());
    // Some changes are two at once, as a Replace both empties and fills.
    RandomChange(random, *work.copy);
    if (random() % 3 == 0) RandomChange(random, *work.copy);
    // A snapshot is added only when a step was recorded; otherwise a change that altered nothing
    // would shift the snapshots against the steps.
    if (history.Commit(work.View())) snapshots.push_back(*work.copy);
  }
  // Guards against a history that rejects real changes: more than 270 snapshots must exist, so at
  // least 270 of the 300 rounds were recorded. The next check also shows that no step was dropped
  // for lack of room.
  ASSERT_GT(snapshots.size(), size_t{kChanges * 9 / 10});
  ASSERT_EQ(history.UndoSteps(), snapshots.size() - 1);
  // Undoing step n must give the work after step n - 1, so the loop stops at 1 and ends on
  // snapshots[0].
  for (size_t at = snapshots.size() - 1; at > 0; --at) {
    ASSERT_TRUE(history.Undo(work.View()));
    ASSERT_TRUE(SameWork(*work.copy, snapshots[at - 1])) << "after undoing step " << at;
  }
  // With no steps left, Undo reports false and must leave the work alone, which the comparison
  // after it confirms.
  EXPECT_FALSE(history.Undo(work.View()));
  EXPECT_TRUE(SameWork(*work.copy, snapshots[0]));
  for (size_t at = 1; at < snapshots.size(); ++at) {
    ASSERT_TRUE(history.Redo(work.View()));
    ASSERT_TRUE(SameWork(*work.copy, snapshots[at])) << "after redoing step " << at;
  }
  EXPECT_FALSE(history.Redo(work.View()));
}

TEST(UndoHistoryTest, AChangeThatAltersNothingIsNoStepAndKeepsTheRedoSteps) {
  Work work;
  UndoHistory history;
  history.Begin(work.View());
  work.copy->cells.At(1, 1) = 5;
  ASSERT_TRUE(history.Commit(work.View()));
  ASSERT_TRUE(history.Undo(work.View()));
  // An empty Begin and Commit pair while one redo step waits: it must neither add a step nor
  // discard the waiting one.
  history.Begin(work.View());
  EXPECT_FALSE(history.Commit(work.View()));
  EXPECT_EQ(history.RedoSteps(), 1u);
  EXPECT_TRUE(history.Redo(work.View()));
  EXPECT_EQ(work.copy->cells.At(1, 1), 5);
}

TEST(UndoHistoryTest, ANewChangeAfterUndoingDropsTheRedoSteps) {
  Work work;
  UndoHistory history;
  for (uint8_t value = 1; value <= 3; ++value) {
    history.Begin(work.View());
    work.copy->cells.At(0, value) = value;
    history.Commit(work.View());
  }
  // Two of the three steps are undone, leaving cell (0, 1) set and the steps for (0, 2) and (0, 3)
  // waiting for redo.
  history.Undo(work.View());
  history.Undo(work.View());
  history.Begin(work.View());
  work.copy->cells.At(5, 5) = 9;
  ASSERT_TRUE(history.Commit(work.View()));
  EXPECT_EQ(history.RedoSteps(), 0u);
  EXPECT_FALSE(history.Redo(work.View()));
  EXPECT_EQ(work.copy->cells.At(0, 2), 0);
  EXPECT_EQ(work.copy->cells.At(0, 3), 0);
  // The one step that was never undone plus the new one.
  EXPECT_EQ(history.UndoSteps(), 2u);
}

TEST(UndoHistoryTest, KeepsTheLastMaxStepsAndNoMore) {
  Work work;
  UndoHistory history;
  constexpr size_t kMade = UndoHistory::kMaxSteps + 5;
  for (size_t i = 0; i < kMade; ++i) {
    history.Begin(work.View());
    // Only the counter changes, which keeps the steps small, so the limit on their number is meant
    // to take effect before the one on bytes.
    work.copy->next_object_number = static_cast<uint16_t>(i + 1);
    ASSERT_TRUE(history.Commit(work.View()));
  }
  EXPECT_EQ(history.UndoSteps(), UndoHistory::kMaxSteps);
  // Undo does the work in the condition. The oldest step kept is the sixth, which took the counter
  // from 5 to 6, so undoing it leaves 5.
  while (history.Undo(work.View())) {
  }
  // Back to the work before the oldest step kept: the first five are gone.
  EXPECT_EQ(work.copy->next_object_number, 5);
}

TEST(UndoHistoryTest, HoldsAtLeast256OfTheLargestStepsWithinItsBytes) {
  Work work;
  UndoHistory history;
  // Every cell and every name changes in each step, as when a full mask is loaded over another.
  for (int i = 0; i < 256; ++i) {
    history.Begin(work.View());
    // Alternates between 1 and 2, so each step differs from the one before in every cell, and the
    // first also differs from the grid of zeros.
    for (uint8_t& cell : work.copy->cells.Cells()) cell = static_cast<uint8_t>(i % 2 + 1);
    for (std::string& name : work.copy->names)
      name = std::string(30, static_cast<char>('a' + i % 2));
    ASSERT_TRUE(history.Commit(work.View()));
  }
  EXPECT_EQ(history.UndoSteps(), 256u);
  EXPECT_LE(history.Bytes(), UndoHistory::kMaxBytes);
  // All 256 steps must really be undoable, not just counted; the last one brings back the zero
  // cells and empty names.
  for (int i = 0; i < 256; ++i) ASSERT_TRUE(history.Undo(work.View()));
  EXPECT_EQ(work.copy->cells.At(200, 300), 0);
  EXPECT_EQ(work.copy->names[0], "");
}

TEST(UndoHistoryTest, OldestStepsGoOnceTheBytesAreSpent) {
  Work work;
  UndoHistory history;
  for (int i = 0; i < 1000; ++i) {
    history.Begin(work.View());
    for (uint8_t& cell : work.copy->cells.Cells()) cell = static_cast<uint8_t>(i % 2 + 1);
    ASSERT_TRUE(history.Commit(work.View()));
    // Checked after every commit, because the bound must hold while the history grows and not only
    // at the end.
    ASSERT_LE(history.Bytes(), UndoHistory::kMaxBytes);
  }
  EXPECT_LT(history.UndoSteps(), 1000u);
  // These steps alter the cells but no names, so the 256 steps promised for the largest changes
  // must fit here too.
  EXPECT_GE(history.UndoSteps(), 256u);
}

TEST(UndoHistoryTest, AStepOfFourCellsCostsBytesNotAGrid) {
  Work work;
  UndoHistory history;
  history.Begin(work.View());
  for (uint16_t row = 10; row < 12; ++row) {
    for (uint16_t column = 20; column < 22; ++column) work.copy->cells.At(row, column) = 1;
  }
  work.copy->next_object_number = 2;
  ASSERT_TRUE(history.Commit(work.View()));
  // The grid has 201 * 301 = 60501 one-byte cells, so a step that stored it whole would far exceed
  // this bound.
  EXPECT_LT(history.Bytes(), 512u);
}

TEST(UndoHistoryTest, StateNumbersTellSavedWorkFromChangedWork) {
  Work work;
  UndoHistory history;
  const uint64_t start = history.StateId();
  history.Begin(work.View());
  work.copy->cells.At(0, 0) = 1;
  history.Commit(work.View());
  const uint64_t changed = history.StateId();
  EXPECT_NE(changed, start);
  history.Undo(work.View());
  // Undo must bring back the earlier number itself, not issue a fresh one; otherwise work undone
  // to its saved state would still look changed.
  EXPECT_EQ(history.StateId(), start);
  history.Redo(work.View());
  EXPECT_EQ(history.StateId(), changed);
  history.Undo(work.View());
  // Another change from the start is other work than the dropped one.
  history.Begin(work.View());
  // The same cell at the same depth of one step, but with another value: a number derived from the
  // step count alone would wrongly equal the dropped state's.
  work.copy->cells.At(0, 0) = 2;
  history.Commit(work.View());
  EXPECT_NE(history.StateId(), changed);
  EXPECT_NE(history.StateId(), start);
}

}  // namespace
}  // namespace maskedit
