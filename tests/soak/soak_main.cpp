// maskedit_soak: drives the whole editor through maskedit-replay with seeded random input and
// checks every run (see soak_run.hpp). A failure prints its seed and a reduced script.
//   maskedit_soak --dir DIR [--first-seed N] [--seeds N] [--script-ms MS] [--total-ms MS]
// runs seeds from N on, each a script of MS virtual milliseconds, until --seeds scripts ran or
// their virtual time reached --total-ms. Exit code 1 when any run failed, 2 on a bad command line.
//   maskedit_soak --write-scripts DIR --seeds N [--first-seed N] [--script-ms MS]
// only writes the scripts those seeds give, as DIR/seed-N.txt, for other programs to replay.
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <string_view>

#include "soak/line_reduction.hpp"
#include "soak/random_session.hpp"
#include "soak/soak_run.hpp"

namespace {

using maskedit::test::SoakFailure;

constexpr auto kTimeLimit = std::chrono::seconds(120);
constexpr int kMaxReductionTrials = 400;

struct Options {
  std::filesystem::path dir;
  std::filesystem::path scripts_dir;
  uint64_t first_seed = 1;
  uint64_t seeds = UINT64_MAX;
  uint64_t script_ms = 30'000;
  uint64_t total_ms = UINT64_MAX;
};

bool ParseOptions(int argc, char** argv, Options& options) {
  for (int at = 1; at + 1 < argc; at += 2) {
    const std::string_view name = argv[at];
    const std::string value = argv[at + 1];
    char* end = nullptr;
    const uint64_t number = std::strtoull(value.c_str(), &end, 10);
    const bool numeric = !value.empty() && *end == '\0';
    if (name == "--dir") {
      // The replay runs in a directory of its own, so every path it is given is absolute.
      options.dir = std::filesystem::absolute(value);
    } else if (name == "--write-scripts") {
      options.scripts_dir = value;
    } else if (name == "--first-seed" && numeric) {
      options.first_seed = number;
    } else if (name == "--seeds" && numeric) {
      options.seeds = number;
    } else if (name == "--script-ms" && numeric && number > 0) {
      options.script_ms = number;
    } else if (name == "--total-ms" && numeric) {
      options.total_ms = number;
    } else {
      return false;
    }
  }
  if (argc % 2 == 0) return false;
  if (!options.scripts_dir.empty()) {
    return options.dir.empty() && options.seeds != UINT64_MAX && options.total_ms == UINT64_MAX;
  }
  return !options.dir.empty() && (options.seeds != UINT64_MAX || options.total_ms != UINT64_MAX);
}

std::string ScriptText(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + '\n';
  return text;
}

// Writes each seed's script as seed-N.txt; false when a file could not be written.
bool WriteScripts(const Options& options) {
  std::filesystem::create_directories(options.scripts_dir);
  for (uint64_t seed = options.first_seed; seed - options.first_seed < options.seeds; ++seed) {
    const std::filesystem::path path =
        options.scripts_dir / ("seed-" + std::to_string(seed) + ".txt");
    std::ofstream file(path, std::ios::binary);
    file << ScriptText(maskedit::test::RandomSession(seed, options.script_ms));
    if (!file.flush()) {
      std::cerr << "maskedit_soak: cannot write " << path.string() << '\n';
      return false;
    }
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  if (!ParseOptions(argc, argv, options)) {
    std::cerr << "usage: maskedit_soak --dir DIR [--first-seed N] [--seeds N] [--script-ms MS]"
                 " [--total-ms MS]\n"
                 "       maskedit_soak --write-scripts DIR --seeds N [--first-seed N]"
                 " [--script-ms MS]\n";
    return 2;
  }
  if (!options.scripts_dir.empty()) return WriteScripts(options) ? 0 : 1;
  const auto started = std::chrono::steady_clock::now();
  uint64_t runs = 0;
  uint64_t virtual_ms = 0;
  uint64_t failures = 0;
  const std::filesystem::path sandbox = options.dir / "sandbox";
  for (uint64_t seed = options.first_seed; runs < options.seeds && virtual_ms < options.total_ms;
       ++seed, ++runs) {
    const std::vector<std::string> lines = maskedit::test::RandomSession(seed, options.script_ms);
    virtual_ms += options.script_ms;
    const SoakFailure failure = maskedit::test::RunSoakScript(lines, sandbox, kTimeLimit);
    if (!failure.Failed()) continue;
    ++failures;
    std::cout << "seed " << seed << ": " << failure.kind << ": " << failure.detail << '\n';
    const std::vector<std::string> reduced = maskedit::test::ReduceLines(
        lines,
        [&](const std::vector<std::string>& candidate) {
          return maskedit::test::RunSoakScript(candidate, sandbox, kTimeLimit).kind == failure.kind;
        },
        kMaxReductionTrials);
    const std::filesystem::path kept = options.dir / ("seed-" + std::to_string(seed) + ".txt");
    const std::string text = ScriptText(reduced);
    std::ofstream(kept) << text;
    std::cout << "reduced script (" << reduced.size() << " of " << lines.size()
              << " lines, kept as " << kept.string() << "):\n"
              << text << std::flush;
  }
  const auto real_s =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  std::cout << runs << " scripts, " << virtual_ms / 1000 << " s of virtual time in " << real_s
            << " s, " << failures << " failed\n";
  return failures == 0 ? 0 : 1;
}
