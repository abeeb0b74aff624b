// platform/host/allocations.cpp: the global operator new of host builds,
// able to fail one allocation on demand (platform/host/host_allocations.h).
#include <cstdlib>
#include <new>

#include "platform/host/host_allocations.h"

namespace {

// Allocations still allowed before one fails, counted down on each counted allocation; when it
// reaches 0 that allocation throws and the count returns to -1, so each request fails exactly one
// allocation. E.g. FailAllocationAfter(2): two allocations succeed (2 to 1 to 0), the third
// throws.
long allocationsBeforeFailure = -1;  // -1: no failure asked for
// Depth of open SystemAllocations scopes; while above zero, allocations neither fail nor use up
// the countdown.
int systemDepth = 0;

void* Allocate(std::size_t size) {
  if (systemDepth == 0 && allocationsBeforeFailure >= 0) {
    if (allocationsBeforeFailure == 0) {
      allocationsBeforeFailure = -1;
      throw std::bad_alloc();
    }
    --allocationsBeforeFailure;
  }
  // malloc(0) may give null, so a zero-byte request asks for one byte and null keeps meaning out
  // of memory.
  if (void* memory = std::malloc(size == 0 ? 1 : size)) return memory;
  throw std::bad_alloc();
}

}  // namespace

void* operator new(std::size_t size) { return Allocate(size); }
void* operator new[](std::size_t size) { return Allocate(size); }
// The nothrow forms share the same countdown and turn its bad_alloc into null.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  try {
    return Allocate(size);
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
  try {
    return Allocate(size);
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
}
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete[](void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete[](void* memory, std::size_t) noexcept { std::free(memory); }

namespace host {

void FailAllocationAfter(long others) { allocationsBeforeFailure = others; }
bool AllocationFailurePending() { return allocationsBeforeFailure >= 0; }
void StopFailingAllocations() { allocationsBeforeFailure = -1; }

SystemAllocations::SystemAllocations() { ++systemDepth; }
SystemAllocations::~SystemAllocations() { --systemDepth; }

}  // namespace host
