#pragma once

namespace maskedit {

// Thrown to leave the program from anywhere; caught only where the editor is run.
struct ProgramExit {
  int code;
};

}  // namespace maskedit
