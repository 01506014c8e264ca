#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace maskedit {

// A file name taken apart: the directory, the name of at most 8 characters and the extension of
// at most 4 with its dot.
struct PathParts {
  std::string dir;
  std::string name;
  std::string ext;
};

// The directory part runs up to and including the last backslash, slash or colon; a slash counts
// too so that no name typed into the editor reaches outside the current directory. The name runs
// from there to the first dot after it.
PathParts FSplit(std::string_view path);

// Attributes of a directory entry.
inline constexpr uint8_t kAttrHidden = 0x02;
inline constexpr uint8_t kAttrDirectory = 0x10;
inline constexpr uint8_t kAttrArchive = 0x20;

// The attributes of a named entry of the current directory: kAttrArchive for a regular file,
// kAttrDirectory for a directory, with kAttrHidden added when the name begins with a dot; 0 for
// anything else (sockets, devices, pipes, broken links) and for a name that is not there.
uint8_t GetFAttr(const std::string& name);

// A wildcard search of the current directory. The matches are taken when the search starts,
// sorted by name without regard to case, so that a listing is stable and readable.
struct SearchRec {
  std::string Name;
  uint8_t Attr = 0;

  // The search's own state: the entries found and the next one to hand out.
  struct Entry {
    std::string name;
    uint8_t attr;
  };
  std::vector<Entry> entries;
  size_t next = 0;
};

// Starts a search for names matching pattern ('*' any run of characters, '?' any one, letters
// matched without regard to case) with an attribute mask: regular files always match,
// directories only when the mask holds kAttrDirectory, hidden entries only when it holds
// kAttrHidden. "." and ".." are
// never found. Returns 0 and fills rec.Name and rec.Attr when an entry was found.
int FindFirst(const std::string& pattern, uint8_t attr_mask, SearchRec& rec);
// The next entry of the search; 0 when one was found.
int FindNext(SearchRec& rec);

// Reads a whole regular file. Opening never blocks: a pipe, a device or a directory fails to
// open like a missing file.
class InputFile {
 public:
  InputFile() = default;
  ~InputFile();
  InputFile(const InputFile&) = delete;
  InputFile& operator=(const InputFile&) = delete;

  bool Open(const std::string& name);
  // The size the file had when it was opened.
  uint64_t Size() const { return size_bytes_; }
  // Reads the first count bytes; false on an error or when the file ends before them.
  bool ReadBlock(uint8_t* buffer, size_t count);

 private:
  int fd_ = -1;
  uint64_t size_bytes_ = 0;
};

// Creates or replaces a file with data. The data goes to a hidden temporary file beside it first
// (".NAME.PID.ATTEMPT.tmp"), which replaces the destination only once all of it is written and
// flushed; the directory is flushed after the rename, so that a completed save survives a power
// cut. On any failure the old file stays as it was and no temporary file is left. The new file
// keeps the old one's permissions (within the umask) and, where the process may, its owner; a
// symbolic link of that name is replaced by the file and its target left alone. A file without
// its owner's write permission is refused. Temporaries left in the directory by processes that
// ended in the middle of a save are removed first. False on failure.
bool WriteFileReplacing(const std::string& name, const uint8_t* data, size_t count);

// Removes every temporary file that a WriteFileReplacing of this process, on any thread, has
// created and not yet renamed or removed. Async-signal-safe: made for a handler of a signal that
// ends the process. A temporary whose creation races with the handler on another thread may
// still be left; the next save into its directory removes it as a dead process's.
void RemoveTemporariesInFlight();

}  // namespace maskedit
