// tests/win32/welcome_sound_test.cpp: when the main window starts the
// welcome sound. Nothing under Wine on a virtual display can be heard, but
// the sound service can be seen: its library is loaded by the first sound
// played. A program of its own, so that no other test has played one.
#include "platform/ui.h"
#include "shell/backdrop.h"
#include "tests/win32/options_dialog_fixture.h"

namespace {

constexpr UINT_PTR kQuitTimer = 99;
bool quitAtOnce = true;

// Runs the main window's own procedure and quits it: at once (the Quit
// press is queued before the window's first idle moment) or from a timer
// well after that moment.
INT_PTR CALLBACK QuittingMainWindow(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  INT_PTR handled = platform::FindDialogProcedure("TARVODEMO")(window, message, wParam, lParam);
  if (message == WM_INITDIALOG) {
    if (quitAtOnce) {
      PostMessageA(window, WM_COMMAND, IDCANCEL, 0);
    } else {
      SetTimer(window, kQuitTimer, 500, nullptr);
    }
  }
  if (message == WM_TIMER && wParam == kQuitTimer) PostMessageA(window, WM_COMMAND, IDCANCEL, 0);
  return handled;
}

bool SoundServiceLoaded() {
  char path[MAX_PATH];
  UINT length = GetSystemDirectoryA(path, MAX_PATH);
  std::string winmm = std::string(path, length) + "\\WINMM.DLL";
  return GetModuleHandleA(winmm.c_str()) != nullptr;
}

class WelcomeSoundTest : public OptionsDialogTest {
 protected:
  void TearDown() override {
    OptionsDialogTest::TearDown();
    ReleaseBackdrop();
  }
};

TEST_F(WelcomeSoundTest, AWindowClosedBeforeItsFirstIdleMomentStartsNoSound) {
  ASSERT_FALSE(SoundServiceLoaded()) << "nothing in this process has played a sound yet";
  quitAtOnce = true;
  EXPECT_EQ(DialogBoxParamA(GetModuleHandleA(nullptr), "TARVODEMO", nullptr, QuittingMainWindow, 0), 0);
  EXPECT_FALSE(SoundServiceLoaded()) << "the sound was started on the way out";
  EXPECT_EQ(TheLauncher().welcomeSoundOwed, 0u) << "the showing that ended owes nothing";

  // A window that reaches its first idle moment greets the player: the
  // check above can see a sound.
  quitAtOnce = false;
  EXPECT_EQ(DialogBoxParamA(GetModuleHandleA(nullptr), "TARVODEMO", nullptr, QuittingMainWindow, 0), 0);
  EXPECT_TRUE(SoundServiceLoaded());
}

}  // namespace
