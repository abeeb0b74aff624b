// tests/e2e/driver.cpp: the end-to-end driver's Windows calls.
#include "tests/e2e/driver.h"

#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>

#include "tests/support/registry_tree.h"

namespace e2e {

namespace {

constexpr const char* kMakerKey = "Software\\Corvath Productions";
constexpr const char* kLauncherKey = "Software\\Corvath Productions\\Tarvo Demo\\1.0";

HKEY OpenLauncherKey(bool create) {
  HKEY key = nullptr;
  LONG status = create ? RegCreateKeyExA(HKEY_LOCAL_MACHINE, kLauncherKey, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr,
                                         &key, nullptr)
                       : RegOpenKeyExA(HKEY_LOCAL_MACHINE, kLauncherKey, 0, KEY_READ, &key);
  return status == ERROR_SUCCESS ? key : nullptr;
}

void DeleteTree(const std::string& path) {
  WIN32_FIND_DATAA entry;
  HANDLE search = FindFirstFileA((path + "\\*").c_str(), &entry);
  if (search != INVALID_HANDLE_VALUE) {
    do {
      std::string name = entry.cFileName;
      if (name == "." || name == "..") continue;
      std::string full = path + "\\" + name;
      if (entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
        DeleteTree(full);
      } else {
        SetFileAttributesA(full.c_str(), FILE_ATTRIBUTE_NORMAL);
        DeleteFileA(full.c_str());
      }
    } while (FindNextFileA(search, &entry));
    FindClose(search);
  }
  RemoveDirectoryA(path.c_str());
}

std::string ReadFileText(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

}  // namespace

std::vector<std::string> ReadFileLines(const std::string& path) {
  std::vector<std::string> lines;
  std::string text = ReadFileText(path);
  std::size_t start = 0;
  for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
    lines.push_back(text.substr(start, end - start));
  return lines;
}

// ---- registry ----

void ResetLauncherKey() { DeleteRegistryTree(HKEY_LOCAL_MACHINE, kMakerKey); }

bool LauncherKeyExists() {
  HKEY key = OpenLauncherKey(false);
  if (key) RegCloseKey(key);
  return key != nullptr;
}

std::optional<StoredValue> ReadStoredValue(const char* name) {
  HKEY key = OpenLauncherKey(false);
  if (!key) return std::nullopt;
  StoredValue value;
  DWORD size = 0;
  LONG status = RegQueryValueExA(key, name, nullptr, &value.type, nullptr, &size);
  if (status == ERROR_SUCCESS) {
    value.data.resize(size);
    status = RegQueryValueExA(key, name, nullptr, &value.type, value.data.data(), &size);
    value.data.resize(size);
  }
  RegCloseKey(key);
  if (status != ERROR_SUCCESS) return std::nullopt;
  return value;
}

std::optional<DWORD> ReadStoredNumber(const char* name) {
  auto value = ReadStoredValue(name);
  if (!value || value->type != REG_DWORD || value->data.size() != 4) return std::nullopt;
  DWORD number;
  std::memcpy(&number, value->data.data(), 4);
  return number;
}

std::optional<std::string> ReadStoredText(const char* name) {
  auto value = ReadStoredValue(name);
  if (!value || value->type != REG_SZ) return std::nullopt;
  std::string text(value->data.begin(), value->data.end());
  if (!text.empty() && text.back() == '\0') text.pop_back();
  return text;
}

void WriteStoredNumber(const char* name, DWORD value) {
  HKEY key = OpenLauncherKey(true);
  RegSetValueExA(key, name, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&value), 4);
  RegCloseKey(key);
}

void WriteStoredText(const char* name, const std::string& text) {
  HKEY key = OpenLauncherKey(true);
  RegSetValueExA(key, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(text.c_str()),
                 static_cast<DWORD>(text.size() + 1));
  RegCloseKey(key);
}

void DeleteStoredValue(const char* name) {
  HKEY key = OpenLauncherKey(true);
  RegDeleteValueA(key, name);
  RegCloseKey(key);
}

// ---- game folder ----

namespace {

// Where the scenarios' game folders go: the build's own folder, or the one
// the environment names (the test command uses that to run the scenarios
// again from a path with blanks).
std::string FoldersRoot() {
  char root[MAX_PATH];
  DWORD length = GetEnvironmentVariableA("TARVO_E2E_FOLDERS", root, sizeof root);
  return length > 0 && length < sizeof root ? std::string(root, length) : std::string(TARVO_E2E_FOLDERS);
}

}  // namespace

GameFolder::GameFolder(const std::string& name) : path(FoldersRoot() + "\\" + name) {
  CreateDirectoryA(FoldersRoot().c_str(), nullptr);
  DeleteTree(path);
  CreateDirectoryA(path.c_str(), nullptr);
  WIN32_FIND_DATAA entry;
  HANDLE search = FindFirstFileA(TARVO_GAME_FOLDER "\\*", &entry);
  if (search == INVALID_HANDLE_VALUE) return;
  do {
    if (entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) continue;
    std::string from = std::string(TARVO_GAME_FOLDER) + "\\" + entry.cFileName;
    CopyFileA(from.c_str(), PathOf(entry.cFileName).c_str(), FALSE);
  } while (FindNextFileA(search, &entry));
  FindClose(search);
  RemoveFile("client_log.txt");
}

void GameFolder::WriteFile(const std::string& file, const std::string& contents) const {
  std::ofstream out(PathOf(file), std::ios::binary | std::ios::trunc);
  out << contents;
}

void GameFolder::RemoveFile(const std::string& file) const { DeleteFileA(PathOf(file).c_str()); }

void GameFolder::MakeDirectory(const std::string& directory) const {
  CreateDirectoryA(PathOf(directory).c_str(), nullptr);
}

std::vector<std::string> GameFolder::ClientLines() const { return ReadFileLines(PathOf("client_log.txt")); }

std::vector<std::string> GameFolder::WaitForClientLines(std::size_t count, DWORD timeoutMs) const {
  std::vector<std::string> lines;
  WaitFor([&] { return (lines = ClientLines()).size() >= count; }, timeoutMs);
  return lines;
}

void MarkAsRunBefore(const GameFolder& folder) {
  std::string script = ReadFileText(folder.PathOf("autoexec.cfg"));
  std::string rewritten = "\"NumRuns\" \"1\"\n";
  std::size_t start = 0;
  while (start < script.size()) {
    std::size_t end = script.find('\n', start);
    std::string line = script.substr(start, end == std::string::npos ? std::string::npos : end - start + 1);
    if (line.rfind("\"NumRuns\"", 0) != 0) rewritten += line;
    start = end == std::string::npos ? script.size() : end + 1;
  }
  folder.WriteFile("autoexec.cfg", rewritten);
  WriteStoredNumber("Num Launcher Runs", 1);
}

// ---- process ----

LauncherProcess::LauncherProcess(const GameFolder& folder, const std::string& args, const std::string& program,
                                 const STARTUPINFOA* given, const char* startIn) {
  // The stand-in game inherits this through the Launcher.
  SetEnvironmentVariableA("TARVO_CLIENT_SILENT", "1");
  // Quoted, as the shell starts a program, so that a folder with blanks
  // names one program.
  std::string commandLine = '"' + folder.PathOf(program);
  commandLine += '"';
  if (!args.empty()) commandLine += " " + args;
  std::vector<char> writable(commandLine.begin(), commandLine.end());
  writable.push_back('\0');
  STARTUPINFOA startup{};
  if (given) startup = *given;
  startup.cb = sizeof startup;
  PROCESS_INFORMATION started{};
  const char* current = startIn ? startIn : folder.Path().c_str();
  if (CreateProcessA(nullptr, writable.data(), nullptr, nullptr, FALSE, 0, nullptr, current, &startup, &started)) {
    CloseHandle(started.hThread);
    process = started.hProcess;
    processId = started.dwProcessId;
  }
}

LauncherProcess::~LauncherProcess() {
  if (!process) return;
  if (Running()) {
    TerminateProcess(process, 99);
    WaitForSingleObject(process, 5000);
  }
  CloseHandle(process);
}

std::optional<DWORD> LauncherProcess::WaitForExit(DWORD timeoutMs) {
  if (!process || WaitForSingleObject(process, timeoutMs) != WAIT_OBJECT_0) return std::nullopt;
  DWORD code = 0;
  GetExitCodeProcess(process, &code);
  return code;
}

bool LauncherProcess::Running() const {
  return process && WaitForSingleObject(process, 0) == WAIT_TIMEOUT;
}

namespace {
struct WindowSearch {
  DWORD processId;
  const char* title;
  HWND found;
};

BOOL CALLBACK MatchProcessWindow(HWND window, LPARAM data) {
  auto* search = reinterpret_cast<WindowSearch*>(data);
  DWORD owner = 0;
  GetWindowThreadProcessId(window, &owner);
  if (owner != search->processId || !IsWindowVisible(window)) return TRUE;
  if (WindowText(window) != search->title) return TRUE;
  search->found = window;
  return FALSE;
}

BOOL CALLBACK JoinStaticTexts(HWND child, LPARAM data) {
  char className[32];
  GetClassNameA(child, className, sizeof className);
  if (lstrcmpiA(className, "Static") == 0) {
    std::string part = WindowText(child);
    auto* joined = reinterpret_cast<std::string*>(data);
    if (!part.empty()) *joined += (joined->empty() ? "" : "\n") + part;
  }
  return TRUE;
}
}  // namespace

HWND LauncherProcess::FindWindowNow(const char* title) const {
  WindowSearch search{processId, title, nullptr};
  EnumWindows(MatchProcessWindow, reinterpret_cast<LPARAM>(&search));
  return search.found;
}

HWND LauncherProcess::WaitForWindow(const char* title, DWORD timeoutMs) const {
  HWND found = nullptr;
  WaitFor([&] { return (found = FindWindowNow(title)) != nullptr; }, timeoutMs);
  return found;
}

bool LauncherProcess::NoWindowFor(const char* title, DWORD ms) const {
  return !WaitFor([&] { return FindWindowNow(title) != nullptr; }, ms);
}

// ---- windows ----

void PressButton(HWND dialog, int controlId) {
  PostMessageA(dialog, WM_COMMAND, MAKEWPARAM(controlId, BN_CLICKED),
               reinterpret_cast<LPARAM>(GetDlgItem(dialog, controlId)));
}

std::string WindowText(HWND window) {
  char text[4096];
  LRESULT length = SendMessageA(window, WM_GETTEXT, sizeof text, reinterpret_cast<LPARAM>(text));
  return std::string(text, static_cast<std::size_t>(length > 0 ? length : 0));
}

// Another process's list box: its texts must be read as UTF-16.
std::vector<std::string> ListItems(HWND dialog, int id) {
  HWND list = GetDlgItem(dialog, id);
  std::vector<std::string> items;
  LRESULT count = SendMessageW(list, LB_GETCOUNT, 0, 0);
  for (LRESULT i = 0; i < count; ++i) {
    wchar_t text[256] = L"";
    SendMessageW(list, LB_GETTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(text));
    char narrow[512] = "";
    WideCharToMultiByte(CP_ACP, 0, text, -1, narrow, sizeof narrow, nullptr, nullptr);
    items.push_back(narrow);
  }
  return items;
}

std::string ControlText(HWND dialog, int controlId) { return WindowText(GetDlgItem(dialog, controlId)); }

std::string MessageBoxText(HWND box) {
  std::string text;
  EnumChildWindows(box, JoinStaticTexts, reinterpret_cast<LPARAM>(&text));
  return text;
}

void SelectListItem(HWND dialog, int listId, int position) {
  HWND list = GetDlgItem(dialog, listId);
  SendMessageA(list, LB_SETCURSEL, static_cast<WPARAM>(position), 0);
  SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(listId, LBN_SELCHANGE), reinterpret_cast<LPARAM>(list));
}

bool WaitUntilGone(HWND window, DWORD timeoutMs) {
  return WaitFor([&] { return !IsWindow(window); }, timeoutMs);
}

// Runs a program of the host system (Wine starts ELF programs too) and
// waits for it.
void RunHostProgram(const char* commandLine) {
  std::vector<char> writable(commandLine, commandLine + std::strlen(commandLine) + 1);
  STARTUPINFOA startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION started{};
  if (!CreateProcessA(nullptr, writable.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &started))
    return;
  WaitForSingleObject(started.hProcess, 10000);
  CloseHandle(started.hThread);
  CloseHandle(started.hProcess);
}

namespace {

// Both the X server's keyboard and Wine's own input state get the key:
// Wine takes the key state from the X server again whenever one of its
// windows gains the focus, and a key held only in Wine would be lost then.
void SendShift(bool down) {
  RunHostProgram(down ? "Z:\\usr\\bin\\xdotool keydown shift" : "Z:\\usr\\bin\\xdotool keyup shift");
  INPUT input{};
  input.type = INPUT_KEYBOARD;
  input.ki.wVk = VK_SHIFT;
  input.ki.dwFlags = down ? 0 : KEYEVENTF_KEYUP;
  SendInput(1, &input, sizeof input);
}

}  // namespace

ShiftHeld::ShiftHeld() {
  // A Wine program that has not yet handled the keyboard state the X server
  // sent it (when its window appeared, say) would later overwrite the held
  // key with that older state: let every program catch up first, and again
  // after the key went down.
  Sleep(500);
  SendShift(true);
  WaitFor([] { return (GetAsyncKeyState(VK_SHIFT) & 0x8000) != 0; }, 2000);
  Sleep(500);
}

ShiftHeld::~ShiftHeld() { SendShift(false); }

}  // namespace e2e

namespace e2e {

HCURSOR CurrentCursor() {
  CURSORINFO info{};
  info.cbSize = sizeof info;
  return GetCursorInfo(&info) ? info.hCursor : nullptr;
}

namespace {
void RunXdotool(const std::string& arguments) {
  RunHostProgram(("Z:\\usr\\bin\\xdotool " + arguments).c_str());
}
}  // namespace

void MovePointer(HWND window, int clientX, int clientY) {
  POINT point{clientX, clientY};
  ClientToScreen(window, &point);
  RunXdotool("mousemove " + std::to_string(point.x) + " " + std::to_string(point.y));
}

void PressLeftButton() { RunXdotool("mousedown 1"); }
void ReleaseLeftButton() { RunXdotool("mouseup 1"); }

POINT ControlCentre(HWND dialog, int controlId) {
  RECT rect{};
  GetWindowRect(GetDlgItem(dialog, controlId), &rect);
  POINT centre{(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
  ScreenToClient(dialog, &centre);
  return centre;
}

std::vector<std::string> OpenedAddresses() { return ReadFileLines(TARVO_BROWSER_LOG); }

void ForgetOpenedAddresses() { DeleteFileA(TARVO_BROWSER_LOG); }

}  // namespace e2e
