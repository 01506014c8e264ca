#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "editor/drawn_band.hpp"
#include "editor/editing_mode.hpp"
#include "editor/recovery_copy.hpp"
#include "files/file_structure.hpp"
#include "model/mask_model.hpp"
#include "model/undo_history.hpp"
#include "platform/machine.hpp"
#include "ui/dialog_result.hpp"
#include "ui/toolkit.hpp"

namespace maskedit {

// Everything the program keeps from start-up to exit, once per run.
struct EditorContext {
  explicit EditorContext(Machine& machine_in)
      : machine(machine_in),
        ui(machine_in),
        painter(machine_in.painter),
        console(machine_in.console),
        mouse(ui.mouse) {}

  Machine& machine;
  Toolkit ui;
  Painter& painter;
  Console& console;
  Mouse& mouse;

  CellGrid MaskGrid;
  // Allocated at start-up and released at shut-down.
  std::unique_ptr<ObjectNameTable> ObjectNames;
  MaskGeometry Geometry;
  EditingMode EditMode = WriteMode;
  uint16_t NextObjectNumber = 0;

  // The block: the anchor while the left button is held, both corners in order after release.
  uint16_t BlockX1 = 0;
  uint16_t BlockY1 = 0;
  uint16_t BlockX2 = 0;
  uint16_t BlockY2 = 0;
  bool PartSelected = false;

  // The last mouse reading; the main loop turns the position into a cell in place.
  uint16_t MouseButtons = 0;
  uint16_t MouseX = 0;
  uint16_t MouseY = 0;
  // The pointer's cell at the end of the previous pass of the main loop.
  uint16_t PointerCol = 0;
  uint16_t PointerRow = 0;
  bool PressInProgress = false;
  DrawnBand Band;

  bool CloseMenu = false;
  bool ItemHighlighted = false;
  // The menu panel's origin in units of 5 pixels.
  uint16_t MenuCol = 0;
  uint16_t MenuRow = 0;
  DialogResult QuestionResult = ResultNone;
  // The entry last chosen in a selection list (object number - 1) and how the list ended.
  uint8_t ListIndex = 0;
  uint8_t ListOutcome = 0;

  // Where the last Save as wrote.
  FileStructure DestStructure = StructureNone;
  std::string DestFileName;
  std::string DestMaskName;

  // The changes to undo and redo, and the state of the work at the last save or load.
  UndoHistory History;
  uint64_t SavedStateId = 0;
  RecoveryState Recovery;
};

}  // namespace maskedit
