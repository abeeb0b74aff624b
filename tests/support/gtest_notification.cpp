// tests/support/gtest_notification.cpp: tests/support/gtest_notification.h
// over a manual-reset Win32 event. A test program whose event cannot be
// made or waited on stops at once with a message: a wait that returned
// early would let GoogleTest's threads race unseen.
#include "tests/support/gtest_notification.h"

#include <windows.h>

#include <cstdio>
#include <cstdlib>

namespace testing {
namespace internal {

namespace {

[[noreturn]] void Fail(const char* what) {
  std::fprintf(stderr, "Notification: %s failed with error %lu\n", what, GetLastError());
  std::abort();
}

}  // namespace

Notification::Notification() : event_(CreateEventW(nullptr, TRUE, FALSE, nullptr)) {
  if (event_ == nullptr) Fail("CreateEventW");
}

Notification::~Notification() { CloseHandle(event_); }

void Notification::Notify() {
  if (!SetEvent(event_)) Fail("SetEvent");
}

void Notification::WaitForNotification() {
  if (WaitForSingleObject(event_, INFINITE) != WAIT_OBJECT_0) Fail("WaitForSingleObject");
}

}  // namespace internal
}  // namespace testing
