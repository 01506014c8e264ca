/*
 * Starts a child with posix_spawn and polls it until it ends, turning the wait status into a
 * single number. The working directory and standard streams are queued as file actions, which take
 * effect in the child, so the calling process keeps its own. One loop both enforces the time limit
 * and reaps the child.
 */
#include "support/process_run.hpp"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <stdexcept>
#include <thread>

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
  // A run ended by SIGKILL, signal 9, gives 137.
  if (WIFSIGNALED(status)) return 128 + WTERMSIG(status);
  return -1;
}

}  // namespace

ProcessEnd RunProcess(const std::string& binary, const std::vector<std::string>& args,
                      const std::filesystem::path& run_dir, const std::filesystem::path& out_path,
                      const std::filesystem::path& err_path, std::chrono::milliseconds time_limit) {
  SpawnActions actions;
  // The actions run in the order they are added, so relative output paths below are resolved
  // inside run_dir.
  posix_spawn_file_actions_addchdir_np(actions.Get(), run_dir.c_str());
  posix_spawn_file_actions_addopen(actions.Get(), STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(actions.Get(), STDOUT_FILENO, out_path.c_str(),
                                   O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_addopen(actions.Get(), STDERR_FILENO, err_path.c_str(),
                                   O_WRONLY | O_CREAT | O_TRUNC, 0644);
  std::vector<std::string> all_args{binary};
  all_args.insert(all_args.end(), args.begin(), args.end());
  std::vector<char*> argv;
  // argv points into the strings of all_args, which must therefore stay unchanged until the spawn.
  for (std::string& arg : all_args) argv.push_back(arg.data());
  argv.push_back(nullptr);
  pid_t pid = 0;
  const int error = posix_spawn(&pid, binary.c_str(), actions.Get(), nullptr, argv.data(), environ);
  // posix_spawn returns the error number instead of setting errno.
  if (error != 0) throw std::runtime_error("cannot run " + binary + ": " + std::strerror(error));
  ProcessEnd process;
  const auto deadline = std::chrono::steady_clock::now() + time_limit;
  int status = 0;
  for (;;) {
    const pid_t done = waitpid(pid, &status, WNOHANG);
    if (done == pid) break;
    if (done < 0 && errno != EINTR) {
      throw std::runtime_error("waitpid: " + std::string(std::strerror(errno)));
    }
    if (!process.hung && std::chrono::steady_clock::now() > deadline) {
      process.hung = true;
      // The child has not been reaped yet, so pid still belongs to it. The loop goes on after the
      // kill to collect its status, and the hung flag keeps the signal from being sent twice.
      kill(pid, SIGKILL);
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  process.exit_code = ExitCode(status);
  return process;
}

}  // namespace maskedit::test
