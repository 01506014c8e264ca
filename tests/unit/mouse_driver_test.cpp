#include "platform/mouse_driver.hpp"

#include <gtest/gtest.h>

#include <optional>

namespace maskedit {
namespace {

constexpr uint16_t kLeft = 1;
constexpr uint16_t kRight = 2;
constexpr uint16_t kMiddle = 4;

// The driver on a millisecond clock, as the tests write times.
class MouseDriverButtonsTest : public testing::Test {
 protected:
  void Press(uint16_t bit, uint64_t ms) { driver.OnButtonPressed(bit, ms * 1000); }
  void Release(uint16_t bit) { driver.OnButtonReleased(bit); }
  uint16_t ReadAt(uint64_t ms) {
    driver.Update(ms * 1000);
    return driver.buttons;
  }
  std::optional<uint64_t> NextChangeMs(uint64_t ms) const {
    const std::optional<uint64_t> us = driver.NextChangeUs(ms * 1000);
    if (!us) return std::nullopt;
    return *us / 1000;
  }

  MouseDriver driver;
};

TEST_F(MouseDriverButtonsTest, FastClickReadsHeldUntilSixtyMillisecondsAfterItsPress) {
  Press(kLeft, 1000);
  Release(kLeft);
  EXPECT_EQ(ReadAt(1005), kLeft);
  EXPECT_EQ(NextChangeMs(1005), 1060u);
  EXPECT_EQ(ReadAt(1059), kLeft);
  EXPECT_EQ(ReadAt(1060), 0);
  EXPECT_EQ(NextChangeMs(1060), std::nullopt);
}

TEST_F(MouseDriverButtonsTest, LongPressReadsHeldUntilItsRelease) {
  Press(kRight, 1000);
  EXPECT_EQ(ReadAt(5000), kRight);
  EXPECT_EQ(NextChangeMs(5000), std::nullopt);
  Release(kRight);
  EXPECT_EQ(ReadAt(5000), 0);
}

TEST_F(MouseDriverButtonsTest, SecondPressRestartsTheHold) {
  Press(kLeft, 1000);
  Release(kLeft);
  Press(kLeft, 1040);
  Release(kLeft);
  EXPECT_EQ(ReadAt(1099), kLeft);
  EXPECT_EQ(ReadAt(1100), 0);
}

TEST_F(MouseDriverButtonsTest, ButtonsAreHeldEachOnItsOwn) {
  Press(kLeft, 1000);
  Press(kMiddle, 1020);
  Release(kMiddle);
  Press(kRight, 1030);
  EXPECT_EQ(ReadAt(1030), kLeft | kRight | kMiddle);
  EXPECT_EQ(NextChangeMs(1030), 1080u);
  EXPECT_EQ(ReadAt(1080), kLeft | kRight);
  Release(kLeft);
  EXPECT_EQ(ReadAt(1080), kRight);
}

TEST_F(MouseDriverButtonsTest, UnknownButtonsAreIgnored) {
  Press(0, 1000);
  Press(8, 1000);
  Release(3);
  EXPECT_EQ(ReadAt(1000), 0);
}

TEST_F(MouseDriverButtonsTest, SpentPressReadsReleasedUntilLetGo) {
  Press(kLeft, 1000);
  EXPECT_EQ(ReadAt(1100), kLeft);
  driver.SpendHeldButtons();
  EXPECT_EQ(driver.buttons, 0);
  EXPECT_EQ(ReadAt(1500), 0);
  Release(kLeft);
  EXPECT_EQ(ReadAt(1600), 0);
  // The next press is the user's own and counts at once.
  Press(kLeft, 1700);
  EXPECT_EQ(ReadAt(1700), kLeft);
}

TEST_F(MouseDriverButtonsTest, SpentShortClickStaysSpentThroughItsHold) {
  Press(kLeft, 1000);
  Release(kLeft);
  EXPECT_EQ(ReadAt(1020), kLeft);
  driver.SpendHeldButtons();
  EXPECT_EQ(ReadAt(1040), 0);
  EXPECT_EQ(ReadAt(1070), 0);
  // A press that begins while the spent one is still held counts.
  Press(kLeft, 1045);
  EXPECT_EQ(ReadAt(1050), kLeft);
}

TEST_F(MouseDriverButtonsTest, SpendingLeavesOtherButtonsPressedLaterCounting) {
  Press(kRight, 1000);
  ReadAt(1010);
  driver.SpendHeldButtons();
  Press(kLeft, 1020);
  EXPECT_EQ(ReadAt(1030), kLeft);
  Release(kRight);
  EXPECT_EQ(ReadAt(1040), kLeft);
  Press(kRight, 1050);
  EXPECT_EQ(ReadAt(1050), kLeft | kRight);
}

}  // namespace
}  // namespace maskedit
