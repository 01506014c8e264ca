/*
 * Plays one script through the replay program in a rebuilt directory and reports the first thing
 * found wrong, an empty SoakFailure meaning a good run. The checks go from the process to its
 * traces: time limit, exit code, standard error, the directory's entries and fixed files, and last
 * the dumps. That order decides the kind of a run with several faults, and the caller's reduction
 * keeps only candidates whose kind matches. The helpers return at their first finding, so a detail
 * describes one fault, not all.
 */
#include "soak/soak_run.hpp"

#include <exception>
#include <set>

#include "model/mask_model.hpp"
#include "support/replay_run.hpp"
#include "support/state_dump_file.hpp"
#include "support/test_directory.hpp"

namespace maskedit::test {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kGuardText = "the soak must leave this file alone\n";

SoakFailure Failure(std::string kind, std::string detail) {
  return SoakFailure{std::move(kind), std::move(detail)};
}

// The mask's geometry invariants and the ranges of the other state.
std::string BrokenInvariant(const StateDump& dump) {
  const MaskGeometry& g = dump.geometry;
  // Must come before the divisions below: a raster of 0 would end the soak itself instead of
  // failing the run. With MaskSizeX 630 and RasterX 10, columns is 63.
  if (g.RasterX == 0 || g.RasterY == 0) return "a raster of 0";
  const int columns = g.MaskSizeX / g.RasterX;
  const int rows = g.MaskSizeY / g.RasterY;
  if (columns < 1 || columns > 300) return "ColumnCount " + std::to_string(columns);
  if (rows < 1 || rows > 200) return "RowCount " + std::to_string(rows);
  if (dump.mode != WriteMode && dump.mode != EraseMode && dump.mode != UnfixMode) {
    return "mode " + std::to_string(dump.mode);
  }
  // Corners are held to the fixed maxima of 300 and 200, not to this mask's own columns and rows.
  if (dump.block_x1 > 300 || dump.block_x2 > 300 || dump.block_y1 > 200 || dump.block_y2 > 200) {
    return "a block corner outside the cells";
  }
  for (size_t row = 0; row < dump.rows.size(); ++row) {
    for (size_t column = 0; column < dump.rows[row].size(); ++column) {
      if (dump.rows[row][column] != 0 &&
          (static_cast<int>(row) > rows || static_cast<int>(column) > columns)) {
        return "cell (" + std::to_string(column) + ", " + std::to_string(row) + ") outside holds " +
               std::to_string(dump.rows[row][column]);
      }
    }
  }
  for (const auto& [number, name] : dump.names) {
    if (number < 1 || number > 255) return "a name for object " + std::to_string(number);
    if (name.size() > 30) return "a name of " + std::to_string(name.size()) + " characters";
  }
  return "";
}

std::set<std::string> Entries(const fs::path& dir) {
  std::set<std::string> names;
  for (const fs::directory_entry& entry : fs::directory_iterator(dir)) {
    names.insert(entry.path().filename().string());
  }
  return names;
}

SoakFailure CheckSandbox(const fs::path& sandbox, const std::string& script_text) {
  const std::set<std::string> expected{"guard.txt", "scratch", "script.txt", "stdout.txt",
                                       "stderr.txt"};
  // Comparing whole sets catches a missing entry as well as an added one. The listing does not
  // descend, so files inside scratch do not count here.
  if (Entries(sandbox) != expected) return Failure("outside", "the sandbox's entries changed");
  if (ReadTextFile(sandbox / "guard.txt") != kGuardText) {
    return Failure("outside", "the guard file changed");
  }
  if (ReadTextFile(sandbox / "script.txt") != script_text) {
    return Failure("outside", "the script changed");
  }
  for (const fs::directory_entry& entry : fs::directory_iterator(sandbox / "scratch")) {
    if (!entry.is_regular_file()) {
      return Failure("outside", "not a plain file: " + entry.path().filename().string());
    }
  }
  return {};
}

// Directory order is unspecified, so with several bad dumps the one reported need not have the
// lowest number. A run that left no dumps passes.
SoakFailure CheckDumps(const fs::path& scratch) {
  for (const fs::directory_entry& entry : fs::directory_iterator(scratch)) {
    const std::string name = entry.path().filename().string();
    if (!name.starts_with("dump-")) continue;
    // An exception from reading a dump becomes a failure of its own kind, so that the soak can go
    // on to reduce the script and try further seeds.
    try {
      const std::string broken = BrokenInvariant(ReadStateDump(entry.path()));
      if (!broken.empty()) return Failure("invariant", name + ": " + broken);
    } catch (const std::exception& error) {
      return Failure("dump", name + ": " + error.what());
    }
  }
  return {};
}

}  // namespace

SoakFailure RunSoakScript(const std::vector<std::string>& lines, const fs::path& sandbox,
                          std::chrono::milliseconds time_limit) {
  // Dumps left by an earlier run would otherwise be checked as this script's, since reduction
  // reuses the same sandbox for each candidate.
  fs::remove_all(sandbox);
  fs::create_directories(sandbox / "scratch");
  std::string script_text;
  for (const std::string& line : lines) script_text += line + '\n';
  WriteTextFile(sandbox / "script.txt", script_text);
  WriteTextFile(sandbox / "guard.txt", kGuardText);

  const ReplayProcess process =
      RunReplayProcess(sandbox / "script.txt", sandbox / "scratch", sandbox / "stdout.txt",
                       sandbox / "stderr.txt", time_limit);
  if (process.hung) return Failure("hung", "still running after the time limit");
  const std::string err = ReadTextFile(sandbox / "stderr.txt");
  if (process.exit_code != 0 && process.exit_code != 3) {
    return Failure("crashed", "exit code " + std::to_string(process.exit_code) + "\n" + err);
  }
  if (!err.empty()) return Failure("stderr", err);
  if (SoakFailure failure = CheckSandbox(sandbox, script_text); failure.Failed()) return failure;
  return CheckDumps(sandbox / "scratch");
}

}  // namespace maskedit::test
