/*
 * Composes script text for saving files and supplies the means to check what was written. The
 * script functions run nothing; they join steps in the order the boxes appear, and each save
 * begins by opening the menu. ExpectedPpf builds the bytes a test compares with those from
 * ReadBytes.
 */
#include "support/file_script.hpp"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include "support/editing_script.hpp"

namespace maskedit::test {

std::string EnterText(const std::string& text) {
  std::string script;
  // More than the longest text the boxes offer.
  for (int i = 0; i < 20; ++i) script += "key Delete\n";
  // An empty text leaves the box cleared and just confirms it.
  if (!text.empty()) script += "type " + text + "\n";
  return script + "key Enter\nwait 200\n";
}

std::string SaveAsPpf(const std::string& file_name) {
  return ChooseMenuItem(kSaveAsItem) + ClickAt(kPpfButtonX, kQuestionButtonY) +
         EnterText(file_name);
}

std::string SaveAsText(const std::string& mask_name, const std::string& file_name, bool warned) {
  std::string script = ChooseMenuItem(kSaveAsItem) + ClickAt(kTextButtonX, kQuestionButtonY);
  // The script cannot see which box is open, so `warned` has to match the mask's size or the later
  // steps go to the wrong box.
  if (warned) script += CloseMessageBox(200, 250);
  return script + EnterText(mask_name) + EnterText(file_name);
}

std::string CloseMessageBox(int x, int y) {
  // The centre of the Ok button, whose corner MessageBox puts at (x + 120, y + 55).
  return "wait 600\n" + ClickAt(x + 145, y + 65);
}

std::vector<uint8_t> ExpectedPpf(const std::vector<uint8_t>& header, int columns, int rows,
                                 const std::vector<CellBlock>& blocks) {
  std::vector<uint8_t> bytes = header;
  for (int row = 0; row < rows; ++row) {
    for (int column = 0; column < columns; ++column) {
      uint8_t value = 0;
      for (const CellBlock& block : blocks) {
        if (column >= block.first_column && column <= block.last_column && row >= block.first_row &&
            row <= block.last_row) {
          value = block.value;
        }
      }
      // Cells follow the header row by row without padding: with 3 columns, cell (1, 1) is the
      // fifth byte after it.
      bytes.push_back(value);
    }
  }
  return bytes;
}

std::vector<uint8_t> ReadBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  // Throwing keeps a file that cannot be opened apart from an empty one, which gives an empty
  // vector.
  if (!in) throw std::runtime_error("cannot read " + path.string());
  return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
}

std::vector<std::string> DirectoryNames(const std::filesystem::path& dir) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(dir)) {
    names.push_back(entry.path().filename().string());
  }
  // directory_iterator promises no order, so the names are sorted to make comparisons repeatable.
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace maskedit::test
