#include "support/replay_run.hpp"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>

#include "support/test_directory.hpp"

extern char** environ;

namespace maskedit::test {

namespace {

// posix_spawn file actions, released however the spawn ends.
class SpawnActions {
 public:
  SpawnActions() { posix_spawn_file_actions_init(&actions_); }
  ~SpawnActions() { posix_spawn_file_actions_destroy(&actions_); }
  SpawnActions(const SpawnActions&) = delete;
  SpawnActions& operator=(const SpawnActions&) = delete;

  posix_spawn_file_actions_t* Get() { return &actions_; }

 private:
  posix_spawn_file_actions_t actions_;
};

int ExitCode(int status) {
  if (WIFEXITED(status)) return WEXITSTATUS(status);
  if (WIFSIGNALED(status)) return 128 + WTERMSIG(status);
  return -1;
}

}  // namespace

std::filesystem::path RunDirectory() {
  const std::filesystem::path dir = TestDirectory() / "run";
  std::filesystem::create_directories(dir);
  return dir;
}

ReplayRun RunReplay(std::string_view script) {
  ReplayRun run;
  run.dir = RunDirectory();
  const std::filesystem::path script_path = TestDirectory() / "script.txt";
  const std::string out_path = (TestDirectory() / "stdout.txt").string();
  const std::string err_path = (TestDirectory() / "stderr.txt").string();
  WriteTextFile(script_path, script);

  SpawnActions actions;
  posix_spawn_file_actions_addchdir_np(actions.Get(), run.dir.c_str());
  posix_spawn_file_actions_addopen(actions.Get(), STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(actions.Get(), STDOUT_FILENO, out_path.c_str(),
                                   O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_addopen(actions.Get(), STDERR_FILENO, err_path.c_str(),
                                   O_WRONLY | O_CREAT | O_TRUNC, 0644);
  std::string binary = MASKEDIT_REPLAY_BINARY;
  std::string script_arg = script_path.string();
  char* argv[] = {binary.data(), script_arg.data(), nullptr};
  pid_t pid = 0;
  const int error = posix_spawn(&pid, binary.c_str(), actions.Get(), nullptr, argv, environ);
  if (error != 0) throw std::runtime_error("cannot run " + binary + ": " + std::strerror(error));
  int status = 0;
  while (waitpid(pid, &status, 0) < 0) {
    if (errno != EINTR) throw std::runtime_error("waitpid: " + std::string(std::strerror(errno)));
  }
  run.exit_code = ExitCode(status);
  run.out = ReadTextFile(out_path);
  run.err = ReadTextFile(err_path);
  return run;
}

}  // namespace maskedit::test
