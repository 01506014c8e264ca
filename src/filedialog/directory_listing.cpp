#include "filedialog/directory_listing.hpp"

#include <algorithm>

#include "platform/file_services.hpp"

namespace maskedit {
namespace {

constexpr size_t kSlotTextLength = 12;

std::string FilePattern(const DirectoryListing& listing) {
  return "*" + listing.FileFilter;
}

}  // namespace

void CountFiles(DirectoryListing& listing) {
  listing.FileCount = 1;
  SearchRec rec;
  for (int status = FindFirst(FilePattern(listing), kAttrArchive, rec); status == 0;
       status = FindNext(rec)) {
    // Kept from wrapping round, which would make a full directory look empty.
    if (listing.FileCount < UINT16_MAX) ++listing.FileCount;
  }
}

void ReadDirectory(DirectoryListing& listing, uint16_t FirstFile, uint8_t SlotCount) {
  listing.ListSlots.fill("");
  listing.SlotFileNames.fill("");
  const size_t slot_count = std::min<size_t>(SlotCount, kListSlotCount);
  size_t stored = 0;
  SearchRec rec;
  uint32_t match = 1;
  for (int status = FindFirst(FilePattern(listing), kAttrArchive, rec);
       status == 0 && stored < slot_count; status = FindNext(rec), ++match) {
    if (match <= FirstFile) continue;
    listing.ListSlots[stored] = rec.Name.substr(0, kSlotTextLength);
    listing.SlotFileNames[stored] = rec.Name;
    ++stored;
  }

  // j, the first free slot, counts from 1.
  size_t j = stored + 1;
  listing.FirstDirSlot = 25;
  if (j >= 24) return;
  listing.FirstDirSlot = static_cast<uint8_t>(j);
  // Files and directories alike use up the results examined, so a directory that the search
  // returns late may stay unlisted although slots are free.
  const size_t examined_most = 25 - j;
  size_t examined = 0;
  for (int status = FindFirst("*", kAttrDirectory, rec); status == 0 && examined < examined_most;
       status = FindNext(rec), ++examined) {
    if (GetFAttr(rec.Name) != kAttrDirectory) continue;
    listing.ListSlots[j - 1] = (rec.Name + DirectoryMarker).substr(0, kSlotTextLength);
    ++j;
  }
}

}  // namespace maskedit
