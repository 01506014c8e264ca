#include "platform/file_services.hpp"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <optional>
#include <thread>

namespace maskedit {
namespace {

char Folded(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// '*' and '?' against the name, letters folded; the last star backtracks, which is enough for
// every pattern since a later star can always take over what an earlier one would.
bool WildcardMatches(std::string_view pattern, std::string_view name) {
  size_t p = 0;
  size_t n = 0;
  size_t star = std::string_view::npos;
  size_t star_n = 0;
  while (n < name.size()) {
    if (p < pattern.size() && (pattern[p] == '?' || Folded(pattern[p]) == Folded(name[n]))) {
      ++p;
      ++n;
    } else if (p < pattern.size() && pattern[p] == '*') {
      star = p++;
      star_n = n;
    } else if (star != std::string_view::npos) {
      p = star + 1;
      n = ++star_n;
    } else {
      return false;
    }
  }
  while (p < pattern.size() && pattern[p] == '*') ++p;
  return p == pattern.size();
}

bool LessFolded(const SearchRec::Entry& a, const SearchRec::Entry& b) {
  // Bytes compare unsigned, so that names with bytes above 127 come after the letters.
  const auto folded_less = [](char x, char y) {
    return static_cast<unsigned char>(Folded(x)) < static_cast<unsigned char>(Folded(y));
  };
  if (std::lexicographical_compare(a.name.begin(), a.name.end(), b.name.begin(), b.name.end(),
                                   folded_less)) {
    return true;
  }
  if (std::lexicographical_compare(b.name.begin(), b.name.end(), a.name.begin(), a.name.end(),
                                   folded_less)) {
    return false;
  }
  return a.name < b.name;
}

uint8_t AttrOfMode(mode_t mode) {
  if (S_ISREG(mode)) return kAttrArchive;
  if (S_ISDIR(mode)) return kAttrDirectory;
  return 0;
}

uint8_t WithHidden(uint8_t attr, const std::string& name) {
  return attr != 0 && !name.empty() && name[0] == '.' ? static_cast<uint8_t>(attr | kAttrHidden)
                                                      : attr;
}

// The entry's kind from the directory itself where it says; links and unknown kinds are looked
// up, so that a link to a file counts as that file and a broken link as nothing.
uint8_t AttrOfEntry(const dirent& entry) {
  if (entry.d_type == DT_REG) return kAttrArchive;
  if (entry.d_type == DT_DIR) return kAttrDirectory;
  if (entry.d_type != DT_LNK && entry.d_type != DT_UNKNOWN) return 0;
  struct stat info {};
  if (stat(entry.d_name, &info) != 0) return 0;
  return AttrOfMode(info.st_mode);
}

int HandOutNext(SearchRec& rec) {
  if (rec.next >= rec.entries.size()) return -1;
  const SearchRec::Entry& entry = rec.entries[rec.next++];
  rec.Name = entry.name;
  rec.Attr = entry.attr;
  return 0;
}

}  // namespace

PathParts FSplit(std::string_view path) {
  PathParts parts;
  const size_t last_separator = path.find_last_of("\\/:");
  const size_t name_start = last_separator == std::string_view::npos ? 0 : last_separator + 1;
  parts.dir = std::string(path.substr(0, name_start));
  const std::string_view rest = path.substr(name_start);
  const size_t dot = rest.find('.');
  parts.name = std::string(rest.substr(0, dot).substr(0, 8));
  if (dot != std::string_view::npos) parts.ext = std::string(rest.substr(dot).substr(0, 4));
  return parts;
}

uint8_t GetFAttr(const std::string& name) {
  struct stat info {};
  if (name.empty() || stat(name.c_str(), &info) != 0) return 0;
  return WithHidden(AttrOfMode(info.st_mode), name);
}

int FindFirst(const std::string& pattern, uint8_t attr_mask, SearchRec& rec) {
  rec.entries.clear();
  rec.next = 0;
  DIR* dir = opendir(".");
  if (dir == nullptr) return -1;
  while (const dirent* entry = readdir(dir)) {
    const std::string name = entry->d_name;
    if (name == "." || name == ".." || !WildcardMatches(pattern, name)) continue;
    const uint8_t attr = WithHidden(AttrOfEntry(*entry), name);
    if (attr == 0) continue;
    if ((attr & kAttrDirectory) != 0 && (attr_mask & kAttrDirectory) == 0) continue;
    if ((attr & kAttrHidden) != 0 && (attr_mask & kAttrHidden) == 0) continue;
    rec.entries.push_back({name, attr});
  }
  closedir(dir);
  std::sort(rec.entries.begin(), rec.entries.end(), LessFolded);
  return HandOutNext(rec);
}

int FindNext(SearchRec& rec) {
  return HandOutNext(rec);
}

InputFile::~InputFile() {
  if (fd_ >= 0) close(fd_);
}

bool InputFile::Open(const std::string& name) {
  if (name.empty()) return false;
  // Non-blocking, so that opening a named pipe returns at once; it is then refused as not a
  // regular file.
  const int fd = open(name.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return false;
  struct stat info {};
  if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    close(fd);
    return false;
  }
  fd_ = fd;
  size_bytes_ = static_cast<uint64_t>(info.st_size);
  return true;
}

bool InputFile::ReadBlock(uint8_t* buffer, size_t count) {
  size_t done = 0;
  while (done < count) {
    const ssize_t got = read(fd_, buffer + done, count - done);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) return false;
    done += static_cast<size_t>(got);
  }
  return true;
}

namespace {

bool WriteAll(int fd, const uint8_t* data, size_t count) {
  size_t done = 0;
  while (done < count) {
    const ssize_t written = write(fd, data + done, count - done);
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    done += static_cast<size_t>(written);
  }
  return true;
}

// The temporaries being written, where a signal handler can find them: a table of fixed size,
// since a handler may neither allocate nor lock. This is the one state of the program that is
// not held in a context, because a handler has none.
//
// A slot is free, being changed by the writer that claimed it, holding a published name, or
// being read by a handler; the writer waits out a handler before it takes its name back.
enum SlotState : int { kSlotFree, kSlotChanging, kSlotPublished, kSlotReading };
static_assert(std::atomic<int>::is_always_lock_free);

struct TemporarySlot {
  std::atomic<int> state{kSlotFree};
  char name[PATH_MAX];
};

constexpr size_t kTemporarySlots = 64;
TemporarySlot temporaries_in_flight[kTemporarySlots];

// Publishes a temporary's name before the file is created, so that no moment exists in which
// the file is there and no handler would find it. Should the name turn out to be taken, the
// handler may remove a file of that name: it carries this process's number, so it is either
// another thread's temporary in flight or a leftover of a dead process with the same number.
class TemporaryInFlight {
 public:
  // Waits for a free slot when every one is taken, so that no temporary goes unpublished.
  explicit TemporaryInFlight(const std::string& temporary) {
    for (;;) {
      for (TemporarySlot& slot : temporaries_in_flight) {
        int expected = kSlotFree;
        if (slot.state.compare_exchange_strong(expected, kSlotChanging,
                                               std::memory_order_acquire)) {
          std::memcpy(slot.name, temporary.c_str(), temporary.size() + 1);
          slot.state.store(kSlotPublished, std::memory_order_release);
          slot_ = &slot;
          return;
        }
      }
      std::this_thread::yield();
    }
  }
  ~TemporaryInFlight() {
    int expected = kSlotPublished;
    while (
        !slot_->state.compare_exchange_weak(expected, kSlotChanging, std::memory_order_acquire)) {
      expected = kSlotPublished;
      std::this_thread::yield();
    }
    slot_->state.store(kSlotFree, std::memory_order_release);
  }
  TemporaryInFlight(const TemporaryInFlight&) = delete;
  TemporaryInFlight& operator=(const TemporaryInFlight&) = delete;

 private:
  TemporarySlot* slot_ = nullptr;
};

// Temporaries are named ".NAME.PID.ATTEMPT.tmp", beside the destination.
constexpr unsigned kAttempts = 100;

// The hidden name beside the destination that the attempt'th try of this process uses.
std::string TemporaryName(const std::string& name, unsigned attempt) {
  char suffix[32];
  std::snprintf(suffix, sizeof suffix, ".%ld.%u.tmp", static_cast<long>(getpid()), attempt);
  // Hidden, beside the destination, so that the rename stays within one directory.
  const size_t slash = name.rfind('/');
  const size_t base = slash == std::string::npos ? 0 : slash + 1;
  return name.substr(0, base) + "." + name.substr(base) + suffix;
}

// The directory a name is in, "." when it names none.
std::string DirectoryOf(const std::string& name) {
  const size_t slash = name.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : name.substr(0, slash);
}

// The value of a field of decimal digits written as printf writes them, without leading zeros,
// when it is below limit.
std::optional<unsigned long> DecimalField(std::string_view field, unsigned long limit) {
  if (field.empty() || field.size() > 10 || (field[0] == '0' && field.size() > 1)) {
    return std::nullopt;
  }
  unsigned long value = 0;
  for (const char c : field) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + static_cast<unsigned long>(c - '0');
  }
  return value < limit ? std::optional(value) : std::nullopt;
}

// The process that wrote a temporary of that name, or 0 when the name is not exactly one that
// TemporaryName gives.
pid_t WriterOfTemporary(std::string_view entry) {
  if (entry.size() < 5 || entry[0] != '.' || !entry.ends_with(".tmp")) return 0;
  std::string_view rest = entry.substr(1, entry.size() - 5);
  const size_t attempt_dot = rest.rfind('.');
  if (attempt_dot == std::string_view::npos) return 0;
  if (!DecimalField(rest.substr(attempt_dot + 1), kAttempts)) return 0;
  rest = rest.substr(0, attempt_dot);
  const size_t pid_dot = rest.rfind('.');
  // A destination's name is never empty.
  if (pid_dot == std::string_view::npos || pid_dot == 0) return 0;
  const std::optional<unsigned long> pid = DecimalField(rest.substr(pid_dot + 1), INT_MAX);
  return pid ? static_cast<pid_t>(*pid) : 0;
}

// Removes the temporaries that processes which have ended left in the directory, killed in the
// middle of a save. Only regular files named exactly as ours go, and only when no process of
// their number runs (one of another user's counts as running).
void RemoveDeadTemporaries(const std::string& dir) {
  DIR* listing = opendir(dir.c_str());
  if (listing == nullptr) return;
  const int dir_fd = dirfd(listing);
  while (const dirent* entry = readdir(listing)) {
    const pid_t writer = WriterOfTemporary(entry->d_name);
    if (writer == 0 || kill(writer, 0) == 0 || errno != ESRCH) continue;
    struct stat info {};
    if (fstatat(dir_fd, entry->d_name, &info, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(info.st_mode)) {
      unlinkat(dir_fd, entry->d_name, 0);
    }
  }
  closedir(listing);
}

// Flushes a directory's entries, so that a rename in it survives a power cut. A file system
// that cannot flush a directory says so with EINVAL, and there is nothing more to do.
bool FlushDirectory(const std::string& dir) {
  const int fd = open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return false;
  const bool flushed = fsync(fd) == 0 || errno == EINVAL;
  close(fd);
  return flushed;
}

}  // namespace

void RemoveTemporariesInFlight() {
  for (TemporarySlot& slot : temporaries_in_flight) {
    int expected = kSlotPublished;
    if (slot.state.compare_exchange_strong(expected, kSlotReading, std::memory_order_acquire)) {
      unlink(slot.name);
      slot.state.store(kSlotPublished, std::memory_order_release);
    }
  }
}

bool WriteFileReplacing(const std::string& name, const uint8_t* data, size_t count) {
  if (name.empty()) return false;
  const std::string dir = DirectoryOf(name);
  RemoveDeadTemporaries(dir);
  // A symbolic link of that name is replaced itself and lends nothing: its target stays alone.
  struct stat old {};
  const bool replacing = lstat(name.c_str(), &old) == 0 && S_ISREG(old.st_mode);
  // A file its owner may not write is one the user wants left alone, by the superuser too.
  if (replacing && (old.st_mode & S_IWUSR) == 0) return false;
  // The old file's permissions from the start, so that nobody may read the new data who could
  // not read the old: created within them (the umask may narrow them further), then given them
  // exactly, before any data is written.
  const mode_t mode = replacing ? (old.st_mode & 0777) : 0666;
  // Created exclusively under a name no other file has, so an existing file is never touched.
  for (unsigned attempt = 0; attempt < kAttempts; ++attempt) {
    const std::string temporary = TemporaryName(name, attempt);
    if (temporary.size() >= PATH_MAX) return false;
    const TemporaryInFlight in_flight(temporary);
    const int fd = open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
    if (fd < 0 && errno == EEXIST) continue;
    if (fd < 0) return false;
    // Only the superuser may give a file away; anyone else's new file stays their own.
    bool written = !replacing || fchown(fd, old.st_uid, old.st_gid) == 0 || errno == EPERM;
    written = written && (!replacing || fchmod(fd, mode) == 0);
    written = written && WriteAll(fd, data, count) && fsync(fd) == 0;
    written = close(fd) == 0 && written;
    if (!written || rename(temporary.c_str(), name.c_str()) != 0) {
      unlink(temporary.c_str());
      return false;
    }
    return FlushDirectory(dir);
  }
  return false;
}

}  // namespace maskedit
