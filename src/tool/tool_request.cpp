/*
 * Turns the command line into a ToolRequest and reports faults in it instead of throwing.
 * ParseToolRequest finds the command, then loops over the other arguments: file names are
 * collected, and options go to TakeOption, which draws their values from the same Parser. The
 * Parser writes the first fault into the request and ends the loop. CheckComplete runs last and
 * only without a fault, since it judges what is missing. No file is touched here.
 */
#include "tool/tool_request.hpp"

#include <charconv>
#include <initializer_list>
#include <optional>

namespace maskedit::tool {
namespace {

// The editor's mask name holds at most 20 characters.
constexpr size_t kMaskNameCapacity = 20;
// A scale beyond this makes pictures of hundreds of megapixels.
constexpr uint32_t kLargestScale = 16;

struct CommandName {
  std::string_view name;
  ToolCommand command;
};
constexpr CommandName kCommands[] = {{"info", ToolCommand::kInfo},
                                     {"check", ToolCommand::kCheck},
                                     {"export", ToolCommand::kExport},
                                     {"render", ToolCommand::kRender},
                                     {"new", ToolCommand::kNew}};

// from_chars takes no leading space or plus sign, no minus for an unsigned type, and reports
// overflow. It stops at the first character that does not fit, so the end is compared too: 12 is
// accepted, 12x is not.
std::optional<uint32_t> WholeNumber(std::string_view text, uint32_t smallest, uint32_t largest) {
  uint32_t value = 0;
  const auto [end, fault] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (fault != std::errc{} || end != text.data() + text.size() || value < smallest ||
      value > largest) {
    return std::nullopt;
  }
  return value;
}

// Compares with plain ASCII ranges, so the result does not depend on the locale. The empty name is
// turned away before name[0] is read.
bool IsCIdentifier(std::string_view name) {
  const auto letter = [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
  };
  if (name.empty() || !letter(name[0])) return false;
  for (const char c : name) {
    if (!letter(c) && !(c >= '0' && c <= '9')) return false;
  }
  return true;
}

// Walks the arguments of one command, taking option values and reporting the first fault.
class Parser {
 public:
  // Keeps a reference to the request and a view of the arguments, so both must outlive the parser.
  Parser(std::span<const std::string_view> args, ToolRequest& request)
      : args_(args), request_(request) {}

  // A fault also counts as done, which is how Fail stops the loop in ParseToolRequest.
  bool Done() const { return failed_ || next_ >= args_.size(); }
  // Has no bounds check: call it only after Done gave false or next_ was compared with the size.
  std::string_view Take() { return args_[next_++]; }

  // The value after option `name`, or a fault.
  std::optional<std::string_view> Value(std::string_view name) {
    // The next argument is taken whatever it looks like, so in -o --jobs the directory is named
    // --jobs.
    if (next_ < args_.size()) return Take();
    Fail(std::string(name) + " needs a value");
    return std::nullopt;
  }
  std::optional<uint32_t> Number(std::string_view name, uint32_t smallest, uint32_t largest) {
    const auto text = Value(name);
    if (!text) return std::nullopt;
    const auto number = WholeNumber(*text, smallest, largest);
    if (!number) {
      Fail(std::string(name) + " takes whole numbers from " + std::to_string(smallest) + " to " +
           std::to_string(largest) + ", not '" + std::string(*text) + "'");
    }
    return number;
  }
  std::optional<uint16_t> Number16(std::string_view name) {
    const auto number = Number(name, 0, 0xFFFF);
    if (!number) return std::nullopt;
    // The range given to Number makes the cast lossless: 65535 passes, and 65536 is reported as a
    // fault instead of wrapping to 0.
    return static_cast<uint16_t>(*number);
  }
  void Fail(std::string error) {
    // Only the first fault is kept, as later ones may just follow from it. After a --size with no
    // values, both Number16 calls fail, and the second is ignored.
    if (failed_) return;
    failed_ = true;
    request_.action = ToolRequest::Action::kUsageError;
    request_.error = std::move(error);
  }
  bool Failed() const { return failed_; }

 private:
  std::span<const std::string_view> args_;
  ToolRequest& request_;
  size_t next_ = 0;
  bool failed_ = false;
};

bool Allowed(ToolCommand command, std::initializer_list<ToolCommand> commands) {
  for (const ToolCommand c : commands) {
    if (c == command) return true;
  }
  return false;
}

// Takes one option of the command; false when the argument is not one it knows.
bool TakeOption(std::string_view arg, ToolCommand command, Parser& parser, ToolRequest& request,
                bool& format_given, bool& size_given, bool& raster_given) {
  using enum ToolCommand;
  // Each test names the command as well, so an option of another command falls through to the
  // final false and is reported as unknown.
  if (arg == "--jobs" && command != kNew) {
    if (const auto jobs = parser.Number("--jobs", 1, 1024)) request.jobs = *jobs;
  } else if (arg == "--json" && command == kInfo) {
    request.json = true;
  } else if (arg == "-o" && Allowed(command, {kExport, kRender, kNew})) {
    // One spelling with two meanings: the file to write for new, the output directory for export
    // and render.
    if (const auto value = parser.Value("-o")) {
      (command == kNew ? request.out_file : request.out_dir) = std::string(*value);
    }
  } else if (arg == "--to" && command == kExport) {
    const auto value = parser.Value("--to");
    // True means that the option was recognised, not that its value was good; the fault is already
    // recorded in the parser.
    if (!value) return true;
    format_given = true;
    if (*value == "pas") {
      request.format = ExportFormat::kPas;
    } else if (*value == "c") {
      request.format = ExportFormat::kC;
    } else if (*value == "csv") {
      request.format = ExportFormat::kCsv;
    } else if (*value == "json") {
      request.format = ExportFormat::kJson;
    } else {
      parser.Fail("--to takes pas, c, csv or json, not '" + std::string(*value) + "'");
    }
  } else if (arg == "--name" && command == kExport) {
    if (const auto value = parser.Value("--name")) request.mask_name = std::string(*value);
  } else if (arg == "--true-size" && command == kRender) {
    request.true_size = true;
  } else if (arg == "--scale" && command == kRender) {
    if (const auto scale = parser.Number("--scale", 1, kLargestScale)) request.scale = *scale;
  } else if (arg == "--size" && command == kNew) {
    // A flag is needed because 0 is a number that can be entered: --size 0 0 counts as given, and
    // RefusalOf judges it later.
    size_given = true;
    if (const auto x = parser.Number16("--size")) request.geometry.NewSizeX = *x;
    if (const auto y = parser.Number16("--size")) request.geometry.NewSizeY = *y;
  } else if (arg == "--raster" && command == kNew) {
    raster_given = true;
    if (const auto x = parser.Number16("--raster")) request.geometry.NewRasterX = *x;
    if (const auto y = parser.Number16("--raster")) request.geometry.NewRasterY = *y;
  } else if (arg == "--from-csv" && command == kNew) {
    if (const auto value = parser.Value("--from-csv")) request.csv_file = std::string(*value);
  } else {
    return false;
  }
  return true;
}

// The checks that need the whole command line.
void CheckComplete(ToolRequest& request, Parser& parser, bool format_given, bool size_given,
                   bool raster_given) {
  using enum ToolCommand;
  // new is the one command that names its output instead of its inputs, so its checks stand apart
  // and end here.
  if (request.command == kNew) {
    if (!size_given) return parser.Fail("new needs --size X Y");
    if (!raster_given) return parser.Fail("new needs --raster X Y");
    if (request.out_file.empty()) return parser.Fail("new needs -o FILE.ppf");
    if (!request.files.empty()) return parser.Fail("new takes no mask files");
    return;
  }
  if (request.files.empty()) return parser.Fail("no mask files given");
  if (request.command != kExport) return;
  if (!format_given) return parser.Fail("export needs --to pas, c, csv or json");
  if (request.mask_name.size() > kMaskNameCapacity) {
    return parser.Fail("--name takes at most 20 characters, as the editor's mask name does");
  }
  // Only the C export needs this check here, as it builds macro and array names from the text. The
  // default DisplayMask passes.
  if (request.format == ExportFormat::kC && !IsCIdentifier(request.mask_name)) {
    return parser.Fail("--name for --to c must be a C identifier, not '" + request.mask_name + "'");
  }
}

}  // namespace

ToolRequest ParseToolRequest(std::span<const std::string_view> args) {
  ToolRequest request;
  if (args.empty()) {
    request.action = ToolRequest::Action::kUsageError;
    request.error = "no command given";
    return request;
  }
  // The command is still kNone here, so UsageOf gives the general help.
  if (args[0] == "--help" || args[0] == "-h" || args[0] == "help") {
    request.action = ToolRequest::Action::kHelp;
    return request;
  }
  for (const CommandName& c : kCommands) {
    if (args[0] == c.name) request.command = c.command;
  }
  if (request.command == ToolCommand::kNone) {
    request.action = ToolRequest::Action::kUsageError;
    request.error = "unknown command '" + std::string(args[0]) + "'";
    return request;
  }
  Parser parser(args.subspan(1), request);
  bool format_given = false;
  bool size_given = false;
  bool raster_given = false;
  bool only_files = false;
  while (!parser.Done()) {
    const std::string_view arg = parser.Take();
    // A lone - is a file name like any other, and so is an empty argument, which must be tested
    // before arg[0]. After -- everything is a file, so -- -a.ppf names the file -a.ppf.
    if (only_files || arg.empty() || arg[0] != '-' || arg == "-") {
      request.files.emplace_back(arg);
    } else if (arg == "--") {
      only_files = true;
    } else if (arg == "--help" || arg == "-h") {
      // Returns before CheckComplete, so export --help works without --to or files. A fault
      // earlier on the line has ended the loop already and wins.
      request.action = ToolRequest::Action::kHelp;
      return request;
    } else if (!TakeOption(arg, request.command, parser, request, format_given, size_given,
                           raster_given)) {
      parser.Fail("unknown option '" + std::string(arg) + "' for " + std::string(args[0]));
    }
  }
  if (!parser.Failed()) CheckComplete(request, parser, format_given, size_given, raster_given);
  return request;
}

}  // namespace maskedit::tool
