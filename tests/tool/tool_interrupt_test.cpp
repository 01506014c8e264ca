// A batch of outputs cut short, by Ctrl-C, a kill or a reader that goes away: every output under
// its final name is whole, an earlier good one is kept unless replaced whole, and no temporary is
// left.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "support/param_name.hpp"
#include "support/test_directory.hpp"
#include "tool/tool_run.hpp"

namespace maskedit::test {
namespace {

namespace fs = std::filesystem;

constexpr int kMasks = 40;
const std::string kOldPicture = "an earlier picture";

// Forty masks whose pictures at scale 16 take a while each, and an earlier picture of the first.
std::vector<std::string> LongRender(const fs::path& dir) {
  WriteFixtures(dir);
  std::vector<std::string> args{"render", "--scale", "16", "--jobs", "2", "-o", "out"};
  for (int i = 0; i < kMasks; ++i) {
    // Built up, not concatenated: GCC 12 warns falsely of an overlapping copy in "m" + ... .
    std::string name = "m";
    name += std::to_string(i);
    name += ".ppf";
    fs::copy_file(dir / "good.ppf", dir / name);
    args.push_back(name);
  }
  fs::create_directories(dir / "out");
  WriteTextFile(dir / "out/m0.png", kOldPicture);
  return args;
}

// A PNG is whole when it ends with its IEND chunk.
bool WholePng(const std::string& bytes) {
  static const std::string kSignature = "\x89PNG\r\n\x1a\n";
  static const std::string kEnd("\0\0\0\0IEND\xae\x42\x60\x82", 12);
  return bytes.starts_with(kSignature) && bytes.ends_with(kEnd);
}

// What the run left in out: the pictures, each whole or the earlier one, and no temporaries.
size_t ExpectOnlyWholePictures(const fs::path& dir) {
  EXPECT_EQ(TemporariesUnder(dir), std::vector<std::string>{});
  size_t pictures = 0;
  for (const fs::directory_entry& entry : fs::directory_iterator(dir / "out")) {
    const std::string bytes = ReadTextFile(entry.path());
    const bool earlier = entry.path().filename() == "m0.png" && bytes == kOldPicture;
    EXPECT_TRUE(earlier || WholePng(bytes)) << entry.path() << ": " << bytes.size() << " bytes";
    pictures += earlier ? 0 : 1;
  }
  return pictures;
}

struct Interruption {
  const char* name;
  int signal_number;
};

class ToolInterruptTest : public ::testing::TestWithParam<Interruption> {};

// The signal comes while a picture is being written: the run is stopped when a temporary shows,
// and signalled only when the temporary is still there, so that the handler has one to remove.
TEST_P(ToolInterruptTest, LeavesWholePicturesAndNoTemporaries) {
  const fs::path dir = TestDirectory() / "run";
  ToolProcess process = StartTool(LongRender(dir), dir);
  bool signalled = false;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  while (!signalled && std::chrono::steady_clock::now() < deadline) {
    if (TemporariesUnder(dir / "out").empty()) continue;
    kill(process.pid, SIGSTOP);
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    if (!TemporariesUnder(dir / "out").empty()) {
      kill(process.pid, GetParam().signal_number);
      signalled = true;
    }
    kill(process.pid, SIGCONT);
  }
  if (!signalled) kill(process.pid, GetParam().signal_number);
  const ToolRun run = FinishTool(process);
  ASSERT_TRUE(signalled) << "no temporary was seen in flight";
  // Ended by the signal itself, as a shell expects, and quietly.
  EXPECT_EQ(run.exit_code, 128 + GetParam().signal_number);
  EXPECT_EQ(run.err, "");
  EXPECT_LT(ExpectOnlyWholePictures(dir), size_t{kMasks}) << "the run was not cut short";
}

INSTANTIATE_TEST_SUITE_P(Signals, ToolInterruptTest,
                         ::testing::Values(Interruption{"Interrupt", SIGINT},
                                           Interruption{"Terminate", SIGTERM}),
                         ParamName<Interruption>);

// ppftool render -v ... | head -1: the reader's end closes after the first line, and the batch
// ends there by SIGPIPE, as the core utilities end.
TEST(ToolClosedPipeTest, EndsTheBatchQuietly) {
  const fs::path dir = TestDirectory() / "run";
  std::vector<std::string> args = LongRender(dir);
  args.insert(args.begin() + 1, "-v");
  ToolIo io;
  io.out_pipe = true;
  ToolProcess process = StartTool(args, dir, io);
  std::string first_line;
  char c = 0;
  while (read(process.out_fd, &c, 1) == 1 && c != '\n') first_line += c;
  EXPECT_EQ(first_line, "m0.ppf: wrote out/m0.png");
  close(process.out_fd);
  process.out_fd = -1;
  const ToolRun run = FinishTool(process);
  EXPECT_EQ(run.exit_code, 128 + SIGPIPE);
  EXPECT_EQ(run.err, "");
  EXPECT_LT(ExpectOnlyWholePictures(dir), size_t{kMasks}) << "the batch went on";
}

// With SIGPIPE ignored, as its caller left it, a closed pipe is a failed write: the batch goes
// on, every picture is written whole, and the end tells why the report is missing.
TEST(ToolClosedPipeTest, WithSigpipeIgnoredFailsWithTheReason) {
  const fs::path dir = TestDirectory() / "run";
  WriteFixtures(dir);
  ToolIo io;
  io.out_pipe = true;
  io.sigpipe_ignored = true;
  ToolProcess process =
      StartTool({"render", "-v", "--jobs", "1", "good.ppf", "short.ppf", "-o", "out"}, dir, io);
  close(process.out_fd);
  process.out_fd = -1;
  const ToolRun run = FinishTool(process);
  EXPECT_EQ(run.exit_code, 1);
  EXPECT_EQ(run.err, "ppftool: cannot write standard output: Broken pipe\n");
  EXPECT_TRUE(WholePng(ReadTextFile(dir / "out/good.png")));
  EXPECT_TRUE(WholePng(ReadTextFile(dir / "out/short.png")));
  EXPECT_EQ(TemporariesUnder(dir), std::vector<std::string>{});
}

// render -o - | head -c 8: what was written is the start of the picture, and no message follows.
TEST(ToolClosedPipeTest, PictureOnStandardOutputEndsQuietly) {
  const fs::path dir = TestDirectory() / "run";
  WriteFixtures(dir);
  ToolIo io;
  io.out_pipe = true;
  ToolProcess process = StartTool({"render", "--scale", "16", "-o", "-", "good.ppf"}, dir, io);
  char start[8] = {};
  ASSERT_EQ(read(process.out_fd, start, sizeof start), 8);
  EXPECT_EQ(std::string(start, 8), "\x89PNG\r\n\x1a\n");
  close(process.out_fd);
  process.out_fd = -1;
  const ToolRun run = FinishTool(process);
  EXPECT_EQ(run.exit_code, 128 + SIGPIPE);
  EXPECT_EQ(run.err, "");
}

// The picture on standard output is the one written as a file.
TEST(ToolStandardOutputTest, RenderGivesTheFilesPicture) {
  const fs::path dir = TestDirectory() / "run";
  WriteFixtures(dir);
  ASSERT_EQ(RunTool({"render", "--true-size", "good.ppf", "-o", "out"}, dir).exit_code, 0);
  const ToolRun run = RunTool({"render", "--true-size", "-o", "-", "-"}, dir,
                              ToolIo{GoodPpf(), true, "", 0, false});
  EXPECT_EQ(run.exit_code, 0) << run.err;
  EXPECT_TRUE(WholePng(run.out));
  EXPECT_EQ(run.out, ReadTextFile(dir / "out/good.png"));
}

}  // namespace
}  // namespace maskedit::test
