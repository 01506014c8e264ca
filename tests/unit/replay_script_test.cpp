/*
 * Pins down the script language by parsing short texts and comparing the resulting commands, their
 * times in microseconds, the end time and the start-up settings. Waits and clicks move the time
 * on, and the commands after them are stamped with the sum so far. Faulty texts must raise a
 * ReplayScriptError that gives the line and a telling part of the message. Small builder functions
 * keep the tables of expected commands short, and a printer for googletest makes a mismatch
 * readable.
 */
#include "platform/script/replay_script.hpp"

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

namespace maskedit {

// Readable failures: the command as a script line would give it, with its time stamp.
void PrintTo(const ReplayCommand& command, std::ostream* out) {
  // The action's numeric value picks the name, so this array must follow the order of
  // ReplayAction, and a new action needs an entry here as well as a case below. The function
  // stands outside the unnamed namespace because googletest finds it by argument-dependent lookup
  // in the command's own namespace.
  static constexpr const char* kNames[] = {"move", "down", "up", "keys", "shot", "dump", "close"};
  *out << "@" << command.at_us << "us " << kNames[static_cast<int>(command.action)];
  switch (command.action) {
    case ReplayAction::kMove:
      *out << ' ' << command.x << ' ' << command.y;
      break;
    case ReplayAction::kButtonDown:
    case ReplayAction::kButtonUp:
      *out << " bits " << command.button;
      break;
    case ReplayAction::kKeys:
      // Converted to int because a uint8_t would be printed as a character.
      for (const uint8_t code : command.codes) *out << ' ' << int{code};
      break;
    case ReplayAction::kShot:
    case ReplayAction::kDump:
      *out << ' ' << command.file;
      break;
    case ReplayAction::kClose:
      break;
  }
}

namespace {

using enum ReplayAction;

// A command from these builders that is not passed through At must equal one parsed before any
// time has gone by.
ReplayCommand Move(int x, int y) {
  return ReplayCommand::Move(x, y);
}
// The button is a bit, not a running number: 1 for left, 2 for right, 4 for middle.
ReplayCommand Down(uint16_t button) {
  return ReplayCommand::Button(kButtonDown, button);
}
ReplayCommand Up(uint16_t button) {
  return ReplayCommand::Button(kButtonUp, button);
}
ReplayCommand Keys(std::vector<uint8_t> codes) {
  return ReplayCommand::Keys(std::move(codes));
}
// Takes microseconds, so "wait 10" in a script corresponds to 10000 here.
ReplayCommand At(uint64_t at_us, ReplayCommand command) {
  command.at_us = at_us;
  return command;
}

struct GoodScript {
  const char* text;
  std::vector<ReplayCommand> commands;
  // The sum of the waits, those of clicks included; it stays 0 for a script without any.
  uint64_t end_us = 0;
};

class ReplayScriptGoodTest : public ::testing::TestWithParam<GoodScript> {};

TEST_P(ReplayScriptGoodTest, ParsesIntoTimedCommands) {
  const GoodScript& good = GetParam();
  const ReplayScript script = ParseReplayScript(good.text);
  EXPECT_EQ(script.commands, good.commands);
  EXPECT_EQ(script.end_us, good.end_us);
  // The good scripts contain none of the lines that set these flags, so a flag found set here was
  // raised by something else.
  EXPECT_FALSE(script.no_mouse);
  EXPECT_FALSE(script.no_graphics);
  EXPECT_FALSE(script.recorded);
}

// A click unfolds into a move and a press at once, a release 40,000 µs later and another 40,000 µs
// of waiting, hence the end at 80,000. Waits add up: after "wait 10" and "wait 20" both the shot
// and the dump are due at 30,000, and "wait 0" adds nothing. A lone # after key is that character,
// while # with a number is a code; as a comment sign it counts only at the start of a line, blanks
// aside.
INSTANTIATE_TEST_SUITE_P(
    Lines, ReplayScriptGoodTest,
    ::testing::Values(
        GoodScript{"move 10 20", {Move(10, 20)}},
        // Off-screen positions are the driver's to clamp.
        GoodScript{"move -5 700", {Move(-5, 700)}},
        GoodScript{"down left\nup right\ndown middle", {Down(1), Up(2), Down(4)}},
        GoodScript{"click right 3 4", {Move(3, 4), Down(2), At(40000, Up(2))}, 80000},
        GoodScript{"key a\nkey #\nkey #0\nkey #255",
                   {Keys({'a'}), Keys({'#'}), Keys({0}), Keys({255})}},
        GoodScript{"key Enter\nkey Esc\nkey Backspace\nkey Tab\nkey Space",
                   {Keys({13}), Keys({27}), Keys({8}), Keys({9}), Keys({32})}},
        GoodScript{"key F1\nkey F10\nkey Home\nkey Up\nkey Left\nkey Right",
                   {Keys({0, 59}), Keys({0, 68}), Keys({0, 71}), Keys({0, 72}), Keys({0, 75}),
                    Keys({0, 77})}},
        GoodScript{"key End\nkey Down\nkey Insert\nkey Delete",
                   {Keys({0, 79}), Keys({0, 80}), Keys({0, 82}), Keys({0, 83})}},
        // The text is everything after one blank, blanks included.
        GoodScript{"type a b", {Keys({'a', ' ', 'b'})}},
        GoodScript{"type  x ", {Keys({' ', 'x', ' '})}},
        GoodScript{"wait 10\nkey x\nwait 20\nshot a.png\ndump s.txt\nwait 0",
                   {At(10000, Keys({'x'})), At(30000, ReplayCommand::File(kShot, "a.png")),
                    At(30000, ReplayCommand::File(kDump, "s.txt"))},
                   30000},
        GoodScript{"wait 5\nclose", {At(5000, ReplayCommand::Close())}, 5000},
        GoodScript{"# a comment\n\n   \t\n  # indented comment\n\tmove 1 2  \n#", {Move(1, 2)}},
        GoodScript{"move 1 2\r\nwait 3\r\n", {Move(1, 2)}, 3000}, GoodScript{"", {}},
        // The format line, optional, before every other command; comments may come first.
        GoodScript{"version 1\nmove 1 2", {Move(1, 2)}},
        GoodScript{
            "# made by hand\n\n  version\t1 \r\nwait 5\nkey a", {At(5000, Keys({'a'}))}, 5000}));

TEST(ReplayScriptTest, StartUpFailuresAreFlagsBeforeTheFirstWait) {
  // The move between the settings shows that an ordinary command does not close the start-up part;
  // a wait does.
  const ReplayScript script =
      ParseReplayScript("# setup\nnomouse\nmove 1 1\nnographics\nrecorded\nwait 5");
  EXPECT_TRUE(script.no_mouse);
  EXPECT_TRUE(script.no_graphics);
  EXPECT_TRUE(script.recorded);
  // The settings become flags, not commands, so the move is the one entry left.
  EXPECT_EQ(script.commands.size(), 1u);
}

TEST(ReplayScriptTest, AMaskLineNamesTheRecordedMaskAndItsChecksum) {
  EXPECT_EQ(ParseReplayScript("wait 5").mask, std::nullopt);
  // The checksum is hexadecimal in either case, without a prefix.
  EXPECT_EQ(ParseReplayScript("# made\nmask M.ppf 0a1B2c3d\nrecorded\nwait 5").mask,
            (RecordedMask{"M.ppf", 0x0a1b2c3d}));
  // The name runs to the last word, blanks inside it kept.
  EXPECT_EQ(ParseReplayScript("mask  my  mask.ppf  ffffffff ").mask,
            (RecordedMask{"my  mask.ppf", 0xffffffff}));
  // Fewer than eight digits are accepted too, although the recorder pads to eight.
  EXPECT_EQ(ParseReplayScript("mask a 0").mask, (RecordedMask{"a", 0}));
}

struct BadScript {
  const char* text;
  // Counted from 1, with blank and comment lines included.
  int line;
  // Either the offending word in quotes or a piece of the usage text or rule that was broken.
  const char* message_part;
};

class ReplayScriptBadTest : public ::testing::TestWithParam<BadScript> {};

TEST_P(ReplayScriptBadTest, NamesTheLine) {
  const BadScript& bad = GetParam();
  try {
    ParseReplayScript(bad.text);
    // Reached only if the parser returned normally; without it a script wrongly accepted would
    // pass the test unnoticed.
    ADD_FAILURE() << "no error for: " << bad.text;
  } catch (const ReplayScriptError& error) {
    EXPECT_EQ(error.Line(), bad.line);
    EXPECT_NE(std::string(error.what()).find(bad.message_part), std::string::npos) << error.what();
  }
}

INSTANTIATE_TEST_SUITE_P(
    Lines, ReplayScriptBadTest,
    ::testing::Values(
        BadScript{"jump 1 2", 1, "'jump'"}, BadScript{"Move 1 2", 1, "'Move'"},
        BadScript{"move 1", 1, "move X Y"}, BadScript{"move 1 2 3", 1, "move X Y"},
        BadScript{"move 1 2 # comment", 1, "move X Y"}, BadScript{"move a 2", 1, "'a'"},
        BadScript{"move 1.5 2", 1, "'1.5'"}, BadScript{"move +1 2", 1, "'+1'"},
        BadScript{"move 1 99999999999", 1, "'99999999999'"}, BadScript{"down", 1, "down BUTTON"},
        BadScript{"up left right", 1, "up"}, BadScript{"down top", 1, "'top'"},
        BadScript{"click left 1", 1, "click"}, BadScript{"click both 1 2", 1, "'both'"},
        BadScript{"key", 1, "key KEY"}, BadScript{"key Foo", 1, "'Foo'"},
        BadScript{"key enter", 1, "'enter'"}, BadScript{"key ab", 1, "'ab'"},
        BadScript{"key F11", 1, "'F11'"}, BadScript{"key #256", 1, "'#256'"},
        BadScript{"key #-1", 1, "'#-1'"}, BadScript{"key #x", 1, "'#x'"},
        BadScript{"type", 1, "type TEXT"}, BadScript{"type ", 1, "type TEXT"},
        BadScript{"wait", 1, "wait MS"}, BadScript{"wait -1", 1, "'-1'"},
        BadScript{"wait 5000000000", 1, "'5"}, BadScript{"shot", 1, "shot FILE"},
        BadScript{"dump a b", 1, "dump FILE"}, BadScript{"nomouse now", 1, "nomouse"},
        BadScript{"close now", 1, "close"},
        BadScript{"wait 1\nrecorded", 2, "before the first wait"},
        BadScript{"wait 0\nnomouse", 2, "before the first wait"},
        // A click waits too.
        BadScript{"click left 1 1\nnographics", 2, "before the first wait"},
        BadScript{"mask M.ppf", 1, "mask NAME CHECKSUM"}, BadScript{"mask M.ppf xyz", 1, "'xyz'"},
        BadScript{"mask M.ppf 123456789", 1, "'123456789'"}, BadScript{"mask M.ppf -1", 1, "'-1'"},
        BadScript{"mask M.ppf 0x1f", 1, "'0x1f'"},
        BadScript{"mask a.ppf 1\nmask b.ppf 2", 2, "twice"},
        BadScript{"wait 1\nmask M.ppf 1", 2, "before the first wait"},
        BadScript{"version 2\nmove 1 2", 1, "unknown script version '2'"},
        BadScript{"version 0", 1, "'0'"}, BadScript{"version -1", 1, "'-1'"},
        BadScript{"version 1.0", 1, "'1.0'"}, BadScript{"version one", 1, "'one'"},
        BadScript{"version", 1, "version N"}, BadScript{"version 1 1", 1, "version N"},
        BadScript{"move 1 2\nversion 1", 2, "before every other command"},
        BadScript{"version 1\nversion 1", 2, "before every other command"},
        BadScript{"nomouse\nversion 1", 2, "before every other command"},
        BadScript{"# one\n\nversion 1\nwait 5\nversion 2", 5, "before every other command"},
        // Comments and blank lines count.
        BadScript{"# one\n\nmove 1 2\r\nbogus\nalso bogus", 4, "'bogus'"}));

}  // namespace
}  // namespace maskedit
