// The recovery copy's text, its file names and where the window's editor keeps it.
#include "files/recovery_file.hpp"

#include <gtest/gtest.h>

#include <memory>

#include "cli/recovery_directory.hpp"
#include "files/recovery_store.hpp"
#include "support/param_name.hpp"

namespace maskedit {
namespace {

// RecoveryText writes a work copy as lines of text and ParseRecoveryText reads it back; the start
// of the text is checked as well as the round trip, so a change made to both functions alike still
// shows.
TEST(RecoveryTextTest, KeepsWhatAMaskFileLosesAndReadsBackTheSame) {
  auto work = std::make_unique<MaskWorkCopy>();
  // A size no multiple of its raster, a raster above 255, cells in the extra row and column and
  // outside the addressed area.
  work->geometry = MaskGeometry{635, 479, 7, 300};
  work->next_object_number = 65535;
  // At takes the row, then the column. 635 / 7 gives 90 columns and 479 / 300 one row, so (1, 90)
  // is the extra row and column, and (200, 300) lies far outside.
  work->cells.At(0, 0) = 1;
  work->cells.At(1, 90) = 255;
  work->cells.At(200, 300) = 17;
  // Names count from 0 here and from 1 in the text, so names[6] is written as name 7, with its
  // byte 0xFF as an escape.
  work->names[0] = "Door";
  work->names[255] = "no object's";
  work->names[6] = std::string(1, static_cast<char>(0xFF));
  const std::string text = RecoveryText(*work);
  EXPECT_TRUE(
      text.starts_with("maskedit recovery copy 1\ngeometry 635 479 7 300\nnext 65535\n"
                       "name 1 Door\nname 7 \\xff\nname 256 no object's\nrow 0 01\n"))
      << text;
  const std::optional<MaskWorkCopy> back = ParseRecoveryText(text);
  // ASSERT rather than EXPECT: the lines below read through back, which holds nothing after a
  // refusal.
  ASSERT_TRUE(back);
  const auto a = work->cells.Cells();
  const auto b = back->cells.Cells();
  EXPECT_TRUE(std::equal(a.begin(), a.end(), b.begin()));
  EXPECT_EQ(back->geometry.MaskSizeX, 635);
  EXPECT_EQ(back->geometry.MaskSizeY, 479);
  EXPECT_EQ(back->geometry.RasterX, 7);
  EXPECT_EQ(back->geometry.RasterY, 300);
  EXPECT_EQ(back->next_object_number, 65535);
  EXPECT_EQ(back->names, work->names);
}

TEST(RecoveryTextTest, TheStartUpMaskIsAFewLines) {
  auto work = std::make_unique<MaskWorkCopy>();
  work->geometry = MaskGeometry{630, 460, 10, 10};
  work->next_object_number = 1;
  // Rows without a set cell and empty names are left out, so an empty mask needs only the header,
  // the geometry and the next number.
  EXPECT_EQ(RecoveryText(*work), "maskedit recovery copy 1\ngeometry 630 460 10 10\nnext 1\n");
}

struct Damaged {
  const char* name;
  const char* text;
};

class DamagedRecoveryTextTest : public ::testing::TestWithParam<Damaged> {};

TEST_P(DamagedRecoveryTextTest, IsRefusedWhole) {
  EXPECT_FALSE(ParseRecoveryText(GetParam().text));
}

// 602 / 2 makes 301 columns, one more than the grid can address, and 5 / 10 makes none. CutShort
// lacks only its last line end, without which the number might have gone on.
INSTANTIATE_TEST_SUITE_P(
    Copies, DamagedRecoveryTextTest,
    ::testing::Values(
        Damaged{"Empty", ""}, Damaged{"OtherHeader", "maskedit recovery copy 2\n"},
        Damaged{"NoGeometry", "maskedit recovery copy 1\nnext 1\n"},
        Damaged{"ZeroRaster", "maskedit recovery copy 1\ngeometry 630 460 0 10\n"},
        Damaged{"TooManyColumns", "maskedit recovery copy 1\ngeometry 602 460 2 10\n"},
        Damaged{"NoColumn", "maskedit recovery copy 1\ngeometry 5 460 10 10\n"},
        Damaged{"CutShort", "maskedit recovery copy 1\ngeometry 630 460 10 10\nnext 1"},
        Damaged{"RowBeyondTheGrid",
                "maskedit recovery copy 1\ngeometry 630 460 10 10\nrow 201 01\n"},
        Damaged{"OddHex", "maskedit recovery copy 1\ngeometry 630 460 10 10\nrow 3 012\n"},
        Damaged{"UpperHex", "maskedit recovery copy 1\ngeometry 630 460 10 10\nrow 3 0A\n"},
        Damaged{"NameZero", "maskedit recovery copy 1\ngeometry 630 460 10 10\nname 0 x\n"},
        Damaged{"UnknownItem", "maskedit recovery copy 1\ngeometry 630 460 10 10\nmode 1\n"}),
    test::ParamName<Damaged>);

TEST(RecoveryFileNameTest, NamesTheStartInUtcAndTheProcess) {
  EXPECT_EQ(RecoveryFileName(0, 42), "19700101-000000-42.rec");
  EXPECT_EQ(RecoveryFileName(1798565425, 7), "20261229-173025-7.rec");
  // The whole name has to fit, from the date digits to .rec; a temporary name is refused even
  // where it contains a complete recovery name.
  EXPECT_TRUE(IsRecoveryFileName("20261229-174345-7.rec"));
  EXPECT_FALSE(IsRecoveryFileName("20261229-174345-.rec"));
  EXPECT_FALSE(IsRecoveryFileName("20261229-174345-7.rec.tmp"));
  EXPECT_FALSE(IsRecoveryFileName("notes-174345-7.rec"));
  EXPECT_FALSE(IsRecoveryFileName(".20261229-174345-7.rec.5.0.tmp"));
}

// nullptr stands for a variable that is not set; an empty dir means that no place was found.
struct DirectoryCase {
  const char* name;
  const char* xdg_state_home;
  const char* home;
  const char* dir;
};

class RecoveryDirectoryTest : public ::testing::TestWithParam<DirectoryCase> {};

// A state home that is unset, empty or relative is passed over for .local/state under home; when
// home is not absolute either, the result is empty.
TEST_P(RecoveryDirectoryTest, FollowsTheStateDirectoryConvention) {
  EXPECT_EQ(RecoveryDirectory(GetParam().xdg_state_home, GetParam().home), GetParam().dir);
}

INSTANTIATE_TEST_SUITE_P(
    Environments, RecoveryDirectoryTest,
    ::testing::Values(
        DirectoryCase{"StateHome", "/s", "/h", "/s/maskedit"},
        DirectoryCase{"HomeAlone", nullptr, "/home/u", "/home/u/.local/state/maskedit"},
        DirectoryCase{"EmptyStateHome", "", "/home/u", "/home/u/.local/state/maskedit"},
        // A relative path would land in the current directory, the user's own.
        DirectoryCase{"RelativeStateHome", "state", "/home/u", "/home/u/.local/state/maskedit"},
        DirectoryCase{"RelativeHome", nullptr, "home", ""},
        DirectoryCase{"Nothing", nullptr, nullptr, ""}),
    test::ParamName<DirectoryCase>);

}  // namespace
}  // namespace maskedit
