#pragma once

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

namespace maskedit::test {

// What went wrong in one run of a script; empty when nothing did. The kind (the text before the
// first colon) tells failures apart when a script is reduced.
struct SoakFailure {
  std::string kind;
  std::string detail;
  bool Failed() const { return !kind.empty(); }
};

// Runs the script with maskedit-replay in a fresh sandbox under `sandbox`: its current directory
// is sandbox/scratch, beside a guard file. Fails when the editor crashed or reported a sanitizer
// fault (any exit but 0 and 3, anything on standard error), ran longer than time_limit in real
// time, left a dump that breaks the mask's invariants, or touched anything outside the scratch
// directory.
SoakFailure RunSoakScript(const std::vector<std::string>& lines,
                          const std::filesystem::path& sandbox,
                          std::chrono::milliseconds time_limit);

}  // namespace maskedit::test
