/*
 * Carries out one ppftool command, from its arguments to its exit code. The arguments become a
 * ToolRequest; help, version and usage errors are answered at once. For info, check, export and
 * render, RunOverFiles calls a function for each file, possibly on several threads, so these
 * functions only read the shared request and return their output in a FileOutcome instead of
 * touching the streams. What concerns all outputs together, such as clashing paths, the directory
 * and the reference picture, is settled before the first file starts. A new mask is made on the
 * calling thread, which writes to the streams itself.
 */
#include "tool/ppf_tool.hpp"

#include <cerrno>
#include <filesystem>
#include <map>

#include "files/ppf_file.hpp"
#include "files/source_export.hpp"
#include "model/escaped_text.hpp"
#include "platform/file_services.hpp"
#include "platform/picture/picture_reader.hpp"
#include "tool/cell_png.hpp"
#include "tool/counted.hpp"
#include "tool/csv_cells.hpp"
#include "tool/file_batch.hpp"
#include "tool/json_text.hpp"
#include "tool/load_quirks.hpp"
#include "tool/mask_exports.hpp"
#include "tool/mask_info.hpp"
#include "tool/mask_render.hpp"
#include "tool/tool_input.hpp"
#include "tool/tool_mask.hpp"
#include "tool/tool_request.hpp"
#include "tool/tool_usage.hpp"

namespace maskedit::tool {
namespace {

namespace fs = std::filesystem;

constexpr int kFailedExitCode = 1;
constexpr int kUsageExitCode = 2;

// The CSV of the largest mask, 300 columns by 200 rows of 255, with a blank after each comma,
// CR LF line ends, a byte-order mark and a blank last line; nothing longer can hold a mask's
// cells, so nothing longer is read.
constexpr size_t kLargestCsvBytes =
    3 + size_t{kGridRows - 1} * ((kGridColumns - 1) * 3 + (kGridColumns - 2) * 2 + 2) + 2;

// A PNG of the largest mask's cells takes some 60 000 bytes even uncompressed; a paint program
// may add its own chunks, but nothing near this.
constexpr size_t kLargestPngBytes = size_t{16} << 20;

// "ppftool: COMMAND: ", before every message about one file.
std::string MessagePrefix(const ToolRequest& request) {
  return "ppftool: " + std::string(NameOf(request.command)) + ": ";
}

// A message naming the file, escaped so that it keeps to one line.
std::string Message(const ToolRequest& request, const std::string& file, const std::string& text) {
  return MessagePrefix(request) + EscapedText(file) + ": " + text + "\n";
}

// The line after a command line that cannot be understood, instead of the whole help.
std::string TryHelp(const ToolRequest& request) {
  // With no command the name is empty and its trailing blank is dropped too, which leaves 'ppftool
  // --help'.
  const std::string_view command = NameOf(request.command);
  return "Try 'ppftool " + (command.empty() ? "" : std::string(command) + " ") + "--help'.\n";
}

// The false flag is what turns into exit code 1 once RunOverFiles has gone through the files.
FileOutcome Failed(std::string err) {
  return FileOutcome{"", std::move(err), false};
}

// Writes bytes to the named file through a temporary beside it; gives the system's reason when
// that fails, or an empty string.
std::string Written(const std::string& path, const uint8_t* data, size_t count) {
  // Clearing errno first means that a nonzero value after the call was set during it. The value is
  // copied before the message is put together, because the string work could change errno. If it
  // is still 0, the message goes without a reason.
  errno = 0;
  if (WriteFileReplacing(path, data, count)) return "";
  const int error = errno;
  return "cannot write " + EscapedText(path) + (error != 0 ? ": " + SystemReason(error) : "");
}

// With JSON asked for, a file that cannot be loaded is reported twice: as a message for err and as
// an object with "file" and "error" for out. A program reading out thus still finds a line for
// that file.
FileOutcome Info(const ToolRequest& request, const std::string& file) {
  std::string refusal;
  const auto mask = LoadToolMask(file, refusal);
  if (!mask) {
    FileOutcome outcome = Failed(Message(request, file, refusal));
    if (request.json) {
      outcome.out = "{\"file\":" + JsonString(file) + ",\"error\":" + JsonString(refusal) + "}\n";
    }
    return outcome;
  }
  return FileOutcome{request.json ? InfoJson(file, *mask) : InfoText(file, *mask), "", true};
}

// Refusals as well as the ok line go to out, and err stays empty. Quirks are added as warning
// lines under the ok line and leave the outcome ok, so they do not change the exit code; only a
// refusal does.
FileOutcome Check(const std::string& file) {
  const ToolLoad read = ReadToolPpf(file);
  const std::string name = EscapedText(file);
  if (!read.refusal.empty()) return FileOutcome{name + ": " + read.refusal + "\n", "", false};
  FileOutcome outcome{name + ": ok\n", "", true};
  const PpfLoad& load = read.load;
  for (const std::string& quirk : LoadQuirks(load.image, load.file_bytes, *load.geometry)) {
    outcome.out.append(name).append(": warning: ").append(quirk).append("\n");
  }
  return outcome;
}

// Render is tested first because it makes a PNG whatever the export format says. In the switch,
// kPng breaks to the return at the end, which also gives the compiler a value on every path.
const char* ExtensionOf(const ToolRequest& request) {
  if (request.command == ToolCommand::kRender) return ".png";
  switch (request.format) {
    case ExportFormat::kPas:
      return ".pas";
    case ExportFormat::kC:
      return ".h";
    case ExportFormat::kCsv:
      return ".csv";
    case ExportFormat::kJson:
      return ".json";
    case ExportFormat::kPng:
      break;
  }
  return ".png";
}

// stem() drops the directory and the last extension: a/logo.ppf exported as C into the directory
// out becomes out/logo.h. As the input's directory is lost, b/logo.ppf gets the same path, which
// is the clash SharedOutput looks for.
std::string OutputPath(const ToolRequest& request, const std::string& file) {
  return (fs::path(request.out_dir) / fs::path(file).stem()).string() + ExtensionOf(request);
}

// For PNG the string merely carries bytes, which may include nulls, so callers must go by its size
// and not treat it as a C string. JSON is the one format that is passed the names.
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
    case ExportFormat::kPng: {
      const std::vector<uint8_t> png = CellsPng(*mask.grid, mask.geometry);
      return std::string(png.begin(), png.end());
    }
  }
  return JsonExport(*mask.grid, mask.geometry, mask.names);
}

// export and render: one output for each mask file, a file or standard output.
FileOutcome WriteOutput(const ToolRequest& request, const Picture* reference,
                        const std::string& file) {
  std::string refusal;
  const auto mask = LoadToolMask(file, refusal);
  if (!mask) return Failed(Message(request, file, refusal));
  std::string bytes;
  if (request.command == ToolCommand::kRender) {
    const std::vector<uint8_t> png =
        RenderMask(*mask->grid, mask->geometry, request.true_size, request.scale,
                   RenderReference{reference, request.reference_dim_percent});
    // An empty result is how the renderer reports failure. Stopping here keeps an empty file from
    // replacing an earlier picture.
    if (png.empty()) return Failed(Message(request, file, "cannot make the picture"));
    bytes.assign(png.begin(), png.end());
  } else {
    bytes = ExportText(request, *mask);
  }
  // The bytes travel in the outcome rather than being written here, so that RunOverFiles puts them
  // out in the order of the files and not in the order the threads finish.
  if (request.out_dir == kStandardStream) return FileOutcome{std::move(bytes), "", true};
  const std::string path = OutputPath(request, file);
  const std::string fault =
      Written(path, reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
  if (!fault.empty()) return Failed(Message(request, file, fault));
  if (!request.verbose) return FileOutcome{};
  return FileOutcome{EscapedText(file) + ": wrote " + EscapedText(path) + "\n", "", true};
}

// Two masks of one name in different directories would overwrite each other's output.
std::string SharedOutput(const ToolRequest& request) {
  // Outputs to standard output follow one another, so they cannot overwrite each other.
  if (request.out_dir == kStandardStream) return "";
  std::map<std::string, std::string> first_file_of;
  for (const std::string& file : request.files) {
    // emplace leaves an existing entry alone, so at->second is the file that claimed the path
    // first. A file listed twice is caught as well, since it maps to the same path both times.
    const auto [at, added] = first_file_of.emplace(OutputPath(request, file), file);
    if (!added) {
      return EscapedText(at->second) + " and " + EscapedText(file) + " would both write " +
             EscapedText(at->first);
    }
  }
  return "";
}

int WriteOutputs(const ToolRequest& request, std::ostream& out, std::ostream& err) {
  // This comes before any directory is made or mask is read, so a clash leaves the disk untouched.
  // It counts as a usage error, with exit code 2, because other arguments would avoid it.
  if (const std::string shared = SharedOutput(request); !shared.empty()) {
    err << MessagePrefix(request) << shared << '\n' << TryHelp(request);
    return kUsageExitCode;
  }
  if (request.out_dir != kStandardStream) {
    std::error_code fault;
    // A directory that is already there is no error. The error_code overload reports a failure
    // instead of throwing, so it can be told with the command's prefix.
    fs::create_directories(request.out_dir, fault);
    if (fault) {
      err << MessagePrefix(request) << "cannot make the directory " << EscapedText(request.out_dir)
          << ": " << fault.message() << '\n';
      return kFailedExitCode;
    }
  }
  // The picture is read once, for every file.
  std::optional<Picture> reference;
  if (!request.reference_file.empty()) {
    std::string fault;
    reference = ReadPicture(request.reference_file, fault);
    if (!reference) {
      err << MessagePrefix(request) << "cannot read the reference picture "
          << EscapedText(request.reference_file) << ": " << fault << '\n';
      return kFailedExitCode;
    }
  }
  // Null when no reference picture was named. It points into the local optional, which outlives
  // the run below, and every thread shares it as const.
  const Picture* picture = reference ? &*reference : nullptr;
  const bool ok = RunOverFiles(
      request.files, request.jobs, MessagePrefix(request),
      [&](const std::string& file) { return WriteOutput(request, picture, file); }, out, err);
  return ok ? 0 : kFailedExitCode;
}

// new --from-csv: the cells, or a message.
std::string ReadCsvInto(const ToolRequest& request, const MaskGeometry& geometry, CellGrid& grid) {
  const std::string& csv = request.csv_file;
  // For 300 columns a line takes up to 300 * 3 digits, 299 * 2 for commas and blanks, and 2 for
  // its end: 1500 bytes. Two hundred lines, the 3-byte mark and the last blank line make the limit
  // 300005 bytes.
  const ToolInput input = ReadToolInput(csv, kLargestCsvBytes);
  if (!input.fault.empty()) {
    return MessagePrefix(request) + "cannot read " + EscapedText(csv) + ": " + input.fault + "\n";
  }
  if (input.too_large) {
    return Message(request, csv,
                   "longer than " + std::to_string(kLargestCsvBytes) +
                       " bytes, the CSV of the largest mask (300 columns by 200 rows); not read "
                       "further");
  }
  const std::string text(input.bytes.begin(), input.bytes.end());
  if (const std::string fault = ReadCsvCells(text, geometry, grid); !fault.empty()) {
    return Message(request, csv, fault);
  }
  return "";
}

// new --from-png: the cells, or a message.
std::string ReadPngInto(const ToolRequest& request, const MaskGeometry& geometry, CellGrid& grid) {
  // Takes the same steps as ReadCsvInto: a read fault first, then the size limit of 16777216
  // bytes, and only then the decoding into the grid. An empty return means success.
  const std::string& png = request.png_file;
  const ToolInput input = ReadToolInput(png, kLargestPngBytes);
  if (!input.fault.empty()) {
    return MessagePrefix(request) + "cannot read " + EscapedText(png) + ": " + input.fault + "\n";
  }
  if (input.too_large) {
    return Message(request, png,
                   "longer than " + std::to_string(kLargestPngBytes) +
                       " bytes, far more than a mask's cells need; not read further");
  }
  if (const std::string fault = ReadPngCells(input.bytes, geometry, grid); !fault.empty()) {
    return Message(request, png, fault);
  }
  return "";
}

int NewMask(const ToolRequest& request, std::ostream& out, std::ostream& err) {
  const NewGeometry& n = request.geometry;
  // The geometry is judged before any cells are read, because both readers need an accepted one to
  // fill the grid by.
  if (const auto refusal = RefusalOf(n)) {
    err << MessagePrefix(request) << *refusal << '\n';
    return kFailedExitCode;
  }
  const MaskGeometry geometry{n.NewSizeX, n.NewSizeY, n.NewRasterX, n.NewRasterY};
  // With neither a CSV nor a PNG named, the grid goes into the file just as it is created here.
  const auto grid = std::make_unique<CellGrid>();
  if (!request.csv_file.empty()) {
    if (const std::string fault = ReadCsvInto(request, geometry, *grid); !fault.empty()) {
      err << fault;
      return kFailedExitCode;
    }
  }
  if (!request.png_file.empty()) {
    if (const std::string fault = ReadPngInto(request, geometry, *grid); !fault.empty()) {
      err << fault;
      return kFailedExitCode;
    }
  }
  const std::vector<uint8_t> image = PpfImage(*grid, geometry);
  if (request.out_file == kStandardStream) {
    out.write(reinterpret_cast<const char*>(image.data()),
              static_cast<std::streamsize>(image.size()));
  } else if (const std::string fault = Written(request.out_file, image.data(), image.size());
             !fault.empty()) {
    err << MessagePrefix(request) << fault << '\n';
    return kFailedExitCode;
  }
  if (request.verbose) {
    out << "wrote " << EscapedText(request.out_file) << ": size " << geometry.MaskSizeX << " x "
        << geometry.MaskSizeY << ", raster " << geometry.RasterX << " x " << geometry.RasterY
        << ", " << Counted(ColumnCount(geometry), "column") << " x "
        << Counted(RowCount(geometry), "row") << '\n';
  }
  // What the editor makes of the file just written.
  const PpfLoad load = PpfLoadOf(image);
  // The file is already in place by now. A refusal leaves it there and shows only in the message
  // and the exit code.
  if (load.status != PpfLoadStatus::kLoaded) {
    err << Message(
        request, request.out_file,
        "written, but the editor refuses it: " + std::string(MessageOf(load.status).text));
    return kFailedExitCode;
  }
  for (const std::string& quirk : LoadQuirks(load.image, load.file_bytes, *load.geometry)) {
    // A quirk is only a warning: it goes to err, and the exit code stays 0.
    err << Message(request, request.out_file, "warning: " + quirk);
  }
  return 0;
}

}  // namespace

// Anything but kRun returns from the first switch, so the code after it can rely on a request that
// is meant to be carried out.
int RunPpfTool(std::span<const std::string_view> args, std::ostream& out, std::ostream& err) {
  const ToolRequest request = ParseToolRequest(args);
  switch (request.action) {
    case ToolRequest::Action::kHelp:
      out << UsageOf(request.command);
      return 0;
    case ToolRequest::Action::kVersion:
      out << ToolVersionText();
      return 0;
    case ToolRequest::Action::kUsageError:
      err << "ppftool: " << request.error << "\nTry 'ppftool "
          << (request.command == ToolCommand::kNone ? ""
                                                    : std::string(NameOf(request.command)) + " ")
          << "--help'.\n";
      return kUsageExitCode;
    case ToolRequest::Action::kRun:
      break;
  }
  // The auto parameter lets both a lambda and the plain function Check be passed. The prefix is a
  // temporary handed over as a string_view; it lives until the whole return expression is done,
  // and so outlasts the call.
  const auto each_file = [&](auto work) {
    return RunOverFiles(request.files, request.jobs, MessagePrefix(request), work, out, err)
               ? 0
               : kFailedExitCode;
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
    case ToolCommand::kNone:
      break;
  }
  // A new mask has no list of input files to run over, so its command leaves the switch and gets
  // its exit code straight from NewMask.
  return NewMask(request, out, err);
}

}  // namespace maskedit::tool
