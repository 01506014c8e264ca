#pragma once

#include <string>
#include <string_view>

namespace maskedit {

// Text as printable ASCII for a line of a report: a backslash is doubled and any other byte
// outside 32..126 is written as \xHH, so that a name of code 255 or with a line end in it reads
// plainly and stays on its line.
std::string EscapedText(std::string_view text);
// The bytes that EscapedText wrote. A backslash that starts neither escape stands for itself, so
// that a damaged line still gives what it can.
std::string UnescapedText(std::string_view text);

}  // namespace maskedit
