/*
 * Gives each test a directory derived from its name and provides whole-file reads and writes that
 * throw on failure. TestDirectory remembers the last test it prepared, so later calls within that
 * test keep the files already written.
 */
#include "support/test_directory.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace maskedit::test {

std::filesystem::path TestDirectory() {
  // The test whose directory has been emptied already.
  static std::string prepared_test;
  const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
  if (info == nullptr) throw std::logic_error("TestDirectory() called outside a test");
  std::string name = std::string(info->test_suite_name()) + "." + info->name();
  // Parameterised tests have slashes in their names, which would otherwise create nested
  // directories: Commands/ToolCommandTest becomes Commands_ToolCommandTest.
  std::replace(name.begin(), name.end(), '/', '_');
  const std::filesystem::path dir = std::filesystem::path(MASKEDIT_TEST_OUTPUT_DIR) / name;
  if (prepared_test != name) {
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    prepared_test = name;
  }
  return dir;
}

std::string ReadTextFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + path.string());
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

void WriteTextFile(const std::filesystem::path& path, std::string_view text) {
  std::ofstream out(path, std::ios::binary);
  out << text;
  // Closing flushes the buffer, so a write that fails only then is still seen by the check below.
  out.close();
  if (!out) throw std::runtime_error("cannot write " + path.string());
}

}  // namespace maskedit::test
