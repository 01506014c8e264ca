#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "ui/toolkit.hpp"

namespace maskedit {

// How SelectFromList ended.
inline constexpr uint8_t ListEntryChosen = 1;
inline constexpr uint8_t ListOkClicked = 2;

// One row of a list, 12 pixels tall at (x, y): a number cell x..x + 30 and a text cell
// x + 31..x + w - 1, both drawn in the panel style given, with the number and the text in the
// small stroked font. A text too wide for its cell shows up to its last character that ends
// inside it. Hides the pointer for its drawing.
void DrawListRow(Toolkit& ui, uint16_t x, uint16_t y, uint16_t w, uint8_t number,
                 const std::string& text, uint16_t style);

// Shows the named entries among names[0..254] as a numbered list of 13 rows in a 321 by 221
// window at (x, y), scrolled by its bar, until the left button clicks an entry (outcome
// ListEntryChosen, chosen := its index, which is its object number - 1) or "Ok" (outcome
// ListOkClicked, chosen unchanged). The list opens with `current` on the row where it was last
// clicked if it was the entry last clicked, else at the top. It draws over the screen and leaves
// the clicked row sunken there; the caller draws what comes next.
void SelectFromList(Toolkit& ui, uint16_t x, uint16_t y, std::span<const std::string> names,
                    uint8_t current, uint8_t& chosen, const std::string& title, uint8_t& outcome);

}  // namespace maskedit
