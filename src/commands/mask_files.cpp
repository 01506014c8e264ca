/*
 * Joins the file routines to the screen: each function does its file work first and turns a
 * failure into a message box and a false result.
 */
#include "commands/mask_files.hpp"

#include "files/ppf_file.hpp"
#include "files/ppf_load.hpp"
#include "ui/message_box.hpp"
#include "ui/panels.hpp"

namespace maskedit {

bool SaveMask(Toolkit& ui, const CellGrid& grid, const MaskGeometry& geometry,
              const std::string& file_name, const std::string& mask_name, FileStructure structure) {
  if (WriteMaskFiles(grid, geometry, file_name, mask_name, structure)) return true;
  MessageBox(ui, 250, 200, "Can`t Write File !!!");
  return false;
}

bool LoadMask(Toolkit& ui, CellGrid& grid, MaskGeometry& geometry, const std::string& file_name) {
  const PpfLoad load = ReadPpfFile(file_name);
  // Taken over before the status is checked, so a refused file can still change the geometry;
  // LoadAtStartUp puts the old one back for that reason. CopyPpfCells below also relies on the new
  // geometry.
  if (load.geometry) geometry = *load.geometry;
  if (load.status != PpfLoadStatus::kLoaded) {
    const PpfLoadMessage message = MessageOf(load.status);
    MessageBox(ui, message.x, message.y, std::string(message.text));
    return false;
  }
  DrawPanel(ui, 200, 200, 400, 250, PanelRaised);
  CopyPpfCells(load.image, geometry, grid);
  return true;
}

}  // namespace maskedit
