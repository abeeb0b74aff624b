// tests/e2e/driver.cpp: the end-to-end driver's Windows calls.
#include "tests/e2e/driver.h"

#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>

#include "tests/support/kit_folder.h"
#include "tests/support/registry_tree.h"
#include "tests/support/wine.h"

namespace e2e {

namespace {

constexpr const char* kMakerKey = "Software\\Corvath Productions";
constexpr const char* kLauncherKey = "Software\\Corvath Productions\\Tarvo Demo\\1.0";

// With `create` the key and any missing parent keys are made with full access; otherwise it is
// only opened for reading. Either way a failure gives null, so callers test the handle rather than
// a status.
HKEY OpenLauncherKey(bool create) {
  HKEY key = nullptr;
  LONG status = create ? RegCreateKeyExA(HKEY_LOCAL_MACHINE, kLauncherKey, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr,
                                         &key, nullptr)
                       : RegOpenKeyExA(HKEY_LOCAL_MACHINE, kLauncherKey, 0, KEY_READ, &key);
  return status == ERROR_SUCCESS ? key : nullptr;
}

// Removes a folder depth-first: each subfolder is emptied and removed before the folder itself. A
// path that does not exist yields no entries, and the final RemoveDirectoryA simply fails.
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
        // A read-only file cannot be deleted, so its attributes are cleared first.
        SetFileAttributesA(full.c_str(), FILE_ATTRIBUTE_NORMAL);
        DeleteFileA(full.c_str());
      }
    } while (FindNextFileA(search, &entry));
    FindClose(search);
  }
  RemoveDirectoryA(path.c_str());
}

std::string ReadFileText(const std::string& path) {
  // Binary mode keeps a CR before each LF as it is. A file that cannot be opened streams nothing,
  // so the result is empty text.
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
  // Each line ends at a line feed, and text after the last line feed is not returned. For example,
  // "a\r\nb\n" gives "a\r" and "b", because the carriage return stays with its line.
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
  // The first query passes no buffer and only learns the value's type and size. The second query
  // fills the buffer, and the resize afterwards trims it to the size that was actually written.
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
  // Any other type or length is treated as absent rather than read in part.
  if (!value || value->type != REG_DWORD || value->data.size() != 4) return std::nullopt;
  DWORD number;
  std::memcpy(&number, value->data.data(), 4);
  return number;
}

std::optional<std::string> ReadStoredText(const char* name) {
  auto value = ReadStoredValue(name);
  if (!value || value->type != REG_SZ) return std::nullopt;
  std::string text(value->data.begin(), value->data.end());
  // A REG_SZ is normally stored with its terminator, so "abc" comes back as 4 bytes "abc\0" and is
  // trimmed to "abc". Only one trailing NUL is dropped.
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

// Where the scenarios' game folders go: a folder beside the demo game
// folder, or the one the environment names (the test command uses that to
// run the scenarios again from a path with blanks).
std::string FoldersRoot() {
  char root[MAX_PATH];
  // The call returns 0 when the variable is unset. When the buffer is too small it returns the
  // size it would need, which is at least the buffer's size, so both cases fall back to the kit
  // path.
  DWORD length = GetEnvironmentVariableA("TARVO_E2E_FOLDERS", root, sizeof root);
  return length > 0 && length < sizeof root ? std::string(root, length) : KitPath("e2e-folders");
}

}  // namespace

GameFolder::GameFolder(const std::string& name) : path(FoldersRoot() + "\\" + name) {
  // The root is made first because CreateDirectoryA cannot create a folder whose parent is
  // missing. A root that already exists only makes the call fail.
  CreateDirectoryA(FoldersRoot().c_str(), nullptr);
  // Any folder left by an earlier run of the same test is removed, so each run starts from a fresh
  // copy.
  DeleteTree(path);
  CreateDirectoryA(path.c_str(), nullptr);
  const std::string demo = KitPath("game");
  WIN32_FIND_DATAA entry;
  HANDLE search = FindFirstFileA((demo + "\\*").c_str(), &entry);
  if (search == INVALID_HANDLE_VALUE) return;
  do {
    // Only the demo folder's top-level files are copied; its subfolders are skipped.
    if (entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) continue;
    std::string from = demo + "\\" + entry.cFileName;
    CopyFileA(from.c_str(), PathOf(entry.cFileName).c_str(), FALSE);
  } while (FindNextFileA(search, &entry));
  FindClose(search);
  // The client's log is removed, so ClientLines counts only the starts made during this test.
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
  // The lines are kept from the last poll, so on a timeout the caller still gets what was recorded
  // so far.
  WaitFor([&] { return (lines = ClientLines()).size() >= count; }, timeoutMs);
  return lines;
}

void MarkAsRunBefore(const GameFolder& folder) {
  std::string script = ReadFileText(folder.PathOf("autoexec.cfg"));
  // The rewritten script begins with the run-count line. Each old line that starts with
  // "\"NumRuns\"" is dropped, and each other line is kept with its own line feed. For example,
  // "\"A\" \"2\"\n\"NumRuns\" \"0\"\n" becomes "\"NumRuns\" \"1\"\n\"A\" \"2\"\n".
  std::string rewritten = "\"NumRuns\" \"1\"\n";
  std::size_t start = 0;
  while (start < script.size()) {
    std::size_t end = script.find('\n', start);
    std::string line = script.substr(start, end == std::string::npos ? std::string::npos : end - start + 1);
    if (line.rfind("\"NumRuns\"", 0) != 0) rewritten += line;
    start = end == std::string::npos ? script.size() : end + 1;
  }
  folder.WriteFile("autoexec.cfg", rewritten);
  // The Launcher's own run count is stored as well, so that both the game and the Launcher appear
  // to have run before.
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
  // With folder "C:\x y" and args "-a", the command line becomes "\"C:\x y\TARVODEM.EXE\" -a".
  commandLine += '"';
  if (!args.empty()) commandLine += " " + args;
  // CreateProcessA may write into its command-line buffer, so it gets a writable copy with a NUL
  // at the end.
  std::vector<char> writable(commandLine.begin(), commandLine.end());
  writable.push_back('\0');
  STARTUPINFOA startup{};
  if (given) startup = *given;
  startup.cb = sizeof startup;
  PROCESS_INFORMATION started{};
  // Path() returns a reference to the folder's member, so the pointer stays valid through the
  // call.
  const char* current = startIn ? startIn : folder.Path().c_str();
  // The environment argument is null, so the Launcher inherits this process's environment,
  // including the variable set above. If creation fails, `process` stays null and Started()
  // reports it.
  if (CreateProcessA(nullptr, writable.data(), nullptr, nullptr, FALSE, 0, nullptr, current, &startup, &started)) {
    // Only the process handle is used later, so the thread handle is closed at once.
    CloseHandle(started.hThread);
    process = started.hProcess;
    processId = started.dwProcessId;
  }
}

LauncherProcess::LauncherProcess(const std::wstring& commandLine, const std::wstring& startIn) {
  SetEnvironmentVariableA("TARVO_CLIENT_SILENT", "1");
  std::wstring writable = commandLine;
  // CreateProcessW may also change its command-line buffer, so the copy is passed rather than the
  // caller's string.
  writable.push_back(L'\0');
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION started{};
  if (CreateProcessW(nullptr, &writable[0], nullptr, nullptr, FALSE, 0, nullptr, startIn.c_str(), &startup,
                     &started)) {
    CloseHandle(started.hThread);
    process = started.hProcess;
    processId = started.dwProcessId;
  }
}

LauncherProcess::~LauncherProcess() {
  if (!process) return;
  if (Running()) {
    // A Launcher still running at the end is killed, and then waited on for up to 5 s so it has
    // exited before the handle is closed.
    TerminateProcess(process, 99);
    WaitForSingleObject(process, 5000);
  }
  CloseHandle(process);
}

std::optional<DWORD> LauncherProcess::WaitForExit(DWORD timeoutMs) {
  // A missing process and a wait that times out both give nullopt. Only a signalled process yields
  // an exit code.
  if (!process || WaitForSingleObject(process, timeoutMs) != WAIT_OBJECT_0) return std::nullopt;
  DWORD code = 0;
  GetExitCodeProcess(process, &code);
  return code;
}

bool LauncherProcess::Running() const {
  // A zero-length wait returns WAIT_TIMEOUT exactly while the process has not exited.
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
  // Returning TRUE moves EnumWindows on to the next top-level window.
  if (owner != search->processId || !IsWindowVisible(window)) return TRUE;
  if (WindowText(window) != search->title) return TRUE;
  search->found = window;
  // Returning FALSE stops the enumeration at the first window that matches.
  return FALSE;
}

BOOL CALLBACK JoinStaticTexts(HWND child, LPARAM data) {
  char className[32];
  GetClassNameA(child, className, sizeof className);
  // Only "Static" children (compared without regard to case) carry a message box's text. Buttons
  // and icons are passed over.
  if (lstrcmpiA(className, "Static") == 0) {
    std::string part = WindowText(child);
    auto* joined = reinterpret_cast<std::string*>(data);
    // Empty statics are skipped, and the parts are joined by line feeds in the order the
    // enumeration gives them.
    if (!part.empty()) *joined += (joined->empty() ? "" : "\n") + part;
  }
  return TRUE;
}
}  // namespace

HWND LauncherProcess::FindWindowNow(const char* title) const {
  // `found` starts as null, so a search that matches nothing returns null.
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
  // Polls for the whole time and is true only if no poll ever found the window.
  return !WaitFor([&] { return FindWindowNow(title) != nullptr; }, ms);
}

// ---- windows ----

void PressButton(HWND dialog, int controlId) {
  // The click is posted rather than sent, so the call returns at once even when the button's
  // handler opens a modal dialog or message box.
  PostMessageA(dialog, WM_COMMAND, MAKEWPARAM(controlId, BN_CLICKED),
               reinterpret_cast<LPARAM>(GetDlgItem(dialog, controlId)));
}

std::string WindowText(HWND window) {
  char text[4096];
  // WM_GETTEXT copies at most 4095 characters plus a NUL. The returned length, not the NUL, bounds
  // the string, and a non-positive result gives empty text.
  LRESULT length = SendMessageA(window, WM_GETTEXT, sizeof text, reinterpret_cast<LPARAM>(text));
  return std::string(text, static_cast<std::size_t>(length > 0 ? length : 0));
}

// Another process's list box: its texts must be read as UTF-16.
std::vector<std::string> ListItems(HWND dialog, int id) {
  HWND list = GetDlgItem(dialog, id);
  std::vector<std::string> items;
  // LB_GETCOUNT gives LB_ERR (-1) for a missing list, so the loop then adds nothing.
  LRESULT count = SendMessageW(list, LB_GETCOUNT, 0, 0);
  for (LRESULT i = 0; i < count; ++i) {
    wchar_t text[256] = L"";
    SendMessageW(list, LB_GETTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(text));
    char narrow[512] = "";
    // Each item is converted to the ANSI code page, so it compares with the narrow strings the
    // scenarios use.
    WideCharToMultiByte(CP_ACP, 0, text, -1, narrow, sizeof narrow, nullptr, nullptr);
    items.push_back(narrow);
  }
  return items;
}

std::string ControlText(HWND dialog, int controlId) { return WindowText(GetDlgItem(dialog, controlId)); }

std::string MessageBoxText(HWND box) {
  std::string text;
  // EnumChildWindows also visits grandchildren, so statics nested deeper are joined as well.
  EnumChildWindows(box, JoinStaticTexts, reinterpret_cast<LPARAM>(&text));
  return text;
}

void SelectListItem(HWND dialog, int listId, int position) {
  HWND list = GetDlgItem(dialog, listId);
  // LB_SETCURSEL does not notify the dialog, so the LBN_SELCHANGE a click would cause is sent by
  // hand.
  SendMessageA(list, LB_SETCURSEL, static_cast<WPARAM>(position), 0);
  SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(listId, LBN_SELCHANGE), reinterpret_cast<LPARAM>(list));
}

bool WaitUntilGone(HWND window, DWORD timeoutMs) {
  return WaitFor([&] { return !IsWindow(window); }, timeoutMs);
}

void BringToFront(HWND window) {
  const DWORD self = GetCurrentThreadId();
  const DWORD front = GetWindowThreadProcessId(GetForegroundWindow(), nullptr);
  // Input is joined only when another thread owns the foreground window. With no foreground window
  // (id 0), or when this thread already has it, the call is made as it is.
  const bool joined = front != 0 && front != self && AttachThreadInput(self, front, TRUE);
  SetForegroundWindow(window);
  // The threads are detached again only if the attach succeeded.
  if (joined) AttachThreadInput(self, front, FALSE);
}

namespace {

INPUT KeyInput(WORD key, DWORD flags) {
  INPUT input{};
  input.type = INPUT_KEYBOARD;
  input.ki.wVk = key;
  input.ki.dwFlags = flags;
  return input;
}

void SendShift(bool down) {
  INPUT input = KeyInput(VK_SHIFT, down ? 0 : KEYEVENTF_KEYUP);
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
  // The high bit of GetAsyncKeyState is set while the key is down. This waits up to 2 s for the
  // system to register the key before the second pause.
  WaitFor([] { return (GetAsyncKeyState(VK_SHIFT) & 0x8000) != 0; }, 2000);
  Sleep(500);
}

// Releasing the key in the destructor means Shift is let go even when a test assertion leaves the
// scope early.
ShiftHeld::~ShiftHeld() { SendShift(false); }

}  // namespace e2e

namespace e2e {

HCURSOR CurrentCursor() {
  CURSORINFO info{};
  info.cbSize = sizeof info;
  // Null when the cursor information cannot be read.
  return GetCursorInfo(&info) ? info.hCursor : nullptr;
}

namespace {
void SendMouse(DWORD flags) {
  INPUT input{};
  input.type = INPUT_MOUSE;
  input.mi.dwFlags = flags;
  SendInput(1, &input, sizeof input);
}
}  // namespace

// The pointer is put on its point, and a move of no distance is sent as the
// mouse would send it, so that the window under the pointer hears of it.
void MovePointer(HWND window, int clientX, int clientY) {
  POINT point{clientX, clientY};
  // SetCursorPos takes screen coordinates, so the client point is converted first.
  ClientToScreen(window, &point);
  SetCursorPos(point.x, point.y);
  SendMouse(MOUSEEVENTF_MOVE);
}

// The input names the mouse's buttons as they lie; a player who swapped
// them clicks with the right one.
void PressLeftButton() { SendMouse(GetSystemMetrics(SM_SWAPBUTTON) ? MOUSEEVENTF_RIGHTDOWN : MOUSEEVENTF_LEFTDOWN); }
// Like the press, the release picks the physical button from the current swap setting.
void ReleaseLeftButton() { SendMouse(GetSystemMetrics(SM_SWAPBUTTON) ? MOUSEEVENTF_RIGHTUP : MOUSEEVENTF_LEFTUP); }

POINT ControlCentre(HWND dialog, int controlId) {
  RECT rect{};
  GetWindowRect(GetDlgItem(dialog, controlId), &rect);
  // With a control at screen rect (100,50)-(180,70), the centre is (140,60) in screen coordinates,
  // which is then made relative to the dialog's client area.
  POINT centre{(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
  ScreenToClient(dialog, &centre);
  return centre;
}

// ---- the stand-in browser ----

namespace {

// The verb the stand-in is registered under, made the class's default one
// so that no verb the browser registered ("open" with its DDE conversation,
// say) comes into play.
constexpr const char* kStandInVerb = "TarvoStandIn";
constexpr const char* kUserChoice =
    "Software\\Microsoft\\Windows\\Shell\\Associations\\UrlAssociations\\http\\UserChoice";

bool KeyExists(HKEY root, const std::string& path) {
  HKEY key = nullptr;
  // The key is only opened to test for it and is closed at once.
  if (RegOpenKeyExA(root, path.c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS) return false;
  RegCloseKey(key);
  return true;
}

// A string value of a key (its default value when `name` is null).
std::optional<std::string> ReadString(HKEY root, const std::string& path, const char* name = nullptr) {
  HKEY key = nullptr;
  if (RegOpenKeyExA(root, path.c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS) return std::nullopt;
  char text[1024];
  // One byte is held back, so the NUL written at `size` always fits.
  DWORD size = sizeof text - 1, type = 0;
  LONG status = RegQueryValueExA(key, name, nullptr, &type, reinterpret_cast<BYTE*>(text), &size);
  RegCloseKey(key);
  if (status != ERROR_SUCCESS || type != REG_SZ) return std::nullopt;
  // A value stored with its own terminator ends the string there as well, so the result never
  // carries a trailing NUL.
  text[size] = '\0';
  return std::string(text);
}

bool WriteDefault(HKEY root, const std::string& path, const std::string& text) {
  HKEY key = nullptr;
  if (RegCreateKeyExA(root, path.c_str(), 0, nullptr, 0, KEY_SET_VALUE, nullptr, &key, nullptr) != ERROR_SUCCESS)
    return false;
  // A null value name writes the key's default value, which is where shell verbs and commands are
  // read from.
  bool written = RegSetValueExA(key, nullptr, 0, REG_SZ, reinterpret_cast<const BYTE*>(text.c_str()),
                                static_cast<DWORD>(text.size() + 1)) == ERROR_SUCCESS;
  RegCloseKey(key);
  return written;
}

void DeleteDefault(HKEY root, const std::string& path) {
  HKEY key = nullptr;
  if (RegOpenKeyExA(root, path.c_str(), 0, KEY_SET_VALUE, &key) != ERROR_SUCCESS) return;
  RegDeleteValueA(key, nullptr);
  RegCloseKey(key);
}

}  // namespace

// The class that handles "http" addresses: the one this account chose for
// them (Windows keeps the choice apart from the classes, and it comes
// first), else the "http" class itself.
BrowserStandIn::BrowserStandIn() : log(FoldersRoot() + "\\opened addresses.txt") {
  CreateDirectoryA(FoldersRoot().c_str(), nullptr);
  DeleteFileA(log.c_str());
  command = '"' + OwnProgramFolder() + "\\standin_browser.exe\" \"" + log + "\" \"%1\"";
  handlerClass = ReadString(HKEY_CURRENT_USER, kUserChoice, "ProgId").value_or("http");
  if (Register(HKEY_CURRENT_USER, kStandInVerb)) return;
  // Wine's classes root shows the machine's classes only, and Wine opens an
  // address with the "open" verb whatever the class's default verb is.
  if (RunsUnderWine() && Register(HKEY_LOCAL_MACHINE, "open")) return;
  problem = "the system does not hand http addresses to the handler registered for this account in "
            "HKCU\\Software\\Classes\\" + handlerClass;
}

bool BrowserStandIn::Register(HKEY root, const std::string& verb) {
  // The root is recorded before anything is written, so Unregister, which runs on failure, knows
  // where to restore.
  registeredIn = root;
  classKey = "Software\\Classes\\" + handlerClass;
  verbKey = classKey + "\\shell\\" + verb;
  // The class's and verb's prior state is captured before writing, so that Unregister can put back
  // exactly what was there.
  classExisted = KeyExists(root, classKey);
  verbExisted = KeyExists(root, verbKey);
  defaultVerb = ReadString(root, classKey + "\\shell");
  verbCommand = ReadString(root, verbKey + "\\command");
  const std::string seenVerb = handlerClass + "\\shell\\" + verb + "\\command";
  // Writing alone is not enough: both the default verb and the command must also read back through
  // HKEY_CLASSES_ROOT, which merges the user's classes with the machine's.
  if (WriteDefault(root, classKey + "\\shell", verb) && WriteDefault(root, verbKey + "\\command", command) &&
      ReadString(HKEY_CLASSES_ROOT, handlerClass + "\\shell") == std::optional<std::string>(verb) &&
      ReadString(HKEY_CLASSES_ROOT, seenVerb) == std::optional<std::string>(command))
    return true;
  Unregister();
  return false;
}

// Puts the class back as it was: removed when the stand-in made it, else
// with its own verb, command and default verb again.
void BrowserStandIn::Unregister() {
  // Nothing is registered, or it was already undone, so a second call does nothing.
  if (registeredIn == nullptr) return;
  auto restore = [this](const std::string& path, const std::optional<std::string>& text) {
    if (text)
      WriteDefault(registeredIn, path, *text);
    else
      DeleteDefault(registeredIn, path);
  };
  if (!classExisted) {
    DeleteRegistryTree(registeredIn, classKey.c_str());
  } else {
    if (verbExisted)
      restore(verbKey + "\\command", verbCommand);
    else
      DeleteRegistryTree(registeredIn, verbKey.c_str());
    restore(classKey + "\\shell", defaultVerb);
  }
  // Clearing the root makes the destructor's later call a no-op after a failed Register.
  registeredIn = nullptr;
}

BrowserStandIn::~BrowserStandIn() { Unregister(); }

std::vector<std::string> BrowserStandIn::Opened() const { return ReadFileLines(log); }

// ---- renderer modules and the Display dialog's lists ----

void AddModule(const GameFolder& folder, const std::string& relativePath) {
  // find_last_of returns npos when there is no backslash, and npos + 1 wraps to 0, so the whole
  // path is used. For example, "test-renderers\\PLAIN.REN" gives "PLAIN.REN".
  std::string name = relativePath.substr(relativePath.find_last_of('\\') + 1);
  ASSERT_TRUE(CopyFileA(KitPath(relativePath).c_str(), folder.PathOf(name).c_str(), FALSE)) << relativePath;
}

std::string SelectedItem(HWND dialog, int listId) {
  LRESULT index = SendMessageW(GetDlgItem(dialog, listId), LB_GETCURSEL, 0, 0);
  auto items = ListItems(dialog, listId);
  if (index < 0 || static_cast<std::size_t>(index) >= items.size()) return "<none>";
  return items[static_cast<std::size_t>(index)];
}

void PickItem(HWND dialog, int listId, const std::string& text) {
  auto items = ListItems(dialog, listId);
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (items[i] != text) continue;
    HWND list = GetDlgItem(dialog, listId);
    // Only the first item with this exact text is selected, followed by the notification that a
    // click would produce.
    SendMessageW(list, LB_SETCURSEL, i, 0);
    SendMessageW(dialog, WM_COMMAND, MAKEWPARAM(listId, LBN_SELCHANGE), reinterpret_cast<LPARAM>(list));
    return;
  }
  // The missing item is recorded as a test failure, and the test keeps running.
  ADD_FAILURE() << "no item \"" << text << "\" in list " << listId;
}

std::vector<std::string> OfferedRenderers(const LauncherProcess& launcher, HWND main) {
  std::vector<std::string> offered;
  PressButton(main, kDisplayButton);
  HWND dialog = nullptr;
  HWND box = nullptr;
  // The Launcher may answer the button with either the dialog or a message box, so both titles are
  // polled together for up to 15 s.
  WaitFor(
      [&] {
        dialog = launcher.FindWindowNow(kDisplayTitle);
        box = launcher.FindWindowNow(kMessageCaption);
        return dialog != nullptr || box != nullptr;
      },
      15000);
  if (box != nullptr) {
    // Once a message came, only its text is reported. After the message is answered, the dialog
    // may still open and is looked for for up to 3 s, but it is only closed, not read.
    offered = {"message: " + MessageBoxText(box)};
    PressButton(box, IDOK);
    WaitUntilGone(box);
    dialog = launcher.WaitForWindow(kDisplayTitle, 3000);
  }
  if (dialog != nullptr) {
    if (box == nullptr) offered = ListItems(dialog, kRendererList);
    PressButton(dialog, IDCANCEL);
    WaitUntilGone(dialog);
  }
  return offered;
}

std::vector<std::string> SearchOrder(const GameFolder& folder,
                                     const std::vector<std::pair<std::string, std::string>>& labels) {
  std::vector<std::string> ordered;
  WIN32_FIND_DATAA match;
  HANDLE search = FindFirstFileA(folder.PathOf("*.REN").c_str(), &match);
  if (search == INVALID_HANDLE_VALUE) return ordered;
  do {
    // Module files that have no label are skipped. Names must match the search's spelling exactly,
    // case included.
    for (const auto& [file, label] : labels)
      if (file == match.cFileName) ordered.push_back(label);
  } while (FindNextFileA(search, &match));
  FindClose(search);
  return ordered;
}

}  // namespace e2e
