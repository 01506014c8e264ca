/*
 * Runs one task per file on a pool of threads while the calling thread prints the results in the
 * order of the list, whatever order they finish in. Workers and printer meet at one slot per file,
 * guarded by a mutex and announced by a condition variable.
 */
#include "tool/file_batch.hpp"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <optional>
#include <thread>

#include "model/escaped_text.hpp"

namespace maskedit::tool {
namespace {

// An exception leaving a thread's function would end the program, so it becomes a failed outcome
// for its file alone.
FileOutcome Guarded(const std::string& file, std::string_view message_prefix,
                    const std::function<FileOutcome(const std::string&)>& work) {
  try {
    return work(file);
  } catch (const std::exception& fault) {
    return FileOutcome{
        "", std::string(message_prefix) + EscapedText(file) + ": " + fault.what() + "\n", false};
  }
}

}  // namespace

bool RunOverFiles(const std::vector<std::string>& files, unsigned jobs,
                  std::string_view message_prefix,
                  const std::function<FileOutcome(const std::string&)>& work, std::ostream& out,
                  std::ostream& err) {
  // hardware_concurrency may return 0 when the number is unknown.
  if (jobs == 0) jobs = std::max(1u, std::thread::hardware_concurrency());
  const size_t threads = std::min<size_t>(jobs, files.size());
  std::vector<std::optional<FileOutcome>> outcomes(files.size());
  std::mutex mutex;
  std::condition_variable finished;
  std::atomic<size_t> next{0};
  // Declared after all that the workers use, so that their destructors join the threads before any
  // of it is destroyed.
  std::vector<std::jthread> workers;
  workers.reserve(threads);
  for (size_t t = 0; t < threads; ++t) {
    workers.emplace_back([&] {
      // The atomic increment hands each index to one worker. The work itself runs outside the
      // lock.
      for (size_t i = next++; i < files.size(); i = next++) {
        FileOutcome outcome = Guarded(files[i], message_prefix, work);
        const std::lock_guard lock(mutex);
        outcomes[i] = std::move(outcome);
        finished.notify_all();
      }
    });
  }
  bool all_ok = true;
  for (size_t i = 0; i < files.size(); ++i) {
    FileOutcome outcome;
    {
      std::unique_lock lock(mutex);
      finished.wait(lock, [&] { return outcomes[i].has_value(); });
      outcome = std::move(*outcomes[i]);
      // A moved-from optional still holds a value; the reset empties the slot.
      outcomes[i].reset();
    }
    // Each file's lines as soon as they are known; a reader that closes the pipe early so ends
    // the batch at the next file.
    out << outcome.out << std::flush;
    err << outcome.err;
    all_ok = all_ok && outcome.ok;
  }
  return all_ok;
}

}  // namespace maskedit::tool
