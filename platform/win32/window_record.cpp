// platform/win32/window_record.cpp: platform/window_record.h over a named
// file mapping of the paging file.
#include "platform/window_record.h"

#include <windows.h>

#include <string>

namespace {

// The layout of the record, the same for every copy.
struct RecordLayout {
  DWORD window;
  DWORD processId;
};

// In the session's own namespace, as the lock is, so that the copies that
// share a lock share the record; a name of its own, since a mapping cannot
// have the mutex's name.
std::string SessionName(const char* name) { return std::string("Local\\") + name; }

}  // namespace

namespace platform {

bool WriteWindowRecord(const char* name, WindowHandle window, WindowRecord& record) {
  if (record == nullptr) {
    // Memory of the paging file starts as zeros: a reader that comes before
    // the first write sees no process and no window.
    record = CreateFileMappingA(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0, sizeof(RecordLayout),
                                SessionName(name).c_str());
    if (record == nullptr) return false;
  }
  auto* view = static_cast<volatile RecordLayout*>(MapViewOfFile(static_cast<HANDLE>(record), FILE_MAP_WRITE, 0, 0,
                                                        sizeof(RecordLayout)));
  if (view == nullptr) return false;
  // Each field is one aligned 32-bit store, which a reader never sees half
  // done; the process id comes first and stays the same for the writer's
  // whole run, so a reader sees the window before or after a change, never
  // a window paired with a stranger's id.
  view->processId = GetCurrentProcessId();
  view->window = static_cast<DWORD>(reinterpret_cast<ULONG_PTR>(window));
  UnmapViewOfFile(const_cast<RecordLayout*>(view));
  return true;
}

void CloseWindowRecord(WindowRecord& record) {
  if (record != nullptr) CloseHandle(static_cast<HANDLE>(record));
  record = nullptr;
}

WindowRecordRead ReadWindowRecord(const char* name, RecordedWindow& recorded) {
  recorded = {};
  // Read access only: a copy never writes into another copy's record, and
  // an elevated writer's record (its integrity level forbids writing up)
  // could not be opened for writing anyway.
  HANDLE mapping = OpenFileMappingA(FILE_MAP_READ, FALSE, SessionName(name).c_str());
  if (mapping == nullptr)
    return GetLastError() == ERROR_ACCESS_DENIED ? WindowRecordRead::refused : WindowRecordRead::absent;
  const auto* view =
      static_cast<const volatile RecordLayout*>(MapViewOfFile(mapping, FILE_MAP_READ, 0, 0, sizeof(RecordLayout)));
  WindowRecordRead result = WindowRecordRead::refused;
  if (view != nullptr) {
    recorded.processId = view->processId;
    recorded.window = view->window;
    UnmapViewOfFile(const_cast<const RecordLayout*>(view));
    result = WindowRecordRead::found;
  }
  CloseHandle(mapping);
  return result;
}

}  // namespace platform
