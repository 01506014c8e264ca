#pragma once

#include <string>
#include <string_view>

namespace maskedit {

// Text as printable ASCII: a backslash is doubled and any other byte outside 32..126 is written
// as \xHH in lower-case hex, so that a name of code 255 or a control character reads plainly in
// a text file.
std::string EscapedText(std::string_view text);
// The bytes that EscapedText wrote. A backslash that starts neither escape stands for itself, so
// that a damaged line still gives what it can.
std::string UnescapedText(std::string_view text);

}  // namespace maskedit
