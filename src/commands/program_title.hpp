#pragma once

#include <string_view>

namespace maskedit {

// The window title and the first console line at shut-down.
inline constexpr std::string_view kProgramTitle = "maskedit 1.0 - display mask editor";
// Written after ten blanks on the line below the title.
inline constexpr std::string_view kCopyrightLine = "Copyright (c) 2026 the maskedit authors";

}  // namespace maskedit
