/*
 * Falls back to each default on its own, so with defaults "DField" and ".ppf" a bare "MASK" gives
 * "MASK.ppf" and an empty name "DField.ppf".
 */
#include "files/destination_name.hpp"

#include "platform/file_services.hpp"

namespace maskedit {

std::string DestinationName(std::string_view file_name, std::string_view default_name,
                            std::string_view default_ext) {
  const PathParts parts = FSplit(file_name);
  const std::string name = parts.name.empty() ? std::string(default_name) : parts.name;
  const std::string ext = parts.ext.empty() ? std::string(default_ext) : parts.ext;
  return name + ext;
}

}  // namespace maskedit
