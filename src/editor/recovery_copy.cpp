#include "editor/recovery_copy.hpp"

#include "editor/editor_context.hpp"
#include "editor/restored_work.hpp"
#include "editor/work_changes.hpp"
#include "files/recovery_file.hpp"
#include "files/recovery_store.hpp"
#include "platform/file_services.hpp"

namespace maskedit {
namespace {

// Far more than the largest copy.
constexpr uint64_t kLargestCopyBytes = uint64_t{1} << 20;

std::ostream& Messages(EditorContext& ctx) {
  return *ctx.Recovery.options.messages << ctx.Recovery.options.program << ": ";
}

bool CopyIsCurrent(const EditorContext& ctx) {
  return ctx.Recovery.written && ctx.Recovery.written_state_id == ctx.History.StateId();
}

MaskWorkCopy CopyOfWork(const EditorContext& ctx) {
  return MaskWorkCopy{ctx.MaskGrid, ctx.Geometry, *ctx.ObjectNames, ctx.NextObjectNumber};
}

// Writes the copy; the run's first copy also makes room among the kept ones.
bool WriteCopy(EditorContext& ctx, std::string& error) {
  RecoveryState& recovery = ctx.Recovery;
  const bool first = recovery.file_name.empty();
  if (first) recovery.file_name = NewRecoveryFileName();
  if (!WriteRecoveryCopy(recovery.options.dir, recovery.file_name, RecoveryText(CopyOfWork(ctx)),
                         error)) {
    return false;
  }
  if (first) PruneRecoveryCopies(recovery.options.dir);
  recovery.written = true;
  recovery.written_state_id = ctx.History.StateId();
  return true;
}

std::optional<MaskWorkCopy> ReadCopy(const std::string& path) {
  InputFile file;
  if (!file.Open(path) || file.Size() > kLargestCopyBytes) return std::nullopt;
  std::string text(static_cast<size_t>(file.Size()), '\0');
  if (!file.ReadBlock(reinterpret_cast<uint8_t*>(text.data()), text.size())) return std::nullopt;
  return ParseRecoveryText(text);
}

}  // namespace

void KeepRecoveryCopy(EditorContext& ctx) {
  RecoveryState& recovery = ctx.Recovery;
  if (recovery.options.dir.empty()) return;
  if (!WorkUnsaved(ctx) || CopyIsCurrent(ctx)) {
    recovery.due_ms.reset();
    return;
  }
  const uint64_t now_ms = ctx.machine.host.ElapsedMs();
  if (!recovery.due_ms) {
    recovery.due_ms = now_ms + kRecoveryRefreshMs;
    return;
  }
  if (now_ms < *recovery.due_ms) return;
  std::string error;
  if (WriteCopy(ctx, error)) {
    recovery.due_ms.reset();
    return;
  }
  // Tried again after the same wait, and said only once.
  recovery.due_ms = now_ms + kRecoveryRefreshMs;
  if (!recovery.failure_reported) {
    Messages(ctx) << "cannot keep a recovery copy in " << recovery.options.dir << ": " << error
                  << '\n';
    recovery.failure_reported = true;
  }
}

void KeepRecoveryCopyAtExit(EditorContext& ctx) {
  RecoveryState& recovery = ctx.Recovery;
  if (recovery.kept_at_exit || !ctx.ObjectNames) return;
  recovery.kept_at_exit = true;
  // A close request may come in a window that a change opened (the message of a refused load):
  // what it has altered by then is work too.
  if (ctx.History.InChange()) EndChange(ctx);
  if (!WorkUnsaved(ctx)) return;
  if (recovery.options.dir.empty()) {
    if (!recovery.options.no_place_reason.empty()) {
      Messages(ctx) << "unsaved work lost: " << recovery.options.no_place_reason << '\n';
    }
    return;
  }
  std::string error;
  if (!CopyIsCurrent(ctx) && !WriteCopy(ctx, error)) {
    Messages(ctx) << "unsaved work lost: cannot write a recovery copy in " << recovery.options.dir
                  << ": " << error << '\n';
    return;
  }
  Messages(ctx) << "unsaved work kept in " << recovery.options.dir << '/' << recovery.file_name
                << "; " << recovery.options.recover_command << " opens it\n";
}

void OpenNewestRecoveryCopy(EditorContext& ctx) {
  const std::string& dir = ctx.Recovery.options.dir;
  for (const std::string& path : RecoveryCopiesNewestFirst(dir)) {
    const std::optional<MaskWorkCopy> copy = ReadCopy(path);
    if (!copy) continue;
    ctx.MaskGrid = copy->cells;
    ctx.Geometry = copy->geometry;
    *ctx.ObjectNames = copy->names;
    ctx.NextObjectNumber = copy->next_object_number;
    MarkWorkUnsaved(ctx);
    ShowRestoredWork(ctx);
    Messages(ctx) << "opened the recovery copy " << path << '\n';
    return;
  }
  Messages(ctx) << "no recovery copy in " << dir << '\n';
}

}  // namespace maskedit
