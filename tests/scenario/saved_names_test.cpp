// Object names saved beside the mask: back after a save, a new run and a load; kept in memory
// where a mask has no names file; the PPF file itself stays as it always was.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "support/editing_script.hpp"
#include "support/expected_cells.hpp"
#include "support/expected_list.hpp"
#include "support/file_script.hpp"
#include "support/object_script.hpp"
#include "support/replay_run.hpp"
#include "support/state_dump_file.hpp"
#include "support/test_directory.hpp"

namespace maskedit::test {
namespace {

// Names the object on row `row` of the Object Name list; the field is emptied first.
std::string NameListedObject(int row, const std::string& name) {
  // The click lands 5 pixels below the row's top edge, so inside the row. The name becomes part of
  // one script line, so it must not contain a line break.
  std::string script = ClickAt(200, ListRowTop(10, row) + 5);
  // An unnamed object is listed as "----- empty slot ------", which is 23 characters, so 23
  // Deletes clear it. A longer old name would leave its tail behind.
  for (int i = 0; i < 23; ++i) script += "key Delete\n";
  return script + "type " + name + "\nkey Enter\nwait 300\n";
}

// The second corner of a block is exclusive: {1, 1} to {3, 3} fills columns and rows 1 to 2 with
// object 1, and {5, 1} to {6, 2} fills the single cell (5, 1) with object 2. The backslash in the
// second name exercises the escaping in the names file.
const std::string kNamedTwoObjects = NumberBlock({1, 1}, {3, 3}) + NumberBlock({5, 1}, {6, 2}) +
                                     ChooseMenuItem(kObjectNameItem) + NameListedObject(1, "Door") +
                                     NameListedObject(2, "Win\\dow") + ClickAt(380, 70);

TEST(SavedNamesTest, ComeBackAfterASaveANewRunAndALoad) {
  // The q key ends the editor itself, hence exit code 0; the runs whose script simply runs out end
  // with 3.
  const ReplayRun saved = RunReplay(kNamedTwoObjects + SaveAsPpf("Named") + "key q\nwait 1000\n");
  ASSERT_EQ(saved.exit_code, 0) << saved.err;
  // After the format line comes one line per object: number, space, name. A backslash is written
  // doubled, so Win\dow is stored as Win\\dow.
  EXPECT_EQ(ReadTextFile(saved.File("Named.nam")),
            "maskedit object names 1\n1 Door\n2 Win\\\\dow\n");
  // The mask file is the cells alone, as before: a 14-byte header and 63 by 46 cells.
  EXPECT_EQ(ReadBytes(saved.File("Named.ppf")),
            ExpectedPpf({'P', 'P', 'F', '*', 0x02, 0x76, 0x01, 0xCC, 10, 10, 0, 63, 0, 46}, 63, 46,
                        {{1, 1, 2, 2, 1}, {5, 1, 5, 1, 2}}));
  EXPECT_EQ(DirectoryNames(saved.dir), (std::vector<std::string>{"Named.nam", "Named.ppf"}));

  // A new run starts without names, so those in the dump can only come from the saved files. The
  // click at (470, 310) opens the first file listed.
  const ReplayRun loaded =
      RunReplay(ChooseMenuItem(kLoadItem) + ClickAt(470, 310) + "dump state.txt\n");
  ASSERT_EQ(loaded.exit_code, 3) << loaded.err;
  EXPECT_EQ(ReadStateDump(loaded.File("state.txt")).names,
            (std::map<int, std::string>{{1, "Door"}, {2, "Win\\dow"}}));
}

TEST(SavedNamesTest, AMaskWithoutANamesFileLeavesTheNamesAsTheyAre) {
  const std::vector<uint8_t> bytes = ExpectedPpf(
      {'P', 'P', 'F', '*', 0, 100, 0, 100, 10, 10, 0, 10, 0, 10}, 10, 10, {{1, 1, 2, 2, 1}});
  WriteTextFile(RunDirectory() / "Plain.ppf", std::string(bytes.begin(), bytes.end()));
  const ReplayRun run = RunReplay(kNamedTwoObjects + ChooseMenuItem(kLoadItem) + ClickAt(470, 310) +
                                  "dump state.txt\n");
  ASSERT_EQ(run.exit_code, 3) << run.err;
  const StateDump dump = ReadStateDump(run.File("state.txt"));
  // The start-up mask is 630 wide, so 100 proves that the load took place; without this check, a
  // failed load would also leave the names unchanged.
  EXPECT_EQ(dump.geometry.MaskSizeX, 100);
  EXPECT_EQ(dump.names, (std::map<int, std::string>{{1, "Door"}, {2, "Win\\dow"}}));
}

TEST(SavedNamesTest, ADamagedNamesFileGivesTheNamesItCan) {
  const std::vector<uint8_t> bytes =
      ExpectedPpf({'P', 'P', 'F', '*', 0, 100, 0, 100, 10, 10, 0, 10, 0, 10}, 10, 10, {});
  WriteTextFile(RunDirectory() / "Odd.ppf", std::string(bytes.begin(), bytes.end()));
  // Number 300 and the line without a number are skipped without ending the reading, since the
  // line after them still counts. The name of 35 letters is cut to 30.
  WriteTextFile(
      RunDirectory() / "Odd.nam",
      "maskedit object names 1\n3 Three\n300 too far\nx y\n4 " + std::string(35, 'n') + "\n");
  const ReplayRun run = RunReplay(kNamedTwoObjects + ChooseMenuItem(kLoadItem) + ClickAt(470, 310) +
                                  "dump state.txt\n");
  ASSERT_EQ(run.exit_code, 3) << run.err;
  // Door and Win\dow are gone: a names file replaces the whole list, even when damaged. Numbers 3
  // and 4 keep their names although the mask has no cells of theirs.
  EXPECT_EQ(ReadStateDump(run.File("state.txt")).names,
            (std::map<int, std::string>{{3, "Three"}, {4, std::string(30, 'n')}}));
}

TEST(SavedNamesTest, ATextSaveWritesNoNamesFile) {
  // Object 1 gets a name first, so that there is one the save could have written.
  const ReplayRun run = RunReplay(NumberBlock({1, 1}, {3, 3}) + ChooseMenuItem(kObjectNameItem) +
                                  NameListedObject(1, "Door") + ClickAt(380, 70) +
                                  SaveAsText("Shape", "Shape.pas", true) + "wait 300\n");
  ASSERT_EQ(run.exit_code, 3) << run.err;
  EXPECT_EQ(DirectoryNames(run.dir), (std::vector<std::string>{"Shape.pas"}));
}

}  // namespace
}  // namespace maskedit::test
