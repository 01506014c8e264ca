/*
 * Turns a table of object names into text and back, and keeps that text in a file beside the mask
 * file. Writing and reading both get the path from NamesFileName and take an empty result to mean
 * that the mask has no names file. The header guards both ways: without it parsing gives nothing,
 * and writing refuses to replace the file already there.
 */
#include "files/names_file.hpp"

#include <algorithm>

#include "model/escaped_text.hpp"
#include "platform/file_services.hpp"

namespace maskedit {
namespace {

constexpr std::string_view kNamesExtension = ".nam";
// Far more than 255 names of 30 escaped bytes; what lies beyond is not read.
constexpr size_t kLargestNamesFileBytes = size_t{1} << 20;

// The number of a good line, or 0.
size_t ObjectNumber(std::string_view digits) {
  // Three digits keep the sum at 999 or less. "007" gives 7, while "0" and "256" both give 0,
  // which ParseNamesFile skips.
  if (digits.empty() || digits.size() > 3) return 0;
  size_t number = 0;
  for (const char c : digits) {
    if (c < '0' || c > '9') return 0;
    number = number * 10 + static_cast<size_t>(c - '0');
  }
  return number <= 255 ? number : 0;
}

std::optional<std::string> ReadWholeFile(const std::string& name) {
  InputFile file;
  if (!file.Open(name)) return std::nullopt;
  // The cut keeps the size within what a 32-bit size_t holds.
  std::string text(static_cast<size_t>(std::min<uint64_t>(file.Size(), kLargestNamesFileBytes)),
                   '\0');
  if (!file.ReadBlock(reinterpret_cast<uint8_t*>(text.data()), text.size())) return std::nullopt;
  return text;
}

bool IsNamesFileText(std::string_view text) {
  const size_t end = text.find('\n');
  // Without a line end the whole text is taken, so a header standing alone still counts.
  std::string_view first = text.substr(0, end);
  if (first.ends_with('\r')) first.remove_suffix(1);
  return first == kNamesFileHeader;
}

}  // namespace

std::string NamesFileName(const std::string& mask_file) {
  const size_t separator = mask_file.find_last_of("\\/:");
  const size_t base = separator == std::string::npos ? 0 : separator + 1;
  // The search starts after the last separator, so a dot in a directory name is left alone:
  // "a.b/Mask.1.ppf" gives "a.b/Mask.nam".
  const size_t dot = mask_file.find('.', base);
  const std::string names_file =
      mask_file.substr(0, dot == std::string::npos ? mask_file.size() : dot) +
      std::string(kNamesExtension);
  return names_file == mask_file ? std::string() : names_file;
}

std::string NamesFileText(const ObjectNameTable& names) {
  std::string text = std::string(kNamesFileHeader) + '\n';
  for (size_t entry = 0; entry < 255; ++entry) {
    if (names[entry].empty()) continue;
    text += std::to_string(entry + 1) + ' ' + EscapedText(names[entry]) + '\n';
  }
  return text;
}

std::optional<ObjectNameTable> ParseNamesFile(std::string_view text) {
  if (!IsNamesFileText(text)) return std::nullopt;
  ObjectNameTable names;
  size_t at = text.find('\n');
  // at rests on the line end before the next line. A last line without its own end is still
  // parsed, then npos stops the loop.
  while (at != std::string_view::npos && at < text.size()) {
    const size_t start = at + 1;
    at = text.find('\n', start);
    std::string_view line = text.substr(start, at == std::string_view::npos ? at : at - start);
    if (line.ends_with('\r')) line.remove_suffix(1);
    const size_t blank = line.find(' ');
    if (blank == std::string_view::npos || blank + 1 == line.size()) continue;
    const size_t number = ObjectNumber(line.substr(0, blank));
    if (number == 0) continue;
    // Cut after unescaping, so that the limit counts characters and not escapes: 30 bytes of code
    // 255 take 120 characters in the file.
    names[number - 1] = UnescapedText(line.substr(blank + 1)).substr(0, kObjectNameCapacity);
  }
  return names;
}

bool WriteNamesFile(const std::string& mask_file, const ObjectNameTable& names) {
  const std::string name = NamesFileName(mask_file);
  if (name.empty()) return true;
  const bool named = std::any_of(names.begin(), names.begin() + 255,
                                 [](const std::string& n) { return !n.empty(); });
  if (GetFAttr(name) == 0) {
    if (!named) return true;
  } else {
    // An existing file is replaced even when no name is left. It then holds the header alone, so
    // that removed names do not come back at the next load.
    const std::optional<std::string> old = ReadWholeFile(name);
    if (!old || !IsNamesFileText(*old)) return false;
  }
  const std::string text = NamesFileText(names);
  return WriteFileReplacing(name, reinterpret_cast<const uint8_t*>(text.data()), text.size());
}

std::optional<ObjectNameTable> ReadNamesFile(const std::string& mask_file) {
  const std::string name = NamesFileName(mask_file);
  if (name.empty()) return std::nullopt;
  const std::optional<std::string> text = ReadWholeFile(name);
  if (!text) return std::nullopt;
  return ParseNamesFile(*text);
}

}  // namespace maskedit
