// The names file beside a mask file: its name, its text both ways, damaged files, and that it is
// never written over anything that is not a names file.
#include "files/names_file.hpp"

#include <gtest/gtest.h>

#include <filesystem>

#include "support/current_directory.hpp"
#include "support/param_name.hpp"
#include "support/test_directory.hpp"

namespace maskedit {
namespace {

struct NameCase {
  // Becomes part of the test's name, where GoogleTest wants letters and digits without spaces.
  const char* name;
  const char* mask_file;
  // Empty when the mask file gets no names file.
  const char* names_file;
};

class NamesFileNameTest : public ::testing::TestWithParam<NameCase> {};

// The name is cut at its first dot, so a.b.ppf gives a.nam, but a dot in a directory such as
// masks.d does not count.
TEST_P(NamesFileNameTest, ReplacesTheExtensionByNam) {
  EXPECT_EQ(NamesFileName(GetParam().mask_file), GetParam().names_file);
}

INSTANTIATE_TEST_SUITE_P(
    Names, NamesFileNameTest,
    ::testing::Values(NameCase{"Ppf", "Mask.ppf", "Mask.nam"},
                      NameCase{"OtherExtension", "mask.dat", "mask.nam"},
                      NameCase{"NoExtension", "MASK", "MASK.nam"},
                      NameCase{"FirstDotOfTheName", "a.b.ppf", "a.nam"},
                      NameCase{"DirectoryKept", "masks.d/Mask.ppf", "masks.d/Mask.nam"},
                      // A mask saved as X.nam gets no names file: it would be the mask itself.
                      NameCase{"OwnExtensionNam", "Mask.nam", ""}),
    test::ParamName<NameCase>);

TEST(NamesFileTextTest, ListsTheNamedObjectsWithEscapesAndReadsBackTheSame) {
  ObjectNameTable names;
  names[0] = "Door";
  names[6] = std::string(1, static_cast<char>(0xFF));
  // The backslash is doubled and the line feed becomes \x0a, since a raw one would split the entry
  // into two lines.
  names[9] = "back\\slash\nline";
  names[254] = std::string(30, 'z');
  names[255] = "belongs to no object";
  const std::string text = NamesFileText(names);
  std::string expected =
      "maskedit object names 1\n1 Door\n7 \\xff\n10 back\\\\slash\\x0aline\n255 ";
  expected.append(30, 'z').append("\n");
  EXPECT_EQ(text, expected);
  const std::optional<ObjectNameTable> back = ParseNamesFile(text);
  ASSERT_TRUE(back);
  for (size_t entry = 0; entry < 255; ++entry) EXPECT_EQ((*back)[entry], names[entry]) << entry;
  EXPECT_EQ((*back)[255], "");
}

TEST(NamesFileParseTest, ADamagedFileGivesWhatItCan) {
  std::string text =
      "maskedit object names 1\r\n"
      "1 Door\r\n"
      "0 zero is no object\n"
      "256 nor is 256\n"
      "-3 nor minus three\n"
      "12a letters\n"
      "1000 four digits\n"
      "5\n"
      "6 \n"
      "no number at all\n"
      "\n"
      "8 ";
  text.append(40, 'x');
  text +=
      "\n"
      "9 bad \\q escape and \\x4 half\n"
      "2 first\n"
      "2 second wins\n"
      "255 last";
  const std::optional<ObjectNameTable> names = ParseNamesFile(text);
  ASSERT_TRUE(names);
  EXPECT_EQ((*names)[0], "Door");
  EXPECT_EQ((*names)[1], "second wins");
  // A number alone, or with just a space after it, gives an empty name.
  EXPECT_EQ((*names)[4], "");
  EXPECT_EQ((*names)[5], "");
  // The 40 letters are cut to the 30 a name can hold.
  EXPECT_EQ((*names)[7], std::string(30, 'x'));
  // Escapes that cannot be decoded stay in the name as they were typed.
  EXPECT_EQ((*names)[8], "bad \\q escape and \\x4 half");
  EXPECT_EQ((*names)[254], "last");
  // These entries would be filled if -3 were read as 3, 12a as 12, or 256 accepted as an object.
  for (const size_t entry : {2u, 3u, 11u, 255u}) EXPECT_EQ((*names)[entry], "") << entry;
}

// The first line must match in full, its closing 1 included; the line end after it may be missing,
// and a file with no entries still counts.
TEST(NamesFileParseTest, AFileWithoutTheHeaderIsNoNamesFile) {
  EXPECT_FALSE(ParseNamesFile(""));
  EXPECT_FALSE(ParseNamesFile("1 Door\n"));
  EXPECT_FALSE(ParseNamesFile("PPF*\x02\x76"));
  EXPECT_FALSE(ParseNamesFile("maskedit object names 2\n1 Door\n"));
  EXPECT_TRUE(ParseNamesFile("maskedit object names 1"));
}

class NamesFileWriteTest : public ::testing::Test {
 protected:
  void SetUp() override { std::filesystem::create_directories(dir_); }
  // Declared before here_, which is built from it.
  std::filesystem::path dir_ = test::TestDirectory();
  test::CurrentDirectory here_{dir_};
};

TEST_F(NamesFileWriteTest, NeverReplacesAFileThatIsNotANamesFile) {
  test::WriteTextFile("Mask.nam", "PPF*another mask saved under this name");
  ObjectNameTable names;
  names[0] = "Door";
  // The refusal must leave the other mask's bytes as they were, and reading the same file must
  // give no table rather than an empty one.
  EXPECT_FALSE(WriteNamesFile("Mask.ppf", names));
  EXPECT_EQ(test::ReadTextFile("Mask.nam"), "PPF*another mask saved under this name");
  EXPECT_FALSE(ReadNamesFile("Mask.ppf"));
}

TEST_F(NamesFileWriteTest, WritesNothingWithoutNamesAndEmptiesAnOldNamesFile) {
  const ObjectNameTable none;
  // Having nothing to write counts as success, yet no file appears.
  EXPECT_TRUE(WriteNamesFile("Mask.ppf", none));
  EXPECT_FALSE(std::filesystem::exists("Mask.nam"));
  ObjectNameTable names;
  names[3] = "Four";
  EXPECT_TRUE(WriteNamesFile("Mask.ppf", names));
  EXPECT_EQ(test::ReadTextFile("Mask.nam"), "maskedit object names 1\n4 Four\n");
  // An existing names file is cut down to its header; left alone, it would bring "Four" back at
  // the next read.
  EXPECT_TRUE(WriteNamesFile("Mask.ppf", none));
  EXPECT_EQ(test::ReadTextFile("Mask.nam"), "maskedit object names 1\n");
  EXPECT_EQ((*ReadNamesFile("Mask.ppf"))[3], "");
}

}  // namespace
}  // namespace maskedit
