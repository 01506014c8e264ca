// What makes a completed save last, seen from outside: the system calls of the editor's save as
// strace records them.
#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "support/file_script.hpp"
#include "support/process_run.hpp"
#include "support/replay_run.hpp"
#include "support/test_directory.hpp"

namespace maskedit::test {
namespace {

namespace fs = std::filesystem;

const char* const kStrace = "/usr/bin/strace";

// The calls a save makes to create, flush and rename its file, one a line, each without the
// process number that strace puts first.
std::vector<std::string> TracedCalls(const fs::path& trace) {
  std::ifstream in(trace);
  std::vector<std::string> calls;
  for (std::string line; std::getline(in, line);) {
    // strace pads the number to a column of its own.
    const size_t call = line.find_first_not_of(' ', line.find(' '));
    if (call != std::string::npos) calls.push_back(line.substr(call));
  }
  return calls;
}

// The index of the first call from `from` on that matches, if any; its groups in match.
std::optional<size_t> Find(const std::vector<std::string>& calls, size_t from,
                           const std::regex& pattern, std::smatch& match) {
  for (size_t i = from; i < calls.size(); ++i) {
    if (std::regex_search(calls[i], match, pattern)) return i;
  }
  return std::nullopt;
}

// The new file is flushed before it is renamed over the old one, and the directory that holds
// the rename is flushed after it: a save that has completed survives a power cut.
TEST(SaveDurabilityTest, FlushesTheFileBeforeTheRenameAndTheDirectoryAfterIt) {
  {
    const ProcessEnd probe =
        RunProcess(kStrace, {"-o", "/dev/null", "/bin/true"}, TestDirectory(),
                   TestDirectory() / "probe_out.txt", TestDirectory() / "probe_err.txt");
    if (probe.exit_code != 0) GTEST_SKIP() << "strace cannot trace here";
  }
  WriteTextFile(RunDirectory() / "Mask.ppf", "old");
  const fs::path script = TestDirectory() / "script.txt";
  const fs::path trace = TestDirectory() / "trace.txt";
  WriteTextFile(script, SaveAsPpf("Mask.ppf"));
  const ProcessEnd end =
      RunProcess(kStrace,
                 // A leak check cannot run under a tracer; the other tests do it.
                 {"-f", "-E", "ASAN_OPTIONS=detect_leaks=0", "-o", trace.string(), "-e",
                  "trace=openat,open,fsync,fdatasync,rename,renameat,renameat2",
                  MASKEDIT_REPLAY_BINARY, script.string()},
                 RunDirectory(), TestDirectory() / "stdout.txt", TestDirectory() / "stderr.txt");
  ASSERT_EQ(end.exit_code, 3) << ReadTextFile(TestDirectory() / "stderr.txt");
  ASSERT_EQ(ReadBytes(RunDirectory() / "Mask.ppf").size(), 2912u);

  const std::vector<std::string> calls = TracedCalls(trace);
  std::smatch match;
  const std::optional<size_t> created = Find(
      calls, 0,
      std::regex(
          R"re(^openat\(AT_FDCWD, "(\.Mask\.ppf\.\d+\.0\.tmp)", [^)]*O_CREAT[^)]*\) = (\d+))re"),
      match);
  ASSERT_TRUE(created) << "the temporary is not created";
  // Its name holds only letters, digits and dots.
  const std::string temporary =
      std::regex_replace(match[1].str(), std::regex(R"re(\.)re"), R"re(\.)re");
  const std::string file_fd = match[2];
  const std::optional<size_t> renamed =
      Find(calls, *created,
           std::regex(R"re(^rename(at2?)?\((AT_FDCWD, )?")re" + temporary +
                      R"re(", (AT_FDCWD, )?"Mask\.ppf"(, 0)?\) = 0)re"),
           match);
  ASSERT_TRUE(renamed) << "the temporary is not renamed";
  const std::optional<size_t> file_flushed = Find(
      calls, *created, std::regex(R"re(^f(data)?sync\()re" + file_fd + R"re(\) += 0)re"), match);
  ASSERT_TRUE(file_flushed) << "the file is not flushed";
  EXPECT_LT(*file_flushed, *renamed) << "the file is flushed only after the rename";
  const std::optional<size_t> directory_opened =
      Find(calls, *renamed,
           std::regex(R"re(^openat\(AT_FDCWD, "\.", [^)]*O_DIRECTORY[^)]*\) = (\d+))re"), match);
  ASSERT_TRUE(directory_opened) << "the directory is not opened after the rename";
  const std::string directory_fd = match[1];
  EXPECT_TRUE(Find(calls, *directory_opened,
                   std::regex(R"re(^f(data)?sync\()re" + directory_fd + R"re(\) += 0)re"), match))
      << "the directory is not flushed after the rename";
}

}  // namespace
}  // namespace maskedit::test
