/*
 * Turns script text into a list of commands stamped with virtual time. ParseReplayScript cuts the
 * text into lines and feeds them in order to one ScriptParser, which splits each into words,
 * checks it and appends what it means. Only waits, a click's own included, move the time; other
 * commands take the time reached so far. The first bad line throws ReplayScriptError with its
 * number, so the caller gets a whole script or none.
 */
#include "platform/script/replay_script.hpp"

#include <charconv>
#include <utility>

#include "platform/script/replay_vocabulary.hpp"

namespace maskedit {

namespace {

// How long a click holds the button down and then waits after the release.
constexpr uint32_t kClickHoldMs = 40;

bool IsBlank(char c) {
  return c == ' ' || c == '\t';
}

// The views point into the line, so they last no longer than its text, and Mask can work out
// positions from them. Blanks in a row or at the ends make no empty words.
std::vector<std::string_view> Words(std::string_view line) {
  std::vector<std::string_view> words;
  size_t pos = 0;
  while (pos < line.size()) {
    while (pos < line.size() && IsBlank(line[pos])) ++pos;
    const size_t start = pos;
    while (pos < line.size() && !IsBlank(line[pos])) ++pos;
    if (pos > start) words.push_back(line.substr(start, pos - start));
  }
  return words;
}

// The whole word has to be used up: 12x fails although 12 parses, and so do an empty word, a
// leading plus and a value outside Number's range.
template <typename Number>
bool ParseNumber(std::string_view word, Number& value) {
  const char* end = word.data() + word.size();
  const auto [stop, error] = std::from_chars(word.data(), end, value);
  return error == std::errc() && stop == end;
}

class ScriptParser {
 public:
  void ParseLine(int line_number, std::string_view line) {
    line_number_ = line_number;
    const std::vector<std::string_view> words = Words(line);
    if (words.empty() || words[0].front() == '#') return;
    // Taken before the flag is set, so that a version line does not count itself. Blank lines and
    // # lines have already returned and may stand above it.
    const bool first_command = !command_seen_;
    command_seen_ = true;
    const std::string_view command = words[0];
    const std::vector<std::string_view> args(words.begin() + 1, words.end());
    if (command == "type") {
      // Gets the raw line, since splitting into words has dropped the blanks between them.
      Type(line);
    } else if (command == "move") {
      Expect(args, 2, "move X Y");
      Add(ReplayCommand::Move(Integer(args[0]), Integer(args[1])));
    } else if (command == "down" || command == "up") {
      Expect(args, 1, command == "down" ? "down BUTTON" : "up BUTTON");
      Add(ReplayCommand::Button(
          command == "down" ? ReplayAction::kButtonDown : ReplayAction::kButtonUp,
          Button(args[0])));
    } else if (command == "click") {
      Expect(args, 3, "click BUTTON X Y");
      const uint16_t button = Button(args[0]);
      Add(ReplayCommand::Move(Integer(args[1]), Integer(args[2])));
      // For a click reached at 100 ms the press is stamped 100 ms, the release 140 ms and the next
      // command 180 ms.
      Add(ReplayCommand::Button(ReplayAction::kButtonDown, button));
      Wait(kClickHoldMs);
      Add(ReplayCommand::Button(ReplayAction::kButtonUp, button));
      Wait(kClickHoldMs);
    } else if (command == "key") {
      Expect(args, 1, "key KEY");
      Add(ReplayCommand::Keys(Key(args[0])));
    } else if (command == "wait") {
      Expect(args, 1, "wait MS");
      uint32_t wait_ms = 0;
      if (!ParseNumber(args[0], wait_ms)) Fail("not a number of milliseconds: " + Quoted(args[0]));
      Wait(wait_ms);
    } else if (command == "shot" || command == "view" || command == "dump") {
      Expect(args, 1, std::string(command) + " FILE");
      const ReplayAction action = command == "shot"   ? ReplayAction::kShot
                                  : command == "view" ? ReplayAction::kView
                                                      : ReplayAction::kDump;
      Add(ReplayCommand::File(action, std::string(args[0])));
    } else if (command == "close") {
      Expect(args, 0, "close");
      Add(ReplayCommand::Close());
    } else if (command == "version") {
      Version(args, first_command);
    } else if (command == "recorded") {
      Expect(args, 0, "recorded");
      // The test is on the wait, not on the time: even wait 0 closes the door, while a move or a
      // key before this line does not.
      if (waited_) Fail("recorded must come before the first wait");
      script_.recorded = true;
    } else if (command == "mask") {
      Mask(line, words);
    } else if (command == "nomouse" || command == "nographics") {
      Expect(args, 0, std::string(command));
      if (waited_) Fail(std::string(command) + " must come before the first wait");
      (command == "nomouse" ? script_.no_mouse : script_.no_graphics) = true;
    } else {
      Fail("unknown command " + Quoted(command));
    }
  }

  ReplayScript Finish() {
    // A wait after the last command counts here, though no command carries its time.
    script_.end_us = now_us_;
    return std::move(script_);
  }

 private:
  [[noreturn]] void Fail(const std::string& what) const {
    throw ReplayScriptError(line_number_, what);
  }

  // Appended piece by piece: GCC 12 at -O3 misreads `"'" + std::string(word)` as an overlapping
  // copy and stops a -Werror build with a false -Wrestrict.
  static std::string Quoted(std::string_view word) {
    std::string quoted;
    quoted.reserve(word.size() + 2);
    quoted += '\'';
    quoted += word;
    quoted += '\'';
    return quoted;
  }

  void Expect(const std::vector<std::string_view>& args, size_t count,
              const std::string& usage) const {
    if (args.size() != count) Fail("expected " + usage);
  }

  int Integer(std::string_view word) const {
    int value = 0;
    if (!ParseNumber(word, value)) Fail("not a number: " + Quoted(word));
    return value;
  }

  uint16_t Button(std::string_view word) const {
    for (const ReplayButtonName& button : kReplayButtons) {
      if (word == button.name) return button.bit;
    }
    Fail("unknown button " + Quoted(word) + " (left, right or middle)");
  }

  std::vector<uint8_t> Key(std::string_view word) const {
    if (word.size() == 1 && IsReplayKeyCharacter(static_cast<uint8_t>(word[0]))) {
      return {static_cast<uint8_t>(word[0])};
    }
    if (word.front() == '#') {
      unsigned code = 0;
      if (!ParseNumber(word.substr(1), code) || code > 255) {
        Fail("not a byte 0..255: " + Quoted(word));
      }
      return {static_cast<uint8_t>(code)};
    }
    for (const ReplayKeyName& key : kReplayKeys) {
      if (word != key.name) continue;
      if (key.extended) return ExtendedKeyBytes(key.code);
      return {key.code};
    }
    Fail("unknown key " + Quoted(word));
  }

  // version N: optional, and only before every other command.
  void Version(const std::vector<std::string_view>& args, bool first_command) const {
    Expect(args, 1, "version N");
    if (!first_command) Fail("version must come before every other command");
    unsigned version = 0;
    if (!ParseNumber(args[0], version) || version != kReplayScriptVersion) {
      Fail("unknown script version " + Quoted(args[0]) + " (this program reads version " +
           std::to_string(kReplayScriptVersion) + ")");
    }
  }

  // mask NAME CHECKSUM: the name runs from its first word to the last but one, so that it may
  // hold blanks; the checksum is hex.
  void Mask(std::string_view line, const std::vector<std::string_view>& words) {
    if (words.size() < 3) Fail("expected mask NAME CHECKSUM");
    if (waited_) Fail("mask must come before the first wait");
    if (script_.mask) Fail("mask given twice");
    const std::string_view last = words.back();
    uint32_t checksum = 0;
    const auto [stop, error] =
        std::from_chars(last.data(), last.data() + last.size(), checksum, 16);
    // The whole word must be hex digits, so a 0x prefix fails; the length test also turns away
    // longer words that fit only through leading zeros.
    if (error != std::errc() || stop != last.data() + last.size() || last.size() > 8) {
      Fail("not a checksum of up to 8 hex digits: " + Quoted(last));
    }
    const std::string_view penultimate = words[words.size() - 2];
    // Both positions come from pointers into the same line, which keeps the name's inner blanks as
    // typed. In "mask my file.msk 1a2b" the name starts at 5 and ends at 16, giving "my file.msk".
    const auto first = static_cast<size_t>(words[1].data() - line.data());
    const auto end = static_cast<size_t>(penultimate.data() + penultimate.size() - line.data());
    script_.mask = RecordedMask{std::string(line.substr(first, end - first)), checksum};
  }

  // The text is the rest of the line after the command and one blank, kept as it stands.
  void Type(std::string_view line) {
    size_t start = 0;
    while (IsBlank(line[start])) ++start;
    // Skips the word and exactly one blank, so "type  ab" with two blanks sends a blank, a and b.
    // A bare "type" puts start at 5, past its length of 4, and fails below.
    start += std::string_view("type").size() + 1;
    if (start >= line.size()) Fail("expected type TEXT");
    const std::string_view text = line.substr(start);
    Add(ReplayCommand::Keys(std::vector<uint8_t>(text.begin(), text.end())));
  }

  void Add(ReplayCommand command) {
    // Time never runs backwards between lines, so the list stays sorted by at_us.
    // ReplayHost::Advance relies on that: it stops at the first command that is not yet due.
    command.at_us = now_us_;
    script_.commands.push_back(std::move(command));
  }

  void Wait(uint32_t wait_ms) {
    // Widened before multiplying: 5000000 ms is 5000000000 us, more than 32 bits hold.
    now_us_ += uint64_t{wait_ms} * 1000;
    waited_ = true;
  }

  ReplayScript script_;
  uint64_t now_us_ = 0;
  bool waited_ = false;
  bool command_seen_ = false;
  int line_number_ = 0;
};

}  // namespace

ReplayScript ParseReplayScript(std::string_view text) {
  ScriptParser parser;
  int line_number = 0;
  while (!text.empty()) {
    const size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    // A last line without a newline is still parsed, and a newline at the very end adds no empty
    // line after it.
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    // Without this, a file with CRLF line ends would have type send a carriage return as one more
    // key.
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    parser.ParseLine(++line_number, line);
  }
  return parser.Finish();
}

}  // namespace maskedit
