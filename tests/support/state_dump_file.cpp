/*
 * Parses a text dump line by line into a StateDump. The first word of a line picks the fields to
 * fill, and a LineReader over the same stream takes the values that follow it. Faults are thrown
 * without a location by the inner code, and ReadStateDump adds the file, line number and text.
 * Lines may come in different orders, except that the rows must follow one another.
 */
#include "support/state_dump_file.hpp"

#include <sstream>
#include <stdexcept>

#include "support/test_directory.hpp"

namespace maskedit::test {

namespace {

// Reads the numbers of one line; anything left over, or missing, is a fault.
class LineReader {
 public:
  explicit LineReader(std::istringstream& words) : words_(words) {}

  template <typename Number>
  Number Next() {
    // Reading into a long keeps a uint8_t from being taken as a single character. Casting back
    // then exposes a value that does not fit: 70000 becomes 4464 as a uint16_t and is refused.
    long value = 0;
    if (!(words_ >> value)) throw std::runtime_error("missing or bad number");
    const Number number = static_cast<Number>(value);
    if (static_cast<long>(number) != value) throw std::runtime_error("number out of range");
    return number;
  }
  void End() {
    std::string rest;
    if (words_ >> rest) throw std::runtime_error("unexpected '" + rest + "'");
  }
  // The rest of the line after the one blank that follows the key, with the dump's escapes
  // (\\ and \xHH) turned back into the bytes they stand for.
  std::string Text() {
    std::string rest;
    std::getline(words_, rest);
    if (rest.empty()) return rest;
    std::string text;
    // Starting at 1 skips the separating blank only, so further leading blanks stay part of the
    // text.
    for (size_t i = 1; i < rest.size(); ++i) {
      if (rest[i] != '\\') {
        text += rest[i];
      } else if (rest.compare(i, 2, "\\\\") == 0) {
        text += '\\';
        ++i;
      } else if (rest.compare(i, 2, "\\x") == 0 && i + 3 < rest.size()) {
        // Two hexadecimal digits are taken, so \x41 becomes A. Advancing by 3, plus the loop's own
        // step, passes all four characters.
        text += static_cast<char>(std::stoi(rest.substr(i + 2, 2), nullptr, 16));
        i += 3;
      } else {
        throw std::runtime_error("bad escape");
      }
    }
    return text;
  }

 private:
  std::istringstream& words_;
};

void ReadLine(const std::string& line, StateDump& dump) {
  std::istringstream words(line);
  std::string key;
  words >> key;
  // The key has already been taken from the stream, so the first Next gives the first value. A
  // blank line leaves the key empty and ends as an unknown line.
  LineReader read(words);
  if (key == "geometry") {
    dump.geometry.MaskSizeX = read.Next<uint16_t>();
    dump.geometry.MaskSizeY = read.Next<uint16_t>();
    dump.geometry.RasterX = read.Next<uint16_t>();
    dump.geometry.RasterY = read.Next<uint16_t>();
  } else if (key == "mode") {
    dump.mode = read.Next<EditingMode>();
  } else if (key == "next") {
    dump.next_object_number = read.Next<uint16_t>();
  } else if (key == "block") {
    dump.block_x1 = read.Next<uint16_t>();
    dump.block_y1 = read.Next<uint16_t>();
    dump.block_x2 = read.Next<uint16_t>();
    dump.block_y2 = read.Next<uint16_t>();
  } else if (key == "selected") {
    dump.part_selected = read.Next<int>() != 0;
  } else if (key == "dest") {
    dump.dest_structure = read.Next<FileStructure>();
  } else if (key == "destfile") {
    dump.dest_file_name = read.Text();
    // Text has consumed the whole line, blanks included, so there is nothing left for End to
    // check.
    return;
  } else if (key == "destmask") {
    dump.dest_mask_name = read.Text();
    return;
  } else if (key == "name") {
    const int number = read.Next<int>();
    dump.names[number] = read.Text();
    return;
  } else if (key == "row") {
    // The number must equal the count of rows read so far, which refuses gaps, repeats and a start
    // other than 0.
    if (read.Next<size_t>() != dump.rows.size()) throw std::runtime_error("row out of order");
    std::vector<uint8_t>& row = dump.rows.emplace_back();
    for (uint16_t column = 0; column < kGridColumns; ++column) {
      row.push_back(read.Next<uint8_t>());
    }
  } else {
    throw std::runtime_error("unknown line");
  }
  read.End();
}

}  // namespace

StateDump ReadStateDump(const std::filesystem::path& path) {
  std::istringstream text(ReadTextFile(path));
  StateDump dump;
  std::string line;
  for (int line_number = 1; std::getline(text, line); ++line_number) {
    try {
      ReadLine(line, dump);
    } catch (const std::runtime_error& fault) {
      throw std::runtime_error(path.string() + ":" + std::to_string(line_number) + ": " +
                               fault.what() + ": " + line);
    }
  }
  // Rows are the one part whose number is checked; another key that is absent leaves its default
  // in the StateDump.
  if (dump.rows.size() != kGridRows) {
    throw std::runtime_error(path.string() + ": " + std::to_string(dump.rows.size()) +
                             " rows instead of " + std::to_string(kGridRows));
  }
  return dump;
}

}  // namespace maskedit::test
