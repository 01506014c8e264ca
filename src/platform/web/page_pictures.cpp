/*
 * Supplies the two callbacks through which a replay's pictures reach the page, both by way of one
 * script function that takes a name, an address, a byte count and a kind.
 */
#include "platform/web/page_pictures.hpp"

#include <emscripten.h>

// A view is handed over byte for byte.
static_assert(sizeof(maskedit::Rgb) == 3);

// slice copies the bytes, so the page's picture outlives the caller's buffer.
EM_JS(void, maskedit_keep_picture, (const char* file, const uint8_t* bytes, int count, int kind), {
  maskeditPage.keepPicture(UTF8ToString(file), HEAPU8.slice(bytes, bytes + count),
                           kind == 0 ? "shot" : "view");
});

namespace maskedit {

ReplayPictures PagePictures() {
  return ReplayPictures{
      [](const std::string& file, const uint8_t* indices) {
        maskedit_keep_picture(file.c_str(), indices, kScreenWidth * kScreenHeight, 0);
        return true;
      },
      [](const std::string& file, const std::vector<Rgb>& colours) {
        maskedit_keep_picture(file.c_str(), reinterpret_cast<const uint8_t*>(colours.data()),
                              static_cast<int>(colours.size() * sizeof(Rgb)), 1);
        return true;
      }};
}

}  // namespace maskedit
