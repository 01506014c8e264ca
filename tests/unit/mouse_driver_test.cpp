#include "platform/mouse_driver.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace maskedit {
namespace {

constexpr uint16_t kLeft = 1;
constexpr uint16_t kRight = 2;
constexpr uint16_t kMiddle = 4;

// The driver on a millisecond clock, as the tests write times.
class MouseDriverButtonsTest : public testing::Test {
 protected:
  void Press(uint16_t bit, uint64_t ms) { driver.OnButtonPressed(bit, ms * 1000); }
  void Release(uint16_t bit, uint64_t ms = 0) { driver.OnButtonReleased(bit, ms * 1000); }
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

// A left press and its release, in milliseconds, at (x, y).
struct Press {
  uint64_t down_ms;
  uint64_t up_ms;
  int x = 100;
  int y = 100;
};

// Reads the driver as the file dialog does, polling every millisecond: whenever the left button
// reads held, it is sampled 10, 100 and 190 ms later, and a sampling that sees it held, released
// and held again is a double-click. Returns how many samplings saw one.
int DoubleClicksSeen(MouseDriver& driver, const std::vector<Press>& presses, uint64_t until_ms) {
  struct Event {
    uint64_t at_ms;
    bool down;
    const Press* press;
  };
  std::vector<Event> events;
  for (const Press& press : presses) {
    events.push_back({press.down_ms, true, &press});
    events.push_back({press.up_ms, false, &press});
  }
  std::stable_sort(events.begin(), events.end(),
                   [](const Event& a, const Event& b) { return a.at_ms < b.at_ms; });
  size_t next = 0;
  const auto read_at = [&](uint64_t ms) {
    for (; next < events.size() && events[next].at_ms <= ms; ++next) {
      const Event& event = events[next];
      driver.MoveTo(event.press->x, event.press->y);
      if (event.down) {
        driver.OnButtonPressed(kLeft, event.at_ms * 1000);
      } else {
        driver.OnButtonReleased(kLeft, event.at_ms * 1000);
      }
    }
    driver.Update(ms * 1000);
    return driver.buttons;
  };
  int seen = 0;
  for (uint64_t ms = 0; ms < until_ms; ++ms) {
    if (read_at(ms) != kLeft) continue;
    const bool held = read_at(ms + 10) == kLeft;
    const bool released = read_at(ms + 100) == 0;
    const bool pressed_again = read_at(ms + 190) == kLeft;
    if (held && released && pressed_again) ++seen;
    ms += 190;
  }
  return seen;
}

struct PersonTiming {
  uint64_t first_hold_ms;
  uint64_t gap_ms;
  uint64_t second_hold_ms;
};

class PersonDoubleClickTest : public ::testing::TestWithParam<PersonTiming> {
 protected:
  std::vector<Press> DoubleClick() const {
    const PersonTiming& t = GetParam();
    const uint64_t second_ms = 1000 + t.first_hold_ms + t.gap_ms;
    return {{1000, 1000 + t.first_hold_ms}, {second_ms, second_ms + t.second_hold_ms}};
  }
};

// Where the presses are a person's, every double-click of 50 to 150 ms presses and gaps is seen,
// exactly once; a single click of the same lengths never is.
TEST_P(PersonDoubleClickTest, IsSeenOnceWhereThePressesAreAPersons) {
  MouseDriver driver;
  driver.reshape_double_clicks = true;
  driver.SetDoubleClickReader(true);
  EXPECT_EQ(DoubleClicksSeen(driver, DoubleClick(), 3000), 1);
  MouseDriver single;
  single.reshape_double_clicks = true;
  single.SetDoubleClickReader(true);
  EXPECT_EQ(DoubleClicksSeen(single, {DoubleClick()[0]}, 3000), 0);
}

INSTANTIATE_TEST_SUITE_P(Timings, PersonDoubleClickTest,
                         ::testing::Values(PersonTiming{50, 50, 50}, PersonTiming{50, 150, 150},
                                           PersonTiming{100, 100, 100}, PersonTiming{150, 50, 50},
                                           PersonTiming{150, 150, 150}, PersonTiming{80, 120, 60},
                                           PersonTiming{150, 50, 150}, PersonTiming{50, 90, 100},
                                           // The slower gaps a desktop still takes.
                                           PersonTiming{100, 400, 100}, PersonTiming{100, 480, 100},
                                           PersonTiming{150, 500, 100}),
                         [](const ::testing::TestParamInfo<PersonTiming>& param) {
                           return std::to_string(param.param.first_hold_ms) + "_" +
                                  std::to_string(param.param.gap_ms) + "_" +
                                  std::to_string(param.param.second_hold_ms);
                         });

// A script's exact presses, or a reader that does not sample, see the buttons as they are.
TEST(DoubleClickReshaping, OnlyForAPersonsPressesAndASamplingReader) {
  const std::vector<Press> slow{{1000, 1150}, {1300, 1450}};
  MouseDriver exact;
  exact.SetDoubleClickReader(true);
  EXPECT_EQ(DoubleClicksSeen(exact, slow, 3000), 0);
  // The sampling's own timing still works exactly.
  MouseDriver sampled;
  sampled.SetDoubleClickReader(true);
  EXPECT_EQ(DoubleClicksSeen(sampled, {{1000, 1050}, {1140, 1240}}, 3000), 1);

  MouseDriver no_reader;
  no_reader.reshape_double_clicks = true;
  no_reader.MoveTo(100, 100);
  no_reader.OnButtonPressed(kLeft, 1'000'000);
  no_reader.OnButtonReleased(kLeft, 1'100'000);
  no_reader.OnButtonPressed(kLeft, 1'200'000);
  no_reader.Update(1'200'000);
  EXPECT_EQ(no_reader.buttons, kLeft);
}

// A second press that is no double-click's reads held at once.
TEST(DoubleClickReshaping, NotForPressesApartOrLongOnes) {
  struct Case {
    const char* name;
    Press first;
    Press second;
  };
  for (const Case& c :
       {Case{"FivePixelsApart", {1000, 1100}, {1200, 1300, 105, 100}},
        Case{"FirstHeld400", {1000, 1400}, {1500, 1600}},
        Case{"Gap501", {1000, 1100}, {1601, 1700}}, Case{"Gap700", {1000, 1100}, {1800, 1900}}}) {
    SCOPED_TRACE(c.name);
    MouseDriver driver;
    driver.reshape_double_clicks = true;
    driver.SetDoubleClickReader(true);
    for (const Press& press : {c.first, c.second}) {
      driver.MoveTo(press.x, press.y);
      driver.OnButtonPressed(kLeft, press.down_ms * 1000);
      driver.Update(press.down_ms * 1000 + 10'000);
      EXPECT_EQ(driver.buttons, kLeft);
      driver.OnButtonReleased(kLeft, press.up_ms * 1000);
    }
  }
}

// The gap runs from the first press's release to the second press: 500 ms is a double-click's,
// a microsecond more is not.
TEST(DoubleClickReshaping, GapEndsFiveHundredMillisecondsAfterTheRelease) {
  for (const uint64_t gap_us : {500'000u, 500'001u}) {
    SCOPED_TRACE(gap_us);
    MouseDriver driver;
    driver.reshape_double_clicks = true;
    driver.SetDoubleClickReader(true);
    driver.MoveTo(100, 100);
    driver.OnButtonPressed(kLeft, 1'000'000);
    driver.OnButtonReleased(kLeft, 1'100'000);
    const uint64_t second_us = 1'100'000 + gap_us;
    driver.OnButtonPressed(kLeft, second_us);
    driver.Update(second_us + 10'000);
    // A double-click's second press reads released at first, in step with the sampling.
    EXPECT_EQ(driver.buttons, gap_us <= 500'000 ? 0 : kLeft);
  }
}

// A triple click is one double-click: the third press falls within the reshaped second.
TEST(DoubleClickReshaping, TripleClickIsOneDoubleClick) {
  MouseDriver driver;
  driver.reshape_double_clicks = true;
  driver.SetDoubleClickReader(true);
  EXPECT_EQ(DoubleClicksSeen(driver, {{1000, 1080}, {1160, 1240}, {1320, 1400}}, 4000), 1);
}

// Ending the reader ends a reshaped press at once: the button reads as it is.
TEST(DoubleClickReshaping, EndsWithTheReader) {
  MouseDriver driver;
  driver.reshape_double_clicks = true;
  driver.SetDoubleClickReader(true);
  driver.OnButtonPressed(kLeft, 1'000'000);
  driver.OnButtonReleased(kLeft, 1'100'000);
  driver.OnButtonPressed(kLeft, 1'200'000);
  driver.Update(1'210'000);
  EXPECT_EQ(driver.buttons, 0);
  EXPECT_EQ(driver.NextChangeUs(1'210'000), 1'200'000 + MouseDriver::kTrainQuietUs);
  driver.SetDoubleClickReader(false);
  driver.Update(1'220'000);
  EXPECT_EQ(driver.buttons, kLeft);
}

}  // namespace
}  // namespace maskedit
