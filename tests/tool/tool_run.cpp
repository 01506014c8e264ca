/*
 * Runs ppftool as a child process and gathers its exit code and console output, and makes the
 * masks the tests feed it. StartTool sets up the streams, signals and limits and spawns the tool;
 * until FinishTool waits for it, the caller may signal it or read its pipe. Each successful start
 * needs its FinishTool, which reaps the child and joins the thread feeding its input; a
 * ToolProcess destroyed with that thread unjoined would terminate the test program. Console output
 * goes to files by default, so a long report can't block the tool.
 */
#include "tool/tool_run.hpp"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <stdexcept>
#include <string_view>

#include "support/test_directory.hpp"

extern char** environ;

namespace maskedit::test {

namespace fs = std::filesystem;

namespace {

// posix_spawn's file actions and attributes, released however the spawn ends.
struct Spawning {
  Spawning() {
    posix_spawn_file_actions_init(&actions);
    posix_spawnattr_init(&attributes);
  }
  ~Spawning() {
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attributes);
  }
  // A copy would destroy the same actions and attributes twice.
  Spawning(const Spawning&) = delete;
  Spawning& operator=(const Spawning&) = delete;
  posix_spawn_file_actions_t actions;
  posix_spawnattr_t attributes;
};

// Writes all of text into fd and closes it; a reader that stops early ends the writing.
void Feed(int fd, std::string text) {
  size_t done = 0;
  while (done < text.size()) {
    // A pipe may take only part of a long text, so each write goes on from what is done. Once the
    // reader is gone the write fails with EPIPE, SIGPIPE being ignored, and the loop ends.
    const ssize_t written = write(fd, text.data() + done, text.size() - done);
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) break;
    done += static_cast<size_t>(written);
  }
  // This is the tool's end of input; a tool reading to the end would otherwise wait forever.
  close(fd);
}

}  // namespace

ToolProcess StartTool(const std::vector<std::string>& args, const fs::path& dir, const ToolIo& io) {
  // The test's own end of a pipe the tool closes must not end the test.
  std::signal(SIGPIPE, SIG_IGN);
  ToolProcess process;
  // Only the default file is read back by FinishTool, not a device such as /dev/full.
  process.out_in_file = io.out_path.empty() && !io.out_pipe;
  process.out_path = io.out_path.empty() ? dir.parent_path() / (dir.filename().string() + ".out")
                                         : fs::path(io.out_path);
  process.err_path = dir.parent_path() / (dir.filename().string() + ".err");
  Spawning spawning;
  // The actions run in the order they are added, so the files below are opened after the change of
  // directory. Hence dir must be absolute: a relative one would be resolved a second time from
  // inside itself.
  posix_spawn_file_actions_addchdir_np(&spawning.actions, dir.c_str());
  int in_pipe[2] = {-1, -1};
  if (io.has_in) {
    // O_CLOEXEC keeps the pipe's own descriptors out of the tool, while the copy made by dup2
    // stays open. If the tool inherited the writing end, it would never see the end of its own
    // input.
    if (pipe2(in_pipe, O_CLOEXEC) != 0) throw std::runtime_error("pipe failed");
    posix_spawn_file_actions_adddup2(&spawning.actions, in_pipe[0], STDIN_FILENO);
  } else {
    posix_spawn_file_actions_addopen(&spawning.actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  }
  int out_pipe[2] = {-1, -1};
  if (io.out_pipe) {
    if (pipe2(out_pipe, O_CLOEXEC) != 0) throw std::runtime_error("pipe failed");
    posix_spawn_file_actions_adddup2(&spawning.actions, out_pipe[1], STDOUT_FILENO);
  } else {
    posix_spawn_file_actions_addopen(&spawning.actions, STDOUT_FILENO, process.out_path.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0644);
  }
  posix_spawn_file_actions_addopen(&spawning.actions, STDERR_FILENO, process.err_path.c_str(),
                                   O_WRONLY | O_CREAT | O_TRUNC, 0644);
  // The signals as a shell leaves them for a command, not as this test has set them (SIGPIPE is
  // ignored here, and stays so on request).
  sigset_t defaults;
  // Ignored signals stay ignored across an exec, so the SIG_IGN set above would reach the tool
  // unless it is reset here.
  sigemptyset(&defaults);
  for (const int signal_number : {SIGPIPE, SIGINT, SIGTERM}) {
    if (signal_number != SIGPIPE || !io.sigpipe_ignored) sigaddset(&defaults, signal_number);
  }
  posix_spawnattr_setsigdefault(&spawning.attributes, &defaults);
  // Without this flag the set of default signals has no effect.
  posix_spawnattr_setflags(&spawning.attributes, POSIX_SPAWN_SETSIGDEF);
  std::vector<std::string> all_args;
  // prlimit sets the limit and then becomes the tool by exec, so the pid and the exit status are
  // still the tool's.
  if (io.file_size_limit > 0) {
    all_args = {"/usr/bin/prlimit", "--fsize=" + std::to_string(io.file_size_limit)};
  }
  all_args.emplace_back(PPFTOOL_BINARY);
  all_args.insert(all_args.end(), args.begin(), args.end());
  // The pointers lead into the strings of all_args, which must not grow or change from here on.
  std::vector<char*> argv;
  for (std::string& arg : all_args) argv.push_back(arg.data());
  argv.push_back(nullptr);
  pid_t pid = 0;
  const int error =
      posix_spawn(&pid, argv[0], &spawning.actions, &spawning.attributes, argv.data(), environ);
  // The child's ends are closed in the test whether or not the spawn worked. Kept open,
  // out_pipe[1] would hide the end of the output from the reader, and in_pipe[0] would let Feed
  // block on a tool that has gone.
  for (const int fd : {in_pipe[0], out_pipe[1]}) {
    if (fd >= 0) close(fd);
  }
  if (error != 0) {
    // After a successful spawn these two ends pass to the feeder and to process.out_fd instead.
    for (const int fd : {in_pipe[1], out_pipe[0]}) {
      if (fd >= 0) close(fd);
    }
    throw std::runtime_error(std::string("cannot run ppftool: ") + std::strerror(error));
  }
  process.pid = pid;
  process.out_fd = out_pipe[0];
  // A thread, because a text larger than the pipe would block the test until the tool reads it. It
  // holds its own copy of the text, so io need not outlive this call.
  if (io.has_in) process.feeder = std::thread(Feed, in_pipe[1], io.in);
  return process;
}

// With an output pipe the caller must read it to the end or close it first: a tool blocked on a
// full pipe would never exit, and the wait would not return.
ToolRun FinishTool(ToolProcess& process) {
  int status = 0;
  while (waitpid(process.pid, &status, 0) < 0 && errno == EINTR) {
  }
  // Joined after the wait, when the tool no longer holds the reading end and a blocked write in
  // Feed fails.
  if (process.feeder.joinable()) process.feeder.join();
  if (process.out_fd >= 0) close(process.out_fd);
  process.out_fd = -1;
  ToolRun run;
  // As a shell reports it: a run ended by SIGINT, signal 2, gives 130.
  run.exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  if (process.out_in_file) run.out = ReadTextFile(process.out_path);
  run.err = ReadTextFile(process.err_path);
  return run;
}

ToolRun RunTool(const std::vector<std::string>& args, const fs::path& dir, const ToolIo& io) {
  ToolProcess process = StartTool(args, dir, io);
  return FinishTool(process);
}

std::vector<std::string> TemporariesUnder(const fs::path& dir) {
  // The run may still be going: a temporary listed may be gone a moment later, so nothing here
  // looks at an entry again.
  std::vector<std::string> found;
  std::error_code fault;
  // With the error code nothing throws: a directory that is missing or vanishes ends the walk, and
  // what was found so far is returned.
  for (fs::recursive_directory_iterator entry(dir, fault), end; !fault && entry != end;
       entry.increment(fault)) {
    const std::string name = entry->path().filename().string();
    if (name.starts_with(".") && name.ends_with(".tmp")) {
      found.push_back(entry->path().lexically_relative(dir).string());
    }
  }
  return found;
}

// The length is passed because the header holds zero bytes, at which a plain literal would end.
// Numbers of two bytes have the high byte first, and 60 cells of one byte follow, 74 bytes in all.
std::string GoodPpf() {
  // 120 by 50, rasters 10, 12 columns and 5 rows.
  std::string good("PPF*\x00\x78\x00\x32\x0a\x0a\x00\x0c\x00\x05", 14);
  for (const std::vector<int>& row : kGoodCells) {
    for (const int cell : row) good += static_cast<char>(cell);
  }
  return good;
}

std::string GoodCsv() {
  std::string csv;
  for (const std::vector<int>& row : kGoodCells) {
    // Commas stand only between values and every row ends with a newline, the exact form the
    // export is compared with.
    for (size_t c = 0; c < row.size(); ++c) {
      if (c > 0) csv += ',';
      csv += std::to_string(row[c]);
    }
    csv += '\n';
  }
  return csv;
}

void WriteFixtures(const fs::path& dir) {
  fs::create_directories(dir);
  WriteTextFile(dir / "good.ppf", GoodPpf());
  // Sizes 35 by 21 over 3 by 2 cells of 10, and only four of the six cells.
  WriteTextFile(dir / "short.ppf",
                std::string("QRX!\x00\x23\x00\x15\x0a\x0a\x00\x03\x00\x02\x01\x01\x00\x02", 18));
  // The header alone, without cells.
  WriteTextFile(dir / "refused.ppf",
                std::string("PPF*\x00\x1e\x00\x14\x00\x0a\x00\x03\x00\x02", 14));
  // A width of 602 with a raster of 2 gives the 301 columns, and 10 with a raster of 2 the 5 rows.
  WriteTextFile(dir / "overflow.ppf",
                std::string("PPF*\x02\x5a\x00\x0a\x02\x02\x01\x2d\x00\x05", 14));
  WriteTextFile(dir / "large.ppf", std::string(65535, '\x01'));
}

}  // namespace maskedit::test
