// The recovery copy of unsaved work, through the replay's recovery directory: written as the
// editor ends however it ends, refreshed 10 s after a change on the virtual clock, opened again
// by --recover; never written for work that is saved.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "commands/program_title.hpp"
#include "support/editing_script.hpp"
#include "support/expected_list.hpp"
#include "support/file_script.hpp"
#include "support/object_script.hpp"
#include "support/param_name.hpp"
#include "support/replay_run.hpp"
#include "support/state_dump_file.hpp"
#include "support/test_directory.hpp"

namespace maskedit::test {
namespace {

namespace fs = std::filesystem;

// What standard output holds, whatever else is said on standard error.
std::string TitleLines() {
  // Tests compare this with standard output by equality, so the leading line break, the ten spaces
  // of indent and the closing blank line all count.
  std::string lines = "\n";
  lines.append(kProgramTitle).append("\n").append(10, ' ').append(kCopyrightLine).append("\n\n");
  return lines;
}

// Runs within a test share this path, which is how a later run with --recover finds what an
// earlier one left. It may not exist yet, and Copies() allows for that.
fs::path StateDir() {
  return TestDirectory() / "state";
}

std::vector<std::string> RecoveryArgs(bool recover = false) {
  std::vector<std::string> args{"--recovery-dir", StateDir().string()};
  if (recover) args.push_back("--recover");
  return args;
}

// The copies in the state directory, by name.
std::vector<std::string> Copies() {
  std::vector<std::string> names;
  // Iterating over a missing directory throws, and the directory may be missing when a run had
  // nothing to keep.
  if (!fs::exists(StateDir())) return names;
  for (const auto& entry : fs::directory_iterator(StateDir())) {
    const std::string name = entry.path().filename().string();
    if (name.ends_with(".rec")) names.push_back(name);
  }
  // Directory iteration has no promised order. Tests that look at the first or last copy rely on
  // names that begin with a date sorting by age.
  std::sort(names.begin(), names.end());
  return names;
}

// The work a dump shows: geometry, next number, names and every cell.
std::string WorkOf(const StateDump& dump) {
  const MaskGeometry& g = dump.geometry;
  std::string text = std::to_string(g.MaskSizeX) + ' ' + std::to_string(g.MaskSizeY) + ' ' +
                     std::to_string(g.RasterX) + ' ' + std::to_string(g.RasterY) + " next " +
                     std::to_string(dump.next_object_number) + '\n';
  for (const auto& [number, name] : dump.names) text += std::to_string(number) + ' ' + name + '\n';
  for (const auto& row : dump.rows) {
    // Cell 0 becomes 'a', 1 becomes 'b' and 27 is 'b' again, so one character per cell tells apart
    // numbers that differ by less than 26.
    for (const uint8_t cell : row) text += static_cast<char>('a' + cell % 26);
    text += '\n';
  }
  return text;
}

// The work of a run started from the newest copy.
std::string RecoveredWork() {
  // The dump has a name no test uses for its own, so this run cannot overwrite the dump its caller
  // compares with.
  const ReplayRun run = RunReplay("wait 300\ndump recovered.txt\n", RecoveryArgs(true));
  // Exit code 3 means that the script ran out with the editor still open; an editor that ended by
  // itself gives 0.
  EXPECT_EQ(run.exit_code, 3) << run.err;
  EXPECT_NE(run.err.find("opened the recovery copy " + StateDir().string() + "/"),
            std::string::npos)
      << run.err;
  return WorkOf(ReadStateDump(run.File("recovered.txt")));
}

// Unsaved work in an odd geometry no mask file keeps exactly (a size that is no multiple of its
// raster, cells in the extra column and row) with a name: numbered blocks after Edit New Mask.
std::string UnsavedWork() {
  // The entries are X raster, Y raster, X size and Y size, and a bare Enter takes the value
  // offered. 635 units at a raster of 7 make 90 whole columns and 5 units over, the extra column
  // that the second block reaches into.
  return ChooseMenuItem(kEditNewMaskItem) +
         "type 7\nkey Enter\nwait 200\nkey Enter\nwait 200\ntype 635\nkey Enter\nwait 200\n"
         "key Enter\nwait 200\n" +
         NumberBlock({2, 2}, {5, 5}) + NumberBlock({80, 40}, {90, 47});
}

struct Ending {
  const char* name;
  // Appended after the dump, it has to make the editor end by itself, because the test requires
  // exit code 0.
  std::string script;
};

class RecoveryAtExitTest : public ::testing::TestWithParam<Ending> {};

TEST_P(RecoveryAtExitTest, KeepsUnsavedWorkThatRecoverOpensToTheSameWork) {
  // The dump has to come before the ending, as it is the only record of the work to hold the
  // recovered copy against.
  const ReplayRun run =
      RunReplay(UnsavedWork() + "move 300 300\nwait 300\ndump ending.txt\n" + GetParam().script,
                RecoveryArgs());
  ASSERT_EQ(run.exit_code, 0) << run.err;
  EXPECT_EQ(run.out, TitleLines());
  const std::vector<std::string> copies = Copies();
  ASSERT_EQ(copies.size(), 1u);
  const std::string path = (StateDir() / copies[0]).string();
  // The whole of standard error is compared, so a second message or a path other than that of the
  // single copy found fails too.
  EXPECT_EQ(run.err, "maskedit-replay: unsaved work kept in " + path +
                         "; maskedit-replay --recovery-dir " + StateDir().string() +
                         " --recover opens it\n");
  const StateDump ending = ReadStateDump(run.File("ending.txt"));
  // Shows that the typed size was taken. Otherwise both sides of the next comparison could agree
  // on the start-up mask and prove nothing about odd geometries.
  EXPECT_EQ(ending.geometry.MaskSizeX, 635);
  EXPECT_EQ(RecoveredWork(), WorkOf(ending));
}

INSTANTIATE_TEST_SUITE_P(EveryEnd, RecoveryAtExitTest,
                         ::testing::Values(Ending{"ExitProgram",
                                                  ChooseMenuItem(kExitProgramItem) + "wait 1000\n"},
                                           Ending{"AKey", "key q\nwait 1000\n"},
                                           Ending{"WindowClosed", "close\nwait 1000\n"}),
                         ParamName<Ending>);

TEST(RecoveryCopyTest, IsNotWrittenForWorkSavedWithNothingChangedSince) {
  // 15 s is well past the 10 s refresh, so the test covers a copy written while the editor runs as
  // well as one written as it ends.
  const ReplayRun run =
      RunReplay(NumberBlock({2, 2}, {5, 5}) + SaveAsPpf("Kept") + "wait 15000\nkey q\nwait 1000\n",
                RecoveryArgs());
  ASSERT_EQ(run.exit_code, 0) << run.err;
  EXPECT_EQ(run.err, "");
  EXPECT_TRUE(Copies().empty());
}

TEST(RecoveryCopyTest, IsNotWrittenForTheStartUpMaskOrForChangesUndone) {
  // Character 26 is Ctrl+Z, which takes the numbered block back before the long wait.
  const ReplayRun run = RunReplay(
      NumberBlock({2, 2}, {5, 5}) + "key #26\nwait 15000\nkey q\nwait 1000\n", RecoveryArgs());
  ASSERT_EQ(run.exit_code, 0) << run.err;
  EXPECT_EQ(run.err, "");
  EXPECT_TRUE(Copies().empty());
}

// The script running out stands for a crash: only what the refresh wrote is there.
TEST(RecoveryCopyTest, IsRefreshedTenSecondsAfterAChange) {
  const std::string work = NumberBlock({2, 2}, {5, 5});
  // 9 s is short of the refresh. This run must leave no copy, since the next one uses the same
  // directory and counts exactly one.
  const ReplayRun early = RunReplay(work + "wait 9000\n", RecoveryArgs());
  ASSERT_EQ(early.exit_code, 3) << early.err;
  EXPECT_TRUE(Copies().empty());

  // Half a second past the refresh. The dump is taken after it, with no change in between, so copy
  // and dump must hold the same work.
  const ReplayRun late = RunReplay(work + "wait 10500\ndump crashed.txt\n", RecoveryArgs());
  ASSERT_EQ(late.exit_code, 3) << late.err;
  EXPECT_EQ(late.err, "");
  ASSERT_EQ(Copies().size(), 1u);
  EXPECT_EQ(RecoveredWork(), WorkOf(ReadStateDump(late.File("crashed.txt"))));
}

TEST(RecoveryCopyTest, AChangeAfterTheRefreshWaitsItsOwnTenSeconds) {
  // The first block is copied at 10 s and dumped before the second is drawn. Only 5 s follow the
  // second, so the copy must still match first.txt, without that block.
  const ReplayRun run = RunReplay(NumberBlock({2, 2}, {5, 5}) + "wait 10500\ndump first.txt\n" +
                                      NumberBlock({8, 8}, {9, 9}) + "wait 5000\n",
                                  RecoveryArgs());
  ASSERT_EQ(run.exit_code, 3) << run.err;
  ASSERT_EQ(Copies().size(), 1u);
  EXPECT_EQ(RecoveredWork(), WorkOf(ReadStateDump(run.File("first.txt"))));
}

// The names typed in one visit to the Object Name list are kept while the list stays open.
TEST(RecoveryCopyTest, IsRefreshedWhileAWindowWaits) {
  std::string script = NumberBlock({2, 2}, {5, 5}) + ChooseMenuItem(kObjectNameItem) +
                       ClickAt(200, ListRowTop(10, 1) + 5);
  // Clears the name already in the row, so that what is typed next becomes the whole name.
  for (int i = 0; i < 23; ++i) script += "key Delete\n";
  // Nothing closes the list after the name is entered, so the 11 s pass with its window open.
  const ReplayRun run = RunReplay(
      script + "type Door\nkey Enter\nwait 300\ndump named.txt\nwait 11000\n", RecoveryArgs());
  ASSERT_EQ(run.exit_code, 3) << run.err;
  ASSERT_EQ(Copies().size(), 1u);
  const StateDump named = ReadStateDump(run.File("named.txt"));
  // Without this check a name that never reached the list would be missing from both sides of the
  // comparison, and the test would still pass.
  ASSERT_EQ(named.names.at(1), "Door");
  EXPECT_EQ(RecoveredWork(), WorkOf(named));
}

TEST(RecoveryCopyTest, ASaveRemovesNoCopyTheRefreshWrote) {
  // The dump falls between the refresh and the save. The save leaves nothing unsaved, so quitting
  // adds no second copy, and the one left is the refresh's.
  const ReplayRun run = RunReplay(NumberBlock({2, 2}, {5, 5}) + "wait 10500\ndump copied.txt\n" +
                                      SaveAsPpf("Kept") + "key q\nwait 1000\n",
                                  RecoveryArgs());
  ASSERT_EQ(run.exit_code, 0) << run.err;
  EXPECT_EQ(run.err, "");
  ASSERT_EQ(Copies().size(), 1u);
  EXPECT_EQ(RecoveredWork(), WorkOf(ReadStateDump(run.File("copied.txt"))));
}

TEST(RecoveryCopyTest, AnUnwritableDirectoryLetsTheEditorEndAsUsual) {
  // A plain file in the middle of the path makes creating the directory fail whatever rights the
  // user has, which permission bits would not do for root.
  WriteTextFile(TestDirectory() / "plain-file", "not a directory\n");
  const fs::path dir = TestDirectory() / "plain-file" / "state";
  const ReplayRun run = RunReplay(NumberBlock({2, 2}, {5, 5}) + "key q\nwait 1000\n",
                                  {"--recovery-dir", dir.string()});
  ASSERT_EQ(run.exit_code, 0) << run.err;
  EXPECT_EQ(run.out, TitleLines());
  // The system's own reason follows the colon and varies, so only the start is compared; the count
  // of line breaks then holds the message to one line.
  EXPECT_TRUE(
      run.err.starts_with("maskedit-replay: unsaved work lost: cannot write a recovery "
                          "copy in " +
                          dir.string() + ": "))
      << run.err;
  EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1);
}

TEST(RecoveryCopyTest, TheLastTenCopiesAreKeptAndNothingElseIsTouched) {
  fs::create_directories(StateDir());
  const auto now = fs::file_time_type::clock::now();
  // Names and times are made to agree on age: i = 0 is 20200101-000010, 100 hours old, and i = 11
  // is 20200101-000021, 89 hours old.
  for (int i = 0; i < 12; ++i) {
    const fs::path old = StateDir() / ("20200101-0000" + std::to_string(10 + i) + "-1.rec");
    WriteTextFile(old, "maskedit recovery copy 1\ngeometry 630 460 10 10\nnext 1\n");
    fs::last_write_time(old, now - std::chrono::hours(100 - i));
  }
  WriteTextFile(StateDir() / "notes.txt", "mine\n");
  const ReplayRun run =
      RunReplay(NumberBlock({2, 2}, {5, 5}) + "key q\nwait 1000\n", RecoveryArgs());
  ASSERT_EQ(run.exit_code, 0) << run.err;
  const std::vector<std::string> copies = Copies();
  // Twelve old copies and the run's own make 13, so those ending in 10, 11 and 12 go. That leaves
  // 13 to 21 at indexes 0 to 8 and the new copy at index 9.
  ASSERT_EQ(copies.size(), 10u);
  // The three oldest went; the run's own copy is the newest.
  EXPECT_EQ(copies.front(), "20200101-000013-1.rec");
  EXPECT_EQ(copies[8], "20200101-000021-1.rec");
  EXPECT_FALSE(copies.back().starts_with("2020"));
  EXPECT_TRUE(fs::exists(StateDir() / "notes.txt"));
}

TEST(RecoveryCopyTest, RecoverWithoutACopySaysSoAndStartsAsUsual) {
  const ReplayRun run = RunReplay("wait 300\ndump state.txt\n", RecoveryArgs(true));
  ASSERT_EQ(run.exit_code, 3) << run.err;
  EXPECT_EQ(run.err, "maskedit-replay: no recovery copy in " + StateDir().string() + "\n");
  // 460 is the height of the start-up mask, so the editor went on with that.
  EXPECT_EQ(ReadStateDump(run.File("state.txt")).geometry.MaskSizeY, 460);
}

TEST(RecoveryCopyTest, RecoveredWorkCountsAsUnsavedUntilSaved) {
  // Leaves the first copy, which the next run opens.
  ASSERT_EQ(RunReplay(NumberBlock({2, 2}, {5, 5}) + "key q\nwait 1000\n", RecoveryArgs()).exit_code,
            0);
  // No edit is made here, yet quitting must write a copy of its own beside the one it opened,
  // which makes two.
  const ReplayRun unsaved = RunReplay("wait 300\nkey q\nwait 1000\n", RecoveryArgs(true));
  ASSERT_EQ(unsaved.exit_code, 0) << unsaved.err;
  EXPECT_NE(unsaved.err.find("unsaved work kept in"), std::string::npos) << unsaved.err;
  EXPECT_EQ(Copies().size(), 2u);
  // Opens the newer of the two copies and saves it, so quitting adds nothing and the count stays
  // at two.
  const ReplayRun saved =
      RunReplay("wait 300\n" + SaveAsPpf("Back") + "key q\nwait 1000\n", RecoveryArgs(true));
  ASSERT_EQ(saved.exit_code, 0) << saved.err;
  EXPECT_EQ(saved.err.find("unsaved"), std::string::npos) << saved.err;
  EXPECT_EQ(Copies().size(), 2u);
}

}  // namespace
}  // namespace maskedit::test
