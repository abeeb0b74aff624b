// tests/win32/common_controls_test.cpp: every window the Launcher makes is
// made after it has loaded the common controls. With the Launcher's
// manifest, Windows XP cannot create the controls of a dialog or message box
// before that; Vista and later, and Wine, load the library on demand while
// the controls are created, so the moment is what is checked: when the
// system creates the first window (the dialog's frame, before any of its
// controls), COMCTL32 must already be loaded.
//
// Once loaded, the library stays for the process's life, so each way of
// making a window runs in a fresh process: this program again, told by the
// environment which window to make, which answers with its exit code. This
// program does not import COMCTL32 itself.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>

#include "platform/ui.h"
#include "platform/win32/dialog_registry.h"
#include "tests/support/kit_folder.h"

namespace {

constexpr const char* kCaseVariable = "TARVO_FIRST_WINDOW";

// What a child tells its parent.
enum ChildAnswer : DWORD {
  kLoadedInTime = 0,
  kNotLoadedYet = 1,
  kNoWindowMade = 2,
  kLoadedBeforeAnyWindow = 3,  // the fixture is wrong: nothing could be seen
  kUnknownCase = 4,
};

bool CommonControlsLoaded() { return GetModuleHandleA("comctl32.dll") != nullptr; }

bool firstWindowSeen = false;
bool loadedAtFirstWindow = false;

// Notes the state at the first window's creation, and closes whatever
// comes to the front, so that a modal window returns.
LRESULT CALLBACK WatchWindows(int code, WPARAM wParam, LPARAM lParam) {
  if (code == HCBT_CREATEWND && !firstWindowSeen) {
    firstWindowSeen = true;
    loadedAtFirstWindow = CommonControlsLoaded();
  }
  if (code == HCBT_ACTIVATE) PostMessageA(reinterpret_cast<HWND>(wParam), WM_COMMAND, IDOK, 0);
  return CallNextHookEx(nullptr, code, wParam, lParam);
}

INT_PTR CALLBACK EndsOnOk(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
  if (message == WM_COMMAND && LOWORD(wParam) == IDOK) EndDialog(dialog, IDOK);
  return message == WM_INITDIALOG;
}

DWORD MakeFirstWindow(const std::string& how) {
  if (CommonControlsLoaded()) return kLoadedBeforeAnyWindow;
  HHOOK hook = SetWindowsHookExA(WH_CBT, WatchWindows, nullptr, GetCurrentThreadId());
  HINSTANCE module = GetModuleHandleA(nullptr);
  if (how == "message box") {
    platform::ShowMessageBox(nullptr, "first window", "Tarvo Demo", platform::kBoxOk);
  } else if (how == "dialog") {
    platform::RegisterDialogProcedure("STARTING", EndsOnOk);
    platform::RunDialog(module, "STARTING", nullptr);
  } else if (how == "front window") {
    platform::FrontWindow shown(module, "STARTING");
  } else {
    return kUnknownCase;
  }
  UnhookWindowsHookEx(hook);
  if (!firstWindowSeen) return kNoWindowMade;
  return loadedAtFirstWindow ? kLoadedInTime : kNotLoadedYet;
}

// Run only as a child, with the case in the environment.
TEST(CommonControlsChild, MakesOneWindow) {
  char how[64] = "";
  if (GetEnvironmentVariableA(kCaseVariable, how, sizeof how) == 0) GTEST_SKIP() << "run by the test below";
  ExitProcess(MakeFirstWindow(how));
}

DWORD RunChild(const char* how) {
  SetEnvironmentVariableA(kCaseVariable, how);
  std::string line = "\"";
  line += OwnProgramPath();
  line += "\" --gtest_filter=CommonControlsChild.MakesOneWindow";
  STARTUPINFOA startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION child{};
  BOOL started = CreateProcessA(nullptr, line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &child);
  SetEnvironmentVariableA(kCaseVariable, nullptr);
  if (!started) return GetLastError() + 100;
  DWORD code = kNoWindowMade;
  if (WaitForSingleObject(child.hProcess, 30000) == WAIT_OBJECT_0) GetExitCodeProcess(child.hProcess, &code);
  CloseHandle(child.hThread);
  CloseHandle(child.hProcess);
  return code;
}

TEST(CommonControlsTest, EachWayOfMakingAWindowLoadsTheCommonControlsFirst) {
  for (const char* how : {"message box", "dialog", "front window"}) {
    SCOPED_TRACE(how);
    EXPECT_EQ(RunChild(how), static_cast<DWORD>(kLoadedInTime))
        << "1: not loaded when the first window was created; 2: no window; 3: loaded before any window";
  }
}

}  // namespace
