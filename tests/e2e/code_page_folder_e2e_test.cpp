// tests/e2e/code_page_folder_e2e_test.cpp: a game folder named in letters
// the system code page cannot write (Cyrillic and CJK beside code page
// 1252), as a player's folder below an account name in another script is.
// Started from the folder, from another folder, and with "-GOGAME" from
// another folder, the Launcher lists the modules beside it and starts the
// game in that folder with the line it gives in any other folder. Under
// Wine the Unix locale must be a UTF-8 one for Wine to keep such names
// (scripts/wine-prefix.sh sets it).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "tests/e2e/driver.h"

using namespace e2e;

namespace {

// "Tarvo Демо 東京": Cyrillic and Japanese letters, and a blank.
const std::wstring kForeignName = L"Tarvo \u0414\u0435\u043c\u043e \u6771\u4eac";

std::wstring Wide(const std::string& ansi) {
  int length = MultiByteToWideChar(CP_ACP, 0, ansi.c_str(), -1, nullptr, 0);
  std::wstring wide(length > 0 ? static_cast<std::size_t>(length) : 1, L'\0');
  MultiByteToWideChar(CP_ACP, 0, ansi.c_str(), -1, &wide[0], length);
  wide.resize(wide.size() - 1);
  return wide;
}

// Whether the system code page must write a letter of the name as '?'.
bool CodePageCannotWrite(const std::wstring& name) {
  BOOL usedDefault = FALSE;
  char narrow[256];
  WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, name.c_str(), -1, narrow, sizeof narrow, "?", &usedDefault);
  return usedDefault != FALSE;
}

// The lines of a file, each without its line feed; none when it is missing.
std::vector<std::string> WideFileLines(const std::wstring& path) {
  std::vector<std::string> lines;
  HANDLE file = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return lines;
  std::string text;
  char buffer[4096];
  DWORD got = 0;
  while (ReadFile(file, buffer, sizeof buffer, &got, nullptr) && got > 0) text.append(buffer, got);
  CloseHandle(file);
  std::size_t start = 0;
  for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
    lines.push_back(text.substr(start, end - start));
  return lines;
}

// Removes a folder of plain files.
void RemoveFlatFolder(const std::wstring& folder) {
  WIN32_FIND_DATAW entry;
  HANDLE search = FindFirstFileW((folder + L"\\*").c_str(), &entry);
  if (search != INVALID_HANDLE_VALUE) {
    do {
      if (!(entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) DeleteFileW((folder + L"\\" + entry.cFileName).c_str());
    } while (FindNextFileW(search, &entry));
    FindClose(search);
  }
  RemoveDirectoryW(folder.c_str());
}

// A fresh demo game folder (the game and the Launcher have run before), then
// renamed to the foreign name beside where it was made; removed at the end.
class ForeignFolder {
 public:
  explicit ForeignFolder(const std::string& testName) : made(testName) {
    MarkAsRunBefore(made);
    const std::wstring plain = Wide(made.Path());
    path = plain.substr(0, plain.find_last_of(L'\\') + 1) + kForeignName;
    RemoveFlatFolder(path);
    moved = MoveFileW(plain.c_str(), path.c_str()) != FALSE;
  }
  ~ForeignFolder() { RemoveFlatFolder(path); }
  ForeignFolder(const ForeignFolder&) = delete;
  ForeignFolder& operator=(const ForeignFolder&) = delete;

  bool Made() const { return moved; }
  // Whether the file system gives the name back as it was given.
  bool NameKept() const {
    WIN32_FIND_DATAW entry;
    HANDLE search = FindFirstFileW(path.c_str(), &entry);
    if (search == INVALID_HANDLE_VALUE) return false;
    FindClose(search);
    return kForeignName == entry.cFileName;
  }
  const std::wstring& Path() const { return path; }
  std::vector<std::string> GameLines() const { return WideFileLines(path + L"\\client_log.txt"); }
  std::vector<std::string> WaitForGameLines(std::size_t count, DWORD timeoutMs = 15000) const {
    std::vector<std::string> lines;
    WaitFor([&] { return (lines = GameLines()).size() >= count; }, timeoutMs);
    return lines;
  }

 private:
  GameFolder made;
  std::wstring path;
  bool moved = false;
};

// What one run offered, how it ended, and what the game recorded.
struct RunSeen {
  std::vector<std::string> renderers;  // sorted; or the message that came instead
  std::optional<DWORD> exitCode;
  std::vector<std::string> gameLines;  // recorded in the game's folder
};

// Opens Display, reads the renderers and cancels, then plays.
void ChooseNothingAndPlay(const LauncherProcess& launcher, HWND main, RunSeen& seen) {
  seen.renderers = OfferedRenderers(launcher, main);
  std::sort(seen.renderers.begin(), seen.renderers.end());
  PressButton(main, 1);  // &Play Demo
}

struct StartCase {
  const char* name;
  bool fromElsewhere;  // else from the game's folder
  const char* args;
  DWORD exitWithinMs;  // "-GOGAME" shows no window and ends at once
};

const StartCase kStarts[] = {
    {"double-clicked in its folder", false, "", 15000},
    {"by full path from another folder", true, "", 15000},
    {"with -GOGAME from another folder", true, "-GOGAME", 8000},
};

using CodePageFolderTest = Scenario;

TEST_F(CodePageFolderTest, StartedFromAnywhereTheModulesAreListedAndTheGameStartsInItsFolderWithItsUsualLine) {
  WriteStoredNumber("Display Warned", 1);
  for (const StartCase& start : kStarts) {
    SCOPED_TRACE(start.name);
    ForeignFolder folder(TestName());
    ASSERT_TRUE(folder.Made()) << "the game folder could not be given its name";
    ASSERT_TRUE(folder.NameKept())
        << "the file system does not keep Cyrillic and CJK names (under Wine: the Unix locale is no UTF-8 one)";
    if (!CodePageCannotWrite(kForeignName))
      std::printf("note: this system's code page (%u) writes the folder's name\n", GetACP());
    const std::wstring elsewhere = folder.Path() + L" (elsewhere)";
    CreateDirectoryW(elsewhere.c_str(), nullptr);
    DeleteFileW((elsewhere + L"\\client_log.txt").c_str());

    std::wstring commandLine = L"\"" + folder.Path() + L"\\TARVODEM.EXE\"";
    if (*start.args) commandLine += L" " + Wide(start.args);
    LauncherProcess launcher(commandLine, start.fromElsewhere ? elsewhere : folder.Path());
    ASSERT_TRUE(launcher.Started());
    RunSeen seen;
    if (*start.args == '\0') {
      HWND main = launcher.WaitForWindow(kMainWindowTitle);
      ASSERT_NE(main, nullptr);
      ChooseNothingAndPlay(launcher, main, seen);
      EXPECT_EQ(seen.renderers, (std::vector<std::string>{"Display adapter renderer (ADAPTER.REN)",
                                                          "Software renderer (SOFTWARE.REN)"}))
          << "the two modules beside the Launcher are offered";
    }
    seen.exitCode = launcher.WaitForExit(start.exitWithinMs);
    EXPECT_EQ(seen.exitCode, std::optional<DWORD>(1)) << "the Launcher ends after starting the game";
    seen.gameLines = folder.WaitForGameLines(1, 5000);
    const std::string own = *start.args ? std::string(" ") + start.args : std::string(" ");
    EXPECT_EQ(seen.gameLines, (std::vector<std::string>{kSinglePlayerStart + own + " "}))
        << "the usual line (\"-rez tarvodem.rez\" found beside the game), recorded by the game in its folder";
    EXPECT_TRUE(WideFileLines(elsewhere + L"\\client_log.txt").empty()) << "the game ran in the starting folder";
    RemoveFlatFolder(elsewhere);
  }
}

}  // namespace
