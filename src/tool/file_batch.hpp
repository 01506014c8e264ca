#pragma once

#include <functional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace maskedit::tool {

// What the work on one file printed, and whether it succeeded.
struct FileOutcome {
  std::string out;
  std::string err;
  bool ok = true;
};

// Runs work on every file on `jobs` threads (0: one a core). Each outcome is written to out and
// err in the order of the files, as soon as it and all before it are done. A file whose work
// throws fails with a message of message_prefix, the file and the reason; the others go on. True
// when every file is ok.
bool RunOverFiles(const std::vector<std::string>& files, unsigned jobs,
                  std::string_view message_prefix,
                  const std::function<FileOutcome(const std::string&)>& work, std::ostream& out,
                  std::ostream& err);

}  // namespace maskedit::tool
