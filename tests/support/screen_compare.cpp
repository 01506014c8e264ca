/*
 * Counts the pixels that differ between two screens and, if there are some, writes both pictures
 * before reporting the failure, so the paths in the message point to files already there.
 */
#include "support/screen_compare.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "support/shot_file.hpp"
#include "support/test_directory.hpp"

namespace maskedit::test {

bool ExpectScreensEqual(const Screen& actual, const Screen& expected, std::string_view name,
                        std::source_location where) {
  // Stays empty while the screens agree, so it also serves as the result of the comparison.
  std::optional<std::pair<int, int>> first;
  long differing = 0;
  for (int y = 0; y < kScreenHeight; ++y) {
    for (int x = 0; x < kScreenWidth; ++x) {
      if (actual.At(x, y) == expected.At(x, y)) continue;
      if (!first) first.emplace(x, y);
      ++differing;
    }
  }
  if (!first) return true;
  const std::filesystem::path actual_path = TestDirectory() / (std::string(name) + ".actual.png");
  const std::filesystem::path expected_path =
      TestDirectory() / (std::string(name) + ".expected.png");
  WriteShot(actual_path, actual);
  WriteShot(expected_path, expected);
  const auto [x, y] = *first;
  // This failure does not end the test. The colours are converted to int because a uint8_t would
  // be streamed as a character.
  ADD_FAILURE_AT(where.file_name(), static_cast<int>(where.line()))
      << "screen " << name << ": " << differing << " pixels differ; the first at (" << x << ", "
      << y << ") has colour " << int{actual.At(x, y)} << ", expected " << int{expected.At(x, y)}
      << "\n  kept " << actual_path.string() << "\n   and " << expected_path.string();
  return false;
}

}  // namespace maskedit::test
