#include "filedialog/file_dialog.hpp"

#include <algorithm>

#include "filedialog/directory_listing.hpp"
#include "platform/graphics.hpp"
#include "platform/palette.hpp"
#include "ui/input_text_box.hpp"
#include "ui/panels.hpp"
#include "ui/scroll_bar.hpp"

namespace maskedit {
namespace {

constexpr uint8_t kSlotsPerColumn = 12;
constexpr uint16_t kColumnWidthPx = 110;
constexpr uint16_t kRowHeightPx = 10;
constexpr uint16_t kScrollPage = 10;
constexpr uint16_t kScrollLength = 105;
constexpr size_t kFilterCapacity = 4;

struct SlotPlace {
  uint8_t column = 0;
  uint8_t row = 0;

  // Slots run down the left column and then the right: column 1, row 3 is 12 + 3 = 15.
  uint8_t Index() const { return static_cast<uint8_t>(column * kSlotsPerColumn + row); }
  bool operator==(const SlotPlace&) const = default;
};

// For as long as the dialog runs.
class DoubleClickReading {
 public:
  explicit DoubleClickReading(Mouse& mouse) : mouse_(mouse) { mouse_.SetDoubleClickReader(true); }
  ~DoubleClickReading() { mouse_.SetDoubleClickReader(false); }
  DoubleClickReading(const DoubleClickReading&) = delete;
  DoubleClickReading& operator=(const DoubleClickReading&) = delete;

 private:
  Mouse& mouse_;
};

class FileDialogRun {
 public:
  FileDialogRun(Toolkit& ui, uint16_t x, uint16_t y, const std::string& title, DialogResult& result,
                const FileDialogActions& actions)
      : ui_(ui),
        painter_(ui.painter),
        actions_(actions),
        x_(x),
        y_(y),
        title_(title),
        result_(result) {}

  void Run() {
    DoubleClickReading reading(ui_.mouse);
    ui_.mouse.FreeMouseRange();
    ui_.mouse.HideMouse();
    result_ = ResultNone;
    listing_.FileFilter = ".ppf";
    SelectedSlot = 0;
    Build();
    while (result_ == ResultNone) RunPass();
  }

 private:
  uint16_t X(int dx) const { return static_cast<uint16_t>(x_ + dx); }
  uint16_t Y(int dy) const { return static_cast<uint16_t>(y_ + dy); }

  void Build() {
    // The filter has to begin with a dot, so its first character is replaced: xppf becomes .ppf.
    // An empty filter stays empty.
    if (!listing_.FileFilter.empty()) listing_.FileFilter[0] = '.';
    FirstFile = 0;
    HoverSlot = SlotPlace{};
    // Texts are placed by their top-left corner, whatever the last window left set.
    painter_.SetTextJustify(kJustifyLeft, kJustifyTop);
    DrawPanel(ui_, x_, y_, X(320), Y(200), PanelRaised);
    DrawPanel(ui_, X(10), Y(25), X(225), Y(150), PanelSunken);
    painter_.SetColor(kLightGreen);
    painter_.OutTextXY(X(10), Y(10), title_);
    painter_.OutTextXY(X(10), Y(170), "File Type:");
    DrawButton(ui_, X(105), Y(165), ButtonUp, listing_.FileFilter);
    DrawButton(ui_, X(250), Y(50), ButtonUp, "Open");
    DrawButton(ui_, X(250), Y(100), ButtonUp, "Cancel");
    CountFiles(listing_);
    // FileCount is one above the number of files. With 30 files it is 31 and MaxFirst is 7, so the
    // last page starts at the eighth file and keeps one slot free; up to 23 files need no
    // scrolling.
    MaxFirst = listing_.FileCount > kListSlotCount
                   ? static_cast<uint16_t>(listing_.FileCount - kListSlotCount)
                   : 0;
    ReadDirectory(listing_, FirstFile, kListSlotCount);
    TrackScroll(true);
    ui_.mouse.ShowMouse();
    DrawFileList();
    // The dialog has taken over: the press that opened it, or that closed the window it came
    // back from, does not act in it.
    ui_.mouse.SpendHeldButtons();
  }

  void TrackScroll(bool draw) {
    int32_t position = FirstFile;
    TrackScrollBar(ui_, X(227), Y(35), kScrollLength, MaxFirst, kScrollPage, position, position,
                   draw);
    // Clamped before it is narrowed, so a negative position becomes 0 instead of wrapping round to
    // a large number.
    FirstFile = static_cast<uint16_t>(std::clamp<int32_t>(position, 0, MaxFirst));
  }

  void RunPass() {
    const uint16_t first_before = FirstFile;
    TrackScroll(false);
    if (FirstFile != first_before) {
      ReadDirectory(listing_, FirstFile, kListSlotCount);
      DrawFileList();
      DrawSelectedSlot();
    }
    uint16_t buttons = 0;
    uint16_t x = 0;
    uint16_t y = 0;
    ui_.mouse.ReadMouse(buttons, x, y);
    const bool left = buttons == kLeftButton;
    if (left && x_ + 105 < x && x < x_ + 155 && y_ + 165 < y && y < y_ + 185) {
      EditFilter();
      return;
    }
    if (left && x_ + 250 < x && x < x_ + 290) {
      if (y_ + 50 < y && y < y_ + 70) {
        result_ = ResultFirst;
        AnimateButtonPress(ui_, X(250), Y(50), "Open", kButtonPressMs, PointerWhilePressed::kShown);
        actions_.open_file(listing_.SlotFileNames[SelectedSlot]);
      } else if (y_ + 100 < y && y < y_ + 120) {
        result_ = ResultSecond;
        AnimateButtonPress(ui_, X(250), Y(100), "Cancel", kButtonPressMs,
                           PointerWhilePressed::kShown);
      }
    }
    if (x_ + 15 < x && x < x_ + 225 && y_ + 30 < y && y < y_ + 150) {
      HandleList(SlotPlace{static_cast<uint8_t>((x - x_ - 15) / kColumnWidthPx),
                           static_cast<uint8_t>((y - y_ - 30) / kRowHeightPx)});
    }
    painter_.SetTextJustify(kJustifyLeft, kJustifyTop);
  }

  void EditFilter() {
    ui_.mouse.HideMouse();
    DrawButton(ui_, X(105), Y(165), ButtonPressed, listing_.FileFilter);
    ui_.mouse.ShowMouse();
    ui_.LastKey = 0;
    InputTextBox(ui_, X(10), Y(80), 12, "Set File Filter", listing_.FileFilter, listing_.FileFilter,
                 kFilterCapacity);
    ui_.LastKey = 0;
    Build();
  }

  void HandleList(SlotPlace under_pointer) {
    if (under_pointer != HoverSlot) {
      const uint8_t old_index = HoverSlot.Index();
      HoverSlot = under_pointer;
      const uint8_t new_index = HoverSlot.Index();
      ui_.mouse.HideMouse();
      for (uint8_t i = std::min(old_index, new_index); i <= std::max(old_index, new_index); ++i) {
        DrawListSlot(i);
      }
      if (!listing_.ListSlots[new_index].empty()) {
        DrawSlot(new_index, kGreen, kBlack);
        DrawSelectedSlot();
      }
      ui_.mouse.ShowMouse();
    }
    uint16_t buttons = 0;
    uint16_t x = 0;
    uint16_t y = 0;
    ui_.mouse.ReadMouse(buttons, x, y);
    if (buttons != kLeftButton) return;
    if (HoverSlot.Index() != SelectedSlot) {
      // The slot selected until now goes plain at once, so that only the one Open loads shows
      // selected.
      DrawListSlot(SelectedSlot);
      SelectedSlot = HoverSlot.Index();
      DrawSelectedSlot();
    }
    if (!DoubleClickFollows()) return;
    if (SelectedSlot + 1 < listing_.FirstDirSlot) {
      actions_.open_file(listing_.SlotFileNames[SelectedSlot]);
      actions_.redraw_under();
    } else {
      DrawPanel(ui_, 250, 200, 400, 300, PanelRaised);
    }
    Build();
  }

  // The button sampled 10, 100 and 190 ms after the click: still held, then released, then
  // pressed again.
  bool DoubleClickFollows() {
    const auto sample = [this](uint32_t wait_ms) {
      ui_.console.Delay(wait_ms);
      uint16_t buttons = 0;
      uint16_t x = 0;
      uint16_t y = 0;
      ui_.mouse.ReadMouse(buttons, x, y);
      return buttons;
    };
    const bool held = sample(10) == kLeftButton;
    const bool released = sample(90) == 0;
    const bool pressed_again = sample(90) == kLeftButton;
    return held && released && pressed_again;
  }

  // The bar of a slot; the plain one is a pixel larger to the left and below, so that it covers
  // the others.
  void DrawSlotBar(uint8_t index, uint8_t colour, int left_dx, int bottom_dy) {
    const int column = index / kSlotsPerColumn;
    const int row = index % kSlotsPerColumn;
    painter_.SetFillPattern(SolidPattern, colour);
    painter_.Bar(X(left_dx + kColumnWidthPx * column), Y(28 + kRowHeightPx * row),
                 X(112 + kColumnWidthPx * column), Y(bottom_dy + kRowHeightPx * row));
  }

  void DrawSlotText(uint8_t index, uint8_t colour) {
    const int column = index / kSlotsPerColumn;
    const int row = index % kSlotsPerColumn;
    painter_.SetTextJustify(kJustifyLeft, kJustifyTop);
    painter_.SetColor(colour);
    painter_.OutTextXY(X(15 + kColumnWidthPx * column), Y(30 + kRowHeightPx * row),
                       listing_.ListSlots[index]);
  }

  void DrawSlot(uint8_t index, uint8_t bar_colour, uint8_t text_colour) {
    ui_.mouse.HideMouse();
    DrawSlotBar(index, bar_colour, 12, 38);
    DrawSlotText(index, text_colour);
    ui_.mouse.ShowMouse();
  }

  void DrawListSlot(uint8_t index) {
    if (index >= kListSlotCount) return;
    ui_.mouse.HideMouse();
    DrawSlotBar(index, kLightGrey, 11, 39);
    DrawSlotText(index, kBlack);
    ui_.mouse.ShowMouse();
  }

  // Also for an empty slot, which shows as a bare bar.
  void DrawSelectedSlot() { DrawSlot(SelectedSlot, kMagenta, kYellow); }

  // Redrawing the panel wipes the old page, so the texts need no bars. It wipes the selection's
  // bar too, which RunPass puts back after scrolling.
  void DrawFileList() {
    ui_.mouse.HideMouse();
    DrawPanel(ui_, X(10), Y(25), X(225), Y(150), PanelSunken);
    for (uint8_t index = 0; index < kListSlotCount; ++index) DrawSlotText(index, kBlack);
    ui_.mouse.ShowMouse();
  }

  Toolkit& ui_;
  Painter& painter_;
  const FileDialogActions& actions_;
  const uint16_t x_;
  const uint16_t y_;
  const std::string& title_;
  DialogResult& result_;

  DirectoryListing listing_;
  uint16_t FirstFile = 0;
  uint16_t MaxFirst = 0;
  // The 0-based index of the slot Open loads, kept across rebuilds.
  uint8_t SelectedSlot = 0;
  SlotPlace HoverSlot;
};

}  // namespace

void FileDialog(Toolkit& ui, uint16_t x, uint16_t y, const std::string& title, DialogResult& result,
                const FileDialogActions& actions) {
  FileDialogRun(ui, x, y, title, result, actions).Run();
}

}  // namespace maskedit
