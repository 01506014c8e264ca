// Any bytes as a recovery copy: the reader never fails, a copy it takes has a geometry the editor
// can show, and writing it again gives text that reads back to the same work.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string_view>

#include "files/recovery_file.hpp"
#include "fuzz_require.hpp"

using fuzz::Require;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const std::optional<maskedit::MaskWorkCopy> work = maskedit::ParseRecoveryText(text);
  if (!work) return 0;
  const maskedit::MaskGeometry& g = work->geometry;
  Require(g.RasterX > 0 && g.RasterY > 0);
  Require(maskedit::ColumnCount(g) >= 1 && maskedit::ColumnCount(g) <= 300);
  Require(maskedit::RowCount(g) >= 1 && maskedit::RowCount(g) <= 200);
  const std::optional<maskedit::MaskWorkCopy> back =
      maskedit::ParseRecoveryText(maskedit::RecoveryText(*work));
  Require(back.has_value());
  const auto a = work->cells.Cells();
  const auto b = back->cells.Cells();
  Require(std::equal(a.begin(), a.end(), b.begin()));
  Require(back->names == work->names && back->next_object_number == work->next_object_number);
  Require(back->geometry.MaskSizeX == g.MaskSizeX && back->geometry.MaskSizeY == g.MaskSizeY &&
          back->geometry.RasterX == g.RasterX && back->geometry.RasterY == g.RasterY);
  return 0;
}
