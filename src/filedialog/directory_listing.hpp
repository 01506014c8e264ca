#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace maskedit {

inline constexpr uint8_t kListSlotCount = 24;
// Appended to a directory's name in its slot.
inline constexpr const char* DirectoryMarker = "\\>";

// The page of the current directory a file dialog shows: first the files matching the filter,
// then, if room is left, the subdirectories.
struct DirectoryListing {
  // An extension with its dot; the search pattern is "*" followed by it.
  std::string FileFilter = ".ppf";
  // Slots 1 to 24 as index 0 to 23, each cut to 12 characters; empty for an empty slot.
  std::array<std::string, kListSlotCount> ListSlots;
  // The whole name of the file in each file slot, which a slot may show cut; empty for a
  // directory or an empty slot, so that opening one of those fails.
  std::array<std::string, kListSlotCount> SlotFileNames;
  // One more than the number of matching files.
  uint16_t FileCount = 1;
  // The first slot (1-based) that holds no file; 25 when every slot counts as a file slot.
  uint8_t FirstDirSlot = 25;
};

// Counts the matching files into FileCount.
void CountFiles(DirectoryListing& listing);

// Fills the slots for a page that starts after FirstFile matching files, and sets FirstDirSlot.
// Directories are listed only when at least two slots are left free by files.
void ReadDirectory(DirectoryListing& listing, uint16_t FirstFile, uint8_t SlotCount);

}  // namespace maskedit
