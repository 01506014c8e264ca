// maskedit-replay --reference PICTURE: the view command shows the picture under the marked pixels
// of the screen, which itself stays as it was.
#include <gtest/gtest.h>
#include <jpeglib.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "files/ppf_file.hpp"
#include "model/mask_model.hpp"
#include "platform/palette.hpp"
#include "platform/picture/picture_reader.hpp"
#include "platform/png/rgb_png.hpp"
#include "support/editing_script.hpp"
#include "support/file_script.hpp"
#include "support/object_script.hpp"
#include "support/param_name.hpp"
#include "support/replay_run.hpp"
#include "support/screen.hpp"
#include "support/shot_file.hpp"
#include "support/state_dump_file.hpp"

namespace maskedit::test {
namespace {

// Channels from 100 to 160: neither they nor their dimmed values (40 to 64 at the default 60 %)
// are a channel of a palette colour, so a pixel of a view tells which it shows.
Rgb TestColour(int x, int y) {
  return Rgb{static_cast<uint8_t>(100 + (x * 7) % 61), static_cast<uint8_t>(100 + (y * 13) % 61),
             static_cast<uint8_t>(100 + (x + 2 * y) % 61)};
}

std::vector<Rgb> TestPicture(int width, int height) {
  std::vector<Rgb> pixels;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) pixels.push_back(TestColour(x, y));
  }
  return pixels;
}

uint8_t Dimmed(uint8_t value, int dim_percent) {
  return static_cast<uint8_t>(value * (100 - dim_percent) / 100);
}

Rgb DimmedColour(Rgb colour, int dim_percent) {
  return Rgb{Dimmed(colour.r, dim_percent), Dimmed(colour.g, dim_percent),
             Dimmed(colour.b, dim_percent)};
}

bool Same(Rgb a, Rgb b) {
  return a.r == b.r && a.g == b.g && a.b == b.b;
}

// The picture's pixel that the middle of a stretch of the mask falls on: the picture spans the
// mask's size, so unit u of `size` units lies at (u + 1/2) * width / size picture pixels.
int PictureCoordinate(double mask_unit, int size, int picture_px) {
  return static_cast<int>(std::floor((mask_unit + 0.5) * picture_px / size));
}

struct Geometry {
  int size_x, size_y, raster_x, raster_y;
  int Columns() const { return size_x / raster_x; }
  int Rows() const { return size_y / raster_y; }
  int CellWidth() const { return 630 / Columns(); }
  int CellHeight() const { return 470 / Rows(); }
};

// What the grid view shows of the picture at screen pixel (x, y), inside an empty cell: the cell
// spreads its raster units evenly over its inside, each pixel taking the unit under its middle.
Rgb GridPictureColour(const Geometry& g, int picture_width, int picture_height, int x, int y) {
  const int column = x / g.CellWidth();
  const int row = y / g.CellHeight();
  const double inside_x = x - column * g.CellWidth() - 1 + 0.5;
  const double inside_y = y - row * g.CellHeight() - 1 + 0.5;
  const double unit_x =
      column * g.raster_x + std::floor(inside_x * g.raster_x / (g.CellWidth() - 1));
  const double unit_y = row * g.raster_y + std::floor(inside_y * g.raster_y / (g.CellHeight() - 1));
  return TestColour(PictureCoordinate(unit_x, g.size_x, picture_width),
                    PictureCoordinate(unit_y, g.size_y, picture_height));
}

bool InEmptyCellInside(const Geometry& g, const StateDump& dump, int x, int y) {
  const int column = x / g.CellWidth();
  const int row = y / g.CellHeight();
  if (x % g.CellWidth() == 0 || y % g.CellHeight() == 0) return false;
  if (column >= g.Columns() || row >= g.Rows()) return false;
  return dump.Cell(static_cast<uint16_t>(column), static_cast<uint16_t>(row)) == 0;
}

struct Rect {
  int x1, y1, x2, y2;
  bool Holds(int x, int y) const { return x1 <= x && x <= x2 && y1 <= y && y <= y2; }
};

// The pixels the arrow pointer at (x, y) paints over whatever lies under it.
std::vector<bool> PointerCover(int x, int y) {
  constexpr uint8_t kBase = 3;  // cyan: neither black, white nor their inverse
  Screen screen;
  screen.Fill(0, 0, kScreenWidth - 1, kScreenHeight - 1, kBase).Pointer(x, y);
  std::vector<bool> covered(static_cast<size_t>(kScreenWidth) * kScreenHeight);
  for (int py = 0; py < kScreenHeight; ++py) {
    for (int px = 0; px < kScreenWidth; ++px) {
      covered[static_cast<size_t>(py * kScreenWidth + px)] = screen.At(px, py) != kBase;
    }
  }
  return covered;
}

std::vector<Rgb> ReadView(const std::filesystem::path& path) {
  std::string error;
  const std::optional<Picture> picture = ReadPicture(path.string(), error);
  EXPECT_TRUE(picture.has_value()) << path << ": " << error;
  std::vector<Rgb> view;
  if (!picture || picture->width != kScreenWidth || picture->height != kScreenHeight) return view;
  for (size_t i = 0; i + 2 < picture->rgb.size(); i += 3) {
    view.push_back(Rgb{picture->rgb[i], picture->rgb[i + 1], picture->rgb[i + 2]});
  }
  return view;
}

std::string WriteTestPicture(int width, int height) {
  const std::filesystem::path path = RunDirectory().parent_path() / "picture.png";
  std::filesystem::create_directories(path.parent_path());
  EXPECT_TRUE(WriteRgbPng(path.string(), TestPicture(width, height), width, height));
  return path.string();
}

// One screen of the editor with the picture under it.
struct MarkCase {
  const char* name;
  std::string script;
  // Where the pointer ends.
  int pointer_x, pointer_y;
  // Windows, the menu and whatever else is drawn over the grid: nothing may show through.
  std::vector<Rect> covers;
  // The lifted block stands in for the pointer.
  bool pointer_hidden = false;
  // The mask the screen shows: the picture follows a new mask's geometry.
  Geometry geometry{630, 460, 10, 10};
  // A mask opened at start-up, as Load opens it.
  std::optional<Geometry> start_up_mask = std::nullopt;
};

// Edit New Mask with X raster, Y raster, X size and Y size typed.
std::string EnterNewMask(const std::string& raster_x, const std::string& raster_y,
                         const std::string& size_x, const std::string& size_y) {
  std::string script = NumberBlock({2, 2}, {4, 4}) + ChooseMenuItem(kEditNewMaskItem);
  for (const std::string& entry : {raster_x, raster_y, size_x, size_y}) {
    script += "type " + entry + "\nkey Enter\nwait 200\n";
  }
  return script;
}

// A mask file of that geometry with a few cells used, in the run directory.
std::string WriteStartUpMask(const Geometry& g) {
  MaskGeometry geometry{static_cast<uint16_t>(g.size_x), static_cast<uint16_t>(g.size_y),
                        static_cast<uint16_t>(g.raster_x), static_cast<uint16_t>(g.raster_y)};
  CellGrid cells;
  for (uint16_t column = 1; column < 4; ++column) cells.At(2, column) = 9;
  const std::vector<uint8_t> image = PpfImage(cells, geometry);
  std::filesystem::create_directories(RunDirectory());
  std::ofstream(RunDirectory() / "Start.ppf", std::ios::binary)
      .write(reinterpret_cast<const char*>(image.data()),
             static_cast<std::streamsize>(image.size()));
  return "Start.ppf";
}

class ReferenceMarkTest : public ::testing::TestWithParam<MarkCase> {};

// Every pixel of the view is the shot's colour, except the empty cells' insides that nothing
// covers, which show their part of the dimmed picture.
TEST_P(ReferenceMarkTest, ThePictureShowsInEmptyCellsOnly) {
  const MarkCase& mark_case = GetParam();
  const Geometry& g = mark_case.geometry;
  const int picture_width = 200;
  const int picture_height = 150;
  const std::string picture = WriteTestPicture(picture_width, picture_height);
  std::vector<std::string> args{"--reference", picture};
  if (mark_case.start_up_mask) args.push_back(WriteStartUpMask(*mark_case.start_up_mask));
  const ReplayRun run =
      RunReplay(mark_case.script + MoveTo(mark_case.pointer_x, mark_case.pointer_y) +
                    "wait 100\nshot shot.png\nview view.png\ndump state.txt\n",
                args);
  ASSERT_EQ(run.exit_code, 3) << run.err;
  const Screen shot = ReadShot(run.File("shot.png"));
  const std::vector<Rgb> view = ReadView(run.File("view.png"));
  ASSERT_EQ(view.size(), size_t{kScreenWidth} * kScreenHeight);
  const StateDump dump = ReadStateDump(run.File("state.txt"));
  const std::vector<bool> pointer = mark_case.pointer_hidden
                                        ? std::vector<bool>(size_t{kScreenWidth} * kScreenHeight)
                                        : PointerCover(mark_case.pointer_x, mark_case.pointer_y);

  int picture_pixels = 0;
  int failures = 0;
  for (int y = 0; y < kScreenHeight && failures < 5; ++y) {
    for (int x = 0; x < kScreenWidth && failures < 5; ++x) {
      const size_t at = static_cast<size_t>(y * kScreenWidth + x);
      bool shows = InEmptyCellInside(g, dump, x, y) && !pointer[at] && shot.At(x, y) == kBlack;
      for (const Rect& cover : mark_case.covers) shows = shows && !cover.Holds(x, y);
      const Rgb expected =
          shows ? DimmedColour(GridPictureColour(g, picture_width, picture_height, x, y), 60)
                : kPalette[shot.At(x, y)];
      picture_pixels += shows ? 1 : 0;
      if (!Same(view[at], expected)) {
        ++failures;
        ADD_FAILURE() << "pixel (" << x << ", " << y << "): view " << int{view[at].r} << ','
                      << int{view[at].g} << ',' << int{view[at].b} << ", expected "
                      << int{expected.r} << ',' << int{expected.g} << ',' << int{expected.b}
                      << (shows ? " of the picture" : " of the shot");
      }
    }
  }
  // The picture is no rarity on any of these screens: even the mask of most cells shows it in
  // 60 000 one-pixel insides.
  EXPECT_GT(picture_pixels, 50000);
}

// The menu's panel and its shadow.
constexpr Rect kMenu{kMenuX, kMenuY, kMenuX + 150, kMenuY + 300};
constexpr Rect kMenuShadow{kMenuX + 2, kMenuY + 2, kMenuX + 154, kMenuY + 304};

INSTANTIATE_TEST_SUITE_P(
    Screens, ReferenceMarkTest,
    ::testing::Values(
        MarkCase{"GridOnly", "wait 100\n", 300, 200, {}},
        MarkCase{"GridWithBand", PressAndDrag({{2, 2}, {9, 6}}), CellCentre(9), CellCentre(6), {}},
        MarkCase{"BlocksNumbered",
                 NumberBlock({2, 2}, {5, 4}) + NumberBlock({20, 10}, {40, 30}),
                 600,
                 440,
                 {}},
        MarkCase{"MenuOpen",
                 OpenMenuAt(kMenuX, kMenuY),
                 kMenuX + 160,
                 kMenuY + 10,
                 {kMenu, kMenuShadow}},
        // The lifted block follows the pointer, its empty cells black: cells 27 to 30 each way.
        MarkCase{"LiftedBlock",
                 NumberBlock({2, 2}, {3, 3}) + ChooseMenuItem(kUnfixModeItem) +
                     DragCells({{2, 2}, {6, 6}}),
                 300,
                 300,
                 {{270, 270, 310, 310}},
                 true},
        MarkCase{"QuestionBox",
                 NumberBlock({2, 2}, {3, 3}) + ChooseMenuItem(kEraseModeItem) +
                     DragCells({{2, 2}, {3, 3}}),
                 331,
                 236,
                 {{300, 200, 550, 270}}},
        // Numbering with no block selected: the message over the menu.
        MarkCase{"MessageBox",
                 ChooseMenuItem(kObjectNumberItem) + "wait 100\n",
                 371,
                 256,
                 {kMenu, kMenuShadow, {250, 200, 550, 290}}},
        // The number box of 15 characters at (105, 70), over the menu.
        MarkCase{"NumberBox",
                 DragCells({{2, 2}, {3, 3}}) + ChooseMenuItem(kObjectNumberItem),
                 kMenuX + 50,
                 kMenuY + kObjectNumberItem,
                 {kMenu, kMenuShadow, {105, 70, 105 + 8 * 15 + 50, 150}}},
        MarkCase{"FileDialog",
                 ChooseMenuItem(kLoadItem) + "wait 500\n",
                 620,
                 450,
                 {kMenu, kMenuShadow, {200, 250, 520, 450}}},
        MarkCase{"AfterEditNewMaskOfMostCells",
                 EnterNewMask("2", "2", "600", "400"),
                 301,
                 203,
                 {},
                 false,
                 {600, 400, 2, 2}},
        MarkCase{"AfterEditNewMaskOfOddRasters",
                 EnterNewMask("7", "3", "613", "457"),
                 301,
                 203,
                 {},
                 false,
                 {613, 457, 7, 3}},
        MarkCase{"AfterLoad",
                 "wait 300\n",
                 400,
                 300,
                 {},
                 false,
                 {640, 480, 20, 16},
                 Geometry{640, 480, 20, 16}}),
    ParamName<MarkCase>);

// The true-size view shows the picture at one picture unit a pixel: its empty pixels show the
// picture scaled to the mask's size, and its lines and used cells do not.
TEST(ReferenceTrueViewTest, EmptyPixelsShowThePictureAtTrueSize) {
  // 630 by 460 units centred: the mask's corner at (5, 10).
  constexpr int kLeft = 5;
  constexpr int kTop = 10;
  const int picture_width = 315;
  const int picture_height = 690;
  const std::string picture = WriteTestPicture(picture_width, picture_height);
  const ReplayRun run = RunReplay(NumberBlock({2, 2}, {7, 4}) + ChooseMenuItem(kTrueViewItem) +
                                      "wait 2500\nmove 320 465\nwait 100\n"
                                      "shot shot.png\nview view.png\ndump state.txt\n",
                                  {"--reference", picture, "--reference-dim", "25"});
  ASSERT_EQ(run.exit_code, 3) << run.err;
  const Screen shot = ReadShot(run.File("shot.png"));
  const std::vector<Rgb> view = ReadView(run.File("view.png"));
  ASSERT_EQ(view.size(), size_t{kScreenWidth} * kScreenHeight);
  const StateDump dump = ReadStateDump(run.File("state.txt"));
  const std::vector<bool> pointer = PointerCover(320, 465);
  int picture_pixels = 0;
  int failures = 0;
  for (int y = 0; y < kScreenHeight && failures < 5; ++y) {
    for (int x = 0; x < kScreenWidth && failures < 5; ++x) {
      const size_t at = static_cast<size_t>(y * kScreenWidth + x);
      const int unit_x = x - kLeft;
      const int unit_y = y - kTop;
      const bool inside = unit_x >= 0 && unit_x < 630 && unit_y >= 0 && unit_y < 460 &&
                          unit_x % 10 != 0 && unit_y % 10 != 0;
      const bool shows =
          inside && !pointer[at] &&
          dump.Cell(static_cast<uint16_t>(unit_x / 10), static_cast<uint16_t>(unit_y / 10)) == 0;
      const Rgb expected =
          shows ? DimmedColour(TestColour(PictureCoordinate(unit_x, 630, picture_width),
                                          PictureCoordinate(unit_y, 460, picture_height)),
                               25)
                : kPalette[shot.At(x, y)];
      picture_pixels += shows ? 1 : 0;
      if (!Same(view[at], expected)) {
        ++failures;
        ADD_FAILURE() << "pixel (" << x << ", " << y << ") is not the "
                      << (shows ? "picture's" : "shot's");
      }
    }
  }
  EXPECT_GT(picture_pixels, 200000);
}

// Ctrl+R takes the picture from dimmed to full to hidden and back; the screen and the editor go
// on as they were.
TEST(ReferenceCycleTest, CtrlRShowsThePictureDimmedFullHiddenAndDimmedAgain) {
  const Geometry g{630, 460, 10, 10};
  const std::string picture = WriteTestPicture(64, 48);
  std::string script = "wait 100\n" + MoveTo(600, 440) + "wait 50\n";
  for (const char* name : {"dimmed", "full", "hidden", "again"}) {
    script += std::string("shot ") + name + "_shot.png\nview " + name + ".png\nkey #18\nwait 50\n";
  }
  const ReplayRun run =
      RunReplay(script + "dump state.txt\n", {"--reference", picture, "--reference-dim", "30"});
  // The key did not end the editor, and the script ran out.
  ASSERT_EQ(run.exit_code, 3) << run.err;
  EXPECT_TRUE(ReadStateDump(run.File("state.txt")).rows.size() > 0);
  const Screen shot = ReadShot(run.File("dimmed_shot.png"));
  for (const char* name : {"full", "hidden", "again"}) {
    EXPECT_TRUE(ReadShot(run.File(std::string(name) + "_shot.png")) == shot) << name;
  }
  struct Look {
    const char* name;
    int dim_percent;  // -1: hidden
  };
  for (const Look look :
       {Look{"dimmed", 30}, Look{"full", 0}, Look{"hidden", -1}, Look{"again", 30}}) {
    const std::vector<Rgb> view = ReadView(run.File(std::string(look.name) + ".png"));
    ASSERT_EQ(view.size(), size_t{kScreenWidth} * kScreenHeight);
    int wrong = 0;
    for (int y = 0; y < 400; ++y) {
      for (int x = 0; x < 590; ++x) {
        const bool inside = x % 10 != 0 && y % 10 != 0;
        const Rgb expected =
            inside && look.dim_percent >= 0
                ? DimmedColour(GridPictureColour(g, 64, 48, x, y), look.dim_percent)
                : kPalette[shot.At(x, y)];
        if (!Same(view[static_cast<size_t>(y * kScreenWidth + x)], expected) && ++wrong <= 3) {
          ADD_FAILURE() << look.name << ": pixel (" << x << ", " << y << ")";
        }
      }
    }
  }
}

// A JPEG stored at its best quality, one flat grey.
std::string WriteGreyJpeg(int width, int height, uint8_t grey) {
  const std::filesystem::path path = RunDirectory().parent_path() / "picture.jpg";
  std::filesystem::create_directories(path.parent_path());
  FILE* file = std::fopen(path.c_str(), "wb");
  jpeg_compress_struct info{};
  jpeg_error_mgr error{};
  info.err = jpeg_std_error(&error);
  jpeg_create_compress(&info);
  jpeg_stdio_dest(&info, file);
  info.image_width = static_cast<JDIMENSION>(width);
  info.image_height = static_cast<JDIMENSION>(height);
  info.input_components = 3;
  info.in_color_space = JCS_RGB;
  jpeg_set_defaults(&info);
  jpeg_set_quality(&info, 100, TRUE);
  jpeg_start_compress(&info, TRUE);
  std::vector<uint8_t> row(static_cast<size_t>(width) * 3, grey);
  while (info.next_scanline < info.image_height) {
    JSAMPROW rows[1] = {row.data()};
    jpeg_write_scanlines(&info, rows, 1);
  }
  jpeg_finish_compress(&info);
  jpeg_destroy_compress(&info);
  std::fclose(file);
  return path.string();
}

TEST(ReferencePictureTest, AJpegPictureShowsToo) {
  const std::string picture = WriteGreyJpeg(90, 70, 140);
  const ReplayRun run = RunReplay("wait 100\n" + MoveTo(600, 440) + "wait 50\nview view.png\n",
                                  {"--reference", picture, "--reference-dim", "50"});
  ASSERT_EQ(run.exit_code, 3) << run.err;
  EXPECT_EQ(run.err, "");
  const std::vector<Rgb> view = ReadView(run.File("view.png"));
  ASSERT_EQ(view.size(), size_t{kScreenWidth} * kScreenHeight);
  // Half of 140, give or take what the compression leaves.
  for (const int at : {55 * kScreenWidth + 55, 305 * kScreenWidth + 415}) {
    EXPECT_NEAR(view[static_cast<size_t>(at)].r, 70, 1);
    EXPECT_NEAR(view[static_cast<size_t>(at)].g, 70, 1);
    EXPECT_NEAR(view[static_cast<size_t>(at)].b, 70, 1);
  }
}

std::string FileHolding(const std::string& name, const std::string& bytes) {
  const std::filesystem::path path = RunDirectory().parent_path() / name;
  std::filesystem::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << bytes;
  return path.string();
}

std::string Start(const std::string& path, size_t bytes) {
  std::ifstream in(path, std::ios::binary);
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  return text.substr(0, bytes);
}

struct BadPicture {
  const char* name;
  std::string (*make)();
  const char* reason;
};

class BadPictureTest : public ::testing::TestWithParam<BadPicture> {};

// The editor starts without the picture and runs as it would without --reference.
TEST_P(BadPictureTest, IsToldOnStandardErrorAndTheEditorRunsWithoutIt) {
  const std::string picture = GetParam().make();
  const ReplayRun run =
      RunReplay("wait 100\n" + MoveTo(600, 440) + "wait 50\nshot shot.png\nview view.png\n",
                {"--reference", picture});
  EXPECT_EQ(run.exit_code, 3) << run.err;
  EXPECT_EQ(run.err, "maskedit-replay: cannot show the reference picture " + picture + ": " +
                         GetParam().reason + "; going on without it\n");
  const Screen shot = ReadShot(run.File("shot.png"));
  const std::vector<Rgb> view = ReadView(run.File("view.png"));
  ASSERT_EQ(view.size(), size_t{kScreenWidth} * kScreenHeight);
  for (int y = 0; y < kScreenHeight; ++y) {
    for (int x = 0; x < kScreenWidth; ++x) {
      ASSERT_TRUE(Same(view[static_cast<size_t>(y * kScreenWidth + x)], kPalette[shot.At(x, y)]))
          << x << ", " << y;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Files, BadPictureTest,
    ::testing::Values(
        BadPicture{"Missing", [] { return (RunDirectory().parent_path() / "none.png").string(); },
                   "cannot open the file"},
        BadPicture{"Empty", [] { return FileHolding("empty.png", ""); },
                   "neither a PNG nor a JPEG picture"},
        BadPicture{"Text", [] { return FileHolding("notes.png", "a picture of a door\n"); },
                   "neither a PNG nor a JPEG picture"},
        BadPicture{"CutPng",
                   [] { return FileHolding("cut.png", Start(WriteTestPicture(40, 30), 60)); },
                   "a damaged PNG (the file ends early)"},
        BadPicture{"CutJpegHeader",
                   [] { return FileHolding("cut.jpg", Start(WriteGreyJpeg(40, 30, 9), 100)); },
                   "a damaged JPEG (JPEG datastream contains no image)"}),
    ParamName<BadPicture>);

}  // namespace
}  // namespace maskedit::test
