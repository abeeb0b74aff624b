// platform/host/window_record.cpp: platform/window_record.h over a table of
// named records that behaves as Windows' named file mappings do: one
// process creates a record and the others open it, it starts as zeros, it
// is gone when its writer (the one process keeping it open) has ended, and
// one an elevated process made refuses plain processes.
#include "platform/window_record.h"

#include "platform/host/host_allocations.h"
#include "platform/host/host_state.h"

namespace platform {

bool WriteWindowRecord(const char* name, WindowHandle window, WindowRecord& record) {
  host::SystemAllocations system;
  auto& state = host::State();
  // A null record means first use in this process: open the named record, or create it zeroed, and
  // get a handle for it; a record another process made while elevated refuses.
  if (record == nullptr) {
    auto existing = state.windowRecords.find(name);
    if (existing != state.windowRecords.end() && existing->second.refusesOthers &&
        existing->second.writer != state.currentProcessId)
      return false;
    host::HostWindowRecord& made = state.windowRecords[name];
    // The opener becomes the writer even when the record already existed.
    made.writer = state.currentProcessId;
    record = reinterpret_cast<WindowRecord>(state.nextWindowRecordHandle++);
    state.windowRecordHandles[record] = name;
  }
  auto open = state.windowRecordHandles.find(record);
  // A handle never issued or already closed writes nothing.
  if (open == state.windowRecordHandles.end()) return false;
  auto& content = state.windowRecords[open->second].content;
  content.processId = state.currentProcessId;
  // Only 32 bits of the window handle are kept.
  content.window = static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(window));
  return true;
}

void CloseWindowRecord(WindowRecord& record) {
  host::SystemAllocations system;
  auto& state = host::State();
  auto open = state.windowRecordHandles.find(record);
  if (open != state.windowRecordHandles.end()) {
    // The record goes with its handle, so later reads find it absent.
    state.windowRecords.erase(open->second);
    state.windowRecordHandles.erase(open);
  }
  record = nullptr;
}

WindowRecordRead ReadWindowRecord(const char* name, RecordedWindow& recorded) {
  host::SystemAllocations system;
  auto& state = host::State();
  // Cleared first, so an absent or refused result leaves zeros.
  recorded = {};
  auto found = state.windowRecords.find(name);
  if (found == state.windowRecords.end()) return WindowRecordRead::absent;
  if (found->second.refusesOthers && found->second.writer != state.currentProcessId) return WindowRecordRead::refused;
  recorded = found->second.content;
  return WindowRecordRead::found;
}

}  // namespace platform

namespace host {

// Writes as another process: the current id is swapped in for the call and restored, an existing
// handle to that name is reused, and elevated is applied only when that process ended up as the
// writer, so a refused write leaves the flag as it was.
void WriteWindowRecordAs(std::uint32_t processId, const std::string& name, std::uint32_t window, bool elevated) {
  auto& state = State();
  std::uint32_t caller = state.currentProcessId;
  state.currentProcessId = processId;
  platform::WindowRecord record = nullptr;
  for (const auto& [handle, recordName] : state.windowRecordHandles) {
    if (recordName == name) record = handle;
  }
  platform::WriteWindowRecord(name.c_str(), reinterpret_cast<platform::WindowHandle>(std::uintptr_t{window}), record);
  state.currentProcessId = caller;
  auto written = state.windowRecords.find(name);
  if (written != state.windowRecords.end() && written->second.writer == processId)
    written->second.refusesOthers = elevated;
}

// Reads the content with no refusal check, whichever process made it.
std::optional<platform::RecordedWindow> WindowRecordContent(const std::string& name) {
  auto found = State().windowRecords.find(name);
  if (found == State().windowRecords.end()) return std::nullopt;
  return found->second.content;
}

}  // namespace host
