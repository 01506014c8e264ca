#include "control/menu_panel.hpp"

#include <array>
#include <string_view>

#include "commands/file_commands.hpp"
#include "commands/new_mask_command.hpp"
#include "commands/object_commands.hpp"
#include "commands/shut_down.hpp"
#include "editor/editor_context.hpp"
#include "editor/grid_view.hpp"
#include "editor/left_click.hpp"
#include "editor/menu_origin.hpp"
#include "platform/graphics.hpp"
#include "platform/palette.hpp"
#include "ui/panels.hpp"

namespace maskedit {
namespace {

constexpr uint8_t HighlightColour = kLightRed;

enum class MenuAction {
  kWriteMode,
  kEraseMode,
  kUnfixMode,
  kObjectName,
  kObjectNumber,
  kShowObject,
  kNoAction,
  kTrueView,
  kSave,
  kSaveAs,
  kLoad,
  kEditNewMask,
  kExitProgram,
};

// Rows are offsets from the panel's top; bands and hold rows are inclusive.
struct MenuItem {
  std::string_view text;
  uint16_t text_row;
  uint16_t band_first;
  uint16_t band_last;
  uint16_t hold_first;
  uint16_t hold_last;
  MenuAction action;
};

// Tested in this order; the first band that holds the pointer wins.
constexpr std::array<MenuItem, 13> kMenuItems{{
    {"Write Mode", 40, 38, 49, 38, 49, MenuAction::kWriteMode},
    {"Erase Mode", 50, 49, 59, 49, 60, MenuAction::kEraseMode},
    {"Unfix Mode", 60, 60, 73, 59, 73, MenuAction::kUnfixMode},
    {"Object Name    >", 100, 98, 109, 96, 109, MenuAction::kObjectName},
    {"Object Number  >", 110, 110, 121, 110, 121, MenuAction::kObjectNumber},
    {"Object         >", 150, 147, 158, 147, 158, MenuAction::kShowObject},
    {"Object Number  >", 160, 159, 170, 159, 170, MenuAction::kNoAction},
    {"True View      >", 170, 171, 182, 171, 182, MenuAction::kTrueView},
    {"Save <F2/Ctrl+S>", 195, 193, 204, 193, 204, MenuAction::kSave},
    {"Save as  ..    >", 205, 205, 216, 205, 216, MenuAction::kSaveAs},
    {"Load ..        > ", 230, 222, 243, 222, 243, MenuAction::kLoad},
    {"Edit New Mask", 250, 244, 263, 244, 263, MenuAction::kEditNewMask},
    {"Exit Program", 275, 270, 288, 270, 288, MenuAction::kExitProgram},
}};

struct MenuHeading {
  std::string_view text;
  uint16_t row;
};

// The group headings, which no band selects.
constexpr std::array<MenuHeading, 3> kMenuHeadings{{
    {"Modes ..", 25},
    {"Assignments ..", 85},
    {"Show ..", 135},
}};
constexpr std::array<uint16_t, 7> kSeparatorRows{18, 75, 125, 185, 220, 240, 265};

// The panel's texts and separators, not the panel itself; leaves the highlight colour current.
void DrawMenu(EditorContext& ctx) {
  const uint16_t x0 = MenuOriginX(ctx);
  const uint16_t y0 = MenuOriginY(ctx);
  Painter& painter = ctx.painter;
  painter.SetTextStyle(kBitmapFont, 0, 0);
  painter.SetTextJustify(kJustifyLeft, kJustifyTop);
  painter.SetColor(kBlack);
  painter.OutTextXY(x0 + 5, y0 + 6, "Menu :");
  for (const uint16_t row : kSeparatorRows) {
    DrawSeparator(ctx.ui, static_cast<uint16_t>(x0 + 2), static_cast<uint16_t>(y0 + row), 146);
  }
  for (const MenuHeading& heading : kMenuHeadings) {
    painter.OutTextXY(x0 + 8, y0 + heading.row, heading.text);
  }
  for (const MenuItem& item : kMenuItems) painter.OutTextXY(x0 + 8, y0 + item.text_row, item.text);
  painter.SetColor(HighlightColour);
}

// What the open panel's texts show, so that a pass redraws only what changed rather than every
// text: the plain texts with at most `highlighted` in the highlight colour. It holds while
// nothing else has drawn since (the screen's write count) and the painter still sets text as
// DrawMenu left it; otherwise the texts are drawn whole again, as they always may be.
struct MenuPicture {
  struct TextState {
    int font = 0;
    int size = 0;
    int justify_h = 0;
    int justify_v = 0;
    int origin_x = 0;
    int origin_y = 0;
    bool operator==(const TextState&) const = default;
  };

  bool known = false;
  const MenuItem* highlighted = nullptr;
  uint64_t writes = 0;
  TextState text;
};

MenuPicture::TextState TextStateOf(const Painter& painter) {
  return {
      painter.Font(),    painter.FontSize(), painter.HorizontalJustify(), painter.VerticalJustify(),
      painter.OriginX(), painter.OriginY()};
}

bool Holds(const EditorContext& ctx, const MenuPicture& picture) {
  return picture.known && picture.writes == ctx.machine.devices.screen.Writes() &&
         picture.text == TextStateOf(ctx.painter);
}

void Remember(const EditorContext& ctx, MenuPicture& picture, const MenuItem* highlighted) {
  picture.known = true;
  picture.highlighted = highlighted;
  picture.writes = ctx.machine.devices.screen.Writes();
  picture.text = TextStateOf(ctx.painter);
}

// Brings the texts to their plain colours, as DrawMenu does and with the painter left as it
// leaves it, drawing only the highlighted text when that is all that differs.
void ShowPlainMenu(EditorContext& ctx, MenuPicture& picture) {
  if (!Holds(ctx, picture)) {
    DrawMenu(ctx);
    Remember(ctx, picture, nullptr);
    return;
  }
  if (picture.highlighted != nullptr) {
    ctx.painter.SetColor(kBlack);
    ctx.painter.OutTextXY(MenuOriginX(ctx) + 8, MenuOriginY(ctx) + picture.highlighted->text_row,
                          picture.highlighted->text);
    Remember(ctx, picture, nullptr);
  }
  ctx.painter.SetColor(HighlightColour);
}

bool ShowsHighlighted(const EditorContext& ctx, const MenuPicture& picture, const MenuItem& item) {
  return Holds(ctx, picture) && picture.highlighted == &item;
}

// The same text over itself in the current colour, the highlight colour, covers exactly its own
// pixels, so no repaint is needed.
void HighlightItem(EditorContext& ctx, MenuPicture& picture, const MenuItem& item) {
  if (ShowsHighlighted(ctx, picture, item)) return;
  const bool plain = Holds(ctx, picture) && picture.highlighted == nullptr;
  ctx.painter.OutTextXY(MenuOriginX(ctx) + 8, MenuOriginY(ctx) + item.text_row, item.text);
  if (plain) {
    Remember(ctx, picture, &item);
  } else {
    picture.known = false;
  }
}

void OpenMenuPanel(EditorContext& ctx, MenuPicture& picture) {
  ctx.painter.SetTextJustify(kJustifyLeft, kJustifyTop);
  ctx.mouse.ReadMouse(ctx.MouseButtons, ctx.MouseX, ctx.MouseY);
  ctx.console.Delay(50);
  ctx.mouse.ReadMouse(ctx.MouseButtons, ctx.MouseX, ctx.MouseY);
  // Clamped so that the panel and its shadow stay on the screen.
  ctx.MenuCol = static_cast<uint16_t>(ctx.MouseX / kMenuOriginStepPx);
  if (ctx.MenuCol > 93) ctx.MenuCol = 90;
  ctx.MenuRow = static_cast<uint16_t>(ctx.MouseY / kMenuOriginStepPx);
  if (ctx.MenuRow > 32) ctx.MenuRow = 30;
  const uint16_t x0 = MenuOriginX(ctx);
  const uint16_t y0 = MenuOriginY(ctx);
  ctx.mouse.HideMouse();
  ctx.painter.SetFillPattern(SolidPattern, kBlack);
  ctx.painter.Bar(x0 + 2, y0 + 2, x0 + 154, y0 + 304);
  DrawPanel(ctx.ui, x0, y0, static_cast<uint16_t>(x0 + 150), static_cast<uint16_t>(y0 + 300), 0);
  ctx.CloseMenu = false;
  DrawMenu(ctx);
  Remember(ctx, picture, nullptr);
  ctx.mouse.ShowMouse();
}

CommandEnd SetMode(EditorContext& ctx, EditingMode mode) {
  if (ReadLeftClick(ctx)) {
    ctx.EditMode = mode;
    if (mode == EraseMode) ctx.console.Delay(50);
  }
  return CommandEnd::kEndPass;
}

CommandEnd ExitProgram(EditorContext& ctx) {
  if (ReadLeftClick(ctx)) ShutDown(ctx);
  return CommandEnd::kEndPass;
}

CommandEnd RunCommand(EditorContext& ctx, MenuAction action) {
  switch (action) {
    case MenuAction::kWriteMode:
      return SetMode(ctx, WriteMode);
    case MenuAction::kEraseMode:
      return SetMode(ctx, EraseMode);
    case MenuAction::kUnfixMode:
      return SetMode(ctx, UnfixMode);
    case MenuAction::kObjectName:
      return NameObjects(ctx);
    case MenuAction::kObjectNumber:
      return NumberSelectedBlock(ctx);
    case MenuAction::kShowObject:
      return ShowObject(ctx);
    case MenuAction::kTrueView:
      return ShowTrueView(ctx);
    case MenuAction::kNoAction:
      return CommandEnd::kEndPass;
    case MenuAction::kEditNewMask:
      return EditNewMask(ctx);
    case MenuAction::kExitProgram:
      return ExitProgram(ctx);
    case MenuAction::kSave:
      return SaveCommand(ctx);
    case MenuAction::kSaveAs:
      return SaveAsCommand(ctx);
    case MenuAction::kLoad:
      return LoadCommand(ctx);
  }
  return CommandEnd::kEndPass;
}

const MenuItem* ItemInBand(uint16_t d) {
  for (const MenuItem& item : kMenuItems) {
    if (d >= item.band_first && d <= item.band_last) return &item;
  }
  return nullptr;
}

CommandEnd RunMenuPass(EditorContext& ctx, MenuPicture& picture) {
  const uint16_t x0 = MenuOriginX(ctx);
  const uint16_t y0 = MenuOriginY(ctx);
  ctx.mouse.ReadMouse(ctx.MouseButtons, ctx.MouseX, ctx.MouseY);
  // The position of this reading decides the pass, not where the pointer is after the wait.
  const uint16_t x = ctx.MouseX;
  const uint16_t y = ctx.MouseY;
  const bool outside = x > x0 + 140 || x < x0 || y < y0 + 1 || y > y0 + 300;
  if (outside && ctx.ItemHighlighted) {
    ctx.mouse.HideMouse();
    ShowPlainMenu(ctx, picture);
    ctx.mouse.ShowMouse();
  }
  ctx.mouse.WaitMouseEvent(x0, y0, static_cast<uint16_t>(x0 + 150), static_cast<uint16_t>(y0 + 304),
                           WaitEnter);
  ctx.painter.SetColor(HighlightColour);
  if (!(x0 < x && x < x0 + 140 && y0 + 1 < y && y < y0 + 300)) return CommandEnd::kEndPass;
  const MenuItem* item = ItemInBand(static_cast<uint16_t>(y - y0));
  // An item highlighted again straight after it was made plain is left as it shows.
  const bool kept = item != nullptr && ShowsHighlighted(ctx, picture, *item);
  if (ctx.ItemHighlighted) {
    ctx.mouse.HideMouse();
    if (!kept) ShowPlainMenu(ctx, picture);
    ctx.mouse.ShowMouse();
    ctx.ItemHighlighted = false;
  }
  if (item == nullptr) return CommandEnd::kEndPass;
  ctx.mouse.HideMouse();
  if (item->action == MenuAction::kWriteMode && !kept) ShowPlainMenu(ctx, picture);
  ctx.ItemHighlighted = true;
  HighlightItem(ctx, picture, *item);
  ctx.mouse.ShowMouse();
  ctx.mouse.WaitMouseEvent(x0, static_cast<uint16_t>(y0 + item->hold_first),
                           static_cast<uint16_t>(x0 + 140),
                           static_cast<uint16_t>(y0 + item->hold_last), WaitLeave);
  return RunCommand(ctx, item->action);
}

}  // namespace

CommandEnd RunMenuPanel(EditorContext& ctx) {
  MenuPicture picture;
  OpenMenuPanel(ctx, picture);
  // The grid's range comes back when the main loop takes over.
  ctx.mouse.FreeMouseRange();
  for (;;) {
    if (RunMenuPass(ctx, picture) == CommandEnd::kRestartMainLoop)
      return CommandEnd::kRestartMainLoop;
    if (ctx.MouseButtons == kLeftButton || ctx.CloseMenu) break;
  }
  ctx.mouse.HideMouse();
  DrawGrid(ctx, 1);
  ctx.mouse.ShowMouse();
  ctx.console.Delay(50);
  ctx.PartSelected = false;
  return CommandEnd::kEndPass;
}

}  // namespace maskedit
