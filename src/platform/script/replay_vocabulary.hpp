#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "platform/key_codes.hpp"

namespace maskedit {

// The names a replay script gives buttons and keys: read by the script parser, written by the
// recorder, so a recording always reads back as what was done.

// The script format this program reads and writes, named by a script's `version N` line, so
// that a script of a later format is refused rather than misread.
inline constexpr unsigned kReplayScriptVersion = 1;

struct ReplayButtonName {
  std::string_view name;
  uint16_t bit;
};
inline constexpr std::array<ReplayButtonName, 3> kReplayButtons{
    {{"left", 1}, {"right", 2}, {"middle", 4}}};

// A named key: an extended one arrives as 0 followed by its scan code.
struct ReplayKeyName {
  std::string_view name;
  uint8_t code;
  bool extended;
};
inline constexpr std::array<ReplayKeyName, 23> kReplayKeys{{
    {"Enter", kEnterKey, false},
    {"Esc", kEscapeKey, false},
    {"Backspace", kBackspaceKey, false},
    {"Tab", kTabKey, false},
    {"Space", kSpaceKey, false},
    {"F1", kF1Scan, true},
    {"F2", kF1Scan + 1, true},
    {"F3", kF1Scan + 2, true},
    {"F4", kF1Scan + 3, true},
    {"F5", kF1Scan + 4, true},
    {"F6", kF1Scan + 5, true},
    {"F7", kF1Scan + 6, true},
    {"F8", kF1Scan + 7, true},
    {"F9", kF1Scan + 8, true},
    {"F10", kF10Scan, true},
    {"Home", kHomeScan, true},
    {"Up", kUpScan, true},
    {"Left", kLeftScan, true},
    {"Right", kRightScan, true},
    {"End", kEndScan, true},
    {"Down", kDownScan, true},
    {"Insert", kInsertScan, true},
    {"Delete", kDeleteScan, true},
}};

// A key word of one character stands for that printable character.
inline bool IsReplayKeyCharacter(uint8_t code) {
  return code > ' ' && code <= '~';
}

}  // namespace maskedit
