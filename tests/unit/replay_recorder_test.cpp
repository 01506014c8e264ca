/*
 * Drives a recorder with time-stamped input, collects what it writes in a string stream and, for
 * the most part, parses that text with ParseReplayScript to compare the commands that come back.
 * Writer and reader are thus held to one format without the tests spelling out the wait lines. The
 * opening lines and a few key names are compared as literal text instead. The closing tests write
 * files of several kinds and ask RecordingMayReplace whether a new recording may overwrite them.
 */
#include "platform/script/replay_recorder.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "platform/script/recorded_mask.hpp"
#include "platform/script/replay_script.hpp"
#include "support/param_name.hpp"
#include "support/test_directory.hpp"

namespace maskedit {
namespace {

using enum ReplayAction;

// Takes milliseconds, as the recorder does, while a parsed command carries microseconds: 250
// becomes 250,000.
ReplayCommand At(uint64_t at_ms, ReplayCommand command) {
  command.at_us = at_ms * 1000;
  return command;
}

// The key codes a script puts into the key queue, in order.
std::vector<uint8_t> QueuedCodes(const ReplayScript& script) {
  std::vector<uint8_t> codes;
  for (const ReplayCommand& command : script.commands) {
    // Times and the split into commands are dropped, so scripts that queue the same codes in
    // differently sized pieces compare equal.
    if (command.action == kKeys)
      codes.insert(codes.end(), command.codes.begin(), command.codes.end());
  }
  return codes;
}

TEST(ReplayRecorderTest, ARecordingPlaysBackTheSameInputAtTheSameTimes) {
  std::ostringstream out;
  ReplayRecorder recorder(out);
  recorder.Move(120, 10, 20);
  // Buttons are bits: 1 is left, 2 right and 4 middle in the script's words.
  recorder.ButtonDown(200, 1);
  // Off-screen positions are kept for the driver to clamp, as in the window.
  recorder.Move(250, -3, 700);
  recorder.ButtonUp(330, 1);
  // Two events in the same millisecond get equal times, so the order of the lines alone keeps the
  // release before this press.
  recorder.ButtonDown(330, 2);
  recorder.ButtonUp(410, 2);
  recorder.ButtonDown(420, 4);
  recorder.ButtonUp(430, 4);
  // Buttons the driver does not know are not recorded.
  recorder.ButtonDown(440, 0);
  recorder.ButtonDown(440, 8);
  recorder.Keys(500, std::vector<uint8_t>{'a'});
  recorder.Keys(500, std::vector<uint8_t>{0, 60});
  // An empty list of codes leaves no command behind: nothing is expected at 510.
  recorder.Keys(510, std::vector<uint8_t>{});
  // Times of one event pump that arrive out of order go at once.
  recorder.Move(600, 1, 1);
  recorder.Move(590, 2, 2);
  recorder.Close(900);
  recorder.Finish(1000);

  const ReplayScript script = ParseReplayScript(out.str());
  const std::vector<ReplayCommand> expected{
      At(120, ReplayCommand::Move(10, 20)),
      At(200, ReplayCommand::Button(kButtonDown, 1)),
      At(250, ReplayCommand::Move(-3, 700)),
      At(330, ReplayCommand::Button(kButtonUp, 1)),
      At(330, ReplayCommand::Button(kButtonDown, 2)),
      At(410, ReplayCommand::Button(kButtonUp, 2)),
      At(420, ReplayCommand::Button(kButtonDown, 4)),
      At(430, ReplayCommand::Button(kButtonUp, 4)),
      At(500, ReplayCommand::Keys({'a'})),
      At(500, ReplayCommand::Keys({0, 60})),
      At(600, ReplayCommand::Move(1, 1)),
      At(600, ReplayCommand::Move(2, 2)),
      At(900, ReplayCommand::Close()),
  };
  EXPECT_EQ(script.commands, expected) << out.str();
  // Played as a person's input, as the window read it.
  EXPECT_TRUE(script.recorded);
  // The last wait runs past the end, a millisecond more for the clock's rounding.
  EXPECT_EQ(script.end_us, 1'001'000u);
}

// A later --record knows its own file by the first line, and a later replay the format by the
// version line that follows it.
TEST(ReplayRecorderTest, ARecordingOpensWithItsHeaderAndFormatLines) {
  std::ostringstream without;
  // The braces matter: with parentheses this statement would declare a variable called without
  // instead of building a temporary recorder on the stream.
  ReplayRecorder{without};
  EXPECT_EQ(without.str(),
            "# maskedit recording: play it with maskedit-replay\n"
            "version 1\n"
            "recorded\n");
  std::ostringstream with_mask;
  // The checksum is padded to eight hexadecimal digits, and the mask line stands before the
  // recorded line.
  ReplayRecorder(with_mask, RecordedMask{"M.ppf", 0x1f});
  EXPECT_EQ(with_mask.str(),
            "# maskedit recording: play it with maskedit-replay\n"
            "version 1\n"
            "# the editor opened this mask at start-up: keep the file beside this script\n"
            "mask M.ppf 0000001f\n"
            "recorded\n");
}

TEST(ReplayRecorderTest, EveryKeyCodeReadsBackAsTheSameCodes) {
  std::ostringstream out;
  ReplayRecorder recorder(out);
  std::vector<uint8_t> typed;
  // The counter is wider than a byte because a uint8_t would wrap from 255 to 0 and the loop would
  // not end.
  for (unsigned code = 0; code <= 255; ++code) {
    const std::vector<uint8_t> alone{static_cast<uint8_t>(code)};
    const std::vector<uint8_t> extended{0, static_cast<uint8_t>(code)};
    // The code doubles as the time stamp, so times run from 0 to 255 ms and the text can follow at
    // 300.
    recorder.Keys(code, alone);
    recorder.Keys(code, extended);
    typed.insert(typed.end(), alone.begin(), alone.end());
    typed.insert(typed.end(), extended.begin(), extended.end());
  }
  // A piece of text with blanks and the comment sign.
  const std::vector<uint8_t> text{'#', ' ', 'x', '#', '1'};
  recorder.Keys(300, text);
  typed.insert(typed.end(), text.begin(), text.end());
  // The codes are compared as one stream, which leaves open how the recorder divides a piece such
  // as the text above into key lines.
  EXPECT_EQ(QueuedCodes(ParseReplayScript(out.str())), typed);
  // Named keys keep their names, so a recording stays readable.
  EXPECT_NE(out.str().find("\nkey F2\n"), std::string::npos);
  // Enter and Space come from the lone codes 13 and 32, F2 from the pair 0, 60. The line breaks
  // around the name make the search match a whole line.
  EXPECT_NE(out.str().find("\nkey Enter\n"), std::string::npos);
  EXPECT_NE(out.str().find("\nkey Space\n"), std::string::npos);
}

TEST(ReplayRecorderTest, AWaitLongerThanAScriptWaitIsWrittenAsSeveral) {
  std::ostringstream out;
  ReplayRecorder recorder(out);
  // Widening before the multiplication keeps the sum at 8,589,934,595 ms; in 32 bits it would wrap
  // round to 3. The reader has to add the separate waits up to this time again.
  const uint64_t late_ms = 2 * uint64_t{UINT32_MAX} + 5;
  recorder.ButtonDown(late_ms, 1);
  EXPECT_EQ(ParseReplayScript(out.str()).commands,
            std::vector<ReplayCommand>{At(late_ms, ReplayCommand::Button(kButtonDown, 1))});
}

TEST(ReplayRecorderTest, EachLineIsWrittenOutAsItHappens) {
  std::ostringstream out;
  ReplayRecorder recorder(out);
  recorder.ButtonDown(5, 1);
  // Finish has not been called and the recorder is still alive, so both the wait and the button
  // line must already be in the stream.
  EXPECT_EQ(ParseReplayScript(out.str()).commands,
            std::vector<ReplayCommand>{At(5, ReplayCommand::Button(kButtonDown, 1))});
}

TEST(ReplayRecorderTest, NamesTheStartUpMaskInALineTheReplayReads) {
  std::ostringstream with_mask;
  ReplayRecorder(with_mask, RecordedMask{"my mask.ppf", 0x00c0ffee});
  const ReplayScript script = ParseReplayScript(with_mask.str());
  // The parentheses keep the macro from taking the comma inside the braces as the start of another
  // argument.
  EXPECT_EQ(script.mask, (RecordedMask{"my mask.ppf", 0x00c0ffee})) << with_mask.str();
  EXPECT_TRUE(script.recorded);
  std::ostringstream without;
  ReplayRecorder{without};
  EXPECT_EQ(ParseReplayScript(without.str()).mask, std::nullopt);
}

struct ReplacedFile {
  const char* name;
  // Written first, if any.
  std::optional<std::string> content;
  bool may_replace;
};

class RecordingMayReplaceTest : public ::testing::TestWithParam<ReplacedFile> {};

TEST_P(RecordingMayReplaceTest, OnlyWhatHoldsNoOtherWork) {
  const ReplacedFile& file = GetParam();
  const std::filesystem::path path = test::TestDirectory() / "target";
  // Without content nothing is written, so the "Missing" case relies on no file of this name being
  // there beforehand.
  if (file.content) test::WriteTextFile(path, *file.content);
  EXPECT_EQ(RecordingMayReplace(path), file.may_replace);
}

// Made by the recorder itself rather than copied as text, so the "EarlierRecording" case follows
// the header if that changes.
std::string ARecording() {
  std::ostringstream out;
  ReplayRecorder recorder(out, RecordedMask{"M.ppf", 1});
  recorder.ButtonDown(5, 1);
  return out.str();
}

// The mask's bytes are given with their length, 20, because a plain literal would end at its first
// zero byte. The last case has the right header on the second line, which is not enough to count
// as a recording.
INSTANTIATE_TEST_SUITE_P(
    Files, RecordingMayReplaceTest,
    ::testing::Values(
        ReplacedFile{"Missing", std::nullopt, true}, ReplacedFile{"Empty", "", true},
        ReplacedFile{"EarlierRecording", ARecording(), true},
        ReplacedFile{
            "Mask",
            std::string("PPF*\x00\x1e\x00\x14\x0a\x0a\x00\x03\x00\x02\x01\x01\x00\x00\x02\x02", 20),
            false},
        ReplacedFile{"HandWrittenScript", "# my script\nwait 100\nkey q\n", false},
        ReplacedFile{"RecordingHeaderNotFirst",
                     "\n# maskedit recording: play it with maskedit-replay\n", false}),
    test::ParamName<ReplacedFile>);

TEST(RecordingMayReplaceTest, NotADirectory) {
  EXPECT_FALSE(RecordingMayReplace(test::TestDirectory()));
}

}  // namespace
}  // namespace maskedit
