#pragma once

#include <source_location>
#include <string_view>

#include "support/screen.hpp"

namespace maskedit::test {

// Compares two screens pixel by pixel. On a difference it fails the test at the caller's line,
// naming the first differing pixel (row by row) with both colours and the number of differing
// pixels, and keeps both pictures as NAME.actual.png and NAME.expected.png in TestDirectory().
// Returns whether they are equal.
bool ExpectScreensEqual(const Screen& actual, const Screen& expected, std::string_view name,
                        std::source_location where = std::source_location::current());

}  // namespace maskedit::test
