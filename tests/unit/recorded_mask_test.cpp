/*
 * Checks how the mask to open at start is chosen when a script may have recorded one. FileChecksum
 * and ChecksumText identify a file by its bytes, and FindStartUpMask compares that checksum with
 * the recorded one, for the file named on the command line or else the one beside the script. It
 * returns either a file or a message of refusal, or neither when nothing was recorded or given.
 */
#include "platform/script/recorded_mask.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/param_name.hpp"
#include "support/test_directory.hpp"

namespace maskedit {
namespace {

// The standard check value of CRC-32, and files that cannot be read.
TEST(FileChecksumTest, IsTheCrc32OfTheBytes) {
  const std::filesystem::path dir = test::TestDirectory();
  test::WriteTextFile(dir / "digits", "123456789");
  test::WriteTextFile(dir / "empty", "");
  EXPECT_EQ(FileChecksum(dir / "digits"), 0xcbf43926u);
  // 0 is a real checksum, that of no bytes, so a file that cannot be read has to give nullopt
  // instead.
  EXPECT_EQ(FileChecksum(dir / "empty"), 0u);
  EXPECT_EQ(FileChecksum(dir / "missing"), std::nullopt);
  EXPECT_EQ(FileChecksum(dir), std::nullopt);
  EXPECT_EQ(ChecksumText(0xcbf43926u), "cbf43926");
  EXPECT_EQ(ChecksumText(0x1f), "0000001f");
}

// At most one of file and error is set; with both empty, no mask is opened and nothing is refused.
struct MaskChoice {
  const char* name;
  bool recorded;
  // Given after the script on the command line, or empty.
  std::string command_line;
  // What is opened, or the part of the refusal's message that says why.
  std::string file;
  std::string error;
};

class FindStartUpMaskTest : public ::testing::TestWithParam<MaskChoice> {};

// The script dir/s.txt recorded M.ppf with the checksum of "123456789"; dir/M.ppf holds those
// bytes, dir/same.ppf too, dir/other.ppf others.
TEST_P(FindStartUpMaskTest, OpensTheRecordedBytesOrRefuses) {
  const MaskChoice& choice = GetParam();
  const std::filesystem::path dir = test::TestDirectory();
  test::WriteTextFile(dir / "M.ppf", "123456789");
  test::WriteTextFile(dir / "same.ppf", "123456789");
  test::WriteTextFile(dir / "other.ppf", "12345678");
  // An empty choice stays empty: joined to dir it would name the directory itself, as if something
  // had been given.
  const std::string command_line =
      choice.command_line.empty() ? "" : (dir / choice.command_line).string();
  std::optional<RecordedMask> recorded;
  if (choice.recorded) recorded = RecordedMask{"M.ppf", 0xcbf43926};
  const StartUpMask mask = FindStartUpMask(recorded, dir / "s.txt", command_line);
  EXPECT_EQ(mask.file, choice.file.empty() ? "" : (dir / choice.file).string());
  // An empty text is found in every string, so the case without an error needs its own comparison.
  if (choice.error.empty()) {
    EXPECT_EQ(mask.error, "");
  } else {
    EXPECT_NE(mask.error.find(choice.error), std::string::npos) << mask.error;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Choices, FindStartUpMaskTest,
    ::testing::Values(MaskChoice{"NoneRecordedNoneGiven", false, "", "", ""},
                      MaskChoice{"NoneRecordedOneGiven", false, "other.ppf", "other.ppf", ""},
                      MaskChoice{"BesideTheScript", true, "", "M.ppf", ""},
                      MaskChoice{"GivenWithTheSameBytes", true, "same.ppf", "same.ppf", ""},
                      MaskChoice{"GivenWithOtherBytes", true, "other.ppf", "",
                                 "is not the mask the recording started with"},
                      MaskChoice{"GivenButMissing", true, "gone.ppf", "", "cannot read"}),
    test::ParamName<MaskChoice>);

TEST(FindStartUpMaskTest, RefusesAMissingOrChangedFileBesideTheScript) {
  const std::filesystem::path dir = test::TestDirectory();
  const RecordedMask recorded{"M.ppf", 0xcbf43926};
  // This call has to come before M.ppf is written, since it tests the missing file.
  const StartUpMask missing = FindStartUpMask(recorded, dir / "s.txt", "");
  EXPECT_EQ(missing.file, "");
  EXPECT_NE(missing.error.find("started with the mask M.ppf"), std::string::npos) << missing.error;
  EXPECT_NE(missing.error.find("not beside it"), std::string::npos) << missing.error;
  // Same length as the recorded bytes, with only the last digit changed, so the checksum has to
  // tell them apart.
  test::WriteTextFile(dir / "M.ppf", "123456780");
  const StartUpMask changed = FindStartUpMask(recorded, dir / "s.txt", "");
  EXPECT_EQ(changed.file, "");
  EXPECT_NE(changed.error.find("cbf43926"), std::string::npos) << changed.error;
  EXPECT_NE(changed.error.find("is not the mask the recording started with"), std::string::npos)
      << changed.error;
}

}  // namespace
}  // namespace maskedit
