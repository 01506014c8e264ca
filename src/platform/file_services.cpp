#include "platform/file_services.hpp"

namespace maskedit {

PathParts FSplit(std::string_view path) {
  PathParts parts;
  const size_t last_separator = path.find_last_of("\\/:");
  const size_t name_start = last_separator == std::string_view::npos ? 0 : last_separator + 1;
  parts.dir = std::string(path.substr(0, name_start));
  const std::string_view rest = path.substr(name_start);
  const size_t dot = rest.find('.');
  parts.name = std::string(rest.substr(0, dot).substr(0, 8));
  if (dot != std::string_view::npos) parts.ext = std::string(rest.substr(dot).substr(0, 4));
  return parts;
}

}  // namespace maskedit
