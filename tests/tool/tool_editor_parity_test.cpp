// ppftool against the editor itself: the same text export, the same pictures, and the same
// output whether the files run on one thread or many.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/palette.hpp"
#include "support/editing_script.hpp"
#include "support/file_script.hpp"
#include "support/object_script.hpp"
#include "support/replay_run.hpp"
#include "support/screen.hpp"
#include "support/screen_compare.hpp"
#include "support/shot_file.hpp"
#include "support/test_directory.hpp"
#include "tool/tool_run.hpp"

namespace maskedit::test {
namespace {

namespace fs = std::filesystem;

// The screen without the pointer, from two shots with the pointer far apart: shot a outside the
// square the pointer may cover at a's position, shot b inside it.
Screen WithoutPointer(const Screen& a, int ax, int ay, const Screen& b, int bx, int by) {
  constexpr int kReach = 16;
  EXPECT_TRUE(std::abs(ax - bx) > 2 * kReach || std::abs(ay - by) > 2 * kReach);
  Screen screen = a;
  for (int y = std::max(0, ay - kReach); y <= std::min(kScreenHeight - 1, ay + kReach); ++y) {
    for (int x = std::max(0, ax - kReach); x <= std::min(kScreenWidth - 1, ax + kReach); ++x) {
      screen.Fill(x, y, x, y, b.At(x, y));
    }
  }
  return screen;
}

// Two shots: the pointer at (5, 5) over object 1, then at (600, 420) over object 255.
const std::string kTwoShots =
    "move 5 5\nwait 100\nshot a.png\nmove 600 420\nwait 100\nshot b.png\n";

class ToolParityTest : public ::testing::Test {
 protected:
  void SetUp() override { WriteFixtures(RunDirectory()); }
  ToolRun Run(const std::vector<std::string>& args) { return RunTool(args, RunDirectory()); }
  Screen EditorScreen(const ReplayRun& run, int ax, int ay, int bx, int by) {
    return WithoutPointer(ReadShot(run.File("a.png")), ax, ay, ReadShot(run.File("b.png")), bx, by);
  }
};

TEST_F(ToolParityTest, PasIsTheEditorsTextExport) {
  const ReplayRun editor =
      RunReplay("wait 300\n" + SaveAsText("Grid Mask", "TextMask.pas", false), {"good.ppf"});
  ASSERT_EQ(editor.exit_code, 3) << editor.err;
  const ToolRun tool =
      Run({"export", "--to", "pas", "--name", "Grid Mask", "good.ppf", "-o", "out"});
  ASSERT_EQ(tool.exit_code, 0) << tool.err;
  const std::vector<uint8_t> exported = ReadBytes(editor.File("out/good.pas"));
  EXPECT_EQ(exported, ReadBytes(editor.File("TextMask.pas")));
  // 13 by 6 values: the line break after the 41st is in both.
  EXPECT_GT(exported.size(), 150u);
}

TEST_F(ToolParityTest, RenderIsTheEditorsGridView) {
  const ReplayRun editor = RunReplay("wait 300\n" + kTwoShots, {"good.ppf"});
  ASSERT_EQ(editor.exit_code, 3) << editor.err;
  const Screen expected = EditorScreen(editor, 5, 5, 600, 420);
  // The picture holds the objects: 12 by 5 cells of 52 by 94 pixels.
  ASSERT_EQ(expected.At(30, 50), kBlue);
  ASSERT_EQ(expected.At(600, 420), kBlue);
  ASSERT_EQ(Run({"render", "good.ppf", "-o", "out"}).exit_code, 0);
  EXPECT_TRUE(ExpectScreensEqual(ReadShot(editor.File("out/good.png")), expected, "grid view"));
  ASSERT_EQ(Run({"render", "--scale", "3", "good.ppf", "-o", "scaled"}).exit_code, 0);
  EXPECT_TRUE(ExpectScreensEqual(ReadShot(editor.File("scaled/good.png"), 3), expected,
                                 "grid view at scale 3"));
}

// The tool encodes its pictures in memory; the bytes are those the replay writes for its shots.
TEST_F(ToolParityTest, RenderWritesTheReplaysPngBytes) {
  ASSERT_EQ(Run({"render", "good.ppf", "-o", "out"}).exit_code, 0);
  const fs::path rendered = RunDirectory() / "out/good.png";
  const fs::path shot = RunDirectory() / "shot.png";
  WriteShot(shot, ReadShot(rendered));
  EXPECT_EQ(ReadBytes(rendered), ReadBytes(shot));
}

TEST_F(ToolParityTest, TrueSizeIsTheEditorsTrueView) {
  // The view waits for a click or a key; moving the pointer leaves it.
  const ReplayRun editor = RunReplay("wait 300\n" + ChooseMenuItem(kTrueViewItem) +
                                         "wait 2500\nmove 300 240\nwait 100\nshot a.png\n"
                                         "move 600 50\nwait 100\nshot b.png\n",
                                     {"good.ppf"});
  ASSERT_EQ(editor.exit_code, 3) << editor.err;
  const Screen expected = EditorScreen(editor, 300, 240, 600, 50);
  // 120 by 50 size units from (260, 215): cell (4, 2) of object 2 is light blue.
  ASSERT_EQ(expected.At(260 + 45, 215 + 25), kLightBlue);
  ASSERT_EQ(Run({"render", "--true-size", "good.ppf", "-o", "out"}).exit_code, 0);
  EXPECT_TRUE(ExpectScreensEqual(ReadShot(editor.File("out/good.png")), expected, "true view"));
}

// Sixty files of every kind on one thread and on eight: the same output in the same order, the
// same files written.
TEST_F(ToolParityTest, ParallelRunsGiveWhatSerialRunsGive) {
  const fs::path dir = RunDirectory();
  const std::vector<std::string> kinds{"good", "short", "refused", "overflow", "large"};
  std::vector<std::string> files;
  for (int i = 0; i < 60; ++i) {
    std::string name = "m";
    name += std::to_string(i);
    name += ".ppf";
    fs::path kind = dir / kinds[static_cast<size_t>(i) % kinds.size()];
    kind += ".ppf";
    fs::copy_file(kind, dir / name);
    files.push_back(name);
  }
  const auto run_with = [&](const std::vector<std::string>& command, const std::string& jobs) {
    std::vector<std::string> args = command;
    args.insert(args.end(), {"--jobs", jobs});
    args.insert(args.end(), files.begin(), files.end());
    return Run(args);
  };
  for (const std::vector<std::string>& command :
       {std::vector<std::string>{"info"}, {"info", "--json"}, {"check"}}) {
    const ToolRun serial = run_with(command, "1");
    const ToolRun parallel = run_with(command, "8");
    EXPECT_EQ(serial.exit_code, 1) << command[0];
    EXPECT_EQ(parallel.exit_code, serial.exit_code) << command[0];
    EXPECT_EQ(parallel.out, serial.out) << command[0];
    EXPECT_EQ(parallel.err, serial.err) << command[0];
  }
  const ToolRun serial = run_with({"render", "-o", "serial"}, "1");
  const ToolRun parallel = run_with({"render", "-o", "parallel"}, "8");
  EXPECT_EQ(parallel.err, serial.err);
  ASSERT_EQ(DirectoryNames(dir / "serial").size(), 24u);
  ASSERT_EQ(DirectoryNames(dir / "parallel"), DirectoryNames(dir / "serial"));
  for (const std::string& name : DirectoryNames(dir / "serial")) {
    EXPECT_EQ(ReadBytes(dir / "parallel" / name), ReadBytes(dir / "serial" / name)) << name;
  }
}

}  // namespace
}  // namespace maskedit::test
