// tests/support/gtest_notification.h: GoogleTest's Notification for the
// Windows test programs, which the compiler's win32-thread runtime builds
// without std::mutex or std::condition_variable (what GoogleTest's own
// Notification is made of). A Win32 event instead: a wait blocks until
// Notify, as GoogleTest's threads expect. Force-included before GoogleTest;
// tests/support/gtest_notification.cpp holds the calls, so that no test
// source gets <windows.h> from here.
#pragma once

namespace testing {
namespace internal {

class Notification {
 public:
  Notification();
  ~Notification();
  Notification(const Notification&) = delete;
  Notification& operator=(const Notification&) = delete;

  // Lets every waiter, present and future, go on.
  void Notify();
  // Blocks until Notify has been called.
  void WaitForNotification();

 private:
  void* event_;  // a manual-reset event
};

}  // namespace internal
}  // namespace testing
