/*
 * Runs the ppftool commands. RunPpfTool has the command line parsed, answers help and usage errors
 * itself and otherwise passes the request on. Info, check, export and render go through
 * RunOverFiles, which calls a function for one file and gets a FileOutcome back; export and render
 * first pass the checks of WriteOutputs. NewMask works on one output file and writes to the
 * streams directly. The per-file functions share only the request, which they just read, because
 * files can be worked on in parallel.
 */
#include "tool/ppf_tool.hpp"

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "files/ppf_file.hpp"
#include "files/source_export.hpp"
#include "platform/file_services.hpp"
#include "tool/csv_cells.hpp"
#include "tool/file_batch.hpp"
#include "tool/json_text.hpp"
#include "tool/load_quirks.hpp"
#include "tool/mask_exports.hpp"
#include "tool/mask_info.hpp"
#include "tool/mask_render.hpp"
#include "tool/tool_mask.hpp"
#include "tool/tool_request.hpp"
#include "tool/tool_usage.hpp"

namespace maskedit::tool {
namespace {

namespace fs = std::filesystem;

constexpr int kFailedExitCode = 1;
constexpr int kUsageExitCode = 2;

// The message goes into the second text and leaves out empty, so a refusal does not mix with the
// results. The false makes the run end with exit code 1.
FileOutcome Refused(const std::string& file, const std::string& message) {
  return FileOutcome{"", file + ": " + message + "\n", false};
}

FileOutcome Info(const ToolRequest& request, const std::string& file) {
  std::string refusal;
  const auto mask = LoadToolMask(file, refusal);
  if (!mask) {
    FileOutcome outcome = Refused(file, refusal);
    if (request.json) {
      // With --json the refusal also appears in out as an object with an error member, so the
      // output keeps one JSON line for each file.
      outcome.out = "{\"file\":" + JsonString(file) + ",\"error\":" + JsonString(refusal) + "}\n";
    }
    return outcome;
  }
  return FileOutcome{request.json ? InfoJson(file, *mask) : InfoText(file, *mask), "", true};
}

FileOutcome Check(const std::string& file) {
  const PpfLoad load = ReadPpfFile(file);
  if (load.status != PpfLoadStatus::kLoaded) {
    // The editor's message is the result of a check, so it goes to out, unlike the refusals of
    // Info and WriteOutput. NewMask relies on this when it prints check.out.
    return FileOutcome{file + ": " + std::string(MessageOf(load.status).text) + "\n", "", false};
  }
  FileOutcome outcome{file + ": ok\n", "", true};
  // Quirks only add warning lines; the outcome stays ok and so does the exit code. The geometry
  // may be dereferenced here because the status was tested above.
  for (const std::string& quirk : LoadQuirks(load.image, load.file_bytes, *load.geometry)) {
    outcome.out += file + ": warning: " + quirk + "\n";
  }
  return outcome;
}

const char* ExtensionOf(const ToolRequest& request) {
  // Must come before the switch: render takes no --to, so its format is still the default kPas and
  // would give .pas.
  if (request.command == ToolCommand::kRender) return ".png";
  switch (request.format) {
    case ExportFormat::kPas:
      return ".pas";
    case ExportFormat::kC:
      return ".h";
    case ExportFormat::kCsv:
      return ".csv";
    case ExportFormat::kJson:
      break;
  }
  return ".json";
}

std::string OutputPath(const ToolRequest& request, const std::string& file) {
  // stem drops the directory and the last extension only, and the new one is appended as text.
  // With the directory out, masks/a.b.ppf becomes a.b.png in out; replace_extension on the stem
  // would have lost the .b.
  return (fs::path(request.out_dir) / fs::path(file).stem()).string() + ExtensionOf(request);
}

std::string ExportText(const ToolRequest& request, const ToolMask& mask) {
  switch (request.format) {
    case ExportFormat::kPas:
      return SourceExport(*mask.grid, mask.geometry, request.mask_name);
    case ExportFormat::kC:
      return CHeaderExport(*mask.grid, mask.geometry, request.mask_name);
    case ExportFormat::kCsv:
      return CsvExport(*mask.grid, mask.geometry);
    case ExportFormat::kJson:
      break;
  }
  return JsonExport(*mask.grid, mask.geometry);
}

// export and render: one output file for each mask file.
FileOutcome WriteOutput(const ToolRequest& request, const std::string& file) {
  std::string refusal;
  const auto mask = LoadToolMask(file, refusal);
  if (!mask) return Refused(file, refusal);
  const std::string path = OutputPath(request, file);
  bool written = false;
  if (request.command == ToolCommand::kRender) {
    written = RenderMask(*mask->grid, mask->geometry, request.true_size, request.scale, path);
  } else {
    const std::string text = ExportText(request, *mask);
    // The text is written as bytes, so its length is the file's length and the line ends stay LF.
    written = WriteFileReplacing(path, reinterpret_cast<const uint8_t*>(text.data()), text.size());
  }
  if (!written) return Refused(file, "cannot write " + path);
  return FileOutcome{file + ": wrote " + path + "\n", "", true};
}

// Two masks of one name in different directories would overwrite each other's output.
std::string SharedOutput(const ToolRequest& request) {
  std::map<std::string, std::string> first_file_of;
  for (const std::string& file : request.files) {
    // emplace leaves an existing entry alone, so on a clash the iterator still points to the file
    // that claimed the path first. With the same --to, a/m.ppf and b/m.ppf clash, and so does one
    // file given twice.
    const auto [at, added] = first_file_of.emplace(OutputPath(request, file), file);
    if (!added) return at->second + " and " + file + " would both write " + at->first;
  }
  return "";
}

int WriteOutputs(const ToolRequest& request, std::ostream& out, std::ostream& err) {
  // Tested before the directory is made or a file is written, so a clash leaves the disk untouched
  // and counts as a usage error.
  if (const std::string shared = SharedOutput(request); !shared.empty()) {
    err << "ppftool: " << shared << '\n';
    return kUsageExitCode;
  }
  std::error_code fault;
  // A directory that already exists is no error here; fault is set only when it cannot be made.
  fs::create_directories(request.out_dir, fault);
  if (fault) {
    err << "ppftool: cannot make the directory " << request.out_dir << ": " << fault.message()
        << '\n';
    return kFailedExitCode;
  }
  const bool ok = RunOverFiles(
      request.files, request.jobs,
      [&](const std::string& file) { return WriteOutput(request, file); }, out, err);
  return ok ? 0 : kFailedExitCode;
}

int NewMask(const ToolRequest& request, std::ostream& out, std::ostream& err) {
  const NewGeometry& n = request.geometry;
  // The numbers were well formed, so a geometry that is turned down counts as a failure with code
  // 1, not as a usage error with code 2.
  if (const auto refusal = RefusalOf(n)) {
    err << "ppftool: new: " << *refusal << '\n';
    return kFailedExitCode;
  }
  const MaskGeometry geometry{n.NewSizeX, n.NewSizeY, n.NewRasterX, n.NewRasterY};
  const auto grid = std::make_unique<CellGrid>();
  if (!request.csv_file.empty()) {
    std::ifstream csv(request.csv_file, std::ios::binary);
    std::ostringstream text;
    text << csv.rdbuf();
    // This tests the file stream, which fails if the file did not open. An empty file sets the
    // fail bit of text instead, so it passes here and is left to ReadCsvCells to judge.
    if (!csv) {
      err << "ppftool: new: cannot read " << request.csv_file << '\n';
      return kFailedExitCode;
    }
    if (const std::string fault = ReadCsvCells(text.str(), geometry, *grid); !fault.empty()) {
      err << "ppftool: new: " << request.csv_file << ": " << fault << '\n';
      return kFailedExitCode;
    }
  }
  const std::vector<uint8_t> image = PpfImage(*grid, geometry);
  if (!WriteFileReplacing(request.out_file, image.data(), image.size())) {
    err << "ppftool: new: cannot write " << request.out_file << '\n';
    return kFailedExitCode;
  }
  out << "wrote " << request.out_file << ": size " << geometry.MaskSizeX << " x "
      << geometry.MaskSizeY << ", raster " << geometry.RasterX << " x " << geometry.RasterY << ", "
      << ColumnCount(geometry) << " columns x " << RowCount(geometry) << " rows\n";
  // What the editor makes of the file just written, from the file itself.
  const FileOutcome check = Check(request.out_file);
  if (!check.ok) {
    out << check.out;
    return kFailedExitCode;
  }
  // The first line of a good check is the ok line, which the wrote line above replaces; only
  // warnings are printed. Without any, the newline is the last character and substr gives an empty
  // string.
  out << check.out.substr(check.out.find('\n') + 1);
  return 0;
}

}  // namespace

int RunPpfTool(std::span<const std::string_view> args, std::ostream& out, std::ostream& err) {
  const ToolRequest request = ParseToolRequest(args);
  switch (request.action) {
    case ToolRequest::Action::kHelp:
      out << UsageOf(request.command);
      return 0;
    case ToolRequest::Action::kUsageError:
      err << "ppftool: " << request.error << '\n' << UsageOf(request.command);
      return kUsageExitCode;
    case ToolRequest::Action::kRun:
      break;
  }
  // The parameter is auto so that both a lambda holding the request and the plain function Check
  // fit.
  const auto each_file = [&](auto work) {
    return RunOverFiles(request.files, request.jobs, work, out, err) ? 0 : kFailedExitCode;
  };
  switch (request.command) {
    case ToolCommand::kInfo:
      return each_file([&](const std::string& file) { return Info(request, file); });
    case ToolCommand::kCheck:
      return each_file(Check);
    case ToolCommand::kExport:
    case ToolCommand::kRender:
      return WriteOutputs(request, out, err);
    case ToolCommand::kNew:
    // The parser never returns kRun with kNone, so only new gets past the switch.
    case ToolCommand::kNone:
      break;
  }
  return NewMask(request, out, err);
}

}  // namespace maskedit::tool
