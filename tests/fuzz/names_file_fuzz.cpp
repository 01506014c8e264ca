// Any bytes as a names file: the reader never fails, every name it gives fits the names table,
// and what it gives is written and read back to the same names.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string_view>

#include "files/names_file.hpp"
#include "fuzz_require.hpp"

using fuzz::Require;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const std::optional<maskedit::ObjectNameTable> names = maskedit::ParseNamesFile(text);
  if (!names) return 0;
  for (const std::string& name : *names) Require(name.size() <= maskedit::kObjectNameCapacity);
  // Entry 255 belongs to no object and is never read.
  Require((*names)[255].empty());
  const std::optional<maskedit::ObjectNameTable> back =
      maskedit::ParseNamesFile(maskedit::NamesFileText(*names));
  Require(back && *back == *names);
  return 0;
}
