// A recording made with a mask names it and its checksum: the replay opens that very file from
// beside the script, or the command line's in its place, and refuses to play with any other.
#include "platform/script/recorded_mask.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "platform/script/replay_recorder.hpp"
#include "support/param_name.hpp"
#include "support/replay_run.hpp"
#include "support/test_directory.hpp"

namespace maskedit::test {
namespace {

namespace fs = std::filesystem;

// 3 columns and 2 rows of 10 by 10: cells 1 1 0 and 0 2 2.
const std::string kSmallMask("PPF*\x00\x1e\x00\x14\x0a\x0a\x00\x03\x00\x02\x01\x01\x00\x00\x02\x02",
                             20);
// The same geometry with other cells.
const std::string kOtherMask("PPF*\x00\x1e\x00\x14\x0a\x0a\x00\x03\x00\x02\x03\x03\x03\x03\x03\x03",
                             20);

const char* const kWork = "wait 300\ndump state.txt\n";

struct Played {
  int exit_code;
  std::string err;
  // The dump the script wrote, if it ran.
  std::optional<std::string> dump;
};

// Plays a script in RunDirectory(), which is not where the script is.
Played Play(const fs::path& script, const std::vector<std::string>& extra_args = {}) {
  const fs::path out = TestDirectory() / "stdout.txt";
  const fs::path err = TestDirectory() / "stderr.txt";
  fs::remove(RunDirectory() / "state.txt");
  const ReplayProcess run =
      RunReplayProcess(script, RunDirectory(), out, err, std::chrono::minutes(1), extra_args);
  Played played{run.exit_code, ReadTextFile(err), std::nullopt};
  if (fs::exists(RunDirectory() / "state.txt"))
    played.dump = ReadTextFile(RunDirectory() / "state.txt");
  return played;
}

// A report: the recording as the recorder writes it for the mask small.ppf, the work after it,
// and the mask beside it.
fs::path WriteReport() {
  const fs::path report = TestDirectory() / "report";
  fs::create_directories(report);
  WriteTextFile(report / "small.ppf", kSmallMask);
  std::ostringstream recording;
  ReplayRecorder recorder(recording,
                          RecordedMask{"small.ppf", *FileChecksum(report / "small.ppf")});
  WriteTextFile(report / "recording.txt", recording.str() + kWork);
  return report;
}

// What the editor does with small.ppf given on the command line of a script without a mask line.
std::string DumpWithTheMaskGiven() {
  WriteTextFile(TestDirectory() / "plain.txt", kWork);
  WriteTextFile(TestDirectory() / "given.ppf", kSmallMask);
  const Played played =
      Play(TestDirectory() / "plain.txt", {(TestDirectory() / "given.ppf").string()});
  EXPECT_EQ(played.exit_code, 3) << played.err;
  EXPECT_NE(played.dump, std::nullopt);
  return played.dump.value_or("");
}

TEST(RecordedMaskTest, ReplaysWithTheMaskBesideTheScript) {
  const fs::path report = WriteReport();
  const std::string expected = DumpWithTheMaskGiven();
  EXPECT_EQ(expected.rfind("geometry 30 20 10 10\n", 0), 0u) << expected;
  const Played played = Play(report / "recording.txt");
  EXPECT_EQ(played.exit_code, 3) << played.err;
  EXPECT_EQ(played.dump, expected);
}

TEST(RecordedMaskTest, TheCommandLinesMaskMustBeTheRecordedOne) {
  const fs::path report = WriteReport();
  const std::string expected = DumpWithTheMaskGiven();
  // The same bytes under another name, and the file beside the script gone: played with it.
  WriteTextFile(TestDirectory() / "renamed.ppf", kSmallMask);
  fs::remove(report / "small.ppf");
  const Played same = Play(report / "recording.txt", {(TestDirectory() / "renamed.ppf").string()});
  EXPECT_EQ(same.exit_code, 3) << same.err;
  EXPECT_EQ(same.dump, expected);
  // Other bytes are refused, even with the right file beside the script.
  WriteTextFile(report / "small.ppf", kSmallMask);
  WriteTextFile(TestDirectory() / "other.ppf", kOtherMask);
  const Played other = Play(report / "recording.txt", {(TestDirectory() / "other.ppf").string()});
  EXPECT_EQ(other.exit_code, 2);
  EXPECT_NE(other.err.find("other.ppf is not the mask the recording started with"),
            std::string::npos)
      << other.err;
  EXPECT_EQ(other.dump, std::nullopt);
}

struct Refusal {
  const char* name;
  // What happens to the mask beside the script: nothing is there, or other bytes are.
  bool removed;
  const char* message_part;
};

class RecordedMaskRefusalTest : public ::testing::TestWithParam<Refusal> {};

// Refused before anything runs, with the mask's name and what is wrong with it.
TEST_P(RecordedMaskRefusalTest, ExitsWith2AndSaysWhy) {
  const Refusal& refusal = GetParam();
  const fs::path report = WriteReport();
  if (refusal.removed) {
    fs::remove(report / "small.ppf");
  } else {
    WriteTextFile(report / "small.ppf", kOtherMask);
  }
  const Played played = Play(report / "recording.txt");
  EXPECT_EQ(played.exit_code, 2);
  EXPECT_EQ(played.err.rfind("maskedit-replay: ", 0), 0u) << played.err;
  EXPECT_NE(played.err.find(refusal.message_part), std::string::npos) << played.err;
  EXPECT_EQ(played.dump, std::nullopt);
}

INSTANTIATE_TEST_SUITE_P(
    Masks, RecordedMaskRefusalTest,
    ::testing::Values(
        Refusal{"Missing", true, "started with the mask small.ppf, which is not beside it"},
        Refusal{"Changed", false, "small.ppf is not the mask the recording started with"}),
    ParamName<Refusal>);

TEST(ReplayScriptFileTest, ADirectoryCannotBeRead) {
  const fs::path dir = TestDirectory() / "scripts";
  fs::create_directories(dir);
  const Played played = Play(dir);
  EXPECT_EQ(played.exit_code, 2);
  EXPECT_NE(played.err.find("maskedit-replay: cannot read " + dir.string()), std::string::npos)
      << played.err;
}

}  // namespace
}  // namespace maskedit::test
