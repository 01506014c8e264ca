/*
 * Checks how ButtonFolder turns press and release events into a button mask that can be polled. A
 * press carries its time in milliseconds and a release carries none, so a button let go early
 * still reads as held until 60 ms after its press. State gives the mask at a given time;
 * NextChangeMs gives the time the next hold runs out, or nullopt when only a new event can change
 * the mask.
 */
#include <gtest/gtest.h>

#include "platform/sdl/button_folding.hpp"

namespace maskedit {
namespace {

constexpr uint16_t kLeft = 1;
constexpr uint16_t kRight = 2;
constexpr uint16_t kMiddle = 4;

TEST(ButtonFolderTest, FastClickReadsHeldUntilSixtyMillisecondsAfterItsPress) {
  ButtonFolder folder;
  folder.OnPress(kLeft, 1000);
  folder.OnRelease(kLeft);
  EXPECT_EQ(folder.State(1005), kLeft);
  EXPECT_EQ(folder.State(1059), kLeft);
  EXPECT_EQ(folder.State(1060), 0);
  EXPECT_EQ(folder.NextChangeMs(1005), 1060u);
  EXPECT_EQ(folder.NextChangeMs(1060), std::nullopt);
}

TEST(ButtonFolderTest, LongPressReleasesAtItsRelease) {
  ButtonFolder folder;
  folder.OnPress(kRight, 1000);
  EXPECT_EQ(folder.State(1500), kRight);
  EXPECT_EQ(folder.NextChangeMs(1500), std::nullopt);
  folder.OnRelease(kRight);
  EXPECT_EQ(folder.State(1500), 0);
}

TEST(ButtonFolderTest, PressWithoutReleaseStaysHeld) {
  ButtonFolder folder;
  folder.OnPress(kLeft, 1000);
  EXPECT_EQ(folder.State(1000), kLeft);
  EXPECT_EQ(folder.State(5000), kLeft);
  EXPECT_EQ(folder.NextChangeMs(1010), std::nullopt);
}

TEST(ButtonFolderTest, SecondPressRestartsTheHold) {
  ButtonFolder folder;
  folder.OnPress(kLeft, 1000);
  folder.OnRelease(kLeft);
  folder.OnPress(kLeft, 1040);
  folder.OnRelease(kLeft);
  // The hold counts from the second press, 1040 + 60 = 1100, so the first press's end at 1060 no
  // longer applies.
  EXPECT_EQ(folder.State(1070), kLeft);
  EXPECT_EQ(folder.State(1099), kLeft);
  EXPECT_EQ(folder.State(1100), 0);
}

TEST(ButtonFolderTest, PressAfterTheHoldRanOutIsANewClick) {
  ButtonFolder folder;
  folder.OnPress(kLeft, 1000);
  folder.OnRelease(kLeft);
  EXPECT_EQ(folder.State(1080), 0);
  folder.OnPress(kLeft, 1100);
  EXPECT_EQ(folder.State(1100), kLeft);
  folder.OnRelease(kLeft);
  EXPECT_EQ(folder.State(1159), kLeft);
  EXPECT_EQ(folder.State(1160), 0);
}

TEST(ButtonFolderTest, ButtonsAreFoldedEachOnItsOwn) {
  ButtonFolder folder;
  folder.OnPress(kLeft, 1000);
  folder.OnPress(kMiddle, 1020);
  folder.OnRelease(kMiddle);
  folder.OnPress(kRight, 1030);
  EXPECT_EQ(folder.State(1030), kLeft | kRight | kMiddle);
  // Only the released middle button has an end to wait for, 1020 + 60 = 1080; left and right are
  // still down.
  EXPECT_EQ(folder.NextChangeMs(1030), 1080u);
  EXPECT_EQ(folder.State(1080), kLeft | kRight);
  folder.OnRelease(kLeft);
  EXPECT_EQ(folder.State(1080), kRight);
}

TEST(ButtonFolderTest, NextChangeIsTheEarliestHoldToRunOut) {
  ButtonFolder folder;
  folder.OnPress(kRight, 1010);
  folder.OnRelease(kRight);
  folder.OnPress(kLeft, 1000);
  folder.OnRelease(kLeft);
  // Left is reported second but was pressed first, so its 1060 comes before right's 1070.
  EXPECT_EQ(folder.NextChangeMs(1020), 1060u);
  EXPECT_EQ(folder.NextChangeMs(1060), 1070u);
}

TEST(ButtonFolderTest, UnknownButtonsAreIgnored) {
  ButtonFolder folder;
  folder.OnPress(0, 1000);
  folder.OnPress(8, 1000);
  // 3 is the left and right bits together, which does not name a single button.
  folder.OnRelease(3);
  EXPECT_EQ(folder.State(1000), 0);
}

}  // namespace
}  // namespace maskedit
