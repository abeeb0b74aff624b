// tests/win32/dialog_guard_test.cpp: the guard every dialog procedure runs
// in (platform/win32/dialog_registry.h): an exception thrown inside a
// procedure never reaches USER32's frames. A dialog that cannot be set up
// ends with -1; a later message that throws is left undone and the dialog
// goes on.
#include <windows.h>

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/win32/dialog_registry.h"

namespace {

constexpr UINT kThrowNow = WM_APP;
constexpr UINT kEndWithSeven = WM_APP + 1;

// What the procedures saw, in order.
std::vector<std::string>& Seen() {
  static std::vector<std::string> seen;
  return seen;
}

// Ends the dialog with 7 when a message asks for it; the dialog still
// running then shows that an earlier throw did not end it.
bool EndsOnRequest(HWND dialog, UINT message) {
  if (message != kEndWithSeven) return false;
  Seen().push_back("end");
  EndDialog(dialog, 7);
  return true;
}

INT_PTR CALLBACK ThrowsWhileSettingUp(HWND dialog, UINT message, WPARAM, LPARAM) {
  if (EndsOnRequest(dialog, message)) return TRUE;
  if (message != WM_INITDIALOG) return FALSE;
  Seen().push_back("set up");
  // Had the throw not ended the dialog, this would end it with 7.
  PostMessageA(dialog, kEndWithSeven, 0, 0);
  throw std::runtime_error("setting up failed");
}

INT_PTR CALLBACK ThrowsOnALaterMessage(HWND dialog, UINT message, WPARAM, LPARAM) {
  if (EndsOnRequest(dialog, message)) return TRUE;
  if (message == WM_INITDIALOG) {
    Seen().push_back("set up");
    PostMessageA(dialog, kThrowNow, 0, 0);
    return TRUE;
  }
  if (message != kThrowNow) return FALSE;
  Seen().push_back("throw");
  PostMessageA(dialog, kEndWithSeven, 0, 0);
  throw std::bad_alloc();
}

// Runs the Launcher's own template "DETAIL" modally with `procedure`.
INT_PTR RunGuarded(DLGPROC procedure) {
  Seen().clear();
  return DialogBoxParamA(GetModuleHandleA(nullptr), "DETAIL", nullptr, procedure, 0);
}

TEST(DialogGuardTest, ADialogThatThrowsWhileSettingUpEndsWithMinusOne) {
  INT_PTR result = RunGuarded(platform::ContainedDialogProcedure<ThrowsWhileSettingUp>);
  EXPECT_EQ(result, -1) << "got " << result << ", expected -1, the value of a dialog that could not be created";
  EXPECT_EQ(Seen(), std::vector<std::string>{"set up"}) << "the dialog went on after its set-up threw";
}

TEST(DialogGuardTest, AMessageThatThrowsIsLeftUndoneAndTheDialogGoesOn) {
  INT_PTR result = RunGuarded(platform::ContainedDialogProcedure<ThrowsOnALaterMessage>);
  EXPECT_EQ(result, 7) << "got " << result << ", expected the dialog's own end value 7";
  EXPECT_EQ(Seen(), (std::vector<std::string>{"set up", "throw", "end"}));
}

}  // namespace
