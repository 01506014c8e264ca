#include "soak/random_session.hpp"

#include <algorithm>
#include <array>
#include <random>
#include <string_view>

namespace maskedit::test {
namespace {

// Offsets from the menu's top inside each item's band, Exit Program apart.
constexpr std::array<int, 12> kItemRows{42, 52, 62, 102, 112, 152, 162, 172, 197, 207, 232, 252};
constexpr std::array<int, 3> kModeRows{42, 52, 62};
// Object, True View, Save as and Load open windows that read keys.
constexpr std::array<int, 4> kKeyReadingRows{152, 172, 207, 232};
constexpr int kObjectNameRow = 102;
constexpr int kObjectNumberRow = 112;
constexpr int kSaveAsRow = 207;
constexpr int kLoadRow = 232;
constexpr int kEditNewMaskRow = 252;
constexpr int kExitProgramRow = 277;

// The buttons of the boxes the editor places at fixed points: the erase question, the drop
// question and the two message box places.
constexpr std::array<std::array<int, 2>, 8> kAnswerPoints{{{355, 245},
                                                           {425, 245},
                                                           {495, 245},
                                                           {255, 195},
                                                           {325, 195},
                                                           {395, 195},
                                                           {345, 315},
                                                           {395, 265}}};

// Entries at and around every limit Edit New Mask checks, and beyond 16 bits.
constexpr std::array<std::string_view, 25> kExtremeEntries{
    "0",   "1",   "2",    "3",     "7",     "199",   "200",       "201", "299",
    "300", "301", "470",  "479",   "480",   "481",   "600",       "601", "639",
    "640", "641", "9999", "65535", "65536", "99999", "4294967296"};

// Names offered to Save as: ordinary ones, the longest, and ones that try to leave the current
// directory, which the scratch directory's guard would see.
constexpr std::array<std::string_view, 8> kFileNames{
    "Mask.ppf", "a", "b.ppf", "LONGFILENAME.PPF", "../x", "/tmp/y.ppf", "d/e.ppf", "TextMask.pas"};

// Keys that do not end the editor in the grid, and keys for the boxes.
constexpr std::array<std::string_view, 16> kBoxKeys{
    "Enter",  "Esc", "Backspace", "Delete", "Left", "Right", "Home", "End",
    "Insert", "Tab", "Space",     "0",      "5",    "9",     "a",    "#0"};

class SessionWriter {
 public:
  SessionWriter(uint64_t seed, uint64_t length_ms) : random_(seed), length_ms_(length_ms) {}

  std::vector<std::string> Write() {
    while (elapsed_ms_ < length_ms_) {
      Episode();
      Line("dump dump-" + std::to_string(++dumps_) + ".txt");
    }
    Wait(1000);
    return std::move(lines_);
  }

 private:
  int Uniform(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }
  bool Chance(int percent) { return Uniform(1, 100) <= percent; }
  template <typename Array>
  const auto& Pick(const Array& items) {
    return items[static_cast<size_t>(Uniform(0, static_cast<int>(items.size()) - 1))];
  }

  void Line(std::string line) { lines_.push_back(std::move(line)); }
  void Wait(int wait_ms) {
    Line("wait " + std::to_string(wait_ms));
    elapsed_ms_ += static_cast<uint64_t>(wait_ms);
  }
  void Move(int x, int y) { Line("move " + std::to_string(x) + ' ' + std::to_string(y)); }
  void Key(std::string_view key) { Line("key " + std::string(key)); }
  // A person's press: usually 80 to 200 ms, sometimes an automation tool's or a long hold.
  void Press(std::string_view button) {
    Line("down " + std::string(button));
    Wait(Chance(80) ? Uniform(80, 200) : Uniform(0, 600));
    Line("up " + std::string(button));
  }
  // Drawn in order, x first: a seed gives the same script whatever the compiler.
  void MoveAnywhere(int x_low, int x_high, int y_low, int y_high) {
    const int x = Uniform(x_low, x_high);
    Move(x, Uniform(y_low, y_high));
  }
  void ClickAt(int x, int y) {
    Move(x, y);
    Wait(Uniform(0, 150));
    Press("left");
    Wait(Uniform(20, 400));
  }

  void Episode() {
    const int kind = Uniform(1, 100);
    if (kind <= 10) {
      Wander();
    } else if (kind <= 18) {
      Chaos();
    } else if (kind <= 35) {
      // A block dragged in whatever mode is set, and the question it may ask answered; in Unfix
      // mode the lifted block is carried somewhere and dropped.
      Drag();
      if (Chance(40)) ClickAt(Uniform(0, 639), Uniform(0, 479));
      Clicks(Uniform(0, 2));
    } else if (kind <= 50) {
      Drag();
      Menu(kObjectNumberRow);
      BoxEntry(std::to_string(Chance(80) ? Uniform(1, 255) : Uniform(0, 70000)));
    } else if (kind <= 58) {
      Menu(Pick(kModeRows));
    } else if (kind <= 61) {
      Menu(kObjectNameRow);
      BoxEntry(Chance(50) ? "name" : std::string(static_cast<size_t>(Uniform(0, 40)), 'n'));
    } else if (kind <= 80) {
      const int item = Chance(1) ? kExitProgramRow : Pick(kItemRows);
      Menu(item);
      Clicks(Uniform(0, 3));
      // Keys only where a window that reads them may be open: in the grid a key ends the editor.
      if (std::find(kKeyReadingRows.begin(), kKeyReadingRows.end(), item) !=
              kKeyReadingRows.end() &&
          Chance(15)) {
        Key(Chance(50) ? "Enter" : "Esc");
      }
      Wait(Uniform(0, 300));
    } else if (kind <= 88) {
      NewMask();
    } else if (kind <= 91) {
      SaveAs();
    } else if (kind <= 94) {
      Load();
    } else if (kind <= 98) {
      // Save's shortcuts do not end the editor.
      Key(Chance(50) ? "F2" : "#19");
      Wait(Uniform(0, 300));
      Clicks(Uniform(0, 2));
    } else {
      Key(Chance(50) ? "q" : "Esc");
      if (Chance(30)) Line("close");
      Wait(Uniform(0, 500));
    }
  }

  // Clicks on the buttons of the fixed boxes, or anywhere over the menu's place.
  void Clicks(int count) {
    for (; count > 0; --count) {
      if (Chance(60)) {
        const auto& point = Pick(kAnswerPoints);
        ClickAt(point[0], point[1]);
      } else {
        const int x = menu_x_ + Uniform(0, 220);
        ClickAt(x, menu_y_ + Uniform(0, 260));
      }
    }
  }

  // An input box is open: its text edited with the keys a person uses, then closed by Enter
  // mostly, by Esc, or by a click somewhere. True when it was closed by Enter.
  bool BoxEntry(const std::string& text) {
    Wait(Uniform(50, 300));
    for (int erase = Uniform(0, 6); erase > 0; --erase) Key("Backspace");
    if (Chance(15)) Key(Pick(kBoxKeys));
    if (!text.empty()) Line("type " + text);
    Wait(Uniform(10, 200));
    const bool enter = Chance(90);
    if (enter) {
      Key("Enter");
    } else if (Chance(50)) {
      Key("Esc");
    } else {
      Clicks(1);
    }
    Wait(Uniform(50, 300));
    return enter;
  }

  void Wander() {
    for (int step = Uniform(1, 5); step > 0; --step) {
      MoveAnywhere(-40, 680, -40, 520);
      Wait(Uniform(0, 150));
    }
  }

  // Presses and releases of any button in any order, with moves between.
  void Chaos() {
    static constexpr std::array<std::string_view, 3> kButtons{"left", "right", "middle"};
    for (int step = Uniform(1, 6); step > 0; --step) {
      const std::string command = Chance(50) ? "down " : "up ";
      Line(command + std::string(Pick(kButtons)));
      if (Chance(40)) MoveAnywhere(-20, 660, -20, 500);
      Wait(Uniform(0, 300));
    }
    Line("up left");
    Line("up right");
    Line("up middle");
    Wait(Uniform(0, 200));
  }

  void Drag() {
    MoveAnywhere(0, 639, 0, 479);
    Wait(Uniform(0, 100));
    Line("down left");
    Wait(Uniform(20, 200));
    for (int step = Uniform(1, 4); step > 0; --step) {
      MoveAnywhere(0, 639, 0, 479);
      Wait(Uniform(10, 200));
    }
    Line("up left");
    Wait(Uniform(0, 400));
  }

  // Opens the menu at a point every pointer range reaches and clicks the item at row_offset.
  void Menu(int row_offset) {
    const int x = Uniform(0, 400);
    const int y = Uniform(0, 300);
    Move(x, y);
    Wait(Uniform(0, 100));
    Press("right");
    Wait(Uniform(60, 200));
    menu_x_ = (x / 5 > 93 ? 90 : x / 5) * 5;
    menu_y_ = (y / 5 > 32 ? 30 : y / 5) * 5;
    ClickAt(menu_x_ + Uniform(5, 135), menu_y_ + row_offset);
  }

  // Whatever may be open now is answered: buttons, clicks anywhere near the menu, keys.
  // The four boxes fed values at and beyond every limit, values near the limits (small rasters,
  // large sizes) or ordinary ones.
  void NewMask() {
    Menu(kEditNewMaskRow);
    for (int box = 0; box < 4; ++box) {
      const bool raster = box < 2;
      const int limit = raster ? 40 : box == 2 ? 640 : 480;
      const int kind = Uniform(1, 100);
      std::string entry;
      if (kind <= 30) {
        entry = std::string(Pick(kExtremeEntries));
      } else if (kind <= 70) {
        entry = std::to_string(raster ? Uniform(1, 3) : Uniform(limit - 50, limit + 2));
      } else {
        entry = std::to_string(Uniform(raster ? 1 : 20, limit));
      }
      // The boxes after one that was not confirmed do not open.
      if (!BoxEntry(entry)) return;
    }
    // A refusal's message box.
    Wait(600);
    ClickAt(345, 315);
  }

  // The structure question at (200, 250), then the name boxes; "Text" warns first about a large
  // mask.
  void SaveAs() {
    Menu(kSaveAsRow);
    Wait(Uniform(50, 200));
    const int answer = Uniform(0, 2);
    ClickAt(255 + 70 * answer, 295);
    if (answer == 2) return;
    if (answer == 0) {
      Wait(600);
      ClickAt(345, 315);
      if (!BoxEntry("Mask" + std::to_string(Uniform(0, 9)))) return;
    }
    BoxEntry(std::string(Pick(kFileNames)));
    // "Can`t Write File !!!" at (250, 200), if the save failed.
    Wait(600);
    ClickAt(395, 265);
  }

  // The file dialog at (200, 250): a slot double-clicked as the dialog samples it, a slot and
  // Open, or Cancel.
  void Load() {
    Menu(kLoadRow);
    Wait(Uniform(100, 300));
    const int column = Uniform(0, 1);
    const int row = Uniform(0, 11);
    Move(220 + 110 * column + Uniform(0, 80), 283 + 10 * row);
    Wait(Uniform(0, 100));
    const int kind = Uniform(1, 100);
    if (kind <= 40) {
      Line("down left");
      Wait(Uniform(30, 90));
      Line("up left");
      Wait(Uniform(60, 120));
      Line("down left");
      Wait(Uniform(60, 150));
      Line("up left");
      Wait(Uniform(300, 600));
    } else if (kind <= 80) {
      Press("left");
      Wait(Uniform(50, 300));
      ClickAt(475, 310);
    } else {
      ClickAt(475, 360);
    }
    // A refusal's message at (250, 200), if the file was one.
    Wait(600);
    ClickAt(395, 265);
  }

  std::mt19937_64 random_;
  uint64_t length_ms_;
  uint64_t elapsed_ms_ = 0;
  int dumps_ = 0;
  int menu_x_ = 0;
  int menu_y_ = 0;
  std::vector<std::string> lines_;
};

}  // namespace

std::vector<std::string> RandomSession(uint64_t seed, uint64_t length_ms) {
  return SessionWriter(seed, length_ms).Write();
}

}  // namespace maskedit::test
