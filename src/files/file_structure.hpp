#pragma once

#include <cstdint>

namespace maskedit {

// Which files a save writes; StructureNone while no destination is remembered.
enum FileStructure : uint8_t { StructureNone = 0, StructurePpf = 1, StructureText = 2 };

}  // namespace maskedit
