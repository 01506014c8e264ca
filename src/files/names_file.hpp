#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "model/mask_model.hpp"

namespace maskedit {

// The first line of every names file; a file that lacks it is not one and is never replaced.
inline constexpr std::string_view kNamesFileHeader = "maskedit object names 1";

// The names file beside a mask file: the mask file's name with everything from the first dot of
// its last part replaced by ".nam" ("Mask.ppf" gives "Mask.nam", so the Load dialog's "*.ppf"
// never lists it); empty for a mask file whose own extension is ".nam".
std::string NamesFileName(const std::string& mask_file);

// The header, then one named object a line: its number, a blank and its name with the escapes
// of EscapedText. Entry 255, which belongs to no object, is not written.
std::string NamesFileText(const ObjectNameTable& names);
// The names a names file gives: nothing when its first line is not the header; otherwise every
// object named on a good line (a later line for the same object wins), each name cut to its 30
// characters. Lines that are not a number from 1 to 255, a blank and a name are skipped.
std::optional<ObjectNameTable> ParseNamesFile(std::string_view text);

// Writes the names beside the mask file, replacing the file only once the new one is complete.
// Nothing is written while no object has a name and no names file is there. A file of that name
// that is not a names file is left alone: false then, as on any failure to write.
bool WriteNamesFile(const std::string& mask_file, const ObjectNameTable& names);
// The names of the names file beside the mask file; nothing when there is none or it is not one.
std::optional<ObjectNameTable> ReadNamesFile(const std::string& mask_file);

}  // namespace maskedit
