// Ctrl+Z and Ctrl+Y in the main loop: every kind of change undone and redone, through the
// commands a person uses.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "support/editing_script.hpp"
#include "support/expected_cells.hpp"
#include "support/expected_list.hpp"
#include "support/file_script.hpp"
#include "support/object_script.hpp"
#include "support/param_name.hpp"
#include "support/replay_run.hpp"
#include "support/state_dump_file.hpp"
#include "support/test_directory.hpp"

namespace maskedit::test {
namespace {

// The mask every case starts from, opened at start-up with its names: object 1 in columns and
// rows 2..4, object 2 in cell (10, 10), in the start-up geometry.
const std::vector<CellBlock> kStartObjects{{2, 2, 4, 4, 1}, {10, 10, 10, 10, 2}};
const std::vector<uint8_t> kStartHeader{'P',  'P', 'F', '*', 0x02, 0x76, 0x01,
                                        0xCC, 10,  10,  0,   63,   0,    46};
constexpr const char* kStartNames = "maskedit object names 1\n1 Door\n2 Window\n";

void PutStartMask() {
  const std::vector<uint8_t> bytes = ExpectedPpf(kStartHeader, 63, 46, kStartObjects);
  WriteTextFile(RunDirectory() / "Start.ppf", std::string(bytes.begin(), bytes.end()));
  WriteTextFile(RunDirectory() / "Start.nam", kStartNames);
}

// The work in a dump, as text that shows what differs: geometry, next number, names and every
// used cell.
std::string WorkOf(const StateDump& dump) {
  const MaskGeometry& g = dump.geometry;
  std::string text = "geometry " + std::to_string(g.MaskSizeX) + ' ' + std::to_string(g.MaskSizeY) +
                     ' ' + std::to_string(g.RasterX) + ' ' + std::to_string(g.RasterY) + '\n';
  text += "next " + std::to_string(dump.next_object_number) + '\n';
  for (const auto& [number, name] : dump.names) {
    text += "name " + std::to_string(number) + ' ' + name + '\n';
  }
  for (size_t row = 0; row < dump.rows.size(); ++row) {
    for (size_t column = 0; column < dump.rows[row].size(); ++column) {
      const int cell = dump.rows[row][column];
      if (cell != 0) {
        text += "cell " + std::to_string(column) + ' ' + std::to_string(row) + ' ' +
                std::to_string(cell) + '\n';
      }
    }
  }
  return text;
}

// Which parts of the work a change must alter, so that no case passes by changing nothing.
enum Part : unsigned { kCells = 1, kGeometry = 2, kNames = 4, kNext = 8 };

unsigned PartsDiffering(const StateDump& a, const StateDump& b) {
  unsigned parts = 0;
  if (a.rows != b.rows) parts |= kCells;
  const MaskGeometry& g = a.geometry;
  const MaskGeometry& h = b.geometry;
  if (g.MaskSizeX != h.MaskSizeX || g.MaskSizeY != h.MaskSizeY || g.RasterX != h.RasterX ||
      g.RasterY != h.RasterY) {
    parts |= kGeometry;
  }
  if (a.names != b.names) parts |= kNames;
  if (a.next_object_number != b.next_object_number) parts |= kNext;
  return parts;
}

std::string NameObjectOne(const std::string& name) {
  std::string script = ChooseMenuItem(kObjectNameItem) + ClickAt(200, ListRowTop(10, 1) + 5);
  for (int i = 0; i < 8; ++i) script += "key Delete\n";
  return script + "type " + name + "\nkey Enter\nwait 300\n" + ClickAt(380, 70);
}

struct ChangeCase {
  const char* name;
  std::string change;
  unsigned parts;
};

class UndoRedoTest : public ::testing::TestWithParam<ChangeCase> {};

TEST_P(UndoRedoTest, UndoBringsBackTheWorkBeforeTheChangeAndRedoTheWorkAfterIt) {
  PutStartMask();
  // A mask of 20 by 10 cells of 20 by 20 with its own names, for the load.
  const std::vector<uint8_t> other =
      ExpectedPpf({'P', 'P', 'F', '*', 1, 144, 0, 200, 20, 20, 0, 20, 0, 10}, 20, 10,
                  {{0, 0, 19, 0, 7}, {5, 5, 6, 6, 8}});
  WriteTextFile(RunDirectory() / "Other.ppf", std::string(other.begin(), other.end()));
  WriteTextFile(RunDirectory() / "Other.nam", "maskedit object names 1\n7 Roof\n");
  const ReplayRun run =
      RunReplay("wait 300\ndump before.txt\n" + GetParam().change +
                    "move 600 450\nwait 300\ndump after.txt\nkey #26\nwait 300\ndump undone.txt\n"
                    "key #25\nwait 300\ndump redone.txt\nkey #26\nwait 300\ndump again.txt\n",
                {"Start.ppf"});
  ASSERT_EQ(run.exit_code, 3) << run.err;
  EXPECT_EQ(run.out, "");
  const StateDump before = ReadStateDump(run.File("before.txt"));
  const StateDump after = ReadStateDump(run.File("after.txt"));
  EXPECT_EQ(PartsDiffering(before, after), GetParam().parts);
  EXPECT_EQ(WorkOf(ReadStateDump(run.File("undone.txt"))), WorkOf(before));
  EXPECT_EQ(WorkOf(ReadStateDump(run.File("redone.txt"))), WorkOf(after));
  EXPECT_EQ(WorkOf(ReadStateDump(run.File("again.txt"))), WorkOf(before));
}

INSTANTIATE_TEST_SUITE_P(
    EveryChange, UndoRedoTest,
    ::testing::Values(
        // Numbers over part of object 1: its name goes, the counter moves on.
        ChangeCase{"ObjectNumber", NumberBlock({3, 3}, {7, 7}), kCells | kNames | kNext},
        ChangeCase{"Erase",
                   ChooseMenuItem(kEraseModeItem) + DragCells({{1, 1}, {4, 4}}) + ClickAt(340, 245),
                   kCells | kNames},
        ChangeCase{"DropCopy",
                   ChooseMenuItem(kUnfixModeItem) + DragCells({{2, 2}, {5, 5}}) +
                       ClickAt(CellCentre(20), CellCentre(20)) + "wait 200\n" + ClickAt(255, 195),
                   kCells},
        ChangeCase{"DropReplace",
                   ChooseMenuItem(kUnfixModeItem) + DragCells({{2, 2}, {5, 5}}) +
                       ClickAt(CellCentre(20), CellCentre(20)) + "wait 200\n" + ClickAt(325, 195),
                   kCells},
        ChangeCase{"ObjectName", NameObjectOne("Gate"), kNames},
        ChangeCase{"EditNewMask",
                   ChooseMenuItem(kEditNewMaskItem) +
                       "key Enter\nwait 200\nkey Enter\nwait 200\nkey Enter\nwait 200\n"
                       "key Enter\nwait 200\n",
                   kCells | kGeometry | kNames},
        ChangeCase{"EditNewMaskRefused",
                   ChooseMenuItem(kEditNewMaskItem) +
                       "type 0\nkey Enter\nwait 200\nkey Enter\nwait 200\ntype 0\nkey Enter\n"
                       "wait 200\nkey Enter\nwait 200\n" +
                       CloseMessageBox(200, 250),
                   kNames},
        ChangeCase{"Load", ChooseMenuItem(kLoadItem) + ClickAt(470, 310),
                   kCells | kGeometry | kNames}),
    ParamName<ChangeCase>);

TEST(UndoKeysTest, WithNothingToUndoOrRedoTheKeysDoNothing) {
  const ReplayRun run = RunReplay(
      "wait 300\ndump before.txt\nkey #26\nwait 300\nkey #25\nwait 300\ndump after.txt\n");
  ASSERT_EQ(run.exit_code, 3) << run.err;
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(WorkOf(ReadStateDump(run.File("after.txt"))),
            WorkOf(ReadStateDump(run.File("before.txt"))));
}

TEST(UndoKeysTest, UndoesStepByStepAndANewChangeDropsWhatCouldBeRedone) {
  const ReplayRun run =
      RunReplay(NumberBlock({1, 1}, {3, 3}) + NumberBlock({5, 5}, {7, 7}) + "key #26\nwait 200\n" +
                NumberBlock({10, 1}, {12, 3}) + "key #25\nwait 200\ndump state.txt\n");
  ASSERT_EQ(run.exit_code, 3) << run.err;
  const StateDump dump = ReadStateDump(run.File("state.txt"));
  // Block 2 was undone; numbering again gave the number it had, and it cannot come back.
  EXPECT_TRUE(HoldsOnly(dump, {{1, 1, 2, 2, 1}, {10, 1, 11, 2, 2}}));
  EXPECT_EQ(dump.next_object_number, 3);
}

// In the open menu and in the windows the keys mean what any key means there: the menu and the
// question box leave it waiting and the main loop forgets it when it takes over; an input box
// takes no control key into its text.
struct KeyPlace {
  const char* name;
  std::string script;
};

class UndoKeysElsewhereTest : public ::testing::TestWithParam<KeyPlace> {};

TEST_P(UndoKeysElsewhereTest, ActAsAnyKeyThere) {
  const ReplayRun run =
      RunReplay(NumberBlock({1, 1}, {3, 3}) + GetParam().script + "wait 300\ndump state.txt\n");
  ASSERT_EQ(run.exit_code, 3) << run.err;
  EXPECT_EQ(run.out, "");
  const StateDump dump = ReadStateDump(run.File("state.txt"));
  EXPECT_TRUE(HoldsOnly(dump, {{1, 1, 2, 2, 1}}));
}

INSTANTIATE_TEST_SUITE_P(
    Places, UndoKeysElsewhereTest,
    ::testing::Values(
        KeyPlace{"OpenMenu", OpenMenuAt(kMenuX, kMenuY) + "key #26\nwait 100\nkey #25\nwait 100\n" +
                                 ClickAt(500, 400)},
        // Cancel in the erase question, after both keys.
        KeyPlace{"QuestionBox", ChooseMenuItem(kEraseModeItem) + DragCells({{5, 5}, {6, 6}}) +
                                    "key #26\nwait 100\nkey #25\nwait 100\n" + ClickAt(340, 245) +
                                    ChooseMenuItem(kWriteModeItem)}),
    ParamName<KeyPlace>);

TEST(UndoKeysElsewhereTest, AnInputBoxTakesThemAsNoText) {
  const ReplayRun run = RunReplay(NumberBlock({1, 1}, {3, 3}) + ChooseMenuItem(kObjectNameItem) +
                                  ClickAt(200, ListRowTop(10, 1) + 5) +
                                  [] {
                                    std::string keys;
                                    for (int i = 0; i < 23; ++i) keys += "key Delete\n";
                                    return keys;
                                  }() +
                                  "type Ab\nkey #26\nkey #25\ntype c\nkey Enter\nwait 300\n" +
                                  ClickAt(380, 70) + "wait 300\ndump state.txt\n");
  ASSERT_EQ(run.exit_code, 3) << run.err;
  const StateDump dump = ReadStateDump(run.File("state.txt"));
  EXPECT_EQ(dump.names, (std::map<int, std::string>{{1, "Abc"}}));
  EXPECT_TRUE(HoldsOnly(dump, {{1, 1, 2, 2, 1}}));
}

}  // namespace
}  // namespace maskedit::test
