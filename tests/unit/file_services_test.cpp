#include "platform/file_services.hpp"

#include <gtest/gtest.h>

namespace maskedit {
namespace {

TEST(FSplit, SplitsDirectoryNameAndExtension) {
  struct Case {
    const char* path;
    const char* dir;
    const char* name;
    const char* ext;
  };
  const Case cases[] = {
      {"Mask.ppf", "", "Mask", ".ppf"},
      {"Mask", "", "Mask", ""},
      {"", "", "", ""},
      {".ppf", "", "", ".ppf"},
      {"LONGFILENAME", "", "LONGFILE", ""},
      {"mask.data.x", "", "mask", ".dat"},
      {"C:\\DIR\\file.txt", "C:\\DIR\\", "file", ".txt"},
      {"A:x.y", "A:", "x", ".y"},
      {"..\\up.ppf", "..\\", "up", ".ppf"},
      // A slash separates directories too, so nothing escapes the current directory.
      {"../escape.ppf", "../", "escape", ".ppf"},
      {"/etc/passwd", "/etc/", "passwd", ""},
      {"dir.d/name", "dir.d/", "name", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    const PathParts parts = FSplit(c.path);
    EXPECT_EQ(parts.dir, c.dir);
    EXPECT_EQ(parts.name, c.name);
    EXPECT_EQ(parts.ext, c.ext);
  }
}

}  // namespace
}  // namespace maskedit
