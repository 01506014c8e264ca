#include "commands/file_commands.hpp"

#include <algorithm>
#include <optional>

#include "commands/mask_files.hpp"
#include "editor/editor_context.hpp"
#include "editor/grid_view.hpp"
#include "editor/left_click.hpp"
#include "editor/menu_origin.hpp"
#include "editor/take_over.hpp"
#include "editor/work_changes.hpp"
#include "filedialog/file_dialog.hpp"
#include "files/destination_name.hpp"
#include "files/names_file.hpp"
#include "platform/key_codes.hpp"
#include "ui/input_text_box.hpp"
#include "ui/message_box.hpp"
#include "ui/question_box.hpp"

namespace maskedit {
namespace {

// A text export of more cells than this is very long.
constexpr int kLargeExportCells = 500;

// The file-name box keeps all the text it can hold, one character less than its width: the save
// takes the name apart first and only then cuts the name part, so that a long name keeps its
// extension.
constexpr uint16_t kFileNameBoxWidth = 20;
constexpr size_t kFileNameCapacity = kFileNameBoxWidth - 1;

// Saves to the remembered names; a PPF file also gets the names file beside it. Nothing is left
// unsaved once every file is written.
void SaveWork(EditorContext& ctx, FileStructure structure) {
  if (!SaveMask(ctx.ui, ctx.MaskGrid, ctx.Geometry, ctx.DestFileName, ctx.DestMaskName,
                structure)) {
    return;
  }
  if (structure == StructurePpf &&
      !WriteNamesFile(DestinationName(ctx.DestFileName, "DField", ".ppf"), *ctx.ObjectNames)) {
    MessageBox(ctx.ui, 250, 200, "Can`t Write File !!!");
    return;
  }
  MarkWorkSaved(ctx);
}

void SaveCurrentMask(EditorContext& ctx, FileStructure structure) {
  SaveWork(ctx, structure);
  ctx.DestStructure = structure;
}

// The mask file and, when one is beside it, its names; true when the mask was loaded.
bool ReadMaskAndNames(EditorContext& ctx, const std::string& file_name) {
  if (!LoadMask(ctx.ui, ctx.MaskGrid, ctx.Geometry, file_name)) return false;
  if (const std::optional<ObjectNameTable> names = ReadNamesFile(file_name)) {
    std::copy(names->begin(), names->begin() + 255, ctx.ObjectNames->begin());
  }
  return true;
}

// What Load does with the file opened in its dialog: one change, and nothing unsaved after a
// file that loaded.
void LoadMaskFile(EditorContext& ctx, const std::string& file_name) {
  BeginChange(ctx);
  const bool loaded = ReadMaskAndNames(ctx, file_name);
  EndChange(ctx);
  if (loaded) MarkWorkSaved(ctx);
}

// The Save as dialogs, from the question on. The boxes offer the same literals every time, not
// the names entered last.
void AskAndSave(EditorContext& ctx) {
  QuestionBox(ctx.ui, 200, 250, "Select Dest. File Structure", "Text", "PPF", "Cancel",
              ctx.QuestionResult);
  const uint16_t x0 = MenuOriginX(ctx);
  const uint16_t y0 = MenuOriginY(ctx);
  const auto file_box_x = static_cast<uint16_t>(x0 + 10);
  const auto file_box_y = static_cast<uint16_t>(y0 + 100);
  if (ctx.QuestionResult == ResultFirst) {
    ctx.ui.LastKey = 0;
    if (ColumnCount(ctx.Geometry) * RowCount(ctx.Geometry) > kLargeExportCells) {
      MessageBox(ctx.ui, 200, 250, "You`re MAD,CRAZY and so on...");
    }
    InputTextBox(ctx.ui, x0, y0, 20, "Set Name Of Mask", "DisplayMask", ctx.DestMaskName, 20);
    if (ctx.ui.LastKey != kEnterKey) return;
    ctx.ui.LastKey = 0;
    InputTextBox(ctx.ui, file_box_x, file_box_y, kFileNameBoxWidth, "Set Name Of Dest. File",
                 "TextMask.pas", ctx.DestFileName, kFileNameCapacity);
    if (ctx.ui.LastKey != kEnterKey) return;
    SaveCurrentMask(ctx, StructureText);
  } else if (ctx.QuestionResult == ResultSecond) {
    ctx.ui.LastKey = 0;
    InputTextBox(ctx.ui, file_box_x, file_box_y, kFileNameBoxWidth, "Set Name Of Dest. File",
                 "Mask.ppf", ctx.DestFileName, kFileNameCapacity);
    if (ctx.ui.LastKey != kEnterKey) return;
    SaveCurrentMask(ctx, StructurePpf);
  }
}

}  // namespace

void SaveToDestination(EditorContext& ctx) {
  if (ctx.DestFileName.empty() || ctx.DestStructure == StructureNone) {
    AskAndSave(ctx);
  } else {
    SaveWork(ctx, ctx.DestStructure);
  }
}

CommandEnd SaveAsCommand(EditorContext& ctx) {
  if (ReadLeftClick(ctx)) AskAndSave(ctx);
  return CommandEnd::kEndPass;
}

CommandEnd SaveCommand(EditorContext& ctx) {
  if (ReadLeftClick(ctx)) SaveToDestination(ctx);
  return CommandEnd::kEndPass;
}

CommandEnd LoadCommand(EditorContext& ctx) {
  if (!ReadLeftClick(ctx)) return CommandEnd::kEndPass;
  const FileDialogActions actions{
      [&ctx](const std::string& file_name) { LoadMaskFile(ctx, file_name); },
      [&ctx] { DrawGrid(ctx, 1); },
  };
  FileDialog(ctx.ui, 200, 250, "Choose File To Open", ctx.QuestionResult, actions);
  // The click that closed the dialog is not seen again by the menu.
  ctx.MouseButtons = 0;
  // Closing the menu redraws the grid, in the geometry of whatever was loaded.
  ctx.CloseMenu = true;
  return CommandEnd::kEndPass;
}

void LoadAtStartUp(EditorContext& ctx, const std::string& file_name) {
  // A file refused at start-up leaves the start-up mask as it was, whatever Load would reset.
  const MaskGeometry start_up = ctx.Geometry;
  if (!ReadMaskAndNames(ctx, file_name)) ctx.Geometry = start_up;
  ctx.mouse.HideMouse();
  DrawGrid(ctx, 1);
  ctx.mouse.ShowMouse();
  // The click that closed a refusal's message must not start a press in the grid.
  TakeOver(ctx);
}

}  // namespace maskedit
