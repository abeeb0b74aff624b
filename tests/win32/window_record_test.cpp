// tests/win32/window_record_test.cpp: the window record over a real named
// file mapping, and bringing forward exactly one window of another process
// only while that process still shows it. Wine has no elevation, so a
// record an elevated copy refuses to a plain one is shown on the host model
// (tests/unit/single_copy_test.cpp).
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "platform/foreground.h"
#include "platform/window_record.h"

namespace {

// A name of this test process alone, so that runs side by side do not meet.
std::string RecordName(const char* what) {
  return std::string("Tarvo window record test ") + what + " " + std::to_string(GetCurrentProcessId());
}

std::uint32_t Value(HWND window) { return static_cast<std::uint32_t>(reinterpret_cast<ULONG_PTR>(window)); }

class WindowRecordTest : public ::testing::Test {
 protected:
  void SetUp() override {
    window = CreateWindowExA(0, "STATIC", "recorded", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 10, 10, 200, 100, nullptr,
                             nullptr, GetModuleHandleA(nullptr), nullptr);
    ASSERT_NE(window, nullptr);
  }
  void TearDown() override {
    if (window) DestroyWindow(window);
  }
  HWND window = nullptr;
};

TEST_F(WindowRecordTest, WhatTheWriterRecordsIsReadUntilItClosesTheRecord) {
  const std::string name = RecordName("round trip");
  platform::RecordedWindow recorded;
  EXPECT_EQ(platform::ReadWindowRecord(name.c_str(), recorded), platform::WindowRecordRead::absent);

  platform::WindowRecord record = nullptr;
  ASSERT_TRUE(platform::WriteWindowRecord(name.c_str(), window, record)) << "error " << GetLastError();
  ASSERT_EQ(platform::ReadWindowRecord(name.c_str(), recorded), platform::WindowRecordRead::found);
  EXPECT_EQ(recorded.window, Value(window));
  EXPECT_EQ(recorded.processId, GetCurrentProcessId());

  // The window ends: the record stays, naming no window.
  ASSERT_TRUE(platform::WriteWindowRecord(name.c_str(), nullptr, record));
  ASSERT_EQ(platform::ReadWindowRecord(name.c_str(), recorded), platform::WindowRecordRead::found);
  EXPECT_EQ(recorded.window, 0u);
  EXPECT_EQ(recorded.processId, GetCurrentProcessId());

  platform::CloseWindowRecord(record);
  EXPECT_EQ(record, nullptr);
  EXPECT_EQ(platform::ReadWindowRecord(name.c_str(), recorded), platform::WindowRecordRead::absent)
      << "the record outlives its writer";
}

TEST_F(WindowRecordTest, ANameTakenByAnObjectOfAnotherKindGivesNoRecord) {
  const std::string name = RecordName("taken");
  HANDLE mutex = CreateMutexA(nullptr, FALSE, ("Local\\" + name).c_str());
  ASSERT_NE(mutex, nullptr);
  platform::WindowRecord record = nullptr;
  EXPECT_FALSE(platform::WriteWindowRecord(name.c_str(), window, record));
  EXPECT_EQ(record, nullptr);
  platform::RecordedWindow recorded;
  EXPECT_EQ(platform::ReadWindowRecord(name.c_str(), recorded), platform::WindowRecordRead::absent);
  EXPECT_EQ(recorded.window, 0u);
  CloseHandle(mutex);
}

// Only the pair of window and process is a match: a window named with
// another process's id (as a recycled handle would be), a window that is
// gone, a hidden one and this process's own are not brought forward.
TEST_F(WindowRecordTest, AWindowIsBroughtForwardOnlyAsAShownWindowOfTheProcessNamed) {
  const DWORD self = GetCurrentProcessId();
  HWND hidden = CreateWindowExA(0, "STATIC", "hidden", WS_OVERLAPPEDWINDOW, 10, 10, 200, 100, nullptr, nullptr,
                                GetModuleHandleA(nullptr), nullptr);
  HWND gone = CreateWindowExA(0, "STATIC", "gone", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 10, 10, 200, 100, nullptr,
                              nullptr, GetModuleHandleA(nullptr), nullptr);
  DestroyWindow(gone);
  struct Case {
    const char* what;
    HWND window;
    DWORD processId;
  };
  const Case cases[] = {
      {"another process's id", window, self + 4},
      {"this process's own window", window, self},
      {"a window that is gone", gone, self + 4},
      {"a hidden window", hidden, self + 4},
      {"no window", nullptr, self + 4},
      {"no process", window, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_FALSE(platform::BringWindowForward(Value(c.window), c.processId));
  }
  DestroyWindow(hidden);
}

}  // namespace
