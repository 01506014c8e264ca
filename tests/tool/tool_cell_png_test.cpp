// ppftool export --to png and new --from-png: the cells as an indexed PNG, one pixel a cell, and
// back; render --reference: the picture under the grid as the editor's window shows it.
#include <gtest/gtest.h>
#include <png.h>

#include <filesystem>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "support/file_script.hpp"
#include "support/param_name.hpp"
#include "support/replay_run.hpp"
#include "support/test_directory.hpp"
#include "tool/tool_run.hpp"

namespace maskedit::test {
namespace {

namespace fs = std::filesystem;

// A PNG as libpng reads it without any transformation.
struct RawPng {
  png_uint_32 width = 0;
  png_uint_32 height = 0;
  // -1 is no PNG colour type, so a failed read cannot pass for a real picture when the type is
  // compared.
  int colour_type = -1;
  int bit_depth = 0;
  std::vector<png_color> palette;
  // The rows follow one another as libpng delivers them: one byte a pixel for an 8-bit palette,
  // three for 8-bit RGB.
  std::vector<uint8_t> pixels;
};

// A file that cannot be opened or decoded gives a default RawPng instead of an error, so callers
// must check the type or size before they index into the pixels.
RawPng ReadRawPng(const fs::path& path) {
  RawPng raw;
  FILE* file = std::fopen(path.c_str(), "rb");
  if (file == nullptr) return raw;
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  if (setjmp(png_jmpbuf(png)) != 0) {
    png_destroy_read_struct(&png, &info, nullptr);
    std::fclose(file);
    return RawPng{};
  }
  png_init_io(png, file);
  png_read_info(png, info);
  raw.width = png_get_image_width(png, info);
  raw.height = png_get_image_height(png, info);
  raw.colour_type = png_get_color_type(png, info);
  raw.bit_depth = png_get_bit_depth(png, info);
  png_colorp colours = nullptr;
  int count = 0;
  // `colours` points into storage that libpng frees with the info struct, so the entries are
  // copied here.
  if (png_get_PLTE(png, info, &colours, &count) != 0) raw.palette.assign(colours, colours + count);
  raw.pixels.resize(png_get_rowbytes(png, info) * raw.height);
  for (png_uint_32 y = 0; y < raw.height; ++y) {
    png_read_row(png, raw.pixels.data() + y * png_get_rowbytes(png, info), nullptr);
  }
  png_destroy_read_struct(&png, &info, nullptr);
  std::fclose(file);
  return raw;
}

// Writes a PNG of the given simplified format from raw sample bytes.
void WritePng(const fs::path& path, png_uint_32 format, int width, int height,
              const std::vector<uint8_t>& samples) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(width);
  image.height = static_cast<png_uint_32>(height);
  image.format = format;
  // The zeros keep 16-bit samples at 16 bits and take the rows as tightly packed. A failed
  // assertion leaves this function but not the calling test, which then goes on without the file.
  ASSERT_NE(png_image_write_to_file(&image, path.c_str(), 0, samples.data(), 0, nullptr), 0);
}

// A grid of cell values stored row by row: the cell in column c of row r is at r * columns + c.
struct Cells {
  int columns, rows;
  std::vector<uint8_t> values;

  std::string Csv() const {
    std::string csv;
    for (int r = 0; r < rows; ++r) {
      for (int c = 0; c < columns; ++c) {
        if (c > 0) csv += ',';
        // to_string takes the byte as an int, so a cell of 65 is written as 65 and not as a
        // letter.
        csv += std::to_string(values[static_cast<size_t>(r * columns + c)]);
      }
      csv += "\n";
    }
    return csv;
  }
};

// Every value from 0 to 255 somewhere, neighbours different.
Cells Pattern(int columns, int rows) {
  Cells cells{columns, rows, {}};
  for (int i = 0; i < columns * rows; ++i) {
    // Adding the row number shifts the sequence at every row. With 63 columns, cell 62 ends row 0
    // with 434 % 256 = 178 and cell 63 starts row 1 with 442 % 256 = 186, a step of 8 instead of
    // 7.
    cells.values.push_back(static_cast<uint8_t>((i * 7 + i / columns) % 256));
  }
  return cells;
}

struct Geometry {
  const char* name;
  int size_x, size_y, raster_x, raster_y;
  // A remainder is dropped: a width of 613 at a raster of 7 gives 87 columns, and a height of 457
  // at 3 gives 152 rows.
  int Columns() const { return size_x / raster_x; }
  int Rows() const { return size_y / raster_y; }
  // Both `new` commands of the round trip take these same arguments, so their masks can differ
  // only through the cells read from the CSV or the PNG.
  std::vector<std::string> Args() const {
    return {"--size",   std::to_string(size_x),   std::to_string(size_y),
            "--raster", std::to_string(raster_x), std::to_string(raster_y)};
  }
};

class CellPngTest : public ::testing::TestWithParam<Geometry> {
 protected:
  ToolRun Run(std::vector<std::string> args) { return RunTool(args, dir_); }
  // Initialised by calling the lambda at once, so the directory exists before a test body writes
  // its first file.
  const fs::path dir_ = [] {
    const fs::path dir = TestDirectory() / "run";
    fs::create_directories(dir);
    return dir;
  }();
};

// The PNG holds one pixel a cell whose index is the cell's value, in a palette of 256 colours
// that tells every value apart, 0 black; read back, it makes the same mask byte for byte.
TEST_P(CellPngTest, ExportThenNewFromPngGivesTheSameMask) {
  const Geometry& g = GetParam();
  const Cells cells = Pattern(g.Columns(), g.Rows());
  WriteTextFile(dir_ / "cells.csv", cells.Csv());
  std::vector<std::string> make{"new"};
  for (const std::string& arg : g.Args()) make.push_back(arg);
  make.insert(make.end(), {"--from-csv", "cells.csv", "-o", "made.ppf"});
  ASSERT_EQ(Run(make).exit_code, 0);
  // The result is named after the mask and lands in the output directory, here out/made.png.
  const ToolRun exported = Run({"export", "--to", "png", "made.ppf", "-o", "out"});
  ASSERT_EQ(exported.exit_code, 0) << exported.err;

  const RawPng raw = ReadRawPng(dir_ / "out/made.png");
  EXPECT_EQ(raw.colour_type, PNG_COLOR_TYPE_PALETTE);
  EXPECT_EQ(raw.bit_depth, 8);
  // The sizes are asserted before the pixels, so a wrong shape is reported as such and not as one
  // long vector difference.
  ASSERT_EQ(raw.width, static_cast<png_uint_32>(g.Columns()));
  ASSERT_EQ(raw.height, static_cast<png_uint_32>(g.Rows()));
  // With 8 bits an index and no padding, the raw rows are the cell values in the same order and
  // need no unpacking.
  EXPECT_EQ(raw.pixels, cells.values);
  // Stops the test on a missing or short palette before entry 0 is read below.
  ASSERT_EQ(raw.palette.size(), 256u);
  EXPECT_EQ(std::tie(raw.palette[0].red, raw.palette[0].green, raw.palette[0].blue),
            std::make_tuple(0, 0, 0));
  std::set<std::tuple<int, int, int>> colours;
  for (const png_color& c : raw.palette) colours.emplace(c.red, c.green, c.blue);
  // A set drops duplicates, so 256 entries left over mean that no two indices share a colour.
  EXPECT_EQ(colours.size(), 256u);

  std::vector<std::string> back{"new"};
  for (const std::string& arg : g.Args()) back.push_back(arg);
  back.insert(back.end(), {"--from-png", "out/made.png", "-o", "back.ppf"});
  const ToolRun read = Run(back);
  ASSERT_EQ(read.exit_code, 0) << read.err;
  // Compares the whole files, and so whatever else a mask file holds besides its cells.
  EXPECT_EQ(ReadBytes(dir_ / "back.ppf"), ReadBytes(dir_ / "made.ppf"));
}

// The cases run from a single cell, where the pattern is just 0, through a single column of 47
// cells to 300 by 200 cells, with one raster that does not divide the size evenly.
INSTANTIATE_TEST_SUITE_P(Geometries, CellPngTest,
                         ::testing::Values(Geometry{"StartUpGrid", 630, 460, 10, 10},
                                           Geometry{"MostCells", 600, 400, 2, 2},
                                           Geometry{"OddRasters", 613, 457, 7, 3},
                                           Geometry{"OneCell", 640, 480, 640, 480},
                                           Geometry{"OneColumn", 10, 470, 10, 10}),
                         ParamName<Geometry>);

// A grey picture from any paint program: its grey levels are the cells.
TEST(CellPngReadTest, AGreyPngGivesItsLevels) {
  const fs::path dir = TestDirectory() / "run";
  fs::create_directories(dir);
  // Three rows of four, with both ends of the range and 200, which would turn negative if it were
  // read as a signed byte.
  const std::vector<uint8_t> levels{0, 1, 2, 255, 7, 0, 9, 200, 0, 0, 0, 3};
  WritePng(dir / "grey.png", PNG_FORMAT_GRAY, 4, 3, levels);
  const ToolRun run = RunTool({"new", "--size", "40", "30", "--raster", "10", "10", "--from-png",
                               "grey.png", "-o", "made.ppf"},
                              dir);
  ASSERT_EQ(run.exit_code, 0) << run.err;
  // The cells are checked through a CSV export, so this test relies on that command as well as on
  // the import.
  ASSERT_EQ(RunTool({"export", "--to", "csv", "made.ppf", "-o", "out"}, dir).exit_code, 0);
  EXPECT_EQ(ReadTextFile(dir / "out/made.csv"), "0,1,2,255\n7,0,9,200\n0,0,0,3\n");
}

struct BadPng {
  const char* name;
  // Writes the file bad.png into the directory.
  void (*make)(const fs::path& dir);
  // The text after "ppftool: new: bad.png: ", without the line break; the test compares the whole
  // error output, so any extra message fails it.
  std::string fault;
};

class CellPngRefusalTest : public ::testing::TestWithParam<BadPng> {};

// The mask is 4 columns by 3 rows.
TEST_P(CellPngRefusalTest, IsRefusedWithItsReasonAndNothingIsWritten) {
  const fs::path dir = TestDirectory() / "run";
  fs::create_directories(dir);
  // Must come before the tool runs, since it creates the bad.png named on the command line.
  GetParam().make(dir);
  const ToolRun run = RunTool({"new", "--size", "40", "30", "--raster", "10", "10", "--from-png",
                               "bad.png", "-o", "made.ppf"},
                              dir);
  EXPECT_EQ(run.exit_code, 1);
  EXPECT_EQ(run.err, "ppftool: new: bad.png: " + GetParam().fault + "\n");
  // A refusal must come before the output is created, or leave nothing of it behind.
  EXPECT_FALSE(fs::exists(dir / "made.ppf"));
}

INSTANTIATE_TEST_SUITE_P(
    Files, CellPngRefusalTest,
    ::testing::Values(
        BadPng{"TrueColour",
               [](const fs::path& dir) {
                 // 4 * 3 pixels of 3 bytes make 36.
                 WritePng(dir / "bad.png", PNG_FORMAT_RGB, 4, 3, std::vector<uint8_t>(36, 1));
               },
               "a true-colour PNG; an indexed or 8-bit grey PNG is needed"},
        BadPng{"TrueColourWithAlpha",
               [](const fs::path& dir) {
                 WritePng(dir / "bad.png", PNG_FORMAT_RGBA, 4, 3, std::vector<uint8_t>(48, 1));
               },
               "a PNG with an alpha channel; an indexed or 8-bit grey PNG is needed"},
        BadPng{"GreyWithAlpha",
               [](const fs::path& dir) {
                 WritePng(dir / "bad.png", PNG_FORMAT_GA, 4, 3, std::vector<uint8_t>(24, 1));
               },
               "a PNG with an alpha channel; an indexed or 8-bit grey PNG is needed"},
        BadPng{"SixteenBitGrey",
               [](const fs::path& dir) {
                 // 12 samples of 2 bytes. Both bytes are 1, so a sample has the same value in
                 // either byte order.
                 WritePng(dir / "bad.png", PNG_FORMAT_LINEAR_Y, 4, 3, std::vector<uint8_t>(24, 1));
               },
               "a PNG of 16 bits a channel; an indexed or 8-bit grey PNG is needed"},
        BadPng{"TooWide",
               [](const fs::path& dir) {
                 // One column too many for the 4 by 3 mask, with the row count right, so the width
                 // alone causes the refusal.
                 WritePng(dir / "bad.png", PNG_FORMAT_GRAY, 5, 3, std::vector<uint8_t>(15, 1));
               },
               "the PNG is 5 by 3 pixels; the mask has 4 columns by 3 rows, one pixel a cell"},
        BadPng{"OneRowShort",
               [](const fs::path& dir) {
                 // The width fits and one row is lacking; the missing cells must not be filled in
                 // silently.
                 WritePng(dir / "bad.png", PNG_FORMAT_GRAY, 4, 2, std::vector<uint8_t>(8, 1));
               },
               "the PNG is 4 by 2 pixels; the mask has 4 columns by 3 rows, one pixel a cell"},
        BadPng{"NotAPng", [](const fs::path& dir) { WriteTextFile(dir / "bad.png", "1,2,3,4\n"); },
               "not a PNG"},
        BadPng{"Cut",
               [](const fs::path& dir) {
                 WritePng(dir / "full.png", PNG_FORMAT_GRAY, 4, 3, std::vector<uint8_t>(12, 1));
                 const std::vector<uint8_t> bytes = ReadBytes(dir / "full.png");
                 // A PNG's signature and header chunk take 8 + 25 = 33 bytes, so the first 50 keep
                 // a readable size and format and the file breaks off after them.
                 WriteTextFile(dir / "bad.png", std::string(bytes.begin(), bytes.begin() + 50));
               },
               "a damaged PNG (the file ends early)"}),
    ParamName<BadPng>);

// render --reference gives what the editor's window shows after loading the mask, the pointer
// aside: the replay's view of the same mask and picture.
TEST(RenderReferenceTest, ComposesAsTheWindowDoes) {
  // RunReplay uses this same directory, so the tool and the replay both find good.ppf under its
  // bare name.
  const fs::path dir = RunDirectory();
  fs::create_directories(dir);
  WriteFixtures(dir);
  const fs::path picture = dir.parent_path() / "picture.png";
  std::vector<uint8_t> samples;
  for (int i = 0; i < 70 * 33; ++i) {
    // Red wraps at 256, green grows by 7 a row and blue by 3 a column, so a shifted or flipped
    // picture changes the colours. Pixel 100, in row 1 and column 30, gets 300 - 256 = 44, 7 and
    // 90.
    samples.insert(samples.end(), {static_cast<uint8_t>(i * 3), static_cast<uint8_t>(i / 70 * 7),
                                   static_cast<uint8_t>(i % 70 * 3)});
  }
  WritePng(picture, PNG_FORMAT_RGB, 70, 33, samples);
  const ToolRun rendered = RunTool(
      {"render", "--reference", picture.string(), "--reference-dim", "40", "good.ppf", "-o", "out"},
      dir);
  ASSERT_EQ(rendered.exit_code, 0) << rendered.err;
  // The picture and dimming arguments repeat those given to render. The script moves the pointer
  // into the bottom right corner before it takes the view, which keeps the area left out of the
  // comparison small.
  const ReplayRun replay =
      RunReplay("wait 300\nmove 630 460\nwait 100\nview view.png\n",
                {"--reference", picture.string(), "--reference-dim", "40", "good.ppf"});
  ASSERT_EQ(replay.exit_code, 3) << replay.err;
  const RawPng render = ReadRawPng(dir / "out/good.png");
  const RawPng view = ReadRawPng(replay.File("view.png"));
  ASSERT_EQ(render.colour_type, PNG_COLOR_TYPE_RGB);
  ASSERT_EQ(render.width, 640u);
  ASSERT_EQ(render.height, 480u);
  // The loop below uses one index for both buffers, so they must be equally long.
  ASSERT_EQ(view.pixels.size(), render.pixels.size());
  int differing = 0;
  for (size_t i = 0; i < render.pixels.size(); ++i) {
    // Three bytes make a pixel: bytes 883167 to 883169 belong to pixel 294389, which is column 629
    // of row 459, the first one under the pointer.
    const size_t pixel = i / 3;
    // The pointer at (630, 460) covers 629..644 by 459..474.
    const bool under_pointer = pixel % 640 >= 629 && pixel / 640 >= 459 && pixel / 640 <= 474;
    // Counts bytes, so one wrong pixel can add up to three.
    if (!under_pointer && render.pixels[i] != view.pixels[i]) ++differing;
  }
  EXPECT_EQ(differing, 0);
  // And the picture is there: far more colours than the 16 of the screen.
  std::set<std::tuple<int, int, int>> colours;
  for (size_t i = 0; i + 2 < render.pixels.size(); i += 3) {
    colours.emplace(render.pixels[i], render.pixels[i + 1], render.pixels[i + 2]);
  }
  // Equality alone would also hold if both programs had left the picture out.
  EXPECT_GT(colours.size(), 500u);
}

}  // namespace
}  // namespace maskedit::test
