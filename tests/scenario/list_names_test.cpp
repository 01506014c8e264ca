// Names in the selection list that its small stroked font does not simply draw: names too long
// for their row, and characters the font has no glyph for.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <utility>
#include <vector>

#include "platform/palette.hpp"
#include "support/editing_script.hpp"
#include "support/expected_list.hpp"
#include "support/expected_screen.hpp"
#include "support/object_script.hpp"
#include "support/replay_run.hpp"
#include "support/screen.hpp"
#include "support/screen_compare.hpp"
#include "support/shot_file.hpp"

namespace maskedit::test {
namespace {

constexpr int kListX = 100;
constexpr int kListY = 10;
constexpr std::string_view kTitle = "Assign Object Number To Obj. Name";
constexpr int kPlaceholderLength = 23;
// The face of a row's text cell, inside its one-pixel edge; the text starts at kTextLeft.
constexpr int kFaceLeft = kListX + 44;
constexpr int kFaceRight = kListX + 225;
constexpr int kTextLeft = kListX + 52;
// u with umlaut in code page 437, and its 8 by 8 glyph as the console font has it.
constexpr char kUUmlaut = '\x81';
constexpr std::array<uint8_t, 8> kUUmlautGlyph{0xCC, 0x00, 0xCC, 0xCC, 0xCC, 0xCC, 0x76, 0x00};

// Gives the objects on rows 1, 2, ... these names through the label box, the list open.
std::string NameRows(const std::vector<std::string>& names) {
  std::string script;
  for (size_t i = 0; i < names.size(); ++i) {
    script += ClickAt(kListX + 100, ListRowTop(kListY, static_cast<int>(i) + 1) + 5);
    for (int k = 0; k < kPlaceholderLength; ++k) script += "key Delete\n";
    for (const char c : names[i]) {
      script += "key #" + std::to_string(static_cast<unsigned char>(c)) + "\n";
    }
    script += "key Enter\nwait 300\n";
  }
  return script + "move 600 400\nwait 50\nshot list.png\n";
}

ReplayRun RunNamed(const std::vector<std::string>& names) {
  return RunReplay(NumberSingleCells(static_cast<int>(names.size())) +
                   ChooseMenuItem(kObjectNameItem) + NameRows(names));
}

// The list's layout over the shot, with the ink the shot shows inside the faces of the rows'
// number and text cells taken over: any ink elsewhere, on an edge or over the scroll bar, differs.
Screen ListWithInkInsideTheRows(const Screen& shot, int rows) {
  ExpectedScreen layout(shot);
  ExpectSelectionList(layout, kListX, kListY, kTitle, rows, 0, 0, 147);
  Screen expected = layout.Shown().Pointer(600, 400);
  for (int row = 1; row <= rows; ++row) {
    const int top = ListRowTop(kListY, row);
    for (int y = top + 1; y <= top + 10; ++y) {
      for (const auto& [left, right] :
           {std::pair{kListX + 13, kListX + 41}, std::pair{kFaceLeft, kFaceRight}}) {
        for (int x = left; x <= right; ++x) {
          if (shot.At(x, y) == kBlack) expected.Fill(x, y, x, y, kBlack);
        }
      }
    }
  }
  return expected;
}

// The rightmost column of the row's text face that holds ink, or 0.
int LastInkColumn(const Screen& shot, int row) {
  const int top = ListRowTop(kListY, row);
  for (int x = kFaceRight; x >= kFaceLeft; --x) {
    for (int y = top + 1; y <= top + 10; ++y) {
      if (shot.At(x, y) == kBlack) return x;
    }
  }
  return 0;
}

// 24 to 30 characters of the font's widest letters, and umlauts drawn from the 8 by 8 font, are
// cut where the row ends: nothing reaches the cell's edge or the scroll bar, and the text runs
// on to within a letter of the edge.
TEST(ListNamesTest, LongNamesEndInsideTheirRows) {
  const std::vector<std::string> names{std::string(30, 'W'), std::string(24, 'W'),
                                       std::string(30, 'm'), std::string(30, kUUmlaut),
                                       "Tur" + std::string(27, 'M'),
                                       // A 7-pixel digit, then glyphs whose ink fills their
                                       // 8-pixel cells: 21 of them would end on the edge.
                                       "0" + std::string(29, '\xDB'),
                                       // A 6-pixel letter and 21 of them fill the face exactly.
                                       "n" + std::string(29, '\xDB')};
  const ReplayRun run = RunNamed(names);
  EXPECT_EQ(run.exit_code, 3) << run.err;
  const Screen shot = ReadShot(run.File("list.png"));
  ExpectScreensEqual(shot, ListWithInkInsideTheRows(shot, 7), "list");
  for (int row = 1; row <= 6; ++row) {
    SCOPED_TRACE(row);
    EXPECT_GE(LastInkColumn(shot, row), kFaceRight - 10);
  }
  EXPECT_EQ(LastInkColumn(shot, 7), kFaceRight);
}

// "T\x81r", "Tur" with an umlaut on the u: the font has no glyph for "\x81", so its 8 by 8 glyph
// stands between the stroked "T" and "r", the glyph's lowest body row on the row the "T" stands on.
TEST(ListNamesTest, CharacterTheFontLacksShowsItsBitmapGlyph) {
  const ReplayRun run = RunNamed({std::string("T") + kUUmlaut + "r"});
  EXPECT_EQ(run.exit_code, 3) << run.err;
  const Screen shot = ReadShot(run.File("list.png"));
  ExpectScreensEqual(shot, ListWithInkInsideTheRows(shot, 1), "list");

  const int top = ListRowTop(kListY, 1);
  // The stem of the "T", in the first four columns of the text, ends on the baseline.
  constexpr int kStemRight = kTextLeft + 3;
  int baseline = 0;
  for (int x = kTextLeft; x <= kStemRight; ++x) {
    for (int y = top + 1; y <= top + 10; ++y) {
      if (shot.At(x, y) == kBlack) baseline = std::max(baseline, y);
    }
  }
  ASSERT_GT(baseline, 0) << "no T";
  const int glyph_top = baseline - 6;
  const auto shows_glyph_at = [&](int left) {
    for (int row = 0; row < 8; ++row) {
      for (int column = 0; column < 8; ++column) {
        const bool set = (kUUmlautGlyph[static_cast<size_t>(row)] & (0x80 >> column)) != 0;
        if ((shot.At(left + column, glyph_top + row) == kBlack) != set) return false;
      }
    }
    return true;
  };
  std::vector<int> found;
  for (int left = kTextLeft; left < kTextLeft + 20; ++left) {
    if (shows_glyph_at(left)) found.push_back(left);
  }
  ASSERT_EQ(found.size(), 1u) << "the 8 by 8 umlaut is not on the baseline once";
  EXPECT_GT(found[0], kStemRight);
  // The "r" follows the glyph's cell.
  EXPECT_GT(LastInkColumn(shot, 1), found[0] + 7);
}

}  // namespace
}  // namespace maskedit::test
