// tests/win32/painted_wait_test.cpp: work that blocks (the shell's call
// that waits while Windows asks the player's consent) runs on a thread of
// its own while the calling thread's window keeps painting and answering
// what other threads send it.
#include <windows.h>
#include <objbase.h>

#include <gtest/gtest.h>

#include "platform/win32/painted_wait.h"

namespace {

constexpr UINT kAsk = WM_APP + 7;
HANDLE painted = nullptr;

LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_PAINT) {
    PAINTSTRUCT paint;
    BeginPaint(window, &paint);
    EndPaint(window, &paint);
    SetEvent(painted);
    return 0;
  }
  if (message == kAsk) return 42;
  return DefWindowProcA(window, message, wParam, lParam);
}

// What the work saw of the window while it blocked.
struct Seen {
  HWND window;
  DWORD workThread = 0;
  bool paintedMeanwhile = false;
  DWORD_PTR answer = 0;
  HRESULT comOnTheThread = E_FAIL;
};

void Block(void* data) {
  auto& seen = *static_cast<Seen*>(data);
  seen.workThread = GetCurrentThreadId();
  // COM is already started here, as the shell asks: a second start says so.
  HMODULE ole = LoadLibraryA("ole32.dll");
  auto initialize = reinterpret_cast<HRESULT(WINAPI*)(LPVOID, DWORD)>(
      reinterpret_cast<void*>(GetProcAddress(ole, "CoInitializeEx")));
  auto uninitialize = reinterpret_cast<void(WINAPI*)()>(reinterpret_cast<void*>(GetProcAddress(ole, "CoUninitialize")));
  if (initialize && uninitialize) {
    seen.comOnTheThread = initialize(nullptr, COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE);
    if (SUCCEEDED(seen.comOnTheThread)) uninitialize();
  }
  InvalidateRect(seen.window, nullptr, TRUE);
  seen.paintedMeanwhile = WaitForSingleObject(painted, 5000) == WAIT_OBJECT_0;
  SendMessageTimeoutA(seen.window, kAsk, 0, 0, SMTO_NORMAL, 5000, &seen.answer);
}

TEST(PaintedWaitTest, TheWindowPaintsAndAnswersWhileTheWorkBlocks) {
  WNDCLASSA type{};
  type.lpfnWndProc = WindowProc;
  type.hInstance = GetModuleHandleA(nullptr);
  type.lpszClassName = "TarvoPaintedWaitTest";
  ASSERT_NE(RegisterClassA(&type), 0);
  painted = CreateEventA(nullptr, FALSE, FALSE, nullptr);
  Seen seen;
  seen.window = CreateWindowExA(0, type.lpszClassName, "waiting", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 20, 20, 200, 100,
                                nullptr, nullptr, type.hInstance, nullptr);
  ASSERT_NE(seen.window, nullptr);
  UpdateWindow(seen.window);
  ResetEvent(painted);

  ASSERT_TRUE(platform::RunKeepingWindowsPainted(Block, &seen));
  EXPECT_NE(seen.workThread, GetCurrentThreadId()) << "the work ran on the window's own thread";
  EXPECT_EQ(seen.comOnTheThread, S_FALSE) << "COM was not started on the work's thread";
  EXPECT_TRUE(seen.paintedMeanwhile) << "the window was not painted while the work blocked";
  EXPECT_EQ(seen.answer, 42u) << "the window did not answer a message sent meanwhile";

  DestroyWindow(seen.window);
  CloseHandle(painted);
}

}  // namespace
