#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace maskedit::test {

// The running test's own directory under the test output directory, named after the test. It is
// emptied when the test first asks for it, so every test starts from nothing and keeps what it
// wrote (scripts, console output, kept images) for a look after a failure.
std::filesystem::path TestDirectory();

// The whole content of a file; throws when it cannot be read.
std::string ReadTextFile(const std::filesystem::path& path);
// Creates or replaces a file; throws when it cannot be written.
void WriteTextFile(const std::filesystem::path& path, std::string_view text);

}  // namespace maskedit::test
