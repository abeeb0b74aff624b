// tests/e2e/start_e2e_test.cpp: the two ways a start stops at once, driven
// from outside under Wine: a second copy brings the first one's window to
// the front (also when both start at the same moment; a copy that is only
// ending is waited for), and a settings key that cannot be opened is
// reported.
#include <gtest/gtest.h>

#include <aclapi.h>

#include <string>

#include "shell/single_copy.h"
#include "tests/e2e/driver.h"

using namespace e2e;

namespace {

using StartTest = Scenario;


// A window of this test program in front of everything, as another program
// the player went on to would be.
class OtherProgramInFront {
 public:
  OtherProgramInFront() {
    window = CreateWindowExA(0, "STATIC", "another program", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 50, 50, 300, 200,
                             nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
    BringToFront(window);
    Pump();
  }
  ~OtherProgramInFront() { DestroyWindow(window); }
  HWND Window() const { return window; }
  // Lets this thread's window answer the messages activation sends it.
  static void Pump() {
    MSG message;
    while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&message);
  }

 private:
  HWND window;
};

// Another program's dialog captioned as the Launcher's messages are,
// minimised as the Launcher's window is: a second copy must never take it
// for the Launcher.
class StrangersDialog {
 public:
  StrangersDialog() {
    window = CreateWindowExA(WS_EX_DLGMODALFRAME, "#32770", "Tarvo Demo", WS_POPUP | WS_CAPTION | WS_SYSMENU, 80,
                             80, 240, 120, nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
    ShowWindow(window, SW_SHOWMINNOACTIVE);
    // Above the Launcher's window in the Z order, where a search of the
    // windows from the top meets it first.
    SetWindowPos(window, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    OtherProgramInFront::Pump();
  }
  ~StrangersDialog() { DestroyWindow(window); }
  HWND Window() const { return window; }

 private:
  HWND window;
};

bool WaitForForeground(HWND expected) {
  return WaitFor(
      [&] {
        OtherProgramInFront::Pump();
        return GetForegroundWindow() == expected;
      },
      10000);
}

// Runs a second copy in the folder and expects it to stop with 0.
void StartSecondCopy(const GameFolder& folder, const char* fileName = "TARVODEM.EXE") {
  LauncherProcess second(folder, "", fileName);
  ASSERT_TRUE(second.Started());
  EXPECT_EQ(second.WaitForExit(), std::optional<DWORD>(0)) << "the second copy should stop at once";
}

}  // namespace

// The first copy may run from a file of any name, and so may the second;
// another program's minimised dialog captioned "Tarvo Demo" stays as it is.
TEST_F(StartTest, ASecondCopyRestoresTheMinimisedFirstWindowAndPutsItInFront) {
  struct Case {
    const char* first;
    const char* second;
  };
  const Case cases[] = {{"TARVODEM.EXE", "TARVODEM.EXE"}, {"OTHER.EXE", "TARVODEM.EXE"}, {"OTHER.EXE", "OTHER.EXE"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.first) + " first, " + c.second + " second");
    GameFolder folder(TestName());
    for (const char* name : {c.first, c.second}) {
      CopyFileA(folder.PathOf("TARVODEM.EXE").c_str(), folder.PathOf(name).c_str(), FALSE);
    }
    LauncherProcess first(folder, "", c.first);
    HWND main = first.WaitForWindow(kMainWindowTitle);
    ASSERT_NE(main, nullptr);
    ShowWindow(main, SW_MINIMIZE);
    ASSERT_TRUE(WaitFor([&] { return IsIconic(main) != FALSE; }, 5000)) << "the first window could not be minimised";
    {
      StrangersDialog stranger;
      ASSERT_TRUE(IsIconic(stranger.Window()));
      OtherProgramInFront other;
      StartSecondCopy(folder, c.second);
      EXPECT_TRUE(WaitFor([&] { return IsIconic(main) == FALSE; }, 10000)) << "the first window is still minimised";
      EXPECT_TRUE(WaitForForeground(main)) << "foreground window: " << WindowText(GetForegroundWindow());
      EXPECT_TRUE(IsIconic(stranger.Window())) << "another program's dialog was brought forward";
      EXPECT_TRUE(first.Running());
    }
    PressButton(main, 2);
    EXPECT_EQ(first.WaitForExit(), std::optional<DWORD>(1));
  }
}

TEST_F(StartTest, ASecondCopyPutsTheMessageTheFirstHasOpenInFront) {
  GameFolder folder(TestName());
  MarkAsRunBefore(folder);
  LauncherProcess first(folder);
  HWND main = first.WaitForWindow(kMainWindowTitle);
  ASSERT_NE(main, nullptr);
  PressButton(main, kAdvancedButton);
  HWND warning = first.WaitForWindow(kWarningCaption);
  ASSERT_NE(warning, nullptr);
  OtherProgramInFront other;

  StartSecondCopy(folder);
  EXPECT_TRUE(WaitForForeground(warning))
      << "the warning the player must answer should be in front; foreground window: "
      << WindowText(GetForegroundWindow());

  PressButton(warning, IDCANCEL);
  ASSERT_TRUE(WaitUntilGone(warning));
  PressButton(main, 2);
  EXPECT_EQ(first.WaitForExit(), std::optional<DWORD>(1));
}

TEST_F(StartTest, OfTwoCopiesStartedTogetherExactlyOneShowsItsWindowEveryTime) {
  GameFolder folder(TestName());
  MarkAsRunBefore(folder);
  for (int round = 1; round <= 5; ++round) {
    SCOPED_TRACE(::testing::Message() << "round " << round);
    LauncherProcess one(folder);
    LauncherProcess other(folder);
    ASSERT_TRUE(one.Started() && other.Started());
    // The copy that ends does so with 0; the other shows its window.
    ASSERT_TRUE(WaitFor([&] { return !one.Running() || !other.Running(); }, 15000)) << "both copies still run";
    const bool oneEnded = !one.Running();
    ASSERT_NE(oneEnded, !other.Running()) << "both copies ended";
    LauncherProcess* ended = oneEnded ? &one : &other;
    LauncherProcess& running = oneEnded ? other : one;
    EXPECT_EQ(ended->WaitForExit(0), std::optional<DWORD>(0));
    HWND main = running.WaitForWindow(kMainWindowTitle);
    ASSERT_NE(main, nullptr) << "the copy that went on shows no window";
    EXPECT_EQ(ended->FindWindowNow(kMainWindowTitle), nullptr);
    PressButton(main, 2);
    EXPECT_EQ(running.WaitForExit(), std::optional<DWORD>(1));
  }
}

// A first copy that is ending after starting the game holds the Launcher's
// session lock but shows no window any more. This test plays that copy: it
// holds the lock itself, then lets go of it, or ends the thread that holds
// it without letting go.
namespace {

class LockHolder {
 public:
  LockHolder() : thread(CreateThread(nullptr, 0, Hold, this, 0, nullptr)) {
    WaitForSingleObject(held, 10000);
  }
  ~LockHolder() {
    SetEvent(letGo);
    WaitForSingleObject(thread, 10000);
    CloseHandle(thread);
    CloseHandle(held);
    CloseHandle(letGo);
  }
  bool Holds() const { return holds; }
  // The holding thread releases the lock, or ends without releasing it.
  void LetGo(bool release) {
    releaseIt = release;
    SetEvent(letGo);
    WaitForSingleObject(thread, 10000);
  }

 private:
  static DWORD WINAPI Hold(void* data) {
    auto* self = static_cast<LockHolder*>(data);
    HANDLE mutex = CreateMutexA(nullptr, TRUE, (std::string("Local\\") + kLauncherLockName).c_str());
    self->holds = mutex != nullptr && GetLastError() != ERROR_ALREADY_EXISTS;
    SetEvent(self->held);
    WaitForSingleObject(self->letGo, INFINITE);
    if (mutex && self->releaseIt) ReleaseMutex(mutex);
    if (mutex) CloseHandle(mutex);
    return 0;
  }
  HANDLE held = CreateEventA(nullptr, TRUE, FALSE, nullptr);
  HANDLE letGo = CreateEventA(nullptr, TRUE, FALSE, nullptr);
  bool holds = false;
  bool releaseIt = true;
  HANDLE thread;
};

}  // namespace

TEST_F(StartTest, ACopyThatFindsAnEndingCopyWaitsForItAndThenGoesOn) {
  GameFolder folder(TestName());
  MarkAsRunBefore(folder);
  for (bool release : {true, false}) {
    SCOPED_TRACE(release ? "the ending copy lets go" : "the ending copy ends without letting go");
    LockHolder ending;
    ASSERT_TRUE(ending.Holds());
    LauncherProcess launcher(folder);
    ASSERT_TRUE(launcher.Started());
    EXPECT_TRUE(launcher.NoWindowFor(kMainWindowTitle, 1000)) << "it did not wait for the lock";
    EXPECT_TRUE(launcher.Running()) << "it gave up on a copy that was only ending";
    ending.LetGo(release);
    HWND main = launcher.WaitForWindow(kMainWindowTitle);
    ASSERT_NE(main, nullptr) << "no window once the lock was let go";
    PressButton(main, 2);
    EXPECT_EQ(launcher.WaitForExit(), std::optional<DWORD>(1));
  }
}

namespace {

constexpr const char* kMakerKey = "Software\\Corvath Productions";
constexpr const char* kProductKey = "Software\\Corvath Productions\\Tarvo Demo";
constexpr const char* kValuesKey = "Software\\Corvath Productions\\Tarvo Demo\\1.0";

// A key of HKLM whose access list denies everyone `denied` and allows
// everything else, as an administrator sets it for players without the
// right to change the machine's settings. The key is made when missing;
// its access list is put back, and the Launcher's keys removed, at the end.
class RestrictedKey {
 public:
  RestrictedKey(const char* path, DWORD denied) : path(path) {
    HKEY key = nullptr;
    if (RegCreateKeyExA(HKEY_LOCAL_MACHINE, path, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key, nullptr) !=
        ERROR_SUCCESS)
      return;
    made = SetAccess(key, denied);
    RegCloseKey(key);
  }
  ~RestrictedKey() {
    HKEY key = nullptr;
    if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, path, 0, WRITE_DAC, &key) == ERROR_SUCCESS) {
      SetAccess(key, 0);
      RegCloseKey(key);
    }
    ResetLauncherKey();
  }
  RestrictedKey(const RestrictedKey&) = delete;
  RestrictedKey& operator=(const RestrictedKey&) = delete;
  bool Made() const { return made; }

 private:
  static bool SetAccess(HKEY key, DWORD denied) {
    SID_IDENTIFIER_AUTHORITY world = SECURITY_WORLD_SID_AUTHORITY;
    PSID everyone = nullptr;
    if (!AllocateAndInitializeSid(&world, 1, SECURITY_WORLD_RID, 0, 0, 0, 0, 0, 0, 0, &everyone)) return false;
    EXPLICIT_ACCESS_A entries[2] = {};
    int count = 0;
    if (denied) entries[count++] = Entry(everyone, DENY_ACCESS, denied);
    entries[count++] = Entry(everyone, GRANT_ACCESS, KEY_ALL_ACCESS);
    PACL acl = nullptr;
    bool ok = SetEntriesInAclA(count, entries, nullptr, &acl) == ERROR_SUCCESS &&
              SetSecurityInfo(key, SE_REGISTRY_KEY, DACL_SECURITY_INFORMATION, nullptr, nullptr, acl, nullptr) ==
                  ERROR_SUCCESS;
    if (acl) LocalFree(acl);
    FreeSid(everyone);
    return ok;
  }
  static EXPLICIT_ACCESS_A Entry(PSID sid, ACCESS_MODE mode, DWORD rights) {
    EXPLICIT_ACCESS_A entry{};
    entry.grfAccessPermissions = rights;
    entry.grfAccessMode = mode;
    entry.grfInheritance = NO_INHERITANCE;
    entry.Trustee.TrusteeForm = TRUSTEE_IS_SID;
    entry.Trustee.TrusteeType = TRUSTEE_IS_WELL_KNOWN_GROUP;
    entry.Trustee.ptstrName = static_cast<LPSTR>(sid);
    return entry;
  }

  const char* path;
  bool made = false;
};

// The access the key grants when asked for `access`: the status of a
// create-or-open with it.
LONG OpenWith(const char* path, DWORD access) {
  HKEY probe = nullptr;
  LONG status = RegCreateKeyExA(HKEY_LOCAL_MACHINE, path, 0, nullptr, 0, access, nullptr, &probe, nullptr);
  if (status == ERROR_SUCCESS) RegCloseKey(probe);
  return status;
}

}  // namespace

TEST_F(StartTest, ASettingsKeyThatCannotBeOpenedIsReportedBeforeTheLauncherStops) {
  GameFolder folder(TestName());
  // The product's own key, where the values live, may be read but not
  // written. (A read-only maker's key without the keys below it would do
  // on Windows, which refuses to create a key through a handle without the
  // right to; Wine creates it. The host tests hold that case.)
  RestrictedKey readOnly(kValuesKey, KEY_SET_VALUE | KEY_CREATE_SUB_KEY);
  ASSERT_TRUE(readOnly.Made()) << "could not restrict the product's own key";
  ASSERT_EQ(OpenWith(kValuesKey, KEY_QUERY_VALUE | KEY_SET_VALUE), ERROR_ACCESS_DENIED)
      << "the restricted key still opens for writing";

  LauncherProcess launcher(folder, "-GOGAME");
  HWND box = launcher.WaitForWindow(kMessageCaption);
  ASSERT_NE(box, nullptr) << "no message about the settings";
  EXPECT_EQ(MessageBoxText(box),
            "ERROR - The Tarvo Demo settings cannot be read or saved.  Please start the demo from an account that "
            "may change the settings of this computer, such as an administrator's account.");
  EXPECT_TRUE(launcher.Running()) << "the Launcher should wait for the player to read the message";
  PressButton(box, IDOK);
  EXPECT_EQ(launcher.WaitForExit(), std::optional<DWORD>(0));
  EXPECT_TRUE(folder.ClientLines().empty()) << "nothing may be started without settings";
}

// An administrator let plain accounts keep the settings by making only the
// product's own key writable: the keys above it may be read and get keys
// below them, nothing else.
TEST_F(StartTest, WithOnlyTheProductsOwnKeyWritableTheLauncherCountsItsRunAndStartsTheGame) {
  GameFolder folder(TestName());
  MarkAsRunBefore(folder);
  constexpr DWORD kAllButReadAndCreate = KEY_ALL_ACCESS & ~(KEY_READ | KEY_CREATE_SUB_KEY);
  RestrictedKey maker(kMakerKey, kAllButReadAndCreate);
  RestrictedKey product(kProductKey, kAllButReadAndCreate);
  ASSERT_TRUE(maker.Made() && product.Made()) << "could not restrict the maker's and the product's keys";
  for (const char* path : {kMakerKey, kProductKey})
    ASSERT_EQ(OpenWith(path, KEY_ALL_ACCESS), ERROR_ACCESS_DENIED) << path << " still opens with full access";
  ASSERT_EQ(OpenWith(kValuesKey, KEY_ALL_ACCESS), ERROR_SUCCESS) << "the product's own key should stay writable";

  LauncherProcess launcher(folder, "-GOGAME");
  EXPECT_EQ(launcher.WaitForExit(), std::optional<DWORD>(1))
      << "the Launcher could not open its settings with write access to its own key only";
  EXPECT_EQ(folder.WaitForClientLines(1).size(), 1u) << "the game was not started";
  EXPECT_EQ(ReadStoredNumber("Num Launcher Runs"), std::optional<DWORD>(2)) << "the run was not counted";
}
