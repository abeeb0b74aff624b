// platform/handles.h: opaque handles that the portable code passes through
// the seam without looking inside.
#pragma once

namespace platform {

using WindowHandle = void*;
using ModuleHandle = void*;
using CursorHandle = void*;
// A window record this process writes (platform/window_record.h).
using WindowRecord = void*;

}  // namespace platform
