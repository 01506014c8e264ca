#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "model/new_mask_checks.hpp"

namespace maskedit::tool {

enum class ToolCommand : uint8_t { kNone, kInfo, kCheck, kExport, kRender, kNew };
enum class ExportFormat : uint8_t { kPas, kC, kCsv, kJson };

// The name that stands for standard input as a file to read and for standard output as the
// place to write.
inline constexpr std::string_view kStandardStream = "-";

// What a ppftool command line asks for.
struct ToolRequest {
  enum class Action : uint8_t { kRun, kHelp, kVersion, kUsageError };
  Action action = Action::kRun;
  // The command run, or whose help is asked for; kNone for the tool's own.
  ToolCommand command = ToolCommand::kNone;
  std::vector<std::string> files;
  // Threads for the files; 0 for one a core.
  unsigned jobs = 0;
  // new, export, render: a line for each file written.
  bool verbose = false;
  // export, render: where the outputs go; "-" for standard output.
  std::string out_dir = ".";
  // info --json.
  bool json = false;
  ExportFormat format = ExportFormat::kPas;
  // The editor's default mask name.
  std::string mask_name = "DisplayMask";
  bool true_size = false;
  uint32_t scale = 1;
  // new: the entered geometry, the cells to start from and the file to write ("-" for the
  // standard streams).
  NewGeometry geometry;
  std::string csv_file;
  std::string out_file;
  // For kUsageError: what is wrong, in one line.
  std::string error;
};

// Parses the arguments after the program name.
ToolRequest ParseToolRequest(std::span<const std::string_view> args);

// The command's name on the command line; empty for kNone.
std::string_view NameOf(ToolCommand command);

}  // namespace maskedit::tool
