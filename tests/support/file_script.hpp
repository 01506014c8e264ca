#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "support/expected_cells.hpp"

namespace maskedit::test {

// Script text for the file commands, over the editing steps of editing_script.hpp.

// Offsets from the menu panel's top inside the bands of the file items.
inline constexpr int kSaveItem = 197;
inline constexpr int kSaveAsItem = 207;
inline constexpr int kLoadItem = 232;

// The buttons of the "Select Dest. File Structure" question at (200, 250).
inline constexpr int kTextButtonX = 255;
inline constexpr int kPpfButtonX = 325;
inline constexpr int kCancelButtonX = 395;
inline constexpr int kQuestionButtonY = 295;

// Empties the open text box, types text and confirms it with Enter.
std::string EnterText(const std::string& text);
// Save as "PPF" under that name.
std::string SaveAsPpf(const std::string& file_name);
// Save as "Text" with both names; `warned` when the mask has over 500 cells, so that the warning
// box comes first and is closed.
std::string SaveAsText(const std::string& mask_name, const std::string& file_name, bool warned);
// Closes a message box at (x, y) once its beep is over.
std::string CloseMessageBox(int x, int y);

// The PPF file an independent reader expects: the literal header, then columns by rows cells,
// each the value of the last block that covers it.
std::vector<uint8_t> ExpectedPpf(const std::vector<uint8_t>& header, int columns, int rows,
                                 const std::vector<CellBlock>& blocks);
// The whole content of a binary file.
std::vector<uint8_t> ReadBytes(const std::filesystem::path& path);
// The names in a directory, sorted.
std::vector<std::string> DirectoryNames(const std::filesystem::path& dir);

}  // namespace maskedit::test
