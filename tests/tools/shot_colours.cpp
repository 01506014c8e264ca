// shot_colours SHOT.png: prints the shot's pixels as RRGGBB, one a line, row after row, so that a
// window test can hold a replay's shot against the pixels a real window shows.
#include <cstdio>
#include <exception>
#include <iostream>

#include "platform/palette.hpp"
#include "support/shot_file.hpp"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: shot_colours SHOT.png\n";
    return 2;
  }
  try {
    const maskedit::test::Screen screen = maskedit::test::ReadShot(argv[1]);
    for (int y = 0; y < maskedit::kScreenHeight; ++y) {
      for (int x = 0; x < maskedit::kScreenWidth; ++x) {
        const maskedit::Rgb& rgb = maskedit::kPalette[screen.At(x, y)];
        std::printf("%02x%02x%02x\n", rgb.r, rgb.g, rgb.b);
      }
    }
  } catch (const std::exception& error) {
    std::cerr << "shot_colours: " << error.what() << '\n';
    return 1;
  }
  return 0;
}
