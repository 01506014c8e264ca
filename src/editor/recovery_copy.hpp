#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "editor/recovery_options.hpp"

namespace maskedit {

struct EditorContext;

// This run's recovery copy: the file it writes and what that holds.
struct RecoveryState {
  RecoveryOptions options;
  // Named at the first write, so that a run that never needs a copy leaves no file.
  std::string file_name;
  bool written = false;
  uint64_t written_state_id = 0;
  // When the copy of the latest unsaved change is due, on the host's clock.
  std::optional<uint64_t> due_ms;
  bool failure_reported = false;
  // The end has been seen to: the copy is written, or why not said, once.
  bool kept_at_exit = false;
};

// How long unsaved work waits for its copy: at most this much is lost to a crash.
inline constexpr uint64_t kRecoveryRefreshMs = 10000;

// Called at every mouse reading, in the main loop and in the windows: brings the copy up to date
// once unsaved work has waited kRecoveryRefreshMs since the copy was last written, or since the
// first change after it.
void KeepRecoveryCopy(EditorContext& ctx);
// Called as the editor ends: with unsaved work, writes the copy and says on the messages stream
// where it is, or why it could not be kept. Only the first call acts.
void KeepRecoveryCopyAtExit(EditorContext& ctx);
// --recover: the newest copy that reads becomes the work (cells, geometry, names, next object
// number), unsaved until saved, and the grid is redrawn. Says on the messages stream which copy
// was opened, or that there was none.
void OpenNewestRecoveryCopy(EditorContext& ctx);

}  // namespace maskedit
