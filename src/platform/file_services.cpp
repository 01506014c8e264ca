#include "platform/file_services.hpp"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>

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

// A name beside the destination that no listing shows (it begins with a dot) and no other file
// has; created exclusively, so an existing file is never touched.
int CreateTemporary(const std::string& name, std::string& temporary) {
  for (unsigned attempt = 0; attempt < 100; ++attempt) {
    char suffix[32];
    std::snprintf(suffix, sizeof suffix, ".%ld.%u.tmp", static_cast<long>(getpid()), attempt);
    // Hidden, beside the destination, so that the rename stays within one directory.
    const size_t slash = name.rfind('/');
    const size_t base = slash == std::string::npos ? 0 : slash + 1;
    temporary = name.substr(0, base) + "." + name.substr(base) + suffix;
    const int fd = open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;
}

}  // namespace

bool WriteFileReplacing(const std::string& name, const uint8_t* data, size_t count) {
  if (name.empty()) return false;
  std::string temporary;
  const int fd = CreateTemporary(name, temporary);
  if (fd < 0) return false;
  bool written = WriteAll(fd, data, count) && fsync(fd) == 0;
  written = close(fd) == 0 && written;
  if (written && rename(temporary.c_str(), name.c_str()) == 0) return true;
  unlink(temporary.c_str());
  return false;
}

}  // namespace maskedit
