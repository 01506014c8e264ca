/*
 * Turns the arguments into a ToolRequest without reading any file. ParseToolRequest settles the
 * command from the first argument, then walks the rest with a Parser, collecting files and handing
 * options to TakeOption, which writes straight into the request. The first fault ends the walk,
 * because Parser::Fail records it and Done then reports true. Rules that span several options wait
 * for CheckComplete, so options and files may come in any order.
 */
#include "tool/tool_request.hpp"

#include <algorithm>
#include <charconv>
#include <initializer_list>
#include <optional>

#include "tool/c_identifier.hpp"

namespace maskedit::tool {
namespace {

// The editor's mask name holds at most 20 characters.
constexpr size_t kMaskNameCapacity = 20;
// A scale beyond this makes pictures of hundreds of megapixels.
constexpr uint32_t kLargestScale = 16;

// The table serves both directions: ParseToolRequest finds a command by its name and NameOf a name
// by its command.
struct CommandName {
  std::string_view name;
  ToolCommand command;
};
constexpr CommandName kCommands[] = {{"info", ToolCommand::kInfo},
                                     {"check", ToolCommand::kCheck},
                                     {"export", ToolCommand::kExport},
                                     {"render", ToolCommand::kRender},
                                     {"new", ToolCommand::kNew}};

// The whole text must be the number, and both bounds are included. from_chars takes no leading
// space or sign for an unsigned type, "12x" is refused because end stops at the x, and a value
// beyond 32 bits gives a fault instead of wrapping.
std::optional<uint32_t> WholeNumber(std::string_view text, uint32_t smallest, uint32_t largest) {
  uint32_t value = 0;
  const auto [end, fault] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (fault != std::errc{} || end != text.data() + text.size() || value < smallest ||
      value > largest) {
    return std::nullopt;
  }
  return value;
}

// Walks the arguments of one command, taking option values and reporting the first fault. A long
// option may carry its value after '=' (--to=csv) or in the next argument (--to csv).
class Parser {
 public:
  // Keeps a view of the arguments and a reference to the request, so both must outlive the parser.
  Parser(std::span<const std::string_view> args, ToolRequest& request)
      : args_(args), request_(request) {}

  // A fault counts as done, which is what stops the loop in ParseToolRequest. Take and TakeFile do
  // not check the range themselves, so this must be tested first.
  bool Done() const { return failed_ || next_ >= args_.size(); }
  // The next argument; an option's value given with '=' is kept for Value().
  std::string_view Take() {
    const std::string_view arg = args_[next_++];
    attached_.reset();
    const size_t equals = arg.find('=');
    // The cut is at the first '=', so --name=a=b gives the value a=b. Short options are not cut:
    // -o=x stays whole and ends as an unknown option.
    if (arg.starts_with("--") && equals != std::string_view::npos) {
      attached_ = arg.substr(equals + 1);
      return arg.substr(0, equals);
    }
    return arg;
  }
  // The next argument as it stands, after "--".
  std::string_view TakeFile() {
    attached_.reset();
    return args_[next_++];
  }
  // Whether the option just taken carried a value with '='; for options that take none.
  bool HasAttachedValue() const { return attached_.has_value(); }

  // The value of option `name`, or a fault.
  std::optional<std::string_view> Value(std::string_view name) {
    // An empty attached value, as in --name=, still counts as a value, and the next argument is
    // left alone.
    if (attached_) {
      const std::string_view value = *attached_;
      attached_.reset();
      return value;
    }
    // The next argument is taken whatever it looks like. That lets "-o -" work, and it also means
    // that in "--name --to" the name becomes --to.
    if (next_ < args_.size()) return args_[next_++];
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
  // An option of two values, X and Y, which follow it as two arguments.
  void Pair(std::string_view name, uint16_t& x, uint16_t& y) {
    // --size=8 is refused even when another number follows, since '=' can carry only one of the
    // two values.
    if (attached_)
      return Fail(std::string(name) + " takes two values: " + std::string(name) + " X Y");
    // The bound of 0xFFFF keeps the narrowing to 16 bits lossless. When X is refused, Y is still
    // tried, but Fail keeps the message about X.
    if (const auto number = Number(name, 0, 0xFFFF)) x = static_cast<uint16_t>(*number);
    if (const auto number = Number(name, 0, 0xFFFF)) y = static_cast<uint16_t>(*number);
  }
  void Fail(std::string error) {
    // Only the first fault is kept, so one that follows from it cannot hide the cause.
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
  // Points into the argument just taken; the next Take or TakeFile drops it if no option has
  // claimed it.
  std::optional<std::string_view> attached_;
  bool failed_ = false;
};

bool Allowed(ToolCommand command, std::initializer_list<ToolCommand> commands) {
  for (const ToolCommand c : commands) {
    if (c == command) return true;
  }
  return false;
}

// What the whole command line has given so far, for the checks at its end.
struct Given {
  // The request alone cannot show that --to is missing: its format starts as kPas, the same as
  // after --to pas.
  bool format = false;
  bool size = false;
  bool raster = false;
};

// Takes one option of the command; false when the argument is not one it knows.
bool TakeOption(std::string_view arg, ToolCommand command, Parser& parser, ToolRequest& request,
                Given& given) {
  using enum ToolCommand;
  const auto flag = [&](bool& value) {
    if (parser.HasAttachedValue()) return parser.Fail(std::string(arg) + " takes no value");
    value = true;
  };
  // Each branch tests the command along with the name, so an option of another command falls to
  // the last else: "info --scale 2" is reported as an unknown option for info.
  if (arg == "--jobs" && command != kNew) {
    if (const auto jobs = parser.Number("--jobs", 1, 1024)) request.jobs = *jobs;
  } else if ((arg == "-v" || arg == "--verbose") && Allowed(command, {kExport, kRender, kNew})) {
    flag(request.verbose);
  } else if (arg == "--json" && command == kInfo) {
    flag(request.json);
  } else if (arg == "-o" && Allowed(command, {kExport, kRender, kNew})) {
    if (const auto value = parser.Value("-o")) {
      (command == kNew ? request.out_file : request.out_dir) = std::string(*value);
    }
  } else if (arg == "--to" && command == kExport) {
    const auto value = parser.Value("--to");
    // True means that the option is known, not that it is valid; Value has already recorded the
    // fault.
    if (!value) return true;
    given.format = true;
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
    flag(request.true_size);
  } else if (arg == "--scale" && command == kRender) {
    if (const auto scale = parser.Number("--scale", 1, kLargestScale)) request.scale = *scale;
  } else if (arg == "--size" && command == kNew) {
    given.size = true;
    parser.Pair("--size", request.geometry.NewSizeX, request.geometry.NewSizeY);
  } else if (arg == "--raster" && command == kNew) {
    given.raster = true;
    parser.Pair("--raster", request.geometry.NewRasterX, request.geometry.NewRasterY);
  } else if (arg == "--from-csv" && command == kNew) {
    if (const auto value = parser.Value("--from-csv")) request.csv_file = std::string(*value);
  } else {
    return false;
  }
  return true;
}

size_t StandardInputs(const ToolRequest& request) {
  return static_cast<size_t>(
      std::count(request.files.begin(), request.files.end(), kStandardStream));
}

// The checks that need the whole command line.
void CheckComplete(ToolRequest& request, Parser& parser, const Given& given) {
  using enum ToolCommand;
  if (request.command == kNew) {
    if (!given.size) return parser.Fail("new needs --size X Y");
    if (!given.raster) return parser.Fail("new needs --raster X Y");
    // An empty name doubles as "not given", so -o with an empty value is refused in the same way.
    if (request.out_file.empty()) return parser.Fail("new needs -o FILE.ppf");
    if (!request.files.empty()) return parser.Fail("new takes no mask files");
    if (request.verbose && request.out_file == kStandardStream) {
      return parser.Fail("-v does not go with -o -: its line would be part of the mask");
    }
    return;
  }
  if (request.files.empty()) return parser.Fail("no mask files given");
  if (StandardInputs(request) > 1)
    return parser.Fail("- given twice: standard input holds one mask");
  if (request.command != kExport && request.command != kRender) return;
  if (request.out_dir == kStandardStream) {
    if (request.files.size() > 1) {
      return parser.Fail("-o - writes one file's result to standard output, not " +
                         std::to_string(request.files.size()) + " files'");
    }
    if (request.verbose)
      return parser.Fail("-v does not go with -o -: its line would be part of the output");
  } else if (StandardInputs(request) > 0) {
    // out_dir starts as ".", so exporting or rendering standard input without any -o ends here
    // too.
    return parser.Fail("the mask from standard input has no name to write under " +
                       request.out_dir + ": give -o -");
  }
  if (request.command != kExport) return;
  if (!given.format) return parser.Fail("export needs --to pas, c, csv or json");
  // The size is counted in bytes, so a name of 20 accented letters in UTF-8 is too long. The limit
  // holds for every export format.
  if (request.mask_name.size() > kMaskNameCapacity) {
    return parser.Fail("--name takes at most 20 characters, as the editor's mask name does");
  }
  // Checked here and not where --name is read, because --to may come after it.
  if (request.format == ExportFormat::kC && !IsCName(request.mask_name)) {
    return parser.Fail("--name for --to c must be a C identifier and no C or C++ keyword, not '" +
                       request.mask_name + "'");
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
  // Only the first argument is looked at, so whatever follows a leading --help is ignored.
  if (args[0] == "--help" || args[0] == "-h" || args[0] == "help") {
    request.action = ToolRequest::Action::kHelp;
    return request;
  }
  if (args[0] == "--version") {
    request.action = ToolRequest::Action::kVersion;
    return request;
  }
  // The command stays kNone when no row matches, which the test below reports.
  for (const CommandName& c : kCommands) {
    if (args[0] == c.name) request.command = c.command;
  }
  if (request.command == ToolCommand::kNone) {
    request.action = ToolRequest::Action::kUsageError;
    request.error = "unknown command '" + std::string(args[0]) + "'";
    return request;
  }
  Parser parser(args.subspan(1), request);
  Given given;
  bool only_files = false;
  while (!parser.Done()) {
    // TakeFile keeps a file called --a=b whole, where Take would cut it at the '='.
    const std::string_view arg = only_files ? parser.TakeFile() : parser.Take();
    // An empty argument is taken as a file name, and testing for it first keeps arg[0] from
    // reading an empty view.
    if (only_files || arg.empty() || arg[0] != '-' || arg == kStandardStream) {
      request.files.emplace_back(arg);
    } else if (arg == "--") {
      only_files = true;
    } else if (arg == "--help" || arg == "-h") {
      // The command is already set, so the request tells whose help is wanted. A faulty option
      // before --help has ended the loop by now and wins; one after it is never looked at.
      request.action = ToolRequest::Action::kHelp;
      return request;
    } else if (arg == "--version") {
      request.action = ToolRequest::Action::kVersion;
      return request;
    } else if (!TakeOption(arg, request.command, parser, request, given)) {
      parser.Fail("unknown option '" + std::string(arg) + "' for " + std::string(args[0]));
    }
  }
  if (!parser.Failed()) CheckComplete(request, parser, given);
  return request;
}

std::string_view NameOf(ToolCommand command) {
  for (const CommandName& c : kCommands) {
    if (c.command == command) return c.name;
  }
  return "";
}

}  // namespace maskedit::tool
