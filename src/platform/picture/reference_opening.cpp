/*
 * Turns a picture path into a ReferenceView; a failed read costs only the picture and a line on
 * `err`.
 */
#include "platform/picture/reference_opening.hpp"

#include "platform/picture/picture_reader.hpp"

namespace maskedit {

std::unique_ptr<ReferenceView> OpenReference(const std::string& path,
                                             std::optional<int> dim_percent,
                                             std::string_view program, std::ostream& err) {
  std::string error;
  std::optional<Picture> picture = ReadPicture(path, error);
  if (!picture) {
    err << program << ": cannot show the reference picture " << path << ": " << error
        << "; going on without it\n";
    return nullptr;
  }
  // The default applies only when no value was given: an explicit 0 stays 0 and leaves the picture
  // undimmed.
  return std::make_unique<ReferenceView>(std::move(*picture),
                                         dim_percent.value_or(kDefaultReferenceDimPercent));
}

}  // namespace maskedit
