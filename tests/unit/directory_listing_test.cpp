#include "filedialog/directory_listing.hpp"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "support/current_directory.hpp"
#include "support/param_name.hpp"
#include "support/test_directory.hpp"

namespace maskedit {
namespace {

namespace fs = std::filesystem;

std::string MaskName(int number) {
  char name[16];
  std::snprintf(name, sizeof name, "m%02d.ppf", number);
  return name;
}

// Names of masks first to last, both included.
std::vector<std::string> Masks(int first, int last) {
  std::vector<std::string> names;
  for (int number = first; number <= last; ++number) names.push_back(MaskName(number));
  return names;
}

std::vector<std::string> Plus(std::vector<std::string> names,
                              const std::vector<std::string>& more) {
  names.insert(names.end(), more.begin(), more.end());
  return names;
}

struct ListingCase {
  const char* name;
  int masks;
  uint16_t first_file;
  // The slots from the first on; the rest are empty.
  std::vector<std::string> slots;
  uint16_t file_count;
  uint8_t first_dir_slot;
};

class DirectoryListingTest : public ::testing::TestWithParam<ListingCase> {};

// Beside the masks: another file and two directories, which the directory pass meets in name
// order with the files ("a.txt", "DIR2", the masks, "sub"), and hidden entries nothing lists.
TEST_P(DirectoryListingTest, FillsTheSlotsFilesFirst) {
  const ListingCase& c = GetParam();
  test::CurrentDirectory in(test::TestDirectory());
  for (const std::string& name : Masks(0, c.masks - 1)) test::WriteTextFile(name, "");
  test::WriteTextFile("a.txt", "");
  test::WriteTextFile(".hidden.ppf", "");
  fs::create_directory("DIR2");
  fs::create_directory("sub");
  fs::create_directory(".git");

  DirectoryListing listing;
  listing.ListSlots.fill("old");
  CountFiles(listing);
  ReadDirectory(listing, c.first_file, 24);
  std::vector<std::string> expected = c.slots;
  expected.resize(24);
  EXPECT_EQ(std::vector<std::string>(listing.ListSlots.begin(), listing.ListSlots.end()), expected);
  EXPECT_EQ(listing.FileCount, c.file_count);
  EXPECT_EQ(listing.FirstDirSlot, c.first_dir_slot);
}

INSTANTIATE_TEST_SUITE_P(
    Pages, DirectoryListingTest,
    ::testing::Values(
        // The directory pass examines up to 24 results: a.txt uses one and lists nothing.
        ListingCase{"NoMatch", 0, 0, {"DIR2\\>", "sub\\>"}, 1, 1},
        // Two results examined for slots 23 and 24: a.txt and DIR2.
        ListingCase{"TwentyTwo", 22, 0, Plus(Masks(0, 21), {"DIR2\\>"}), 23, 23},
        // One slot free: it stays empty, no directories.
        ListingCase{"TwentyThree", 23, 0, Masks(0, 22), 24, 25},
        ListingCase{"ThirtyAtTop", 30, 0, Masks(0, 23), 31, 25},
        // The last position, 31 - 24: the last 23 files and an empty slot.
        ListingCase{"ThirtyAtEnd", 30, 7, Masks(7, 29), 31, 25}),
    test::ParamName<ListingCase>);

TEST(DirectoryListing, LongNamesAreShownCutAndKeptWhole) {
  test::CurrentDirectory in(test::TestDirectory());
  test::WriteTextFile("averylongmaskname.ppf", "");
  test::WriteTextFile("short.PPF", "");
  for (const char* dir : {"ABCDEFGH", "ABCDEFGHIJK", "ABCDEFGHIJKL"}) fs::create_directory(dir);
  DirectoryListing listing;
  CountFiles(listing);
  ReadDirectory(listing, 0, 24);
  const std::vector<std::string> slots(listing.ListSlots.begin(), listing.ListSlots.begin() + 6);
  EXPECT_EQ(slots, (std::vector<std::string>{"averylongmas", "short.PPF", "ABCDEFGH\\>",
                                             "ABCDEFGHIJK\\", "ABCDEFGHIJKL", ""}));
  EXPECT_EQ(listing.SlotFileNames[0], "averylongmaskname.ppf");
  EXPECT_EQ(listing.SlotFileNames[1], "short.PPF");
  // Directory slots open nothing.
  EXPECT_EQ(listing.SlotFileNames[2], "");
  EXPECT_EQ(listing.FirstDirSlot, 3);
}

TEST(DirectoryListing, FilterIsTheExtensionItsPatternEndsIn) {
  test::CurrentDirectory in(test::TestDirectory());
  for (const char* name : {"a.pas", "b.as", "c.ppf", "noext"}) test::WriteTextFile(name, "");
  struct Case {
    const char* filter;
    std::vector<std::string> slots;
  };
  for (const Case& c : {Case{".as", {"b.as"}}, Case{".pas", {"a.pas"}},
                        Case{"", {"a.pas", "b.as", "c.ppf", "noext"}}}) {
    SCOPED_TRACE(c.filter);
    DirectoryListing listing;
    listing.FileFilter = c.filter;
    CountFiles(listing);
    ReadDirectory(listing, 0, 24);
    std::vector<std::string> expected = c.slots;
    expected.resize(24);
    EXPECT_EQ(std::vector<std::string>(listing.ListSlots.begin(), listing.ListSlots.end()),
              expected);
    EXPECT_EQ(listing.FileCount, c.slots.size() + 1);
  }
}

// Letters compare without case; every other byte by its unsigned value, so a name with a byte
// above 127 (a UTF-8 letter, or Latin-1) comes after "z" and "~", not before "a".
TEST(DirectoryListing, ListsFilesByNameWithHighBytesAfterTheLetters) {
  test::CurrentDirectory in(test::TestDirectory());
  const std::vector<std::string> in_order{"_x.ppf",   "a.ppf",        "Zeta.ppf", "~.ppf",
                                          "\x80.ppf", "\xC3\xBC.ppf", "\xFF.ppf"};
  for (auto name = in_order.rbegin(); name != in_order.rend(); ++name) {
    test::WriteTextFile(*name, "");
  }
  DirectoryListing listing;
  CountFiles(listing);
  ReadDirectory(listing, 0, 24);
  std::vector<std::string> expected = in_order;
  expected.resize(24);
  EXPECT_EQ(std::vector<std::string>(listing.ListSlots.begin(), listing.ListSlots.end()), expected);
}

}  // namespace
}  // namespace maskedit
