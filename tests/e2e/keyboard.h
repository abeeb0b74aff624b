// tests/e2e/keyboard.h: a player's keyboard for the whole-program tests:
// keys given through the system's input to the foreground window, and
// where the keyboard focus is in another process's window.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "tests/e2e/driver.h"

namespace e2e {

// Presses and releases `key` `count` times, with `modifier` (VK_MENU for
// Alt, VK_SHIFT) held around them when one is given.
inline void PressKey(WORD key, WORD modifier = 0, int count = 1) {
  std::vector<INPUT> inputs;
  auto add = [&](WORD code, DWORD flags) {
    INPUT input{};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = code;
    input.ki.dwFlags = flags;
    inputs.push_back(input);
  };
  if (modifier) add(modifier, 0);
  for (int i = 0; i < count; ++i) {
    add(key, 0);
    add(key, KEYEVENTF_KEYUP);
  }
  if (modifier) add(modifier, KEYEVENTF_KEYUP);
  SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
}

// Types `text` character by character, as a keyboard of any layout would.
inline void TypeText(const std::string& text) {
  for (char character : text) {
    INPUT inputs[2] = {};
    inputs[0].type = INPUT_KEYBOARD;
    inputs[0].ki.wScan = static_cast<unsigned char>(character);
    inputs[0].ki.dwFlags = KEYEVENTF_UNICODE;
    inputs[1] = inputs[0];
    inputs[1].ki.dwFlags = KEYEVENTF_UNICODE | KEYEVENTF_KEYUP;
    SendInput(2, inputs, sizeof inputs[0]);
  }
}

// The control that has the keyboard focus in the window's thread.
inline HWND FocusedControl(HWND window) {
  GUITHREADINFO info{};
  info.cbSize = sizeof info;
  if (!GetGUIThreadInfo(GetWindowThreadProcessId(window, nullptr), &info)) return nullptr;
  return info.hwndFocus;
}

// Its id (0 when no control has the focus).
inline int FocusedId(HWND window) {
  HWND focus = FocusedControl(window);
  return focus ? GetDlgCtrlID(focus) : 0;
}

// Waits until the control `id` of `window` has the focus.
inline bool WaitForFocus(HWND window, int id, DWORD timeoutMs = 5000) {
  return WaitFor([&] { return GetForegroundWindow() == window && FocusedId(window) == id; }, timeoutMs);
}

}  // namespace e2e
