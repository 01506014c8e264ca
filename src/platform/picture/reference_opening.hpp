#pragma once

#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>

#include "platform/picture/reference_view.hpp"

namespace maskedit {

// The reference picture of --reference, dimmed by dim_percent (the default for none). A picture
// that cannot be read is told on `err`, after the program's name, and nothing is returned: the
// program then goes on without one.
std::unique_ptr<ReferenceView> OpenReference(const std::string& path,
                                             std::optional<int> dim_percent,
                                             std::string_view program, std::ostream& err);

}  // namespace maskedit
