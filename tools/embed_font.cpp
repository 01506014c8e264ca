// Build-time generator: reads an 8 by 8 console font (PSF version 1 or 2, gzip-compressed) and
// writes a C++ source that defines the 256 glyphs of the bitmap font in code page 437 order,
// each found through the console font's Unicode table.
//
// Usage: embed_font <font.psf.gz> <out.cpp>

#include <zlib.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace {

constexpr size_t kGlyphRows = 8;
constexpr int kCodeCount = 256;

// The Unicode code point of every code page 437 character, with the graphic symbols of the
// control codes (0x01..0x1F, 0x7F). Code 0 stays blank whatever the font maps to it.
constexpr std::array<char32_t, kCodeCount> kCp437 = {
    0x0000, 0x263A, 0x263B, 0x2665, 0x2666, 0x2663, 0x2660, 0x2022,  // 0x00
    0x25D8, 0x25CB, 0x25D9, 0x2642, 0x2640, 0x266A, 0x266B, 0x263C,  // 0x08
    0x25BA, 0x25C4, 0x2195, 0x203C, 0x00B6, 0x00A7, 0x25AC, 0x21A8,  // 0x10
    0x2191, 0x2193, 0x2192, 0x2190, 0x221F, 0x2194, 0x25B2, 0x25BC,  // 0x18
    0x0020, 0x0021, 0x0022, 0x0023, 0x0024, 0x0025, 0x0026, 0x0027,  // 0x20
    0x0028, 0x0029, 0x002A, 0x002B, 0x002C, 0x002D, 0x002E, 0x002F,  // 0x28
    0x0030, 0x0031, 0x0032, 0x0033, 0x0034, 0x0035, 0x0036, 0x0037,  // 0x30
    0x0038, 0x0039, 0x003A, 0x003B, 0x003C, 0x003D, 0x003E, 0x003F,  // 0x38
    0x0040, 0x0041, 0x0042, 0x0043, 0x0044, 0x0045, 0x0046, 0x0047,  // 0x40
    0x0048, 0x0049, 0x004A, 0x004B, 0x004C, 0x004D, 0x004E, 0x004F,  // 0x48
    0x0050, 0x0051, 0x0052, 0x0053, 0x0054, 0x0055, 0x0056, 0x0057,  // 0x50
    0x0058, 0x0059, 0x005A, 0x005B, 0x005C, 0x005D, 0x005E, 0x005F,  // 0x58
    0x0060, 0x0061, 0x0062, 0x0063, 0x0064, 0x0065, 0x0066, 0x0067,  // 0x60
    0x0068, 0x0069, 0x006A, 0x006B, 0x006C, 0x006D, 0x006E, 0x006F,  // 0x68
    0x0070, 0x0071, 0x0072, 0x0073, 0x0074, 0x0075, 0x0076, 0x0077,  // 0x70
    0x0078, 0x0079, 0x007A, 0x007B, 0x007C, 0x007D, 0x007E, 0x2302,  // 0x78
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7,  // 0x80
    0x00EA, 0x00EB, 0x00E8, 0x00EF, 0x00EE, 0x00EC, 0x00C4, 0x00C5,  // 0x88
    0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9,  // 0x90
    0x00FF, 0x00D6, 0x00DC, 0x00A2, 0x00A3, 0x00A5, 0x20A7, 0x0192,  // 0x98
    0x00E1, 0x00ED, 0x00F3, 0x00FA, 0x00F1, 0x00D1, 0x00AA, 0x00BA,  // 0xA0
    0x00BF, 0x2310, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB,  // 0xA8
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x2561, 0x2562, 0x2556,  // 0xB0
    0x2555, 0x2563, 0x2551, 0x2557, 0x255D, 0x255C, 0x255B, 0x2510,  // 0xB8
    0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x255E, 0x255F,  // 0xC0
    0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x2567,  // 0xC8
    0x2568, 0x2564, 0x2565, 0x2559, 0x2558, 0x2552, 0x2553, 0x256B,  // 0xD0
    0x256A, 0x2518, 0x250C, 0x2588, 0x2584, 0x258C, 0x2590, 0x2580,  // 0xD8
    0x03B1, 0x00DF, 0x0393, 0x03C0, 0x03A3, 0x03C3, 0x00B5, 0x03C4,  // 0xE0
    0x03A6, 0x0398, 0x03A9, 0x03B4, 0x221E, 0x03C6, 0x03B5, 0x2229,  // 0xE8
    0x2261, 0x00B1, 0x2265, 0x2264, 0x2320, 0x2321, 0x00F7, 0x2248,  // 0xF0
    0x00B0, 0x2219, 0x00B7, 0x221A, 0x207F, 0x00B2, 0x25A0, 0x00A0,  // 0xF8
};

// Stand-ins, nearest first, for characters a console font may lack. A character with none of
// them in the font gets a blank cell (the infinity sign, for one, has no look-alike).
const std::map<char32_t, std::vector<char32_t>> kSubstitutes = {
    {0x25BA, {0x25B6, 0x25B8, '>'}},  // ► black right-pointing pointer
    {0x25C4, {0x25C0, 0x25C2, '<'}},  // ◄ black left-pointing pointer
    {0x2261, {'='}},                  // ≡ identical to
    {0x2229, {'n'}},                  // ∩ intersection
    {0x20A7, {'P'}},                  // ₧ peseta sign
    {0x2310, {0x00AC}},               // ⌐ reversed not sign
    {0x00DF, {0x03B2}},               // ß, drawn like a beta in code page 437
    {0x00B5, {0x03BC}},               // µ micro sign
    {0x03A9, {0x2126}},               // Ω
    {0x2219, {0x00B7}},               // ∙ bullet operator
    {0x00A0, {' '}},                  // no-break space
};

using Glyph = std::array<uint8_t, kGlyphRows>;

struct ConsoleFont {
  std::vector<Glyph> glyphs;
  // The first glyph each code point is mapped to by the font's Unicode table.
  std::map<char32_t, size_t> glyph_of;
};

std::optional<std::vector<uint8_t>> ReadGzipFile(const char* path) {
  gzFile file = gzopen(path, "rb");
  if (file == nullptr) return std::nullopt;
  std::vector<uint8_t> data;
  std::array<uint8_t, 4096> chunk;
  int count = 0;
  while ((count = gzread(file, chunk.data(), static_cast<unsigned>(chunk.size()))) > 0) {
    data.insert(data.end(), chunk.begin(), chunk.begin() + count);
  }
  const bool failed = count < 0;
  gzclose(file);
  if (failed) return std::nullopt;
  return data;
}

uint32_t ReadLe32(const std::vector<uint8_t>& data, size_t at) {
  return static_cast<uint32_t>(data[at]) | static_cast<uint32_t>(data[at + 1]) << 8 |
         static_cast<uint32_t>(data[at + 2]) << 16 | static_cast<uint32_t>(data[at + 3]) << 24;
}

// Copies `count` glyphs of `bytes_per_glyph` bytes each from `at`; false when the data is short.
bool ReadGlyphs(const std::vector<uint8_t>& data, size_t at, size_t count, size_t bytes_per_glyph,
                ConsoleFont& font) {
  if (at + count * bytes_per_glyph > data.size()) return false;
  font.glyphs.resize(count);
  for (size_t g = 0; g < count; ++g) {
    for (size_t row = 0; row < kGlyphRows; ++row) {
      font.glyphs[g][row] = data[at + g * bytes_per_glyph + row];
    }
  }
  return true;
}

// Version 1: a 4-byte header, 256 or 512 glyphs of one byte a row, then (mode bit 1 or 2) per
// glyph a list of little-endian 16-bit code points ended by 0xFFFF; 0xFFFE starts combining
// sequences, which are skipped.
std::optional<ConsoleFont> ParsePsf1(const std::vector<uint8_t>& data) {
  constexpr size_t kHeaderBytes = 4;
  const uint8_t mode = data[2];
  const size_t bytes_per_glyph = data[3];
  if (bytes_per_glyph != kGlyphRows) return std::nullopt;
  const size_t count = (mode & 0x01) != 0 ? 512 : 256;
  ConsoleFont font;
  if (!ReadGlyphs(data, kHeaderBytes, count, bytes_per_glyph, font)) return std::nullopt;
  if ((mode & 0x06) == 0) return std::nullopt;
  size_t at = kHeaderBytes + count * bytes_per_glyph;
  size_t glyph = 0;
  bool in_sequence = false;
  for (; at + 1 < data.size() && glyph < count; at += 2) {
    const char32_t value = static_cast<char32_t>(data[at] | data[at + 1] << 8);
    if (value == 0xFFFF) {
      ++glyph;
      in_sequence = false;
    } else if (value == 0xFFFE) {
      in_sequence = true;
    } else if (!in_sequence) {
      font.glyph_of.emplace(value, glyph);
    }
  }
  return font;
}

// Decodes one UTF-8 character at `at`, advancing it; nullopt on a malformed byte.
std::optional<char32_t> DecodeUtf8(const std::vector<uint8_t>& data, size_t& at) {
  const uint8_t lead = data[at++];
  int extra = 0;
  char32_t value = 0;
  if (lead < 0x80) return lead;
  if ((lead & 0xE0) == 0xC0) {
    extra = 1;
    value = lead & 0x1F;
  } else if ((lead & 0xF0) == 0xE0) {
    extra = 2;
    value = lead & 0x0F;
  } else if ((lead & 0xF8) == 0xF0) {
    extra = 3;
    value = lead & 0x07;
  } else {
    return std::nullopt;
  }
  for (; extra > 0; --extra) {
    if (at >= data.size() || (data[at] & 0xC0) != 0x80) return std::nullopt;
    value = value << 6 | (data[at++] & 0x3F);
  }
  return value;
}

// Version 2: a 32-byte little-endian header, the glyphs, then per glyph a list of UTF-8
// characters ended by 0xFF; 0xFE starts combining sequences, which are skipped.
std::optional<ConsoleFont> ParsePsf2(const std::vector<uint8_t>& data) {
  constexpr size_t kHeaderBytes = 32;
  if (data.size() < kHeaderBytes) return std::nullopt;
  const size_t header_size = ReadLe32(data, 8);
  const uint32_t flags = ReadLe32(data, 12);
  const size_t count = ReadLe32(data, 16);
  const size_t bytes_per_glyph = ReadLe32(data, 20);
  const uint32_t height = ReadLe32(data, 24);
  const uint32_t width = ReadLe32(data, 28);
  if (width != 8 || height != kGlyphRows || bytes_per_glyph != kGlyphRows) return std::nullopt;
  ConsoleFont font;
  if (!ReadGlyphs(data, header_size, count, bytes_per_glyph, font)) return std::nullopt;
  if ((flags & 0x01) == 0) return std::nullopt;
  size_t at = header_size + count * bytes_per_glyph;
  size_t glyph = 0;
  bool in_sequence = false;
  while (at < data.size() && glyph < count) {
    if (data[at] == 0xFF) {
      ++glyph;
      in_sequence = false;
      ++at;
    } else if (data[at] == 0xFE) {
      in_sequence = true;
      ++at;
    } else {
      const std::optional<char32_t> value = DecodeUtf8(data, at);
      if (!value) return std::nullopt;
      if (!in_sequence) font.glyph_of.emplace(*value, glyph);
    }
  }
  return font;
}

std::optional<ConsoleFont> ParsePsf(const std::vector<uint8_t>& data) {
  if (data.size() >= 4 && data[0] == 0x36 && data[1] == 0x04) return ParsePsf1(data);
  if (data.size() >= 4 && data[0] == 0x72 && data[1] == 0xB5 && data[2] == 0x4A &&
      data[3] == 0x86) {
    return ParsePsf2(data);
  }
  return std::nullopt;
}

Glyph GlyphFor(const ConsoleFont& font, int code) {
  const char32_t wanted = kCp437[static_cast<size_t>(code)];
  if (wanted == 0) return Glyph{};
  std::vector<char32_t> candidates{wanted};
  if (const auto found = kSubstitutes.find(wanted); found != kSubstitutes.end()) {
    candidates.insert(candidates.end(), found->second.begin(), found->second.end());
  }
  for (const char32_t candidate : candidates) {
    if (const auto glyph = font.glyph_of.find(candidate); glyph != font.glyph_of.end()) {
      return font.glyphs[glyph->second];
    }
  }
  return Glyph{};
}

bool WriteSource(const ConsoleFont& font, const char* font_path, const char* out_path) {
  std::ofstream out(out_path);
  out << "// Generated by tools/embed_font.cpp from " << font_path << "; do not edit.\n\n"
      << "#include \"platform/bitmap_font.hpp\"\n\n"
      << "namespace maskedit {\n\n"
      << "const std::array<BitmapGlyph, 256>& BitmapFontGlyphs() {\n"
      << "  static constexpr std::array<BitmapGlyph, 256> kGlyphs = {{\n";
  for (int code = 0; code < kCodeCount; ++code) {
    const Glyph glyph = GlyphFor(font, code);
    out << "      {";
    for (size_t row = 0; row < kGlyphRows; ++row) {
      char byte[8];
      std::snprintf(byte, sizeof byte, "0x%02X", glyph[row]);
      out << (row == 0 ? "" : ", ") << byte;
    }
    char comment[16];
    std::snprintf(comment, sizeof comment, "0x%02X", code);
    out << "},  // " << comment << "\n";
  }
  out << "  }};\n"
      << "  return kGlyphs;\n"
      << "}\n\n"
      << "}  // namespace maskedit\n";
  return static_cast<bool>(out);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: embed_font <font.psf.gz> <out.cpp>\n");
    return 2;
  }
  const std::optional<std::vector<uint8_t>> data = ReadGzipFile(argv[1]);
  if (!data) {
    std::fprintf(stderr, "embed_font: cannot read %s\n", argv[1]);
    return 1;
  }
  const std::optional<ConsoleFont> font = ParsePsf(*data);
  if (!font) {
    std::fprintf(stderr, "embed_font: %s is not an 8 by 8 PSF font with a Unicode table\n",
                 argv[1]);
    return 1;
  }
  if (!WriteSource(*font, argv[1], argv[2])) {
    std::fprintf(stderr, "embed_font: cannot write %s\n", argv[2]);
    return 1;
  }
  return 0;
}
