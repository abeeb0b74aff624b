// tests/win32/gtest_notification_test.cpp: the Notification GoogleTest's
// threads wait on in the Windows test programs
// (tests/support/gtest_notification.h) holds a waiting thread until it is
// notified, and lets every later wait through.
#include <windows.h>

#include <gtest/gtest.h>

namespace {

struct Waiter {
  testing::internal::Notification* notification;
  volatile LONG passed;
};

DWORD WINAPI WaitThenPass(void* parameter) {
  auto* waiter = static_cast<Waiter*>(parameter);
  waiter->notification->WaitForNotification();
  InterlockedExchange(&waiter->passed, 1);
  return 0;
}

TEST(GtestNotificationTest, AWaitLastsUntilTheNotification) {
  testing::internal::Notification notification;
  Waiter waiter{&notification, 0};
  HANDLE thread = CreateThread(nullptr, 0, WaitThenPass, &waiter, 0, nullptr);
  ASSERT_NE(thread, nullptr) << "CreateThread failed with error " << GetLastError();
  // A wait that returned at once would let the thread end within this time.
  DWORD before = WaitForSingleObject(thread, 300);
  EXPECT_EQ(before, static_cast<DWORD>(WAIT_TIMEOUT)) << "got " << before << ": the thread went on unnotified";
  EXPECT_EQ(waiter.passed, 0);
  notification.Notify();
  DWORD after = WaitForSingleObject(thread, 10000);
  EXPECT_EQ(after, static_cast<DWORD>(WAIT_OBJECT_0)) << "got " << after << ": the notified thread still waits";
  EXPECT_EQ(waiter.passed, 1);
  CloseHandle(thread);
  // Once notified, it stays so: a later wait passes at once.
  notification.WaitForNotification();
}

}  // namespace
