// platform/window_record.h: a small record, named in the player's session,
// in which a running program tells later copies of itself which of its
// windows to bring forward: the window and the id of the process showing
// it. Only copies of the program know the name, so no other program's
// windows are ever looked at. Implemented by platform/win32/window_record.cpp
// (a named file mapping) and platform/host/window_record.cpp.
#pragma once

#include <cstdint>

#include "platform/handles.h"

namespace platform {

// The writing process keeps its record (a WindowRecord of
// platform/handles.h) open for as long as it runs; null before the first
// write or when the system gave none.

// Writes `window` (null: none shown now) and this process's id into the
// record `name`, creating the record on the first write. False when the
// system gives no record of that name (an object of another kind has it).
bool WriteWindowRecord(const char* name, WindowHandle window, WindowRecord& record);

// Closes the record; it is gone once no process has it open.
void CloseWindowRecord(WindowRecord& record);

// What a record holds, as 32-bit values: window handles have 32 significant
// bits in every process of the session, 32- or 64-bit.
struct RecordedWindow {
  std::uint32_t window = 0;     // 0: the writer shows no window now
  std::uint32_t processId = 0;  // 0: nothing written yet
};

enum class WindowRecordRead {
  found,    // `recorded` holds what was written (possibly nothing yet)
  absent,   // no process has the record open
  refused,  // the record exists but this process may not read it (its
            // writer runs elevated)
};

// Reads the record `name` without keeping it open.
WindowRecordRead ReadWindowRecord(const char* name, RecordedWindow& recorded);

}  // namespace platform
