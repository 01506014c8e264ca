/*
 * Drives LineEditor with raw key codes and checks the text, cursor, redraw answers, overwrite mode
 * and blinking it ends up with. Typed, Repeat and Seq build a code sequence, and Feed splits it
 * into ordinary and extended keys and hands each to the matching handler. The tables run once for
 * an editor that takes any character and once for one that takes digits, whose text also goes
 * through NumericValue. That conversion has its own table at the end.
 */
#include "ui/line_editor.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "ui/input_number_box.hpp"

namespace maskedit {
namespace {

using Keys = std::vector<uint8_t>;

// Keys as the keyboard delivers them: an extended key is 0 followed by its scan code.
const Keys kLeft{0, 75};
const Keys kRight{0, 77};
const Keys kHome{0, 71};
const Keys kEnd{0, 79};
const Keys kDown{0, 80};
const Keys kUp{0, 72};
const Keys kInsert{0, 82};
const Keys kDelete{0, 83};
const Keys kF1{0, 59};
// Backspace is an ordinary code without a leading 0, so Feed sends it to HandleKey.
const Keys kBackspace{8};

Keys Typed(const std::string& text) {
  return Keys(text.begin(), text.end());
}

// Repeats the whole sequence, so the two codes of an extended key stay together.
Keys Repeat(const Keys& keys, int times) {
  Keys all;
  for (int i = 0; i < times; ++i) all.insert(all.end(), keys.begin(), keys.end());
  return all;
}

Keys Seq(std::initializer_list<Keys> parts) {
  Keys all;
  for (const Keys& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

// Feeds the codes to the editor the way an input box reads them; returns the redraw answers.
std::vector<bool> Feed(LineEditor& editor, const Keys& keys) {
  // Holds one answer per key, not per code: an arrow's two codes give a single entry.
  std::vector<bool> redraws;
  for (size_t i = 0; i < keys.size(); ++i) {
    // A 0 with nothing after it has no scan code to read, so it goes to HandleKey as an ordinary
    // code.
    if (keys[i] == 0 && i + 1 < keys.size()) {
      // The increment consumes the scan code, which would otherwise be handled again as a typed
      // character.
      redraws.push_back(editor.HandleExtendedKey(keys[++i]));
    } else {
      redraws.push_back(editor.HandleKey(keys[i]));
    }
  }
  return redraws;
}

// The longest text an editor of width 20 keeps, as the tables expect one character fewer than the
// width.
const std::string k19 = "abcdefghijklmnopqrs";

TEST(LineEditor, TextKeysEditTheTextAndMoveTheCursor) {
  struct Case {
    const char* name;
    uint16_t width;
    std::string init;
    Keys keys;
    std::string text;
    int cursor;
  };
  // Cursor cells count from 1 and run up to the width. Backspace removes the character left of the
  // cursor: two rights on "abc" reach cell 3, so "b" goes and the cursor ends in cell 2. From cell
  // 5 there is no character in cell 4, so it only moves. End goes to the last cell and not to the
  // end of the text, yet typing there still appends. Enter, Esc and F1 edit nothing, but they too
  // cut an initial text that is too long, here from 19 characters to 11.
  const Case cases[] = {
      {"backspace in cell 1", 20, "abc", kBackspace, "abc", 1},
      {"backspace after the last character", 20, "abc", Seq({Repeat(kRight, 3), kBackspace}), "ab",
       3},
      {"backspace in the middle", 20, "abc", Seq({Repeat(kRight, 2), kBackspace}), "ac", 2},
      {"backspace two cells past the end", 20, "abc", Seq({Repeat(kRight, 4), kBackspace}), "abc",
       4},
      {"typing 25 characters keeps 19", 20, "", Typed("abcdefghijklmnopqrstuvwxy"), k19, 20},
      {"insert in a full text pushes the last out", 20, k19, Seq({Repeat(kRight, 5), Typed("X")}),
       "abcdeXfghijklmnopqr", 7},
      {"end then type appends", 20, "abc", Seq({kEnd, Typed("de")}), "abcde", 20},
      {"up then type appends", 12, "abc", Seq({kUp, Typed("d")}), "abcd", 12},
      {"home and down go to cell 1", 20, "abc",
       Seq({kEnd, kHome, Typed("X"), kEnd, kDown, Typed("Y")}), "YXabc", 2},
      {"left stops at cell 1", 20, "abc", Seq({kRight, Repeat(kLeft, 3), Typed("X")}), "Xabc", 2},
      {"right stops at cell width", 12, "abc", Repeat(kRight, 15), "abc", 12},
      {"overwrite replaces", 20, "abc", Seq({kInsert, kRight, Typed("XY")}), "aXY", 4},
      {"overwrite past the end only moves", 20, "abc",
       Seq({kInsert, Repeat(kRight, 3), Typed("xy")}), "abc", 6},
      {"overwrite past the end stops at cell width", 12, "abc", Seq({kInsert, kEnd, Typed("x")}),
       "abc", 12},
      {"insert toggles back", 20, "abc", Seq({kInsert, kInsert, Typed("X")}), "Xabc", 2},
      {"codes 127 and 128..253 are entered, 254 and 255 not", 20, "",
       Keys{127, 128, 200, 253, 254, 255}, "\x7f\x80\xc8\xfd", 5},
      {"control codes are not entered", 20, "ab", Keys{1, 9, 10, 31, 13, 27}, "ab", 1},
      {"delete at the cursor", 20, "abc", Seq({kRight, kDelete}), "ac", 2},
      {"delete on the last character", 20, "abc", Seq({Repeat(kRight, 2), kDelete}), "ab", 3},
      {"delete past the end", 20, "abc", Seq({kEnd, kDelete}), "abc", 20},
      {"enter first cuts the initial text", 12, k19, Keys{13}, "abcdefghijk", 1},
      {"esc first cuts the initial text", 12, k19, Keys{27}, "abcdefghijk", 1},
      {"unknown extended key cuts the initial text", 12, k19, kF1, "abcdefghijk", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LineEditor editor(c.width, c.init, LineEditor::Entry::kAnyCharacter);
    // This kind of editor asks for a redraw after every key, even one that changes nothing, such
    // as a control code.
    for (const bool redraw : Feed(editor, c.keys)) EXPECT_TRUE(redraw);
    EXPECT_EQ(editor.EditText(), c.text);
    EXPECT_EQ(editor.CursorPos(), c.cursor);
  }
}

TEST(LineEditor, DigitKeysEditTheNumber) {
  struct Case {
    const char* name;
    uint16_t width;
    Keys keys;
    std::string text;
    int cursor;
    uint16_t value;
  };
  // Refused characters do not move the cursor, so "1a2 b3" ends in cell 4 after three digits. The
  // value keeps the low 16 bits: 70000 - 65536 = 4464. A number above 2147483647 gives 0 instead,
  // which is also why the 12 digits kept at width 13 have the value 0, while the text itself stays
  // as typed.
  const Case cases[] = {
      {"only digits are entered", 15, Typed("1a2 b3"), "123", 4, 123},
      {"first right arrow blanks", 15, kRight, "", 2, 0},
      {"70000 wraps", 15, Typed("70000"), "70000", 6, 4464},
      {"65536 wraps to 0", 15, Typed("65536"), "65536", 6, 0},
      {"largest convertible number", 15, Typed("2147483647"), "2147483647", 11, 65535},
      {"2147483648 gives 0", 15, Typed("2147483648"), "2147483648", 11, 0},
      {"backspace over all", 15, Seq({Typed("123"), Repeat(kBackspace, 3)}), "", 1, 0},
      {"width 13 keeps 12 digits", 13, Typed("123456789012345"), "123456789012", 13, 0},
      {"overwrite a digit", 15, Seq({Typed("123"), kHome, kInsert, Typed("9")}), "923", 2, 923},
      {"leading zeros", 15, Typed("0007"), "0007", 5, 7},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LineEditor editor(c.width, "", LineEditor::Entry::kDigitsOnly);
    // Holds for each row because none contains Enter or Esc, the two codes this editor answers
    // with false.
    for (const bool redraw : Feed(editor, c.keys)) EXPECT_TRUE(redraw);
    EXPECT_EQ(editor.EditText(), c.text);
    EXPECT_EQ(editor.CursorPos(), c.cursor);
    EXPECT_EQ(NumericValue(editor.EditText()), c.value);
  }
}

// The number box keeps its initial value shown and unchanged until a key other than these.
TEST(LineEditor, PlainEnterAndEscAreLeftAloneOnlyByTheDigitsEditor) {
  for (const uint8_t code : {kEnterKey, kEscapeKey}) {
    SCOPED_TRACE(static_cast<int>(code));
    LineEditor digits(15, "", LineEditor::Entry::kDigitsOnly);
    // Leaves the cursor in cell 2, between the digits, so that a jump to either end would be
    // noticed below.
    Feed(digits, Seq({Typed("12"), kLeft}));
    // False means that nothing was changed and no redraw is needed.
    EXPECT_FALSE(digits.HandleKey(code));
    EXPECT_EQ(digits.EditText(), "12");
    EXPECT_EQ(digits.CursorPos(), 2);
    // The same number as a scan code is just another extended key.
    EXPECT_TRUE(digits.HandleExtendedKey(code));

    LineEditor text(15, "", LineEditor::Entry::kAnyCharacter);
    // The text editor does act on these codes: as the first key they cut a long initial text, so
    // it answers true.
    EXPECT_TRUE(text.HandleKey(code));
  }
}

TEST(LineEditor, InsertKeyTogglesOverwriteMode) {
  // A new editor starts in insert mode.
  LineEditor editor(20, "", LineEditor::Entry::kAnyCharacter);
  EXPECT_FALSE(editor.OverwriteMode());
  Feed(editor, kInsert);
  EXPECT_TRUE(editor.OverwriteMode());
  Feed(editor, kInsert);
  EXPECT_FALSE(editor.OverwriteMode());
}

TEST(LineEditor, CursorShowsFromThe100thPassAndHidesFromThe200thOfEach201) {
  LineEditor editor(20, "", LineEditor::Entry::kAnyCharacter);
  std::vector<std::pair<int, uint8_t>> changes;
  // Two full rounds of 201 passes, so the second shows that the counter starts over properly.
  for (int pass = 1; pass <= 402; ++pass) {
    // Blink returns a colour only on the passes where it changes, so the list holds changes and
    // not one entry per pass.
    if (const auto colour = editor.Blink()) changes.emplace_back(pass, *colour);
    // The last pass of a round brings the counter back to 0, and pass 202 is the first of the
    // next.
    if (pass == 201) {
      EXPECT_EQ(editor.BlinkCounter(), 0);
    }
  }
  // The second round repeats the first 201 passes later: 100 + 201 = 301 and 200 + 201 = 401.
  const std::vector<std::pair<int, uint8_t>> expected{{100, 0}, {200, 7}, {301, 0}, {401, 7}};
  EXPECT_EQ(changes, expected);
}

TEST(NumericValue, TakesTheLow16BitsOfNumbersThatFitASigned32BitInteger) {
  struct Case {
    std::string text;
    uint16_t value;
  };
  // The limit applies to the value and not to the number of digits: eighteen digits with leading
  // zeros still make 65537, whose low 16 bits are 1. The twenty nines exceed even 64 bits and must
  // give 0 like any other number that is too large. An empty text counts as 0.
  const Case cases[] = {
      {"", 0},
      {"0", 0},
      {"65535", 65535},
      {"65536", 0},
      {"70000", 4464},
      {"2147483647", 65535},
      {"2147483648", 0},
      {"99999999999999999999", 0},
      {"000000000000065537", 1},
  };
  // The quotes keep an empty text visible in a failure message.
  for (const Case& c : cases) EXPECT_EQ(NumericValue(c.text), c.value) << '"' << c.text << '"';
}

}  // namespace
}  // namespace maskedit
