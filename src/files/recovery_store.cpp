/*
 * Names, writes, lists and prunes the recovery copies of a directory. RecoveryFileName and
 * IsRecoveryFileName have to change together: listing keeps only names that pass the test, and
 * pruning removes only what is listed.
 */
#include "files/recovery_store.hpp"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "platform/file_services.hpp"

namespace maskedit {
namespace {

namespace fs = std::filesystem;

bool Digits(std::string_view text) {
  return !text.empty() &&
         std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Made for the owner alone: the copies hold the user's work.
bool MakeDirectory(const std::string& dir, std::string& error) {
  std::error_code code;
  const fs::path path(dir);
  if (fs::is_directory(path, code)) return true;
  // Only parents are made here, with default permissions; the last directory needs mkdir for its
  // 0700. An error here is not looked at, since mkdir then fails too and gives the reason.
  if (path.has_parent_path()) fs::create_directories(path.parent_path(), code);
  // EEXIST is accepted because another process may have made the directory since the test above.
  if (mkdir(dir.c_str(), 0700) != 0 && errno != EEXIST) {
    error = std::strerror(errno);
    return false;
  }
  return true;
}

}  // namespace

std::string RecoveryFileName(std::time_t start, long pid) {
  std::tm utc{};
  gmtime_r(&start, &utc);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &utc);
  return std::string(stamp) + '-' + std::to_string(pid) + ".rec";
}

std::string NewRecoveryFileName() {
  return RecoveryFileName(std::time(nullptr), static_cast<long>(getpid()));
}

bool IsRecoveryFileName(std::string_view name) {
  // 21 is the shortest name: 8 digits, a dash, 6 digits, a dash, one digit and ".rec". It also
  // keeps the fixed positions below in range; a name of 22 leaves 2 digits for the process.
  if (!name.ends_with(".rec") || name.size() < 21) return false;
  return Digits(name.substr(0, 8)) && name[8] == '-' && Digits(name.substr(9, 6)) &&
         name[15] == '-' && Digits(name.substr(16, name.size() - 20));
}

std::vector<std::string> RecoveryCopiesNewestFirst(const std::string& dir) {
  struct Copy {
    fs::file_time_type written;
    std::string name;
  };
  std::vector<Copy> copies;
  std::error_code code;
  // A directory that cannot be opened gives an empty list.
  for (const fs::directory_entry& entry : fs::directory_iterator(dir, code)) {
    const std::string name = entry.path().filename().string();
    if (!IsRecoveryFileName(name) || !entry.is_regular_file(code)) continue;
    const fs::file_time_type written = entry.last_write_time(code);
    // Skips a file whose time cannot be read, for example one removed meanwhile.
    if (code) continue;
    copies.push_back({written, name});
  }
  std::sort(copies.begin(), copies.end(), [](const Copy& a, const Copy& b) {
    // Equal times fall back to the name, the later start first.
    return a.written != b.written ? a.written > b.written : a.name > b.name;
  });
  std::vector<std::string> paths;
  paths.reserve(copies.size());
  for (const Copy& copy : copies) paths.push_back(dir + '/' + copy.name);
  return paths;
}

bool WriteRecoveryCopy(const std::string& dir, const std::string& file_name, std::string_view text,
                       std::string& error) {
  if (!MakeDirectory(dir, error)) return false;
  // Cleared so that an older error is not reported as the reason for this failure.
  errno = 0;
  if (!WriteFileReplacing(dir + '/' + file_name, reinterpret_cast<const uint8_t*>(text.data()),
                          text.size())) {
    error = errno != 0 ? std::strerror(errno) : "cannot write";
    return false;
  }
  return true;
}

void PruneRecoveryCopies(const std::string& dir) {
  const std::vector<std::string> copies = RecoveryCopiesNewestFirst(dir);
  // The list is newest first, so with 12 copies indexes 10 and 11 go, and with 10 or fewer none. A
  // copy that cannot be removed stays for the next call.
  for (size_t at = kKeptRecoveryCopies; at < copies.size(); ++at) {
    std::remove(copies[at].c_str());
  }
}

}  // namespace maskedit
