// tests/unit/allocation_failures.h: failing a program's allocations one
// after another, for tests that an operation ends each such failure as a
// failure, with nothing thrown.
#pragma once

#include <gtest/gtest.h>

#include <functional>

#include "platform/host/host_allocations.h"

// Runs `operation` with its first, second, ... allocation failing until it
// runs through without reaching the failure; `settle` checks and clears what
// a failed run may have left. Returns how many allocations were failed.
inline long FailEachAllocationInTurn(const std::function<bool()>& operation, const std::function<void(long)>& settle) {
  for (long failing = 0; failing < 100000; ++failing) {
    host::FailAllocationAfter(failing);
    bool succeeded = false;
    bool threw = false;
    try {
      succeeded = operation();
    } catch (...) {
      threw = true;
    }
    bool failureHappened = !host::AllocationFailurePending();
    host::StopFailingAllocations();
    EXPECT_FALSE(threw) << "allocation " << failing << " failed and an exception escaped";
    if (!failureHappened) {
      EXPECT_TRUE(succeeded) << "no allocation failed, yet the operation failed";
      return failing;
    }
    EXPECT_FALSE(succeeded) << "allocation " << failing << " failed, yet the operation reports success";
    settle(failing);
  }
  ADD_FAILURE() << "the operation never ran through";
  return 0;
}

