// platform/host/host_allocations.h: hooks with which host tests make one
// of the program's allocations fail, to see that a failed allocation ends
// the operation as a failure and never escapes. The host platform replaces
// the global operator new for this; with no failure asked for, it
// allocates as usual.
#pragma once

namespace host {

// The allocation after `others` more succeed (0: the next one) throws
// std::bad_alloc; later ones succeed again.
void FailAllocationAfter(long others);
// True while the asked-for failure has not happened yet.
bool AllocationFailurePending();
void StopFailingAllocations();

// While one lives, allocations neither fail nor count: the host platform's
// own bookkeeping stands for the system, whose calls do not throw.
class SystemAllocations {
 public:
  SystemAllocations();
  ~SystemAllocations();
  SystemAllocations(const SystemAllocations&) = delete;
  SystemAllocations& operator=(const SystemAllocations&) = delete;
};

}  // namespace host
