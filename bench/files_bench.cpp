#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

#include "commands/mask_files.hpp"
#include "editor/editor_context.hpp"
#include "filedialog/directory_listing.hpp"
#include "platform/idle_host.hpp"
#include "support/current_directory.hpp"

namespace maskedit {
namespace {

namespace fs = std::filesystem;

// A directory of the benchmarks' own, made once per run and removed at its end.
class ScratchDirectory {
 public:
  explicit ScratchDirectory(const std::string& name)
      : path_(fs::temp_directory_path() / (name + "." + std::to_string(getpid()))) {
    fs::create_directories(path_);
  }
  ~ScratchDirectory() {
    std::error_code ignored;
    fs::remove_all(path_, ignored);
  }
  ScratchDirectory(const ScratchDirectory&) = delete;
  ScratchDirectory& operator=(const ScratchDirectory&) = delete;
  const fs::path& Path() const { return path_; }

 private:
  fs::path path_;
};

// The largest mask, 300 by 200 cells, every cell used.
struct LargestMask {
  IdleHost host;
  Devices devices;
  Machine machine{host, devices, std::cout};
  EditorContext ctx{machine};

  LargestMask() {
    ctx.Geometry = MaskGeometry{600, 400, 2, 2};
    for (uint16_t row = 0; row < kGridRows; ++row) {
      for (uint16_t column = 0; column < kGridColumns; ++column) {
        ctx.MaskGrid.At(row, column) = static_cast<uint8_t>(row + column + 1);
      }
    }
  }
};

// Every save is written to a temporary file, flushed to the disk and renamed over the old one.
void BM_SaveMaskLargest(benchmark::State& state) {
  static const ScratchDirectory dir("maskedit_bench_save");
  const test::CurrentDirectory in(dir.Path());
  LargestMask mask;
  for (auto _ : state) {
    SaveMask(mask.ctx.ui, mask.ctx.MaskGrid, mask.ctx.Geometry, "big", "", StructurePpf);
  }
}
BENCHMARK(BM_SaveMaskLargest)->Unit(benchmark::kMillisecond);

void BM_LoadMaskLargest(benchmark::State& state) {
  static const ScratchDirectory dir("maskedit_bench_load");
  const test::CurrentDirectory in(dir.Path());
  LargestMask mask;
  SaveMask(mask.ctx.ui, mask.ctx.MaskGrid, mask.ctx.Geometry, "big", "", StructurePpf);
  for (auto _ : state) {
    LoadMask(mask.ctx.ui, mask.ctx.MaskGrid, mask.ctx.Geometry, "big.ppf");
    benchmark::DoNotOptimize(mask.ctx.MaskGrid.At(199, 299));
  }
}
BENCHMARK(BM_LoadMaskLargest)->Unit(benchmark::kMillisecond);

// 10 000 masks: the listing the file dialog pages through.
const fs::path& TenThousandFiles() {
  static const ScratchDirectory dir("maskedit_bench_listing");
  static const bool filled = [] {
    for (int number = 0; number < 10000; ++number) {
      char name[32];
      std::snprintf(name, sizeof name, "mask%05d.ppf", number);
      std::ofstream(dir.Path() / name).put('\0');
    }
    return true;
  }();
  (void)filled;
  return dir.Path();
}

// A scroll step reads the directory again from its first match and passes over the files before
// the page: the middle of the listing.
void BM_ListingScrollStep(benchmark::State& state) {
  const test::CurrentDirectory in(TenThousandFiles());
  DirectoryListing listing;
  uint16_t first_file = 5000;
  for (auto _ : state) {
    ReadDirectory(listing, first_file, kListSlotCount);
    first_file = first_file == 5000 ? 5001 : 5000;
    benchmark::DoNotOptimize(listing.ListSlots[0].data());
  }
}
BENCHMARK(BM_ListingScrollStep)->Unit(benchmark::kMillisecond);

// What the dialog does on every build: count the matches.
void BM_ListingCountFiles(benchmark::State& state) {
  const test::CurrentDirectory in(TenThousandFiles());
  DirectoryListing listing;
  for (auto _ : state) {
    CountFiles(listing);
    benchmark::DoNotOptimize(listing.FileCount);
  }
}
BENCHMARK(BM_ListingCountFiles)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace maskedit
