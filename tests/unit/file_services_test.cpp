#include "platform/file_services.hpp"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "support/current_directory.hpp"
#include "support/test_directory.hpp"

namespace maskedit {
namespace {

namespace fs = std::filesystem;

// Runs the test in its own empty directory, which the searches and the files below work in.
class InScratchDirectory : public ::testing::Test {
 protected:
  static void MakeFile(const std::string& name, const std::string& content = "") {
    test::WriteTextFile(name, content);
  }

  // The names a search yields, in its order.
  static std::vector<std::string> Found(const std::string& pattern, uint8_t attr_mask) {
    // One record serves the whole search, because FindNext continues from what FindFirst left in
    // it. A status other than 0 ends the loop, so a pattern without matches yields an empty list.
    std::vector<std::string> names;
    SearchRec rec;
    for (int status = FindFirst(pattern, attr_mask, rec); status == 0; status = FindNext(rec)) {
      names.push_back(rec.Name);
    }
    return names;
  }

  // The names left in the directory, sorted.
  static std::vector<std::string> Entries() {
    std::vector<std::string> names;
    // The iterator leaves out "." and ".." but reports dot files, so a temporary with a hidden
    // name would show up too.
    for (const fs::directory_entry& entry : fs::directory_iterator(".")) {
      names.push_back(entry.path().filename().string());
    }
    // Directory iteration has no defined order, so the names are sorted before a test compares
    // them.
    std::sort(names.begin(), names.end());
    return names;
  }

 private:
  // As a member it is set up before the test body, and gtest builds a new fixture for each test.
  test::CurrentDirectory in_scratch_{test::TestDirectory()};
};

TEST(FSplit, SplitsDirectoryNameAndExtension) {
  struct Case {
    const char* path;
    const char* dir;
    const char* name;
    const char* ext;
  };
  // The directory keeps its trailing separator, the name is cut to 8 characters and the extension
  // to a dot and 3 more. The extension starts at the first dot after the directory: "mask.data.x"
  // gives "mask" and ".dat", and the rest is dropped. A dot inside a directory, as in
  // "dir.d/name", starts no extension.
  const Case cases[] = {
      {"Mask.ppf", "", "Mask", ".ppf"},
      {"Mask", "", "Mask", ""},
      {"", "", "", ""},
      {".ppf", "", "", ".ppf"},
      {"LONGFILENAME", "", "LONGFILE", ""},
      {"mask.data.x", "", "mask", ".dat"},
      {"C:\\DIR\\file.txt", "C:\\DIR\\", "file", ".txt"},
      {"A:x.y", "A:", "x", ".y"},
      {"..\\up.ppf", "..\\", "up", ".ppf"},
      // A slash separates directories too, so nothing escapes the current directory.
      {"../escape.ppf", "../", "escape", ".ppf"},
      {"/etc/passwd", "/etc/", "passwd", ""},
      {"dir.d/name", "dir.d/", "name", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    const PathParts parts = FSplit(c.path);
    EXPECT_EQ(parts.dir, c.dir);
    EXPECT_EQ(parts.name, c.name);
    EXPECT_EQ(parts.ext, c.ext);
  }
}

using FileSearch = InScratchDirectory;

TEST_F(FileSearch, MatchesWithoutCaseSortsByNameAndSkipsHiddenAndSpecialEntries) {
  // Mixed case makes the order telling: sorted by bytes, "MASK.PPF" would come before "a.Ppf".
  for (const char* name :
       {"b.ppf", "MASK.PPF", "a.Ppf", "c.ppfx", "x.pas", "y.AS", ".hidden.ppf", "noext"}) {
    MakeFile(name);
  }
  fs::create_directory("Dir.ppf");
  fs::create_directory("sub");
  fs::create_directory(".git");
  // A link counts as what it points to, so this one is found as a file, while the dangling link
  // and the pipe below stay out of every result.
  fs::create_symlink("b.ppf", "link.ppf");
  fs::create_symlink("missing", "broken.ppf");
  ASSERT_EQ(mkfifo("pipe.ppf", 0644), 0);

  EXPECT_EQ(Found("*.ppf", kAttrArchive),
            (std::vector<std::string>{"a.Ppf", "b.ppf", "link.ppf", "MASK.PPF"}));
  // The directory bit adds directories to the files and does not replace them.
  EXPECT_EQ(Found("*.ppf", kAttrDirectory),
            (std::vector<std::string>{"a.Ppf", "b.ppf", "Dir.ppf", "link.ppf", "MASK.PPF"}));
  // A lone star also matches names without a dot, but ".git" and ".hidden.ppf" still need the
  // hidden bit.
  EXPECT_EQ(Found("*", kAttrDirectory),
            (std::vector<std::string>{"a.Ppf", "b.ppf", "c.ppfx", "Dir.ppf", "link.ppf", "MASK.PPF",
                                      "noext", "sub", "x.pas", "y.AS"}));
  // The question mark stands for one character, which rules out "link.ppf" and "MASK.PPF"; the
  // star takes the rest of "c.ppfx".
  EXPECT_EQ(Found("?.p*", kAttrArchive),
            (std::vector<std::string>{"a.Ppf", "b.ppf", "c.ppfx", "x.pas"}));
  EXPECT_EQ(Found("*.as", kAttrArchive), (std::vector<std::string>{"y.AS"}));
  // The leading dot sorts before the letters, so the hidden file comes first.
  EXPECT_EQ(Found("*.ppf", kAttrArchive | kAttrHidden),
            (std::vector<std::string>{".hidden.ppf", "a.Ppf", "b.ppf", "link.ppf", "MASK.PPF"}));
  SearchRec rec;
  EXPECT_NE(FindFirst("*.none", kAttrArchive, rec), 0);
}

TEST_F(FileSearch, AttributesOfNamedEntries) {
  MakeFile("file");
  MakeFile(".dotfile");
  fs::create_directory("dir");
  fs::create_directory(".dotdir");
  ASSERT_EQ(mkfifo("pipe", 0644), 0);
  fs::create_symlink("missing", "broken");
  EXPECT_EQ(GetFAttr("file"), kAttrArchive);
  EXPECT_EQ(GetFAttr(".dotfile"), kAttrArchive | kAttrHidden);
  EXPECT_EQ(GetFAttr("dir"), kAttrDirectory);
  EXPECT_EQ(GetFAttr(".dotdir"), kAttrDirectory | kAttrHidden);
  // From here on the result is 0 for a special file, a dangling link, a missing name and an empty
  // one, so a caller can't tell these apart by it.
  EXPECT_EQ(GetFAttr("pipe"), 0);
  EXPECT_EQ(GetFAttr("broken"), 0);
  EXPECT_EQ(GetFAttr("absent"), 0);
  EXPECT_EQ(GetFAttr(""), 0);
}

using InputFileTest = InScratchDirectory;

TEST_F(InputFileTest, ReadsARegularFileAndRefusesEverythingElseAtOnce) {
  MakeFile("data", "abcdef");
  InputFile file;
  ASSERT_TRUE(file.Open("data"));
  EXPECT_EQ(file.Size(), 6u);
  uint8_t buffer[6] = {};
  EXPECT_TRUE(file.ReadBlock(buffer, 6));
  EXPECT_EQ(std::string(buffer, buffer + 6), "abcdef");

  fs::create_directory("dir");
  ASSERT_EQ(mkfifo("pipe", 0644), 0);
  // POSIX lets a directory be opened for reading, so a successful system call is not enough for
  // Open to accept a name.
  for (const char* name : {"dir", "pipe", "absent", ""}) {
    SCOPED_TRACE(name);
    InputFile other;
    // A pipe with no writer would block a plain open for ever.
    EXPECT_FALSE(other.Open(name));
  }
}

TEST_F(InputFileTest, AFileThatShrankAfterOpeningFailsToRead) {
  MakeFile("data", "abcdef");
  InputFile file;
  ASSERT_TRUE(file.Open("data"));
  // This shortens the very file that is already open, leaving 3 of its 6 bytes.
  ASSERT_EQ(truncate("data", 3), 0);
  uint8_t buffer[6] = {};
  // A block of the size at opening now comes up short, which has to count as failure and not as a
  // partly filled success.
  EXPECT_FALSE(file.ReadBlock(buffer, static_cast<size_t>(file.Size())));
}

using WriteFileReplacingTest = InScratchDirectory;

// Passes the text's bytes without a terminating zero.
bool WriteText(const std::string& name, const std::string& text) {
  return WriteFileReplacing(name, reinterpret_cast<const uint8_t*>(text.data()), text.size());
}

TEST_F(WriteFileReplacingTest, CreatesAndReplacesLeavingNothingElse) {
  ASSERT_TRUE(WriteText("out", "first"));
  ASSERT_TRUE(WriteText("out", "second"));
  EXPECT_EQ(test::ReadTextFile("out"), "second");
  EXPECT_EQ(Entries(), (std::vector<std::string>{"out"}));
  // Created with the permissions any new file gets.
  const mode_t mask = umask(0);
  // The mask can only be read by setting it, so the old value goes back at once.
  umask(mask);
  // With a mask of 022 this expects 0666 & ~022 = 0644. A file left with the 0600 that mkstemp
  // gives would fail here.
  EXPECT_EQ(fs::status("out").permissions(), static_cast<fs::perms>(0666 & ~mask) & fs::perms::all);
}

TEST_F(WriteFileReplacingTest, ADirectoryOfThatNameStaysAndNoTemporaryIsLeft) {
  fs::create_directory("out");
  // A file inside keeps the directory from being empty, so its content can prove that nothing was
  // removed.
  MakeFile("out/inner", "kept");
  EXPECT_FALSE(WriteText("out", "data"));
  EXPECT_EQ(Entries(), (std::vector<std::string>{"out"}));
  EXPECT_EQ(test::ReadTextFile("out/inner"), "kept");
  EXPECT_FALSE(WriteText("", "data"));
}

// A name with a directory writes there, its temporary beside it.
TEST_F(WriteFileReplacingTest, ANameWithADirectoryIsWrittenThere) {
  fs::create_directory("sub");
  ASSERT_TRUE(WriteText("sub/out", "data"));
  EXPECT_EQ(test::ReadTextFile("sub/out"), "data");
  // Only "sub" at the top level means that neither the file nor a temporary landed in the current
  // directory.
  EXPECT_EQ(Entries(), (std::vector<std::string>{"sub"}));
  EXPECT_EQ(std::distance(fs::directory_iterator("sub"), fs::directory_iterator()), 1);
}

// In a directory the writer may not change, the old file stays as it was. The superuser may
// write anywhere, so the write is tried as an ordinary user in a child process.
TEST_F(WriteFileReplacingTest, AReadOnlyDirectoryKeepsTheOldFile) {
  fs::create_directory("locked");
  MakeFile("locked/out", "old");
  // Everyone may enter and list the directory, but nobody has the write bit needed to create or
  // rename entries. The old file has to be made before this.
  fs::permissions("locked", fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                fs::perms::group_exec | fs::perms::others_read |
                                fs::perms::others_exec);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // The group is changed first, since a process that has given up the superuser's id may no
    // longer change it.
    if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(3);
    // Once inside, the bare name "out" needs no access to the directories above.
    if (chdir("locked") != 0) _exit(4);
    // _exit ends the child without running the exit handlers and buffer flushes inherited from the
    // test program, which would otherwise happen twice.
    _exit(WriteText("out", "new") ? 1 : 0);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  // Restored before the next assertion, which could leave the test early and keep the directory
  // locked.
  fs::permissions("locked", fs::perms::owner_all);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0) << "1: written anyway; 3, 4: the child could not set up";
  EXPECT_EQ(test::ReadTextFile("locked/out"), "old");
  // Entries looks only at the current directory, so the locked one is listed here.
  std::vector<std::string> left;
  for (const fs::directory_entry& entry : fs::directory_iterator("locked")) {
    left.push_back(entry.path().filename().string());
  }
  EXPECT_EQ(left, (std::vector<std::string>{"out"}));
}

// Runs body in a child process whose files may not grow beyond limit bytes and returns its exit
// status (-1 when it did not exit).
template <typename Body>
int InChildWithFileSizeLimit(rlim_t limit, Body body) {
  const pid_t child = fork();
  if (child < 0) return -1;
  if (child == 0) {
    const rlimit file_size{limit, limit};
    if (setrlimit(RLIMIT_FSIZE, &file_size) != 0) _exit(3);
    _exit(body());
  }
  int status = 0;
  if (waitpid(child, &status, 0) != child || !WIFEXITED(status)) return -1;
  return WEXITSTATUS(status);
}

const std::string kLargeText(4096, 'x');

// A write that fails part-way (here at the file-size limit, after a first short write) keeps
// the old file and leaves nothing else.
TEST_F(WriteFileReplacingTest, AWriteFailingPartWayKeepsTheOldFile) {
  MakeFile("out", "old");
  const int status = InChildWithFileSizeLimit(1000, [] {
    std::signal(SIGXFSZ, SIG_IGN);
    return WriteText("out", kLargeText) ? 1 : 0;
  });
  EXPECT_EQ(status, 0) << "1: reported as written; 3: the child could not set up";
  EXPECT_EQ(test::ReadTextFile("out"), "old");
  EXPECT_EQ(Entries(), (std::vector<std::string>{"out"}));
}

// A handler of the signal that interrupts the write removes the temporary being written: the
// signal of the file-size limit arrives in the middle of the write, as an interrupt would.
TEST_F(WriteFileReplacingTest, TheTemporaryInFlightIsRemovedFromASignalHandler) {
  MakeFile("out", "old");
  const int status = InChildWithFileSizeLimit(1000, [] {
    std::signal(SIGXFSZ, [](int) {
      RemoveTemporariesInFlight();
      _exit(0);
    });
    WriteText("out", kLargeText);
    return 1;
  });
  EXPECT_EQ(status, 0) << "1: the write went on without the signal; 3: no limit";
  EXPECT_EQ(test::ReadTextFile("out"), "old");
  EXPECT_EQ(Entries(), (std::vector<std::string>{"out"}));
}

// Writes on many threads at once, more than there are places for temporaries in flight: each
// file is written whole, and the temporaries of finished writes are no longer removed.
TEST_F(WriteFileReplacingTest, ManyThreadsWriteAtOnce) {
  constexpr int kWriters = 100;
  std::vector<std::string> expected;
  {
    std::vector<std::jthread> writers;
    for (int i = 0; i < kWriters; ++i) {
      expected.push_back("out" + std::to_string(i));
      writers.emplace_back([name = expected.back()] {
        for (int round = 0; round < 5; ++round) EXPECT_TRUE(WriteText(name, name + kLargeText));
      });
    }
  }
  RemoveTemporariesInFlight();
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(Entries(), expected);
  for (const std::string& name : expected) EXPECT_EQ(test::ReadTextFile(name), name + kLargeText);
}

// Sets the umask for a test and puts the old one back.
class Umask {
 public:
  explicit Umask(mode_t mask) : old_(umask(mask)) {}
  ~Umask() { umask(old_); }
  Umask(const Umask&) = delete;
  Umask& operator=(const Umask&) = delete;

 private:
  mode_t old_;
};

mode_t ModeOf(const std::string& name) {
  struct stat info {};
  return lstat(name.c_str(), &info) == 0 ? info.st_mode & 07777 : 07777;
}

// The mode the child below expects of the temporary while it is being written.
mode_t expected_temporary_mode = 0;

// The new file has exactly the old one's permissions, whatever the umask, and so has the
// temporary before any data is in it: the signal of the file-size limit stops the child in the
// middle of the write, where it looks at the temporary.
TEST_F(WriteFileReplacingTest, KeepsThePermissionsOfTheFileItReplacesFromTheStart) {
  const Umask mask(022);
  struct Case {
    mode_t old_mode;
    mode_t new_mode;
  };
  for (const Case c : {Case{0600, 0600}, Case{0640, 0640}, Case{0644, 0644}, Case{0700, 0700},
                       Case{0604, 0604}, Case{0664, 0664}, Case{0666, 0666}, Case{0777, 0777}}) {
    SCOPED_TRACE(c.old_mode);
    MakeFile("out", "old");
    ASSERT_EQ(chmod("out", c.old_mode), 0);
    expected_temporary_mode = c.new_mode;
    const int status = InChildWithFileSizeLimit(1000, [] {
      std::signal(SIGXFSZ, [](int) {
        for (const fs::directory_entry& entry : fs::directory_iterator(".")) {
          const std::string name = entry.path().filename().string();
          if (!name.starts_with(".out.")) continue;
          const bool as_expected = ModeOf(name) == expected_temporary_mode;
          RemoveTemporariesInFlight();
          _exit(as_expected ? 0 : 2);
        }
        _exit(4);
      });
      WriteText("out", kLargeText);
      return 1;
    });
    EXPECT_EQ(status, 0) << "2: the temporary has other permissions; 4: it is not there";
    ASSERT_TRUE(WriteText("out", "new"));
    EXPECT_EQ(ModeOf("out"), c.new_mode);
    EXPECT_EQ(test::ReadTextFile("out"), "new");
    fs::remove("out");
    EXPECT_EQ(Entries(), (std::vector<std::string>{}));
  }
}

constexpr uid_t kNobody = 65534;

// Runs body as the user nobody in a child process and returns its exit status.
template <typename Body>
int AsNobody(Body body) {
  const pid_t child = fork();
  if (child < 0) return -1;
  if (child == 0) {
    if (setgid(kNobody) != 0 || setuid(kNobody) != 0) _exit(3);
    _exit(body());
  }
  int status = 0;
  if (waitpid(child, &status, 0) != child || !WIFEXITED(status)) return -1;
  return WEXITSTATUS(status);
}

// The superuser's save keeps the owner of the file it replaces; a user who may not give files
// away still saves, and the new file is theirs.
TEST_F(WriteFileReplacingTest, KeepsTheOwnerWherePermitted) {
  if (geteuid() != 0) GTEST_SKIP() << "needs the superuser";
  MakeFile("theirs", "old");
  ASSERT_EQ(chown("theirs", kNobody, kNobody), 0);
  ASSERT_TRUE(WriteText("theirs", "new"));
  struct stat info {};
  ASSERT_EQ(stat("theirs", &info), 0);
  EXPECT_EQ(info.st_uid, kNobody);
  EXPECT_EQ(info.st_gid, kNobody);

  fs::permissions(".", fs::perms::all);
  MakeFile("roots", "old");
  ASSERT_EQ(chmod("roots", 0666), 0);
  EXPECT_EQ(AsNobody([] { return WriteText("roots", "new") ? 0 : 1; }), 0);
  EXPECT_EQ(test::ReadTextFile("roots"), "new");
  ASSERT_EQ(stat("roots", &info), 0);
  EXPECT_EQ(info.st_uid, kNobody);
  EXPECT_EQ(Entries(), (std::vector<std::string>{"roots", "theirs"}));
}

// A file without its owner's write permission is left alone, by its owner and by the superuser,
// whoever else may write it.
TEST_F(WriteFileReplacingTest, RefusesAFileItsOwnerMayNotWrite) {
  fs::permissions(".", fs::perms::all);
  for (const mode_t mode : {0444u, 0400u, 0466u, 0000u}) {
    SCOPED_TRACE(mode);
    MakeFile("out", "old");
    ASSERT_EQ(chmod("out", mode), 0);
    EXPECT_FALSE(WriteText("out", "new"));
    if (geteuid() == 0) {
      ASSERT_EQ(chown("out", kNobody, kNobody), 0);
      EXPECT_EQ(AsNobody([] { return WriteText("out", "new") ? 1 : 0; }), 0);
    }
    EXPECT_EQ(ModeOf("out"), mode);
    chmod("out", 0600);
    EXPECT_EQ(test::ReadTextFile("out"), "old");
    EXPECT_EQ(Entries(), (std::vector<std::string>{"out"}));
    fs::remove("out");
  }
  // Writable by its owner alone is enough.
  MakeFile("out", "old");
  ASSERT_EQ(chmod("out", 0200), 0);
  EXPECT_TRUE(WriteText("out", "new"));
  EXPECT_EQ(ModeOf("out"), 0200);
  if (geteuid() == 0) {
    ASSERT_EQ(chown("out", kNobody, kNobody), 0);
    EXPECT_EQ(AsNobody([] { return WriteText("out", "newer") ? 0 : 1; }), 0);
    chmod("out", 0600);
    EXPECT_EQ(test::ReadTextFile("out"), "newer");
  }
}

// A symbolic link of the destination's name is replaced by the file; what it points to, a file
// of any permissions or nothing, stays as it was and lends the new file nothing.
TEST_F(WriteFileReplacingTest, ReplacesASymbolicLinkAndLeavesItsTargetAlone) {
  const Umask mask(022);
  MakeFile("private", "secret");
  ASSERT_EQ(chmod("private", 0600), 0);
  MakeFile("locked", "kept");
  ASSERT_EQ(chmod("locked", 0444), 0);
  for (const char* target : {"private", "locked", "missing"}) {
    SCOPED_TRACE(target);
    fs::create_symlink(target, "out");
    ASSERT_TRUE(WriteText("out", "new"));
    EXPECT_FALSE(fs::is_symlink("out"));
    EXPECT_EQ(test::ReadTextFile("out"), "new");
    EXPECT_EQ(ModeOf("out"), 0644);
    fs::remove("out");
  }
  EXPECT_EQ(test::ReadTextFile("private"), "secret");
  EXPECT_EQ(ModeOf("private"), 0600);
  EXPECT_EQ(test::ReadTextFile("locked"), "kept");
  EXPECT_EQ(Entries(), (std::vector<std::string>{"locked", "private"}));
}

// The number of a process that has ended.
pid_t EndedProcess() {
  const pid_t child = fork();
  if (child == 0) _exit(0);
  waitpid(child, nullptr, 0);
  return child;
}

// A save removes the temporaries that processes which ended in the middle of a save left in
// its directory, of any destination, and nothing else: not a running process's, not a
// directory, not a file that only looks like one, not one in another directory.
TEST_F(WriteFileReplacingTest, RemovesTheTemporariesOfEndedProcessesFromItsDirectory) {
  const std::string ended = std::to_string(EndedProcess());
  const std::string running = std::to_string(getpid());
  const std::vector<std::string> leftovers{".out." + ended + ".0.tmp",
                                           ".other.ppf." + ended + ".7.tmp",
                                           ".a." + ended + ".99.tmp", "..." + ended + ".1.tmp"};
  const std::vector<std::string> kept{
      ".out." + running + ".0.tmp",   ".1." + running + ".1.tmp",
      ".out." + ended + ".tmp",       "out." + ended + ".0.tmp",
      ".out." + ended + ".0.tmp.bak", ".out.0" + ended + ".0.tmp",
      ".out." + ended + ".00.tmp",    ".out." + ended + ".100.tmp",
      ".out." + ended + ".x.tmp",     ".." + ended + ".0.tmp",
      "." + ended + ".0.tmp",         ".out.-" + ended + ".0.tmp",
      ".out.1" + ended + "x.0.tmp",   ".out.0.0.tmp",
      ".out." + ended + ".0.TMP",     ".out." + ended + ".0tmp",
  };
  for (const std::string& name : leftovers) MakeFile(name, "left");
  for (const std::string& name : kept) MakeFile(name, "kept");
  const std::string directory = ".dir." + ended + ".0.tmp";
  fs::create_directory(directory);
  fs::create_symlink("out", ".link." + ended + ".0.tmp");
  fs::create_directory("sub");
  MakeFile("sub/.out." + ended + ".0.tmp", "elsewhere");

  ASSERT_TRUE(WriteText("out", "new"));
  std::vector<std::string> expected = kept;
  expected.insert(expected.end(), {directory, ".link." + ended + ".0.tmp", "out", "sub"});
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(Entries(), expected);
  EXPECT_TRUE(fs::exists("sub/.out." + ended + ".0.tmp"));

  // A save into the other directory clears that one.
  ASSERT_TRUE(WriteText("sub/x", "new"));
  EXPECT_FALSE(fs::exists("sub/.out." + ended + ".0.tmp"));
}

}  // namespace
}  // namespace maskedit
