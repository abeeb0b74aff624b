// tests/win32/files_test.cpp: the file seam over the real file system:
// reading in pieces (offsets past 4 GiB, short reads at the end, names that
// are not files, the script reader stopping early in a huge file) and the
// wildcard search.
#include <gtest/gtest.h>
#include <windows.h>
#include <winioctl.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "platform/files.h"
#include "shell/config_script.h"
#include "state/launcher_state.h"

namespace {

// A file that exists for one test: `head`, then holes up to `size` bytes.
// The holes take no room where the volume keeps sparse files (NTFS); a
// volume that cannot hold the size (FAT32 stops below 4 GiB) leaves the
// file unmade, with the reason in Problem().
class ScratchFile {
 public:
  ScratchFile(const std::string& name, const std::string& head, std::uint64_t size) : name_(name) {
    HANDLE file = CreateFileA(name.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
      problem_ = "cannot create " + name + ", error " + std::to_string(GetLastError());
      return;
    }
    DWORD done = 0;
    DeviceIoControl(file, FSCTL_SET_SPARSE, nullptr, 0, nullptr, 0, &done, nullptr);
    WriteFile(file, head.data(), static_cast<DWORD>(head.size()), &done, nullptr);
    LARGE_INTEGER end;
    end.QuadPart = static_cast<LONGLONG>(size);
    if (!SetFilePointerEx(file, end, nullptr, FILE_BEGIN) || !SetEndOfFile(file))
      problem_ = "cannot extend " + name + " to " + std::to_string(size) + " bytes, error " +
                 std::to_string(GetLastError());
    CloseHandle(file);
  }
  ~ScratchFile() { DeleteFileA(name_.c_str()); }
  const std::string& Problem() const { return problem_; }

 private:
  std::string name_;
  std::string problem_;
};

TEST(FileReaderTest, ReadsPiecesAtAnyOffsetAndShortAtTheEnd) {
  ScratchFile scratch("reader.bin", "0123456789", 10);
  ASSERT_EQ(scratch.Problem(), "");
  platform::FileReader reader;
  ASSERT_TRUE(reader.Open("reader.bin"));
  EXPECT_EQ(reader.Size(), 10u);
  struct Case {
    std::uint64_t offset;
    std::size_t count;
    std::string expected;
  };
  const Case cases[] = {{0, 4, "0123"}, {6, 4, "6789"}, {8, 10, "89"}, {10, 4, ""}, {400, 4, ""}, {3, 0, ""}};
  for (const Case& c : cases) {
    char buffer[16] = {};
    std::size_t got = reader.ReadAt(c.offset, buffer, c.count);
    EXPECT_EQ(std::string(buffer, got), c.expected) << "offset " << c.offset << ", count " << c.count;
  }
}

TEST(FileReaderTest, OnlyExistingFilesOpen) {
  CreateDirectoryA("reader.dir", nullptr);
  platform::FileReader reader;
  EXPECT_FALSE(reader.Open("reader.dir")) << "a directory opened as a file";
  EXPECT_FALSE(reader.Open("no such file.bin"));
  EXPECT_FALSE(reader.Open(nullptr));
  EXPECT_EQ(reader.ReadAt(0, nullptr, 0), 0u);
  RemoveDirectoryA("reader.dir");
}

TEST(FileReaderTest, OffsetsBeyondFourGibibytesReachTheirBytes) {
  constexpr std::uint64_t kSize = (std::uint64_t{5} << 30) + 3;
  ScratchFile scratch("huge.bin", "", kSize);
  if (!scratch.Problem().empty())
    GTEST_SKIP() << "the volume of the current folder holds no such file: " << scratch.Problem();
  platform::FileReader reader;
  ASSERT_TRUE(reader.Open("huge.bin"));
  EXPECT_EQ(reader.Size(), kSize);
  char buffer[8] = {'x', 'x', 'x', 'x', 'x', 'x', 'x', 'x'};
  EXPECT_EQ(reader.ReadAt(kSize - 2, buffer, sizeof buffer), 2u) << "a read that crosses the end is cut there";
  EXPECT_EQ(std::string(buffer, 3), std::string("\0\0x", 3));
}

TEST(FileReaderTest, TheScriptScanStopsReadingAfterTheKeysOfAHugeScript) {
  ScratchFile scratch("huge.cfg", "\"UseDx6Commands\" \"1\"\r\n\"NumRuns\" \"6\"\r\n", std::uint64_t{5} << 30);
  if (!scratch.Problem().empty())
    GTEST_SKIP() << "the volume of the current folder holds no such file: " << scratch.Problem();
  TheLauncher().gameRuns = 0;
  ScanGameConfig("huge.cfg");
  EXPECT_EQ(TheLauncher().gameRuns, 6);
}

TEST(FindFilesTest, NamesMatchByThemselvesNotByTheirShortNames) {
  CreateDirectoryA("find.dir", nullptr);
  const char* const files[] = {"A.REN", "b.ren", "C.RENOLD", "long name file.renx", "D.REN.bak", "E.RE"};
  std::vector<std::unique_ptr<ScratchFile>> scratch;
  for (const char* file : files) {
    scratch.push_back(std::make_unique<ScratchFile>("find.dir\\" + std::string(file), "", 0));
    ASSERT_EQ(scratch.back()->Problem(), "");
  }
  std::vector<std::string> found = platform::FindFiles("find.dir\\*.REN");
  std::sort(found.begin(), found.end());
  EXPECT_EQ(found, (std::vector<std::string>{"A.REN", "b.ren"}));
  scratch.clear();
  RemoveDirectoryA("find.dir");
}

}  // namespace
