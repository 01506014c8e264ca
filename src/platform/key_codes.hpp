#pragma once

#include <cstdint>
#include <vector>

namespace maskedit {

// Codes of the keys the program reads.
inline constexpr uint8_t kBackspaceKey = 8;
inline constexpr uint8_t kTabKey = 9;
inline constexpr uint8_t kEnterKey = 13;
inline constexpr uint8_t kEscapeKey = 27;
inline constexpr uint8_t kSpaceKey = 32;
inline constexpr uint8_t kCtrlSKey = 19;
// Ctrl+R: the next look of the reference picture.
inline constexpr uint8_t kCtrlRKey = 18;
inline constexpr uint8_t kCtrlYKey = 25;
inline constexpr uint8_t kCtrlZKey = 26;

// Scan codes that follow the 0 of an extended key.
inline constexpr uint8_t kShiftTabScan = 15;
inline constexpr uint8_t kF1Scan = 59;
inline constexpr uint8_t kF2Scan = 60;
inline constexpr uint8_t kF10Scan = 68;
inline constexpr uint8_t kHomeScan = 71;
inline constexpr uint8_t kUpScan = 72;
inline constexpr uint8_t kPageUpScan = 73;
inline constexpr uint8_t kLeftScan = 75;
inline constexpr uint8_t kRightScan = 77;
inline constexpr uint8_t kEndScan = 79;
inline constexpr uint8_t kDownScan = 80;
inline constexpr uint8_t kPageDownScan = 81;
inline constexpr uint8_t kInsertScan = 82;
inline constexpr uint8_t kDeleteScan = 83;
inline constexpr uint8_t kF11Scan = 133;

// The bytes an extended key puts in the key queue: 0, then its scan code.
inline std::vector<uint8_t> ExtendedKeyBytes(uint8_t scan_code) {
  return {0, scan_code};
}

}  // namespace maskedit
