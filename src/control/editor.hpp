#pragma once

#include <memory>
#include <string>

#include "editor/recovery_options.hpp"
#include "platform/machine.hpp"

namespace maskedit {

struct EditorContext;

// One run of the editor on a machine, from start-up to the end of the program.
class Editor {
 public:
  // start_up_file, when not empty, is opened after start-up as the menu's Load opens a file.
  // recovery tells where unsaved work is kept as the editor ends, and whether the run starts from
  // the newest copy kept there instead of start_up_file.
  explicit Editor(Machine& machine, std::string start_up_file = {}, RecoveryOptions recovery = {});
  ~Editor();
  Editor(const Editor&) = delete;
  Editor& operator=(const Editor&) = delete;

  // Runs the program and returns its exit code: 0 after shut-down, 1 when start-up finds no
  // mouse or no graphics, or whatever code a host ends it with.
  int Run();
  // Keeps unsaved work in its recovery copy now, as the shut-down does, for a process that ends
  // without one: the window library ends it from inside a poll when the display connection is
  // lost. Nothing more once the shut-down has done it.
  void KeepUnsavedWork();
  const EditorContext& Context() const { return *context_; }

 private:
  std::unique_ptr<EditorContext> context_;
  std::string start_up_file_;
};

}  // namespace maskedit
