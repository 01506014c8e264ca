#pragma once

#include "support/expected_screen.hpp"

namespace maskedit::test {

// A vertical scroll bar whose track runs from (x, y) to (x + 10, y + length): the checkered track,
// the raised arrow boxes above and below it, and the raised thumb `thumb_offset` pixels down the
// track, `thumb_length` long.
void ExpectScrollBar(ExpectedScreen& expected, int x, int y, int length, int thumb_offset,
                     int thumb_length);

}  // namespace maskedit::test
