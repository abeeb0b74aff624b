// tests/e2e/driver.h: drives the whole Launcher from another process, on
// Windows or under Wine: a fresh game folder per test, the Launcher's
// registry key, the Launcher's process and windows, the keyboard and the
// pointer, and what the stand-in game and the stand-in browser received.
#pragma once

#include <windows.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "tests/support/machine_settings.h"

namespace e2e {

// The fixed start of the game's command line for one player and for
// several, with "tarvodem.rez" present.
inline const std::string kSinglePlayerStart =
    "CLIENT.EXE -windowtitle \"Tarvo Demo\" -rez tarvodem.rez -rez TarvoDp.rez -rez TarvoDp2.rez"
    " -rez TarvoDl.rez +multiplayer 0";
inline const std::string kMultiplayerStart =
    "CLIENT.EXE -windowtitle \"Tarvo Demo\" -rez tarvodem.rez -rez TarvoDp.rez -rez TarvoDp2.rez"
    " -rez TarvoDl.rez +multiplayer 1";

// ---- the Launcher's settings key (HKLM\Software\Corvath Productions\Tarvo Demo\1.0) ----

// Deletes the maker's whole key, so that a test starts as on a new machine.
void ResetLauncherKey();
bool LauncherKeyExists();
struct StoredValue {
  DWORD type = 0;
  std::vector<unsigned char> data;
};
std::optional<StoredValue> ReadStoredValue(const char* name);
std::optional<DWORD> ReadStoredNumber(const char* name);  // only a REG_DWORD of 4 bytes
std::optional<std::string> ReadStoredText(const char* name);  // only a REG_SZ
void WriteStoredNumber(const char* name, DWORD value);
void WriteStoredText(const char* name, const std::string& text);
void DeleteStoredValue(const char* name);

// ---- a fresh copy of the demo game folder ----
class GameFolder {
 public:
  // Copies the built demo folder into a folder named after the test.
  explicit GameFolder(const std::string& name);
  GameFolder(const GameFolder&) = delete;
  GameFolder& operator=(const GameFolder&) = delete;

  const std::string& Path() const { return path; }
  std::string PathOf(const std::string& file) const { return path + "\\" + file; }
  void WriteFile(const std::string& file, const std::string& contents) const;
  void RemoveFile(const std::string& file) const;
  void MakeDirectory(const std::string& directory) const;
  // The command lines CLIENT.EXE recorded, one per start.
  std::vector<std::string> ClientLines() const;
  // Waits until CLIENT.EXE has recorded `count` starts; returns the lines.
  std::vector<std::string> WaitForClientLines(std::size_t count, DWORD timeoutMs = 15000) const;

 private:
  std::string path;
};

// Prepares the folder and the registry so that no detail dialog comes:
// the game and the Launcher have both run before.
void MarkAsRunBefore(const GameFolder& folder);

// The lines of a text file, each without its line feed.
std::vector<std::string> ReadFileLines(const std::string& path);

// ---- the Launcher process ----
class LauncherProcess {
 public:
  // Starts TARVODEM.EXE in the folder with the argument text `args`
  // (nothing after the program's name when empty). The stand-in game it
  // starts stays silent. `startup`, when given, is the start-up
  // information it is started with; `startIn`, when given, the current
  // folder it starts in (else the game folder).
  LauncherProcess(const GameFolder& folder, const std::string& args = "",
                  const std::string& program = "TARVODEM.EXE", const STARTUPINFOA* startup = nullptr,
                  const char* startIn = nullptr);
  // Starts the Launcher with a whole command line, in `startIn`, both in
  // UTF-16: for folders whose names the system code page cannot write.
  LauncherProcess(const std::wstring& commandLine, const std::wstring& startIn);
  ~LauncherProcess();  // ends the process if it still runs
  LauncherProcess(const LauncherProcess&) = delete;
  LauncherProcess& operator=(const LauncherProcess&) = delete;

  bool Started() const { return process != nullptr; }
  DWORD Id() const { return processId; }
  // The exit code, or nullopt when it still runs after the timeout.
  std::optional<DWORD> WaitForExit(DWORD timeoutMs = 15000);
  bool Running() const;

  // A top-level window of this process with this exact title, or null
  // after the timeout. Every window whose title is given must be visible.
  HWND WaitForWindow(const char* title, DWORD timeoutMs = 15000) const;
  HWND FindWindowNow(const char* title) const;
  // True when no window of this title appears within the time.
  bool NoWindowFor(const char* title, DWORD ms) const;

 private:
  HANDLE process = nullptr;
  DWORD processId = 0;
};

// ---- windows ----
constexpr const char* kMainWindowTitle = "Tarvo - DEMO v2.1";
constexpr const char* kDetailTitle = "Tarvo Demo - Detail Settings";
constexpr const char* kMessageCaption = "Tarvo Demo";
constexpr const char* kCommandLineCaption = "Command Line String";
constexpr const char* kDisplayTitle = "Tarvo Demo Display Settings";
constexpr const char* kAdvancedTitle = "Tarvo Demo Advanced Options";
constexpr const char* kWarningCaption = "Advanced Options";  // before the Advanced options open

// ---- controls the scenarios use in more than one place ----
constexpr int kDisplayButton = 9;
constexpr int kAdvancedButton = 1007;
constexpr int kMakerLabel = 1011;
constexpr int kGameLabel = 1013;
constexpr int kDisplayList = 1032;
constexpr int kResolutionList = 1033;
constexpr int kRendererList = 1034;
constexpr int kExtraParamsEdit = 1042;

// Presses a button of a dialog the way a click does (WM_COMMAND with
// BN_CLICKED from the control).
void PressButton(HWND dialog, int controlId);

// ---- renderer modules and the Display dialog's lists ----
// Copies a module that lies below the build folder or the kit
// ("test-renderers\\PLAIN.REN") into the game folder.
void AddModule(const GameFolder& folder, const std::string& relativePath);
// The text of a list's selected item, "<none>" without one.
std::string SelectedItem(HWND dialog, int listId);
// What a player's click on the item with this text does.
void PickItem(HWND dialog, int listId, const std::string& text);
// Presses "&Display..." in `main` and reads what the player is offered:
// the renderer list, or {"message: TEXT"} when a message came instead
// (it is answered with OK); the dialog is left with Cancel.
std::vector<std::string> OfferedRenderers(const LauncherProcess& launcher, HWND main);
// The labels of the given module files, in the order the directory search
// of the game folder gives the modules.
std::vector<std::string> SearchOrder(const GameFolder& folder,
                                     const std::vector<std::pair<std::string, std::string>>& labels);
// The text of a window or control.
std::string WindowText(HWND window);
std::string ControlText(HWND dialog, int controlId);
// The texts of a list box of another process's dialog, in order.
std::vector<std::string> ListItems(HWND dialog, int listId);
// The message text of a message box (its static texts, joined).
std::string MessageBoxText(HWND box);
// Selects a list item as a click does: select, then report the change to
// the dialog.
void SelectListItem(HWND dialog, int listId, int position);
// Waits until the window is gone.
bool WaitUntilGone(HWND window, DWORD timeoutMs = 10000);
// Makes the window the foreground one, to get the keyboard. Windows lets
// only the foreground program do that; the test program, started from a
// console, is not it, so it joins the input of the foreground window's
// thread for the call.
void BringToFront(HWND window);

// Holds a Shift key down through the system's input, so that another
// process's GetAsyncKeyState sees it, until the object ends. Hold it for
// one click at a time, made once the window that gets the click has come:
// under Wine a window that gains the focus takes the keys' state from the X
// server, which never saw the key go down.
class ShiftHeld {
 public:
  ShiftHeld();
  ~ShiftHeld();
};


// Every scenario starts as on a new machine and names its game folder
// after itself.
// A scenario skips on an account that may not change the machine's settings
// (as a plain user of Windows XP), where the Launcher can only say so.
class Scenario : public ::testing::Test {
 protected:
  void SetUp() override {
    const std::string refused = MachineSettingsRefused();
    if (!refused.empty()) GTEST_SKIP() << refused;
    ResetLauncherKey();
  }
  static std::string TestName() { return ::testing::UnitTest::GetInstance()->current_test_info()->name(); }
};

// Waits in small steps until `ready` holds or the time is up.
template <typename Ready>
bool WaitFor(Ready ready, DWORD timeoutMs) {
  for (DWORD waited = 0;; waited += 50) {
    if (ready()) return true;
    if (waited >= timeoutMs) return false;
    Sleep(50);
  }
}

}  // namespace e2e

namespace e2e {

// ---- the pointer ----

// The pointer shown now, whichever process chose it.
HCURSOR CurrentCursor();

// Moves the real pointer to a point of a window's client area, and presses
// or releases the primary (left) button there, through the system's input.
void MovePointer(HWND window, int clientX, int clientY);
void PressLeftButton();
void ReleaseLeftButton();
// The centre of a control, in its dialog's client coordinates.
POINT ControlCentre(HWND dialog, int controlId);

// While the object lives, web addresses go to a stand-in browser (the
// program standin_browser.exe beside the test programs), which records
// them: it is registered, for the current user, as the default verb of the
// class that handles "http" addresses, and removed again at the end. Under
// Wine, whose classes root shows only the machine's classes, it takes the
// machine's "open" verb instead until the end.
class BrowserStandIn {
 public:
  BrowserStandIn();
  ~BrowserStandIn();
  BrowserStandIn(const BrowserStandIn&) = delete;
  BrowserStandIn& operator=(const BrowserStandIn&) = delete;

  // Empty when the system hands addresses to the stand-in; otherwise why it
  // does not (a test skips its pages then, rather than open the player's
  // browser).
  const std::string& Problem() const { return problem; }
  // The addresses the stand-in was asked to open, in order.
  std::vector<std::string> Opened() const;

 private:
  // Registers the stand-in below `root` as the handler class's verb `verb`
  // and makes that the default verb; true when the system's merged classes
  // show it. Nothing stays registered when it returns false.
  bool Register(HKEY root, const std::string& verb);
  void Unregister();

  std::string log;
  std::string command;
  std::string handlerClass;
  std::string problem;
  HKEY registeredIn = nullptr;
  std::string classKey;
  std::string verbKey;
  bool classExisted = false;
  bool verbExisted = false;
  std::optional<std::string> defaultVerb;
  std::optional<std::string> verbCommand;
};

}  // namespace e2e
