// platform/host/web_and_sound.cpp: platform/web_and_sound.h for the host: it
// records the addresses opened and the sounds played.
#include "platform/web_and_sound.h"

#include "platform/host/host_allocations.h"
#include "platform/host/host_state.h"

namespace platform {

bool OpenWebAddress(WindowHandle, const char* address) {
  host::SystemAllocations system;
  auto& state = host::State();
  state.openedAddresses.push_back(address ? address : "");
  return !state.failWebAddresses;
}

void PlaySoundResource(ModuleHandle module, const char* name, unsigned flags) {
  host::SystemAllocations system;
  host::State().playedSounds.push_back({module, name ? name : "", flags});
}

}  // namespace platform

namespace host {

const std::vector<std::string>& OpenedWebAddresses() { return State().openedAddresses; }
void FailWebAddresses(bool fail) { State().failWebAddresses = fail; }
const std::vector<PlayedSound>& PlayedSounds() { return State().playedSounds; }

}  // namespace host
