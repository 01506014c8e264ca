/*
 * Checks FramePacer with times passed in as plain microsecond numbers, so that no test waits on a
 * clock. Presented records a present and sets the next deadline; Due and TimeUntilDueUs then
 * answer for the time they are given.
 */
#include <gtest/gtest.h>

#include "platform/present/frame_pacer.hpp"

namespace maskedit {
namespace {

constexpr uint64_t kFrame = FramePacer::kFrameUs;

TEST(FramePacerTest, FirstPresentIsDueAtOnce) {
  FramePacer pacer;
  EXPECT_TRUE(pacer.Due(0));
  EXPECT_EQ(pacer.TimeUntilDueUs(0), 0u);
}

TEST(FramePacerTest, AtMostOnePresentAFrame) {
  FramePacer pacer;
  const uint64_t start = 1'000'000;
  pacer.Presented(start);
  EXPECT_FALSE(pacer.Due(start + kFrame - 1));
  EXPECT_EQ(pacer.TimeUntilDueUs(start + 1000), kFrame - 1000);
  EXPECT_TRUE(pacer.Due(start + kFrame));
}

TEST(FramePacerTest, DeadlinesDoNotDriftWithLatePresents) {
  FramePacer pacer;
  const uint64_t start = 1'000'000;
  pacer.Presented(start);
  // Each present comes a little late; the next deadline still follows the first.
  for (uint64_t frame = 1; frame <= 100; ++frame) {
    const uint64_t late = start + frame * kFrame + 3000;
    ASSERT_TRUE(pacer.Due(late));
    pacer.Presented(late);
    // The present lies 3000 µs after its deadline, so only kFrame - 3000 is left until the next
    // one; counting from the late present would give a whole kFrame.
    ASSERT_EQ(pacer.TimeUntilDueUs(late), kFrame - 3000) << frame;
  }
}

TEST(FramePacerTest, AfterAPauseTheNextRunStartsAfresh) {
  FramePacer pacer;
  pacer.Presented(1'000'000);
  const uint64_t later = 5'000'000;
  ASSERT_TRUE(pacer.Due(later));
  pacer.Presented(later);
  // No catching up with the frames that were skipped.
  EXPECT_FALSE(pacer.Due(later + 1));
  EXPECT_EQ(pacer.TimeUntilDueUs(later), kFrame);
}

}  // namespace
}  // namespace maskedit
