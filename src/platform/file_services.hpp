#pragma once

#include <string>
#include <string_view>

namespace maskedit {

// A file name taken apart: the directory, the name of at most 8 characters and the extension of
// at most 4 with its dot.
struct PathParts {
  std::string dir;
  std::string name;
  std::string ext;
};

// The directory part runs up to and including the last backslash, slash or colon; a slash counts
// too so that no name typed into the editor reaches outside the current directory. The name runs
// from there to the first dot after it.
PathParts FSplit(std::string_view path);

}  // namespace maskedit
