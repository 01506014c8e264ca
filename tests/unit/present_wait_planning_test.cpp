/*
 * Checks the two steps of choosing how long to wait: IdleWaitMs gives no wait until polls have
 * been quiet often enough, and ShortenedWaitMs cuts a wait to the nearest deadline.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>

#include "platform/present/wait_planning.hpp"

namespace maskedit {
namespace {

TEST(IdleWaitMsTest, OnlyTheThirdQuietPollOnWaits) {
  EXPECT_EQ(IdleWaitMs(0, 20), 0u);
  EXPECT_EQ(IdleWaitMs(1, 20), 0u);
  EXPECT_EQ(IdleWaitMs(2, 20), 20u);
  EXPECT_EQ(IdleWaitMs(40, 250), 250u);
}

// Without a value there is no such deadline; 0 means it has come already, and the wait is then 0.
struct ShortenCase {
  uint32_t wanted_ms;
  std::optional<uint64_t> until_frame_us;
  std::optional<uint64_t> until_button_change_us;
  uint32_t expected_ms;
};

class ShortenedWaitTest : public testing::TestWithParam<ShortenCase> {};

// A wait that ended before its deadline would only wake to wait again: each deadline is rounded
// up to the next whole millisecond.
TEST_P(ShortenedWaitTest, EndsAtTheFirstDeadlineRoundedUp) {
  const ShortenCase& c = GetParam();
  EXPECT_EQ(ShortenedWaitMs(c.wanted_ms, c.until_frame_us, c.until_button_change_us),
            c.expected_ms);
}

// With deadlines at 9000 and 4200 µs the nearer one counts, 4.2 ms rounded up to 5. Deadlines
// later than the wanted wait leave it as it is, 7 ms here.
INSTANTIATE_TEST_SUITE_P(
    Cases, ShortenedWaitTest,
    testing::Values(ShortenCase{20, std::nullopt, std::nullopt, 20},
                    ShortenCase{20, 1'500, std::nullopt, 2},
                    ShortenCase{20, 3'000, std::nullopt, 3}, ShortenCase{20, 0, std::nullopt, 0},
                    ShortenCase{20, std::nullopt, 1, 1}, ShortenCase{20, 9'000, 4'200, 5},
                    ShortenCase{20, 4'200, 9'000, 5}, ShortenCase{7, 16'667, 30'000, 7},
                    ShortenCase{0, 16'667, std::nullopt, 0}));

}  // namespace
}  // namespace maskedit
