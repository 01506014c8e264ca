// Load through the file selection dialog: what it lists and shows, Open and Cancel, the filter,
// the double-click, and what the reader makes of the files it is given.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/palette.hpp"
#include "support/editing_script.hpp"
#include "support/expected_cells.hpp"
#include "support/expected_file_dialog.hpp"
#include "support/expected_screen.hpp"
#include "support/file_script.hpp"
#include "support/param_name.hpp"
#include "support/replay_run.hpp"
#include "support/screen.hpp"
#include "support/screen_compare.hpp"
#include "support/shot_file.hpp"
#include "support/state_dump_file.hpp"
#include "support/test_directory.hpp"

namespace maskedit::test {
namespace {

namespace fs = std::filesystem;

// The Load command's dialog.
constexpr int kX = 200;
constexpr int kY = 250;
constexpr const char* kTitle = "Choose File To Open";
const std::string kOpen = ClickAt(470, 310);
const std::string kCancel = ClickAt(470, 360);
const std::string kFilterButton = ClickAt(330, 425);
const std::string kScrollDown = ClickAt(432, 396);
const CellBlock kFirst{2, 2, 3, 3, 1};
// The geometry a refused file leaves.
constexpr MaskGeometry kReset{630, 470, 10, 10};
constexpr MaskGeometry kStartUp{630, 460, 10, 10};

// A PPF file written by hand: the header fields, then columns by rows cells of `fill`.
std::vector<uint8_t> PpfFile(int columns, int rows, int raster_x, int raster_y, uint8_t fill) {
  std::vector<uint8_t> bytes{'P',
                             'P',
                             'F',
                             '*',
                             0,
                             0,
                             0,
                             0,
                             static_cast<uint8_t>(raster_x),
                             static_cast<uint8_t>(raster_y),
                             static_cast<uint8_t>(columns >> 8),
                             static_cast<uint8_t>(columns & 0xFF),
                             static_cast<uint8_t>(rows >> 8),
                             static_cast<uint8_t>(rows & 0xFF)};
  bytes.resize(bytes.size() + static_cast<size_t>(columns * rows), fill);
  return bytes;
}

void PutFile(const std::string& name, const std::vector<uint8_t>& bytes) {
  WriteTextFile(RunDirectory() / name, std::string(bytes.begin(), bytes.end()));
}

void ExpectGeometry(const StateDump& dump, const MaskGeometry& expected) {
  EXPECT_EQ(dump.geometry.MaskSizeX, expected.MaskSizeX);
  EXPECT_EQ(dump.geometry.MaskSizeY, expected.MaskSizeY);
  EXPECT_EQ(dump.geometry.RasterX, expected.RasterX);
  EXPECT_EQ(dump.geometry.RasterY, expected.RasterY);
}

std::string OpenDialog() {
  return ChooseMenuItem(kLoadItem);
}

TEST(FileDialogTest, ListsMatchingFilesThenDirectoriesAndHighlightsUnderThePointer) {
  PutFile("b.ppf", {});
  PutFile("A.PPF", {});
  PutFile("notes.txt", {});
  fs::create_directory(RunDirectory() / "sub");
  const ReplayRun run =
      RunReplay(OpenDialog() + "shot opened.png\n" + "move " + std::to_string(SlotPointerX(kX, 1)) +
                " " + std::to_string(SlotPointerY(kY, 1)) + "\nwait 100\n" + "shot hover.png\n");
  EXPECT_EQ(run.exit_code, 3) << run.err;
  const std::vector<std::string> slots{"A.PPF", "b.ppf", "sub\\>"};
  const Screen opened = ReadShot(run.File("opened.png"));
  ExpectedScreen expected_opened(opened);
  ExpectFileDialog(expected_opened, kX, kY, kTitle, ".ppf", slots, 0, 105);
  ExpectScreensEqual(opened, expected_opened.Shown(), "opened");

  // Moving onto the second slot: it turns green, and the selected first slot is drawn over it.
  const Screen hover = ReadShot(run.File("hover.png"));
  ExpectedScreen expected_hover(hover);
  ExpectFileDialog(expected_hover, kX, kY, kTitle, ".ppf", slots, 0, 105);
  ExpectSlot(expected_hover, kX, kY, 1, SlotLook::kHover, "b.ppf");
  ExpectSlot(expected_hover, kX, kY, 0, SlotLook::kSelected, "A.PPF");
  ExpectScreensEqual(
      hover, expected_hover.Shown().Pointer(SlotPointerX(kX, 1), SlotPointerY(kY, 1)), "hover");
}

// Choosing a slot draws the one chosen before plain at once: only the slot Open loads shows
// selected, also once the pointer has left the list without crossing another slot.
TEST(FileDialogTest, ShowsOnlyTheSlotOpenLoadsSelected) {
  PutFile("a.ppf", PpfFile(1, 1, 10, 10, 0));
  PutFile("b.ppf", PpfFile(2, 1, 10, 10, 0));
  PutFile("c.ppf", PpfFile(3, 1, 10, 10, 0));
  const std::vector<std::string> slots{"a.ppf", "b.ppf", "c.ppf"};
  const auto onto_slot = [](int index) {
    return "move " + std::to_string(SlotPointerX(kX, index)) + " " +
           std::to_string(SlotPointerY(kY, index)) + "\nwait 100\n" +
           ClickAt(SlotPointerX(kX, index), SlotPointerY(kY, index));
  };
  const ReplayRun run =
      RunReplay(OpenDialog() + onto_slot(1) + "shot first.png\n" + onto_slot(2) +
                "move 470 290\nwait 100\nshot second.png\n" + kOpen + "dump state.txt\n");
  EXPECT_EQ(run.exit_code, 3) << run.err;

  // The first slot, drawn selected while the pointer came onto the second, is plain again.
  const Screen first = ReadShot(run.File("first.png"));
  ExpectedScreen expected_first(first);
  ExpectFileDialog(expected_first, kX, kY, kTitle, ".ppf", slots, 0, 105);
  ExpectSlot(expected_first, kX, kY, 0, SlotLook::kPlain, "a.ppf");
  ExpectSlot(expected_first, kX, kY, 1, SlotLook::kSelected, "b.ppf");
  ExpectScreensEqual(
      first, expected_first.Shown().Pointer(SlotPointerX(kX, 1), SlotPointerY(kY, 1)), "first");

  const Screen second = ReadShot(run.File("second.png"));
  ExpectedScreen expected_second(second);
  ExpectFileDialog(expected_second, kX, kY, kTitle, ".ppf", slots, 0, 105);
  ExpectSlot(expected_second, kX, kY, 0, SlotLook::kPlain, "a.ppf");
  ExpectSlot(expected_second, kX, kY, 1, SlotLook::kPlain, "b.ppf");
  ExpectSlot(expected_second, kX, kY, 2, SlotLook::kSelected, "c.ppf");
  ExpectScreensEqual(second, expected_second.Shown().Pointer(470, 290), "second");
  ExpectGeometry(ReadStateDump(run.File("state.txt")), {30, 10, 10, 10});
}

struct ForeignFile {
  const char* name;
  std::vector<uint8_t> bytes;
  // The message and where its box is, or none.
  const char* message;
  int box_x;
  MaskGeometry geometry;
  // The cells after the load, over the block numbered before it.
  std::vector<CellBlock> cells;
};

std::vector<uint8_t> Resized(std::vector<uint8_t> bytes, size_t size) {
  bytes.resize(size, 0);
  return bytes;
}

class ForeignFileTest : public ::testing::TestWithParam<ForeignFile> {};

// Open with nothing selected opens the first slot, the one file there is.
TEST_P(ForeignFileTest, LoadsAsFarAsTheRulesAllowOrIsRefused) {
  const ForeignFile& file = GetParam();
  PutFile("f.ppf", file.bytes);
  std::string script = NumberBlock({2, 2}, {4, 4}) + OpenDialog() + kOpen;
  if (file.message != nullptr) {
    script += "wait 300\nshot message.png\n" + CloseMessageBox(file.box_x, 200);
  }
  const ReplayRun run = RunReplay(script + "dump state.txt\n");
  EXPECT_EQ(run.exit_code, 3) << run.err;
  if (file.message != nullptr) {
    const Screen shot = ReadShot(run.File("message.png"));
    ExpectScreensEqual(shot, ExpectedScreen(shot).MessageBox(file.box_x, 200, file.message).Shown(),
                       "message");
  }
  const StateDump dump = ReadStateDump(run.File("state.txt"));
  ExpectGeometry(dump, file.geometry);
  EXPECT_TRUE(HoldsOnly(dump, file.cells));
}

const char* const kNoRaster = "Error reading file - PPF ???";
const char* const kOverflow = "Error reading file -Sizes Overflow";

INSTANTIATE_TEST_SUITE_P(
    Files, ForeignFileTest,
    ::testing::Values(
        ForeignFile{
            "NineBytes", {'P', 'P', 'F', '*', 0, 9, 0, 9, 1}, kNoRaster, 250, kReset, {kFirst}},
        // The last two cells are missing and read as 0.
        ForeignFile{"EndsInsideTheCells",
                    Resized(PpfFile(4, 3, 1, 1, 7), 14 + 10),
                    nullptr,
                    0,
                    {4, 3, 1, 1},
                    {kFirst, {0, 0, 3, 2, 7}, {2, 2, 3, 2, 0}}},
        ForeignFile{"Bytes65534",
                    Resized(PpfFile(300, 200, 2, 2, 9), 65534),
                    nullptr,
                    0,
                    {600, 400, 2, 2},
                    {{0, 0, 299, 199, 9}}},
        ForeignFile{"Bytes65535",
                    Resized(PpfFile(300, 200, 2, 2, 9), 65535),
                    "File Too Large-Couldn`t Be PPF",
                    300,
                    kStartUp,
                    {kFirst}},
        ForeignFile{"ZeroRaster", PpfFile(4, 3, 0, 1, 7), kNoRaster, 250, kReset, {kFirst}},
        ForeignFile{"ZeroColumns", PpfFile(0, 3, 1, 1, 7), kOverflow, 250, kReset, {kFirst}},
        ForeignFile{"ZeroRows", PpfFile(3, 0, 1, 1, 7), kOverflow, 250, kReset, {kFirst}},
        // 258 times 255 does not fit in 16 bits.
        ForeignFile{
            "SizeBeyond16Bits", PpfFile(258, 1, 255, 1, 7), kOverflow, 250, kReset, {kFirst}},
        ForeignFile{
            "Rows200", PpfFile(10, 200, 2, 2, 5), nullptr, 0, {20, 400, 2, 2}, {{0, 0, 9, 199, 5}}},
        ForeignFile{"Rows201", PpfFile(10, 201, 2, 2, 5), kOverflow, 250, kReset, {kFirst}},
        ForeignFile{"Columns300",
                    PpfFile(300, 2, 2, 2, 5),
                    nullptr,
                    0,
                    {600, 4, 2, 2},
                    {kFirst, {0, 0, 299, 1, 5}}},
        ForeignFile{"Columns301", PpfFile(301, 2, 2, 2, 5), kOverflow, 250, kReset, {kFirst}}),
    ParamName<ForeignFile>);

TEST(FileDialogTest, OpenWithNoMatchingFileCannotOpen) {
  fs::create_directory(RunDirectory() / "sub");
  const ReplayRun run = RunReplay(OpenDialog() + kOpen + "wait 300\nshot message.png\n" +
                                  CloseMessageBox(250, 200) + "dump state.txt\n");
  EXPECT_EQ(run.exit_code, 3) << run.err;
  const Screen shot = ReadShot(run.File("message.png"));
  ExpectScreensEqual(shot, ExpectedScreen(shot).MessageBox(250, 200, "Can`t Open File !!!").Shown(),
                     "message");
  ExpectGeometry(ReadStateDump(run.File("state.txt")), kStartUp);
}

// 30 masks, m00 to m29, mask k with k + 1 columns, so the geometry tells which was opened.
void PutNumberedMasks() {
  for (int k = 0; k < 30; ++k) {
    const std::string name = (k < 10 ? "m0" : "m") + std::to_string(k) + ".ppf";
    PutFile(name, PpfFile(k + 1, 1, 10, 10, 0));
  }
}

std::string ScrollDown(int steps) {
  std::string script;
  for (int i = 0; i < steps; ++i) script += kScrollDown;
  return script;
}

struct PageCase {
  const char* name;
  std::string after_scroll;
  MaskGeometry geometry;
};

class FileDialogPageTest : public ::testing::TestWithParam<PageCase> {};

// A step down shows the page from m01; a rebuild (the filter box confirmed) shows the top again.
TEST_P(FileDialogPageTest, OpensTheFirstSlotOfThePageShown) {
  PutNumberedMasks();
  const ReplayRun run =
      RunReplay(OpenDialog() + kScrollDown + GetParam().after_scroll + "dump state.txt\n");
  EXPECT_EQ(run.exit_code, 3) << run.err;
  ExpectGeometry(ReadStateDump(run.File("state.txt")), GetParam().geometry);
}

INSTANTIATE_TEST_SUITE_P(
    Pages, FileDialogPageTest,
    ::testing::Values(PageCase{"Scrolled", kOpen, {20, 10, 10, 10}},
                      // 30 files, counted as 31, scroll 7 steps: the last page runs from m07
                      // and ends with an empty slot.
                      PageCase{"ScrolledPastTheEnd", ScrollDown(8) + kOpen, {80, 10, 10, 10}},
                      PageCase{"RebuiltAfterScrolling",
                               kFilterButton + EnterText(".ppf") + kOpen,
                               {10, 10, 10, 10}},
                      PageCase{"Cancelled", kCancel, kStartUp}),
    ParamName<PageCase>);

enum class ButtonOutcome { kNothing, kOpens, kCancels };

struct ButtonClick {
  const char* name;
  int x, y;
  ButtonOutcome outcome;
};

class DialogButtonBandTest : public ::testing::TestWithParam<ButtonClick> {};

// Open and Cancel answer only inside X + 250 < x < X + 290 and their own 20-pixel bands; a click
// on their outer 10 pixels or on an edge leaves the dialog as it was.
TEST_P(DialogButtonBandTest, AnswersOnlyInsideTheBand) {
  const ButtonClick& click = GetParam();
  PutFile("a.ppf", PpfFile(5, 4, 10, 10, 3));
  const ReplayRun run = RunReplay(OpenDialog() + ClickAt(click.x, click.y) +
                                  "wait 300\nshot after.png\ndump state.txt\n");
  EXPECT_EQ(run.exit_code, 3) << run.err;
  const StateDump dump = ReadStateDump(run.File("state.txt"));
  const Screen after = ReadShot(run.File("after.png"));
  switch (click.outcome) {
    case ButtonOutcome::kNothing: {
      ExpectGeometry(dump, kStartUp);
      ExpectedScreen expected(after);
      ExpectFileDialog(expected, kX, kY, kTitle, ".ppf", {"a.ppf"}, 0, 105);
      ExpectScreensEqual(after, expected.Shown().Pointer(click.x, click.y), "after");
      break;
    }
    case ButtonOutcome::kOpens:
      ExpectGeometry(dump, {50, 40, 10, 10});
      break;
    case ButtonOutcome::kCancels:
      ExpectGeometry(dump, kStartUp);
      ExpectScreensEqual(
          after, ExpectedScreen().GridLines(63, 46, 10, 10).Shown().Pointer(click.x, click.y),
          "after");
      break;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Clicks, DialogButtonBandTest,
    ::testing::Values(
        ButtonClick{"OpenLeftEdge", kX + 250, kY + 60, ButtonOutcome::kNothing},
        ButtonClick{"OpenFirstColumn", kX + 251, kY + 60, ButtonOutcome::kOpens},
        ButtonClick{"OpenLastColumn", kX + 289, kY + 60, ButtonOutcome::kOpens},
        ButtonClick{"OpenOuterBandStart", kX + 290, kY + 60, ButtonOutcome::kNothing},
        ButtonClick{"OpenOuterBandEnd", kX + 299, kY + 60, ButtonOutcome::kNothing},
        ButtonClick{"OpenTopEdge", kX + 270, kY + 50, ButtonOutcome::kNothing},
        ButtonClick{"OpenFirstRow", kX + 270, kY + 51, ButtonOutcome::kOpens},
        ButtonClick{"OpenLastRow", kX + 270, kY + 69, ButtonOutcome::kOpens},
        ButtonClick{"OpenBottomEdge", kX + 270, kY + 70, ButtonOutcome::kNothing},
        ButtonClick{"CancelFirstColumn", kX + 251, kY + 110, ButtonOutcome::kCancels},
        ButtonClick{"CancelLastColumn", kX + 289, kY + 110, ButtonOutcome::kCancels},
        ButtonClick{"CancelOuterBandStart", kX + 290, kY + 110, ButtonOutcome::kNothing},
        ButtonClick{"CancelOuterBandEnd", kX + 299, kY + 110, ButtonOutcome::kNothing},
        ButtonClick{"CancelTopEdge", kX + 270, kY + 100, ButtonOutcome::kNothing},
        ButtonClick{"CancelBottomEdge", kX + 270, kY + 120, ButtonOutcome::kNothing}),
    ParamName<ButtonClick>);

// The filter's first character becomes a dot when the dialog is rebuilt: pas lists *.as.
TEST(FileDialogTest, FilterTakesADotForItsFirstCharacter) {
  struct Case {
    const char* typed;
    MaskGeometry geometry;
  };
  for (const Case& c : {Case{"pas", {30, 10, 10, 10}}, Case{".pas", {40, 10, 10, 10}}}) {
    SCOPED_TRACE(c.typed);
    PutFile("x.as", PpfFile(3, 1, 10, 10, 0));
    PutFile("y.pas", PpfFile(4, 1, 10, 10, 0));
    const ReplayRun run =
        RunReplay(OpenDialog() + kFilterButton + EnterText(c.typed) + kOpen + "dump state.txt\n");
    EXPECT_EQ(run.exit_code, 3) << run.err;
    ExpectGeometry(ReadStateDump(run.File("state.txt")), c.geometry);
    fs::remove_all(run.dir);
  }
}

struct ClickTiming {
  const char* name;
  // Press, gap, second press, in milliseconds; no second press when its hold is 0.
  int first_hold_ms;
  int gap_ms;
  int second_hold_ms;
  bool loads;
};

class DoubleClickTest : public ::testing::TestWithParam<ClickTiming> {};

// The button is sampled 10, 100 and 190 ms after the click: held, released, pressed again. A
// double-click loads at once and leaves the dialog open over the loaded mask.
TEST_P(DoubleClickTest, LoadsOnlyWhenTheSamplesSeeTheSecondPress) {
  const ClickTiming& timing = GetParam();
  PutFile("a.ppf", PpfFile(5, 4, 10, 10, 3));
  std::string script = OpenDialog() + "move " + std::to_string(SlotPointerX(kX, 0)) + " " +
                       std::to_string(SlotPointerY(kY, 0)) + "\nwait 100\ndown left\nwait " +
                       std::to_string(timing.first_hold_ms) + "\nup left\nwait " +
                       std::to_string(timing.gap_ms) + "\n";
  if (timing.second_hold_ms > 0) {
    script += "down left\nwait " + std::to_string(timing.second_hold_ms) + "\nup left\n";
  }
  const ReplayRun run = RunReplay(script + "wait 500\ndump state.txt\nshot after.png\n");
  EXPECT_EQ(run.exit_code, 3) << run.err;
  const StateDump dump = ReadStateDump(run.File("state.txt"));
  ExpectGeometry(dump, timing.loads ? MaskGeometry{50, 40, 10, 10} : kStartUp);
  if (!timing.loads) return;
  EXPECT_TRUE(HoldsOnly(dump, {{0, 0, 4, 3, 3}}));
  // The loaded grid under the rebuilt dialog, whose selection is not drawn until the pointer
  // moves.
  const Screen after = ReadShot(run.File("after.png"));
  ExpectedScreen expected(after);
  ExpectFileDialog(expected, kX, kY, kTitle, ".ppf", {"a.ppf"}, 0, 105);
  ExpectScreensEqual(after, expected.Shown().Pointer(SlotPointerX(kX, 0), SlotPointerY(kY, 0)),
                     "after");
}

INSTANTIATE_TEST_SUITE_P(Timings, DoubleClickTest,
                         ::testing::Values(ClickTiming{"Exact", 50, 90, 100, true},
                                           // The minimum hold carries a tap past the first sample.
                                           ClickTiming{"Taps", 5, 130, 5, true},
                                           ClickTiming{"FirstHeldPast100", 110, 40, 100, false},
                                           ClickTiming{"SecondTooEarly", 50, 40, 100, false},
                                           ClickTiming{"SecondTooLate", 50, 145, 100, false},
                                           ClickTiming{"SingleClick", 50, 300, 0, false}),
                         ParamName<ClickTiming>);

// A double-click on a directory slot draws a blank panel at (250, 200) and rebuilds the dialog
// over it; nothing is loaded.
TEST(FileDialogTest, DoubleClickOnADirectoryDrawsABlankPanel) {
  fs::create_directory(RunDirectory() / "sub");
  const ReplayRun run =
      RunReplay(OpenDialog() + "move " + std::to_string(SlotPointerX(kX, 0)) + " " +
                std::to_string(SlotPointerY(kY, 0)) +
                "\nwait 100\ndown left\nwait 50\nup left\nwait 90\ndown left\nwait 100\n"
                "up left\nwait 300\nshot after.png\ndump state.txt\n");
  EXPECT_EQ(run.exit_code, 3) << run.err;
  ExpectGeometry(ReadStateDump(run.File("state.txt")), kStartUp);
  const Screen after = ReadShot(run.File("after.png"));
  ExpectedScreen expected(after);
  expected.Panel(250, 200, 400, 300);
  ExpectFileDialog(expected, kX, kY, kTitle, ".ppf", {"sub\\>"}, 0, 105);
  ExpectScreensEqual(after, expected.Shown().Pointer(SlotPointerX(kX, 0), SlotPointerY(kY, 0)),
                     "after");
}

// Loading changes nothing of the remembered destination: Save then writes the loaded mask to the
// last Save as destination.
TEST(FileDialogTest, LoadKeepsTheSaveDestination) {
  PutFile("0.ppf", PpfFile(3, 2, 10, 10, 4));
  const ReplayRun run = RunReplay(SaveAsPpf("a") + OpenDialog() + kOpen +
                                  ChooseMenuItem(kSaveItem) + "dump state.txt\n");
  EXPECT_EQ(run.exit_code, 3) << run.err;
  const StateDump dump = ReadStateDump(run.File("state.txt"));
  EXPECT_EQ(dump.dest_structure, StructurePpf);
  EXPECT_EQ(dump.dest_file_name, "a");
  EXPECT_EQ(
      ReadBytes(run.File("a.ppf")),
      ExpectedPpf({'P', 'P', 'F', '*', 0, 30, 0, 20, 10, 10, 0, 3, 0, 2}, 3, 2, {{0, 0, 2, 1, 4}}));
}

}  // namespace
}  // namespace maskedit::test
