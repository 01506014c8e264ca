#include "editor/work_changes.hpp"

#include <cstdint>

#include "editor/editor_context.hpp"

namespace maskedit {

MaskWork WorkOf(EditorContext& ctx) {
  return MaskWork{ctx.MaskGrid, ctx.Geometry, *ctx.ObjectNames, ctx.NextObjectNumber};
}

void BeginChange(EditorContext& ctx) {
  ctx.History.Begin(WorkOf(ctx));
}

void EndChange(EditorContext& ctx) {
  ctx.History.Commit(WorkOf(ctx));
}

void MarkWorkSaved(EditorContext& ctx) {
  ctx.SavedStateId = ctx.History.StateId();
}

void MarkWorkUnsaved(EditorContext& ctx) {
  // No state is ever given this number.
  ctx.SavedStateId = UINT64_MAX;
}

bool WorkUnsaved(const EditorContext& ctx) {
  return ctx.History.StateId() != ctx.SavedStateId;
}

}  // namespace maskedit
