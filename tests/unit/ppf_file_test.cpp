/*
 * Checks how a mask's cell grid and geometry are turned into a PPF byte image and read back, and
 * how destination file names are derived. PpfImage writes a 14-byte header followed by the cells.
 * Reading takes two steps in order: PpfGeometry accepts or refuses the header and fills in the
 * geometry, then CopyPpfCells uses that geometry to place the cells. The readers are given images
 * padded with zeros by InBuffer, so a short file shows up as zero bytes. PatternGrid supplies
 * cells that are never 0, which lets the tests tell a copied cell from a padded or untouched one.
 */
#include "files/ppf_file.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "files/destination_name.hpp"
#include "support/param_name.hpp"

namespace maskedit {
namespace {

// A cell value that differs from its neighbours and is never 0, so misplaced cells show.
uint8_t Pattern(uint16_t row, uint16_t column) {
  // The remainder is 0 to 254, so adding 1 gives 1 to 255 and the cast loses nothing. Row 1,
  // column 2 gives 7 + 26 + 1 = 34. Values do recur further apart: row 0, column 7 and row 13,
  // column 0 both give 92.
  return static_cast<uint8_t>((row * 7 + column * 13) % 255 + 1);
}

// Fills the whole grid, also beyond the counts a test uses, so that a cell taken from outside
// those counts is noticed.
CellGrid PatternGrid() {
  CellGrid grid;
  for (uint16_t row = 0; row < kGridRows; ++row) {
    for (uint16_t column = 0; column < kGridColumns; ++column) {
      grid.At(row, column) = Pattern(row, column);
    }
  }
  return grid;
}

// The image as the reader sees it: in the zero-filled buffer.
std::vector<uint8_t> InBuffer(std::vector<uint8_t> image) {
  image.resize(kFileBufferBytes, 0);
  return image;
}

TEST(PpfImage, StartUpMaskHasTheDocumentedHeaderAndLength) {
  // 630 / 10 = 63 columns and 460 / 10 = 46 rows make 2898 cells, plus 14 header bytes = 2912.
  const std::vector<uint8_t> image = PpfImage(CellGrid(), MaskGeometry{630, 460, 10, 10});
  ASSERT_EQ(image.size(), 2912u);
  const std::vector<uint8_t> header(image.begin(), image.begin() + 14);
  // Two-byte numbers are stored high byte first: 0x0276 = 630 and 0x01CC = 460. The rasters take
  // one byte each at 8 and 9, then come the columns (0x003F = 63) and the rows (0x002E = 46).
  EXPECT_EQ(header, (std::vector<uint8_t>{0x50, 0x50, 0x46, 0x2A, 0x02, 0x76, 0x01, 0xCC, 0x0A,
                                          0x0A, 0x00, 0x3F, 0x00, 0x2E}));
}

TEST(PpfImage, CellsRowAfterRowWithoutTheExtraRowAndColumn) {
  const CellGrid grid = PatternGrid();
  // 3 columns by 2 rows. Column 3 and row 2 of the grid also hold pattern values, so writing them
  // would change the length and shift the second row.
  const std::vector<uint8_t> image = PpfImage(grid, MaskGeometry{30, 20, 10, 10});
  ASSERT_EQ(image.size(), 14u + 3 * 2);
  EXPECT_EQ(std::vector<uint8_t>(image.begin() + 14, image.end()),
            (std::vector<uint8_t>{Pattern(0, 0), Pattern(0, 1), Pattern(0, 2), Pattern(1, 0),
                                  Pattern(1, 1), Pattern(1, 2)}));
}

struct RoundTrip {
  const char* name;
  MaskGeometry saved;
  // What comes back: the rasters as stored, each size its count times its raster.
  MaskGeometry loaded;
};

class PpfRoundTrip : public ::testing::TestWithParam<RoundTrip> {};

TEST_P(PpfRoundTrip, LoadsBackTheSameCountsAndCells) {
  const RoundTrip& trip = GetParam();
  const CellGrid saved = PatternGrid();
  const std::vector<uint8_t> image = InBuffer(PpfImage(saved, trip.saved));
  // Four distinct start values, unlike any expected geometry as a whole, so a call that reports
  // success without filling them in fails below.
  MaskGeometry geometry{1, 2, 3, 4};
  ASSERT_EQ(PpfGeometry(image, geometry), PpfRefusal::kNone);
  EXPECT_EQ(geometry.MaskSizeX, trip.loaded.MaskSizeX);
  EXPECT_EQ(geometry.MaskSizeY, trip.loaded.MaskSizeY);
  EXPECT_EQ(geometry.RasterX, trip.loaded.RasterX);
  EXPECT_EQ(geometry.RasterY, trip.loaded.RasterY);
  CellGrid loaded;
  CopyPpfCells(image, geometry, loaded);
  // Counts come from the saved geometry, while the cells were copied with the loaded one. This
  // proves the counts survive even where sizes and rasters change: 640 / 256 and 510 / 255 are
  // both 2 columns.
  const uint16_t columns = ColumnCount(trip.saved);
  const uint16_t rows = RowCount(trip.saved);
  for (uint16_t row = 0; row < kGridRows; ++row) {
    for (uint16_t column = 0; column < kGridColumns; ++column) {
      // Cells outside the counts must still be 0 as in a new grid; anything copied there would be
      // a non-zero pattern value.
      const bool stored = row < rows && column < columns;
      ASSERT_EQ(loaded.At(row, column), stored ? saved.At(row, column) : 0)
          << "cell " << column << ", " << row;
    }
  }
}

// The largest case has 600 / 2 = 300 columns and 400 / 2 = 200 rows, the highest counts the header
// tests below accept.
INSTANTIATE_TEST_SUITE_P(
    Limits, PpfRoundTrip,
    ::testing::Values(RoundTrip{"Largest", {600, 400, 2, 2}, {600, 400, 2, 2}},
                      RoundTrip{"OneCell", {1, 1, 1, 1}, {1, 1, 1, 1}},
                      RoundTrip{"StartUp", {630, 460, 10, 10}, {630, 460, 10, 10}},
                      // Sizes that are no multiple of the raster come back rounded down.
                      RoundTrip{"SizeNoMultiple", {635, 469, 10, 10}, {630, 460, 10, 10}},
                      // A raster beyond one byte is stored as 255: counts and cells stay.
                      RoundTrip{"Raster600", {600, 480, 600, 480}, {255, 255, 255, 255}},
                      RoundTrip{"Raster256", {640, 300, 256, 100}, {510, 300, 255, 100}}),
    test::ParamName<RoundTrip>);

struct ForeignHeader {
  const char* name;
  std::vector<uint8_t> bytes;
  // On a refusal the expected geometry is ignored, which is why those cases leave it empty.
  PpfRefusal refusal;
  MaskGeometry geometry;  // when loaded
};

class PpfForeignHeader : public ::testing::TestWithParam<ForeignHeader> {};

TEST_P(PpfForeignHeader, IsLoadedOrRefused) {
  const ForeignHeader& file = GetParam();
  // A refused header must leave this geometry as it was, so the same values are expected again in
  // that case.
  MaskGeometry geometry{630, 460, 10, 10};
  EXPECT_EQ(PpfGeometry(InBuffer(file.bytes), geometry), file.refusal);
  const MaskGeometry expected =
      file.refusal == PpfRefusal::kNone ? file.geometry : MaskGeometry{630, 460, 10, 10};
  EXPECT_EQ(geometry.MaskSizeX, expected.MaskSizeX);
  EXPECT_EQ(geometry.MaskSizeY, expected.MaskSizeY);
  EXPECT_EQ(geometry.RasterX, expected.RasterX);
  EXPECT_EQ(geometry.RasterY, expected.RasterY);
}

// Bytes 8 and 9 are the rasters, 10 and 11 the columns, 12 and 13 the rows. The size is recomputed
// as count times raster: 1 * 256 + 44 = 300 columns at raster 2 give 600. The empty file has zero
// counts as well as zero rasters, and the raster refusal is the one reported.
INSTANTIATE_TEST_SUITE_P(
    Headers, PpfForeignHeader,
    ::testing::Values(
        ForeignHeader{"Empty", {}, PpfRefusal::kZeroRaster, {}},
        ForeignHeader{
            "NineBytes", {'P', 'P', 'F', '*', 0, 1, 0, 1, 5}, PpfRefusal::kZeroRaster, {}},
        ForeignHeader{
            "ZeroRasterY", {0, 0, 0, 0, 0, 0, 0, 0, 5, 0, 0, 1, 0, 1}, PpfRefusal::kZeroRaster, {}},
        // The signature and the stored sizes do not matter.
        ForeignHeader{"AnySignature",
                      {'X', 'Y', 'Z', 0, 9, 9, 9, 9, 3, 4, 0, 5, 0, 6},
                      PpfRefusal::kNone,
                      {15, 24, 3, 4}},
        ForeignHeader{"ZeroColumns",
                      {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 0, 0, 0, 1},
                      PpfRefusal::kSizesOverflow,
                      {}},
        ForeignHeader{
            "ZeroRows", {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 0, 1, 0, 0}, PpfRefusal::kSizesOverflow, {}},
        ForeignHeader{"Rows200",
                      {0, 0, 0, 0, 0, 0, 0, 0, 2, 2, 1, 44, 0, 200},
                      PpfRefusal::kNone,
                      {600, 400, 2, 2}},
        ForeignHeader{"Rows201",
                      {0, 0, 0, 0, 0, 0, 0, 0, 2, 2, 0, 10, 0, 201},
                      PpfRefusal::kSizesOverflow,
                      {}},
        ForeignHeader{"Columns301",
                      {0, 0, 0, 0, 0, 0, 0, 0, 2, 2, 1, 45, 0, 10},
                      PpfRefusal::kSizesOverflow,
                      {}},
        // Byte 12 counts too: 256 + 1 rows.
        ForeignHeader{"RowsHighByte",
                      {0, 0, 0, 0, 0, 0, 0, 0, 2, 2, 0, 10, 1, 1},
                      PpfRefusal::kSizesOverflow,
                      {}},
        // 257 * 255 = 65535 fits in 16 bits; 258 * 255 does not.
        ForeignHeader{"SizeJustFits",
                      {0, 0, 0, 0, 0, 0, 0, 0, 255, 1, 1, 1, 0, 1},
                      PpfRefusal::kNone,
                      {65535, 1, 255, 1}},
        ForeignHeader{"SizeBeyond16Bits",
                      {0, 0, 0, 0, 0, 0, 0, 0, 255, 1, 1, 2, 0, 1},
                      PpfRefusal::kSizesOverflow,
                      {}}),
    test::ParamName<ForeignHeader>);

TEST(CopyPpfCells, MissingCellsOfAShortFileReadAsZero) {
  std::vector<uint8_t> image = PpfImage(PatternGrid(), MaskGeometry{30, 20, 10, 10});
  // The image has 14 + 6 = 20 bytes; dropping two leaves the first row and cell (1, 0).
  image.resize(image.size() - 2);
  // The target starts with non-zero cells, so the zeros expected below can only come from the copy
  // overwriting them with padding.
  CellGrid grid = PatternGrid();
  CopyPpfCells(InBuffer(image), MaskGeometry{30, 20, 10, 10}, grid);
  EXPECT_EQ(grid.At(1, 0), Pattern(1, 0));
  EXPECT_EQ(grid.At(1, 1), 0);
  EXPECT_EQ(grid.At(1, 2), 0);
  // Outside the loaded counts the old cells stay.
  EXPECT_EQ(grid.At(1, 3), Pattern(1, 3));
  EXPECT_EQ(grid.At(2, 0), Pattern(2, 0));
}

// The expected names drop leading directories, keep at most 8 characters before the first dot and
// at most 4 from that dot on. So "a.b.c.d" becomes "a" plus ".b.c". The default name and default
// extension fill in separately: ".ppf" lacks only the name and keeps its extension even when
// ".pas" is the default.
TEST(DestinationName, NameRules) {
  struct Case {
    const char* file_name;
    const char* ppf;
    const char* pas;
  };
  const Case cases[] = {
      {"Mask", "Mask.ppf", "Mask.pas"},
      {"", "DField.ppf", "DispMask.pas"},
      {".ppf", "DField.ppf", "DispMask.ppf"},
      {"mask.dat", "mask.dat", "mask.dat"},
      {"TextMask.pas", "TextMask.pas", "TextMask.pas"},
      {"LONGFILENAME", "LONGFILE.ppf", "LONGFILE.pas"},
      // A long name part is cut, its extension kept.
      {"abcdefghij.ppf", "abcdefgh.ppf", "abcdefgh.ppf"},
      {"mymaskfile.ppf", "mymaskfi.ppf", "mymaskfi.ppf"},
      {"abcdefghijklmnopqrs", "abcdefgh.ppf", "abcdefgh.pas"},
      {"longname.pascal", "longname.pas", "longname.pas"},
      {"a.b.c.d", "a.b.c", "a.b.c"},
      {"../../../../x.ppf", "x.ppf", "x.ppf"},
      {"../x", "x.ppf", "x.pas"},
      {"my mask", "my mask.ppf", "my mask.pas"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file_name);
    EXPECT_EQ(DestinationName(c.file_name, "DField", ".ppf"), c.ppf);
    EXPECT_EQ(DestinationName(c.file_name, "DispMask", ".pas"), c.pas);
  }
}

}  // namespace
}  // namespace maskedit
