// tests/support/gtest_notification.h: GoogleTest's Notification for the
// Windows test programs, which the compiler's win32-thread runtime builds
// without std::mutex or std::condition_variable (what GoogleTest's own
// Notification is made of). GoogleTest uses it only in its helper that
// starts threads for its own tests; none of this project's tests start a
// thread, so nothing ever waits on it. Force-included before GoogleTest.
#pragma once

namespace testing {
namespace internal {

class Notification {
 public:
  void Notify() {}
  void WaitForNotification() {}
};

}  // namespace internal
}  // namespace testing
