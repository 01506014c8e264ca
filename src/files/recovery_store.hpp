#pragma once

#include <cstddef>
#include <ctime>
#include <string>
#include <string_view>
#include <vector>

namespace maskedit {

// How many recovery copies a directory keeps: a run that writes its first copy removes the
// oldest beyond these.
inline constexpr size_t kKeptRecoveryCopies = 10;

// The name of a run's copy: its start in UTC and its process, "YYYYMMDD-HHMMSS-PID.rec".
std::string RecoveryFileName(std::time_t start, long pid);
// The name for a run starting now, in this process.
std::string NewRecoveryFileName();
// Whether a name is one RecoveryFileName gives; nothing else in the directory is ever touched.
bool IsRecoveryFileName(std::string_view name);

// The recovery copies in dir, the most recently written first.
std::vector<std::string> RecoveryCopiesNewestFirst(const std::string& dir);

// Writes a copy into dir (made, for its owner only, when it is not there), replacing one of that
// name only once the new one is complete. On failure, false and why in error.
bool WriteRecoveryCopy(const std::string& dir, const std::string& file_name, std::string_view text,
                       std::string& error);
// Removes the oldest copies in dir beyond kKeptRecoveryCopies.
void PruneRecoveryCopies(const std::string& dir);

}  // namespace maskedit
