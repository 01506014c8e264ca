#include "files/ppf_load.hpp"

#include <utility>

#include "files/ppf_file.hpp"
#include "platform/file_services.hpp"

namespace maskedit {
namespace {

// What a refused file leaves: not the start-up geometry, the full height of the grid view.
constexpr MaskGeometry kResetGeometry{630, 470, 10, 10};

// Decides on the zero-filled image of a file that was read whole.
void DecideOnImage(PpfLoad& load) {
  MaskGeometry geometry;
  switch (PpfGeometry(load.image, geometry)) {
    case PpfRefusal::kZeroRaster:
      load.status = PpfLoadStatus::kZeroRaster;
      load.geometry = kResetGeometry;
      break;
    case PpfRefusal::kSizesOverflow:
      load.status = PpfLoadStatus::kSizesOverflow;
      load.geometry = kResetGeometry;
      break;
    case PpfRefusal::kNone:
      load.status = PpfLoadStatus::kLoaded;
      load.geometry = geometry;
      break;
  }
}

}  // namespace

PpfLoad ReadPpfFile(const std::string& file_name) {
  PpfLoad load;
  InputFile file;
  if (!file.Open(file_name)) return load;
  load.file_bytes = file.Size();
  if (file.Size() >= kFileBufferBytes) {
    load.status = PpfLoadStatus::kTooLarge;
    return load;
  }
  // Zero-filled, so that whatever a short file lacks reads as 0.
  load.image.assign(kFileBufferBytes, 0);
  // A file that cannot be read to the size it had when opened is as good as none.
  if (!file.ReadBlock(load.image.data(), static_cast<size_t>(file.Size()))) {
    load.image.clear();
    return load;
  }
  DecideOnImage(load);
  return load;
}

PpfLoad PpfLoadOf(std::vector<uint8_t> content) {
  PpfLoad load;
  load.file_bytes = content.size();
  if (content.size() >= kFileBufferBytes) {
    load.status = PpfLoadStatus::kTooLarge;
    return load;
  }
  load.image = std::move(content);
  load.image.resize(kFileBufferBytes, 0);
  DecideOnImage(load);
  return load;
}

PpfLoadMessage MessageOf(PpfLoadStatus status) {
  switch (status) {
    case PpfLoadStatus::kTooLarge:
      return {300, 200, "File Too Large-Couldn`t Be PPF"};
    case PpfLoadStatus::kZeroRaster:
      return {250, 200, "Error reading file - PPF ???"};
    case PpfLoadStatus::kSizesOverflow:
      return {250, 200, "Error reading file -Sizes Overflow"};
    case PpfLoadStatus::kCannotOpen:
    case PpfLoadStatus::kLoaded:
      break;
  }
  return {250, 200, "Can`t Open File !!!"};
}

}  // namespace maskedit
