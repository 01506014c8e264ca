/*
 * Turns a file or standard input into a loaded mask or a refusal text. ReadToolPpf gets a PpfLoad
 * from either source and passes it through Decided, which writes the refusal for a status other
 * than kLoaded. LoadToolMask tests that text before it uses the geometry and copies the cells.
 */
#include "tool/tool_mask.hpp"

#include "files/names_file.hpp"
#include "files/ppf_file.hpp"
#include "tool/tool_input.hpp"
#include "tool/tool_request.hpp"

namespace maskedit::tool {
namespace {

ToolLoad Decided(PpfLoad load, const std::string& open_fault) {
  ToolLoad decided{std::move(load), ""};
  if (decided.load.status == PpfLoadStatus::kLoaded) return decided;
  decided.refusal = MessageOf(decided.load.status).text;
  // The reason can be empty even here: WhyNotOpened tries the file again, and by then it may open.
  if (decided.load.status == PpfLoadStatus::kCannotOpen && !open_fault.empty()) {
    decided.refusal += " (" + open_fault + ")";
  }
  return decided;
}

}  // namespace

ToolLoad ReadToolPpf(const std::string& file_name) {
  if (file_name == kStandardStream) {
    // One byte past the largest file the editor reads is enough to refuse it as too large.
    ToolInput input = ReadToolInput(file_name, kFileBufferBytes);
    if (!input.fault.empty()) return Decided(PpfLoad{}, input.fault);
    return Decided(PpfLoadOf(std::move(input.bytes)), "");
  }
  PpfLoad load = ReadPpfFile(file_name);
  // Taken before load is moved from, since the arguments of the call below are evaluated in no
  // fixed order.
  const bool unopened = load.status == PpfLoadStatus::kCannotOpen;
  return Decided(std::move(load), unopened ? WhyNotOpened(file_name) : "");
}

std::unique_ptr<ToolMask> LoadToolMask(const std::string& file_name, std::string& refusal) {
  ToolLoad read = ReadToolPpf(file_name);
  if (!read.refusal.empty()) {
    refusal = read.refusal;
    return nullptr;
  }
  auto mask = std::make_unique<ToolMask>();
  mask->load = std::move(read.load);
  // Relies on a loaded status coming with a geometry.
  mask->geometry = *mask->load.geometry;
  mask->grid = std::make_unique<CellGrid>();
  CopyPpfCells(mask->load.image, mask->geometry, *mask->grid);
  // Standard input has nothing beside it.
  if (file_name != "-") mask->names = ReadNamesFile(file_name);
  return mask;
}

}  // namespace maskedit::tool
