/*
 * Binds the two picture callbacks to PNG writers: shots go out as colour indices, views as true
 * colour at the screen's size.
 */
#include "platform/png/png_shot.hpp"
#include "platform/png/rgb_png.hpp"
#include "platform/replay/replay_host.hpp"

namespace maskedit {

ReplayPictures PngReplayPictures() {
  return ReplayPictures{
      [](const std::string& file, const uint8_t* indices) { return WritePngShot(file, indices); },
      [](const std::string& file, const std::vector<Rgb>& colours) {
        return WriteRgbPng(file, colours, kScreenWidth, kScreenHeight);
      }};
}

}  // namespace maskedit
