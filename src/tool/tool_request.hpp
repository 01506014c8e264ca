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

// What a ppftool command line asks for.
struct ToolRequest {
  enum class Action : uint8_t { kRun, kHelp, kUsageError };
  Action action = Action::kRun;
  // For kHelp: the command whose help is asked for, kNone for the tool's own.
  ToolCommand command = ToolCommand::kNone;
  std::vector<std::string> files;
  // Threads for the files; 0 for one a core.
  unsigned jobs = 0;
  // export, render: where the outputs go.
  std::string out_dir = ".";
  // info --json.
  bool json = false;
  ExportFormat format = ExportFormat::kPas;
  // The editor's default mask name.
  std::string mask_name = "DisplayMask";
  bool true_size = false;
  uint32_t scale = 1;
  // new: the entered geometry, the cells to start from and the file to write.
  NewGeometry geometry;
  std::string csv_file;
  std::string out_file;
  // For kUsageError: what is wrong, in one line.
  std::string error;
};

// Parses the arguments after the program name.
ToolRequest ParseToolRequest(std::span<const std::string_view> args);

}  // namespace maskedit::tool
