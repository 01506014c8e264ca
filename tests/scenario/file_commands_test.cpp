// Save as, Save and their shortcut keys: the dialogs, the files they leave and what is
// remembered between saves.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "support/editing_script.hpp"
#include "support/expected_cells.hpp"
#include "support/expected_screen.hpp"
#include "support/file_script.hpp"
#include "support/replay_run.hpp"
#include "support/screen.hpp"
#include "support/screen_compare.hpp"
#include "support/shot_file.hpp"
#include "support/state_dump_file.hpp"
#include "support/test_directory.hpp"

namespace maskedit::test {
namespace {

namespace fs = std::filesystem;

// The header of the start-up mask: 630 by 460, rasters 10, 63 columns and 46 rows.
const std::vector<uint8_t> kStartUpHeader{0x50, 0x50, 0x46, 0x2A, 0x02, 0x76, 0x01,
                                          0xCC, 0x0A, 0x0A, 0x00, 0x3F, 0x00, 0x2E};
const CellBlock kFirst{2, 2, 3, 3, 1};
const CellBlock kSecond{6, 6, 7, 7, 2};

std::vector<uint8_t> StartUpPpf(const std::vector<CellBlock>& blocks) {
  return ExpectedPpf(kStartUpHeader, 63, 46, blocks);
}

TEST(SaveAsTest, PpfWritesTheMaskAndRemembersTheDestination) {
  const ReplayRun run = RunReplay(NumberBlock({2, 2}, {4, 4}) + SaveAsPpf("") + "dump state.txt\n");
  EXPECT_EQ(run.exit_code, 3) << run.err;
  EXPECT_EQ(ReadBytes(run.File("DField.ppf")), StartUpPpf({kFirst}));
  const StateDump dump = ReadStateDump(run.File("state.txt"));
  EXPECT_EQ(dump.dest_structure, StructurePpf);
  EXPECT_EQ(dump.dest_file_name, "");
  EXPECT_TRUE(HoldsOnly(dump, {kFirst}));
}

struct SaveWay {
  const char* name;
  std::string script;
};

const std::vector<SaveWay> kSaveWays{
    {"Menu", ChooseMenuItem(kSaveItem)},
    {"F2", "key F2\nwait 200\n"},
    {"CtrlS", "key #19\nwait 200\n"},
};

class SaveTest : public ::testing::TestWithParam<SaveWay> {};

// The shot asked.png shows the question for the file structure over the grid.
void ExpectAskedForTheStructure(const ReplayRun& run) {
  const Screen asked = ReadShot(run.File("asked.png"));
  ExpectScreensEqual(
      asked,
      ExpectedScreen(asked)
          .QuestionBox(200, 250, "Select Dest. File Structure", "Text", "PPF", "Cancel")
          .Shown(),
      "asked");
}

// Save writes to the last Save as destination at once, without a dialog, and the editor goes on:
// the file holds the block numbered before the save and not the one numbered after it.
TEST_P(SaveTest, AfterSaveAsWritesAgainWithoutADialog) {
  const ReplayRun run = RunReplay(SaveAsPpf("a") + NumberBlock({2, 2}, {4, 4}) + GetParam().script +
                                  NumberBlock({6, 6}, {8, 8}) + "dump state.txt\n");
  EXPECT_EQ(run.exit_code, 3) << run.err;
  EXPECT_EQ(ReadBytes(run.File("a.ppf")), StartUpPpf({kFirst}));
  EXPECT_TRUE(HoldsOnly(ReadStateDump(run.File("state.txt")), {kFirst, kSecond}));
  EXPECT_EQ(DirectoryNames(run.dir), (std::vector<std::string>{"a.ppf", "state.txt"}));
}

// With nothing remembered, Save asks as Save as does.
TEST_P(SaveTest, WithoutADestinationAsksForOne) {
  const ReplayRun run =
      RunReplay(NumberBlock({2, 2}, {4, 4}) + GetParam().script +
                ClickAt(kPpfButtonX, kQuestionButtonY) + EnterText("b") + "dump state.txt\n");
  EXPECT_EQ(run.exit_code, 3) << run.err;
  EXPECT_EQ(ReadBytes(run.File("b.ppf")), StartUpPpf({kFirst}));
  const StateDump dump = ReadStateDump(run.File("state.txt"));
  EXPECT_EQ(dump.dest_structure, StructurePpf);
  EXPECT_EQ(dump.dest_file_name, "b");
}

// Edit New Mask forgets the structure, so Save asks again although the file name is kept.
TEST_P(SaveTest, AfterEditNewMaskAsksAgain) {
  const ReplayRun run =
      RunReplay(SaveAsPpf("a") + ChooseMenuItem(kEditNewMaskItem) +
                "key Enter\nwait 200\nkey Enter\nwait 200\nkey Enter\nwait 200\nkey Enter\n"
                "wait 200\n" +
                GetParam().script + "shot asked.png\n" + ClickAt(kCancelButtonX, kQuestionButtonY) +
                "dump state.txt\n");
  EXPECT_EQ(run.exit_code, 3) << run.err;
  ExpectAskedForTheStructure(run);
  const StateDump dump = ReadStateDump(run.File("state.txt"));
  EXPECT_EQ(dump.dest_structure, StructureNone);
  EXPECT_EQ(dump.dest_file_name, "a");
}

// A confirmed empty file name writes DField.ppf but leaves no name to save to again: Save asks.
TEST_P(SaveTest, AfterAConfirmedEmptyFileNameAsksAgain) {
  const ReplayRun run = RunReplay(SaveAsPpf("") + NumberBlock({2, 2}, {4, 4}) + GetParam().script +
                                  "shot asked.png\n" + ClickAt(kCancelButtonX, kQuestionButtonY) +
                                  "dump state.txt\n");
  EXPECT_EQ(run.exit_code, 3) << run.err;
  ExpectAskedForTheStructure(run);
  EXPECT_EQ(ReadBytes(run.File("DField.ppf")), StartUpPpf({}));
  EXPECT_EQ(DirectoryNames(run.dir),
            (std::vector<std::string>{"DField.ppf", "asked.png", "state.txt"}));
}

INSTANTIATE_TEST_SUITE_P(Ways, SaveTest, ::testing::ValuesIn(kSaveWays),
                         [](const ::testing::TestParamInfo<SaveWay>& param) {
                           return std::string(param.param.name);
                         });

// The shortcut's save redraws the grid as closing the menu does: the rubber band of a selected
// block goes, and so does the selection.
TEST(SaveKeyTest, RedrawsTheGridAndDropsTheSelection) {
  const ReplayRun run = RunReplay(SaveAsPpf("a") + DragCells({{2, 2}, {4, 4}}) +
                                  "key F2\nwait 200\nshot saved.png\ndump state.txt\n");
  EXPECT_EQ(run.exit_code, 3) << run.err;
  ExpectScreensEqual(ReadShot(run.File("saved.png")),
                     Screen().GridLines(63, 46, 10, 10).Pointer(CellCentre(4), CellCentre(4)),
                     "saved");
  EXPECT_FALSE(ReadStateDump(run.File("state.txt")).part_selected);
}

// Every other key still ends the editor at once, saving nothing.
TEST(SaveKeyTest, OtherKeysEndTheEditor) {
  for (const char* key : {"F3", "s", "#0"}) {
    SCOPED_TRACE(key);
    const ReplayRun run = RunReplay(SaveAsPpf("a") + "wait 100\nkey " + key + "\nwait 500\n");
    EXPECT_EQ(run.exit_code, 0) << run.err;
  }
}

struct NameCase {
  const char* name;
  const char* typed;
  std::vector<std::string> files;
};

class SaveAsNameTest : public ::testing::TestWithParam<NameCase> {};

TEST_P(SaveAsNameTest, LeavesTheFilesItsNameGives) {
  const NameCase& name = GetParam();
  const ReplayRun run = RunReplay(SaveAsPpf(name.typed));
  EXPECT_EQ(run.exit_code, 3) << run.err;
  EXPECT_EQ(DirectoryNames(run.dir), name.files);
  for (const std::string& file : name.files) {
    EXPECT_EQ(ReadBytes(run.File(file)), StartUpPpf({})) << file;
  }
  // Nothing above the current directory either.
  EXPECT_EQ(DirectoryNames(TestDirectory()),
            (std::vector<std::string>{"run", "script.txt", "stderr.txt", "stdout.txt"}));
}

INSTANTIATE_TEST_SUITE_P(
    Names, SaveAsNameTest,
    ::testing::Values(NameCase{"Plain", "Mask", {"Mask.ppf"}},
                      NameCase{"Empty", "", {"DField.ppf"}},
                      NameCase{"OwnExtension", "mask.dat", {"mask.dat"}},
                      NameCase{"Long", "LONGFILENAME", {"LONGFILE.ppf"}},
                      // Split before it is cut: the extension stays.
                      NameCase{"LongWithExtension", "mymaskfile.ppf", {"mymaskfi.ppf"}},
                      NameCase{"AsLongAsTheBoxHolds", "abcdefghijklm.ppfxyz", {"abcdefgh.ppf"}},
                      NameCase{"Parent", "../x", {"x.ppf"}},
                      NameCase{"Blanks", "a b c", {"a b c.ppf"}}),
    [](const ::testing::TestParamInfo<NameCase>& param) { return std::string(param.param.name); });

// The text structure writes the PPF image first and then the text, under names that may
// coincide. The start-up mask has more than 500 cells, so the warning comes first.
TEST(SaveAsTextTest, WritesThePpfImageAndTheExport) {
  struct Case {
    const char* file_name;
    std::vector<std::string> files;
  };
  for (const Case& c :
       {Case{"TextMask.pas", {"TextMask.pas"}}, Case{"Mask", {"Mask.pas", "Mask.ppf"}},
        Case{"", {"DField.ppf", "DispMask.pas"}}}) {
    SCOPED_TRACE(c.file_name);
    const ReplayRun run = RunReplay(SaveAsText("My Mask", c.file_name, true) + "dump state.txt\n");
    EXPECT_EQ(run.exit_code, 3) << run.err;
    std::vector<std::string> files = c.files;
    files.push_back("state.txt");
    std::sort(files.begin(), files.end());
    EXPECT_EQ(DirectoryNames(run.dir), files);
    for (const std::string& file : c.files) {
      const std::vector<uint8_t> bytes = ReadBytes(run.File(file));
      if (file.ends_with(".ppf")) {
        EXPECT_EQ(bytes, StartUpPpf({}));
      } else {
        const std::string text(bytes.begin(), bytes.end());
        EXPECT_TRUE(
            text.starts_with("{QRX \r\n*********** Display Mask ************\r\nConst\r\n"
                             "      My Mask : Array [0..46{Y} 0..63{X} of Byte =\r\n"
                             "((\r\n0,0,"))
            << text.substr(0, 200);
        EXPECT_TRUE(text.ends_with(",0,0));")) << file;
      }
    }
    const StateDump dump = ReadStateDump(run.File("state.txt"));
    EXPECT_EQ(dump.dest_structure, StructureText);
    EXPECT_EQ(dump.dest_mask_name, "My Mask");
    std::filesystem::remove_all(run.dir);
  }
}

// A mask of 500 cells (20 by 25) is not warned about: the first box is the mask name's.
TEST(SaveAsTextTest, NoWarningUpTo500Cells) {
  const ReplayRun run = RunReplay(ChooseMenuItem(kEditNewMaskItem) +
                                  "type 1\nkey Enter\nwait 200\ntype 1\nkey Enter\nwait 200\n"
                                  "type 20\nkey Enter\nwait 200\ntype 25\nkey Enter\nwait 200\n" +
                                  SaveAsText("M", "small.pas", false) + "dump state.txt\n");
  EXPECT_EQ(run.exit_code, 3) << run.err;
  EXPECT_TRUE(fs::exists(run.File("small.pas")));
  EXPECT_EQ(ReadStateDump(run.File("state.txt")).dest_structure, StructureText);
}

// Cancelling the question or a name box saves nothing and keeps what was remembered, except a
// mask name that was already confirmed.
TEST(SaveAsCancelTest, SavesNothingAndKeepsTheDestination) {
  struct Case {
    const char* name;
    std::string script;
    const char* mask_name;
  };
  const std::string escape = "key Esc\nwait 200\n";
  for (const Case& c : {
           Case{"Question", ClickAt(kCancelButtonX, kQuestionButtonY), ""},
           Case{"PpfFileName", ClickAt(kPpfButtonX, kQuestionButtonY) + escape, ""},
           Case{"MaskName",
                ClickAt(kTextButtonX, kQuestionButtonY) + CloseMessageBox(200, 250) + escape, ""},
           Case{"TextFileName",
                ClickAt(kTextButtonX, kQuestionButtonY) + CloseMessageBox(200, 250) +
                    EnterText("New") + escape,
                "New"},
       }) {
    SCOPED_TRACE(c.name);
    const ReplayRun run = RunReplay(SaveAsPpf("a") + NumberBlock({2, 2}, {4, 4}) +
                                    ChooseMenuItem(kSaveAsItem) + c.script + "dump state.txt\n");
    EXPECT_EQ(run.exit_code, 3) << run.err;
    EXPECT_EQ(DirectoryNames(run.dir), (std::vector<std::string>{"a.ppf", "state.txt"}));
    EXPECT_EQ(ReadBytes(run.File("a.ppf")), StartUpPpf({}));
    const StateDump dump = ReadStateDump(run.File("state.txt"));
    EXPECT_EQ(dump.dest_structure, StructurePpf);
    EXPECT_EQ(dump.dest_file_name, "a");
    EXPECT_EQ(dump.dest_mask_name, c.mask_name);
    fs::remove_all(run.dir);
  }
}

// A destination that cannot be written is reported at (250, 200) and destroys nothing: what has
// that name stays, no temporary file is left, and the mask in memory goes on unchanged.
TEST(FailedSaveTest, ReportsAndKeepsWhatWasThere) {
  struct Case {
    const char* name;
    std::string save;
    // The name the failing file would have, made a directory beforehand.
    const char* blocked;
    std::vector<std::string> files;
  };
  for (const Case& c : {
           Case{"PpfOverDirectory", SaveAsPpf("Mask.ppf"), "Mask.ppf", {"Mask.ppf", "state.txt"}},
           // The PPF image is written; the text after it fails.
           Case{"TextOverDirectory",
                SaveAsText("M", "x", true),
                "x.pas",
                {"state.txt", "x.pas", "x.ppf"}},
       }) {
    SCOPED_TRACE(c.name);
    fs::create_directories(RunDirectory() / c.blocked);
    WriteTextFile(RunDirectory() / c.blocked / "inside", "kept");
    const ReplayRun run =
        RunReplay(NumberBlock({2, 2}, {4, 4}) + c.save + "wait 400\nshot failed.png\n" +
                  CloseMessageBox(250, 200) + NumberBlock({6, 6}, {8, 8}) + "dump state.txt\n");
    EXPECT_EQ(run.exit_code, 3) << run.err;
    const Screen failed = ReadShot(run.File("failed.png"));
    ExpectScreensEqual(failed,
                       ExpectedScreen(failed).MessageBox(250, 200, "Can`t Write File !!!").Shown(),
                       std::string(c.name) + "_failed");
    EXPECT_EQ(ReadTextFile(run.File(c.blocked) / "inside"), "kept");
    std::vector<std::string> files = c.files;
    files.push_back("failed.png");
    std::sort(files.begin(), files.end());
    EXPECT_EQ(DirectoryNames(run.dir), files);
    EXPECT_TRUE(HoldsOnly(ReadStateDump(run.File("state.txt")), {kFirst, kSecond}));
    fs::remove_all(run.dir);
  }
}

// Edit New Mask with rasters of 1: an empty mask of columns by rows cells.
std::string NewMask(int columns, int rows) {
  return ChooseMenuItem(kEditNewMaskItem) + "type 1\nkey Enter\nwait 200\ntype 1\nkey Enter\n" +
         "wait 200\ntype " + std::to_string(columns) + "\nkey Enter\nwait 200\ntype " +
         std::to_string(rows) + "\nkey Enter\nwait 200\n";
}

// The hidden temporaries a save leaves when it goes wrong, ".NAME.PID.N.tmp".
std::vector<std::string> Temporaries(const fs::path& dir) {
  std::vector<std::string> names;
  for (const std::string& name : DirectoryNames(dir)) {
    if (name.starts_with(".") && name.ends_with(".tmp")) names.push_back(name);
  }
  return names;
}

// The number of a process that has ended.
pid_t EndedProcess() {
  const pid_t child = fork();
  if (child == 0) _exit(0);
  waitpid(child, nullptr, 0);
  return child;
}

// A save replaces a file keeping its permissions, and clears what a save killed part-way left
// in the directory, but no file that only looks like it.
TEST(SaveAsTest, KeepsThePermissionsAndRemovesADeadSavesTemporary) {
  const std::string leftover = ".Mask.ppf." + std::to_string(EndedProcess()) + ".0.tmp";
  WriteTextFile(RunDirectory() / "Mask.ppf", "old");
  fs::permissions(RunDirectory() / "Mask.ppf", fs::perms::owner_read | fs::perms::owner_write);
  WriteTextFile(RunDirectory() / leftover, "left by a killed save");
  WriteTextFile(RunDirectory() / ".Mask.ppf.tmp", "the user's");
  const ReplayRun run = RunReplay(SaveAsPpf("Mask.ppf"));
  EXPECT_EQ(run.exit_code, 3) << run.err;
  EXPECT_EQ(ReadBytes(run.File("Mask.ppf")), StartUpPpf({}));
  EXPECT_EQ(fs::status(run.File("Mask.ppf")).permissions(),
            fs::perms::owner_read | fs::perms::owner_write);
  EXPECT_EQ(DirectoryNames(run.dir), (std::vector<std::string>{".Mask.ppf.tmp", "Mask.ppf"}));
}

// A symbolic link of the destination's name is replaced by the file; what it points to, here
// outside the current directory, is left alone.
TEST(SaveAsTest, ReplacesASymbolicLinkAndLeavesItsTarget) {
  WriteTextFile(TestDirectory() / "outside.ppf", "outside");
  fs::create_symlink("../outside.ppf", RunDirectory() / "Mask.ppf");
  const ReplayRun run = RunReplay(SaveAsPpf("Mask.ppf"));
  EXPECT_EQ(run.exit_code, 3) << run.err;
  EXPECT_FALSE(fs::is_symlink(run.File("Mask.ppf")));
  EXPECT_EQ(ReadBytes(run.File("Mask.ppf")), StartUpPpf({}));
  EXPECT_EQ(ReadTextFile(TestDirectory() / "outside.ppf"), "outside");
}

// A file the user made read-only is refused and left as it was, although the superuser that
// runs the tests could write it.
TEST(FailedSaveTest, RefusesAReadOnlyFile) {
  WriteTextFile(RunDirectory() / "Mask.ppf", "old");
  const fs::perms read_only =
      fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;
  fs::permissions(RunDirectory() / "Mask.ppf", read_only);
  const ReplayRun run = RunReplay(SaveAsPpf("Mask.ppf") + "wait 400\nshot failed.png\n" +
                                  CloseMessageBox(250, 200) + "wait 100\n");
  EXPECT_EQ(run.exit_code, 3) << run.err;
  const Screen failed = ReadShot(run.File("failed.png"));
  ExpectScreensEqual(failed,
                     ExpectedScreen(failed).MessageBox(250, 200, "Can`t Write File !!!").Shown(),
                     "failed");
  EXPECT_EQ(ReadTextFile(run.File("Mask.ppf")), "old");
  EXPECT_EQ(fs::status(run.File("Mask.ppf")).permissions(), read_only);
  EXPECT_EQ(DirectoryNames(run.dir), (std::vector<std::string>{"Mask.ppf", "failed.png"}));
}

// A save whose write fails part-way, here at a file-size limit as on a full disk, is reported;
// the file it was to replace keeps its old bytes and no temporary is left. The mask of 100 by 100
// cells makes a PPF file of 10 014 bytes and a text export of about 20 000; the shot of the
// message must still fit under the limit.
TEST(FailedSaveTest, AWriteFailingPartWayKeepsTheOldFile) {
  struct Case {
    const char* name;
    std::string save;
    uint64_t limit;
    // The old files, kept as they were, and the files the save writes anew.
    std::vector<std::string> kept;
    std::vector<std::string> written;
  };
  for (const Case& c : {
           Case{"Ppf", SaveAsPpf("Mask.ppf"), 8000, {"Mask.ppf"}, {}},
           // The PPF image is written whole; the text after it fails.
           Case{"Text", SaveAsText("M", "x", true), 15000, {"x.pas"}, {"x.ppf"}},
           // Both go to one name: the text alone is written there, so the old file stays whole.
           Case{"TextOverItsOwnName",
                SaveAsText("M", "TextMask.pas", true),
                15000,
                {"TextMask.pas"},
                {}},
       }) {
    SCOPED_TRACE(c.name);
    for (const std::string& name : c.kept) WriteTextFile(RunDirectory() / name, "old " + name);
    const ReplayRun run =
        RunReplayWithFileSizeLimit(NewMask(100, 100) + c.save + "wait 400\nshot failed.png\n" +
                                       CloseMessageBox(250, 200) + "wait 100\n",
                                   c.limit);
    EXPECT_EQ(run.exit_code, 3) << run.err;
    const Screen failed = ReadShot(run.File("failed.png"));
    ExpectScreensEqual(failed,
                       ExpectedScreen(failed).MessageBox(250, 200, "Can`t Write File !!!").Shown(),
                       std::string(c.name) + "_failed");
    for (const std::string& name : c.kept) {
      EXPECT_EQ(ReadTextFile(run.File(name)), "old " + name);
    }
    for (const std::string& name : c.written) {
      EXPECT_EQ(ReadBytes(run.File(name)).size(), 10014u) << name;
    }
    EXPECT_EQ(Temporaries(run.dir), std::vector<std::string>{});
    std::vector<std::string> files = c.kept;
    files.insert(files.end(), c.written.begin(), c.written.end());
    files.push_back("failed.png");
    std::sort(files.begin(), files.end());
    EXPECT_EQ(DirectoryNames(run.dir), files);
    fs::remove_all(run.dir);
  }
}

}  // namespace
}  // namespace maskedit::test
