#pragma once

#include <iostream>
#include <ostream>
#include <string>

namespace maskedit {

// Where a run keeps the recovery copy of unsaved work, and whether it starts from one.
struct RecoveryOptions {
  // The directory of the copies; empty: no copy is written.
  std::string dir;
  // With dir empty, why there is no place: said when unsaved work is lost at the end. Empty for
  // a run that was simply not asked to keep copies.
  std::string no_place_reason;
  // Open the newest copy in dir at start-up.
  bool recover = false;
  // How the messages name the program and the command that opens a copy.
  std::string program = "maskedit";
  std::string recover_command = "maskedit --recover";
  // Where the messages go; never the console with the title lines.
  std::ostream* messages = &std::cerr;
};

}  // namespace maskedit
