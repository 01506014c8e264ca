#pragma once

#include <cstdint>

namespace maskedit {

// Which button of a question box was clicked; ResultNone only while the box waits.
enum DialogResult : uint8_t { ResultNone = 0, ResultFirst = 1, ResultSecond = 2, ResultThird = 3 };

}  // namespace maskedit
