// platform/win32/shell_com.h: COM on the Launcher's thread for the shell's
// ShellExecute calls.
#pragma once

namespace platform {

// ShellExecuteA and ShellExecuteExA may hand their work to a handler that
// is a COM object (a browser's web-address handler, the consent service's
// start of an elevated program); Windows asks for COM on the calling thread
// first, as a single-threaded apartment without OLE1 DDE. Started once,
// before the first such call, from OLE32 loaded on first use; it lasts
// until the Launcher ends. A thread that already has COM in another mode
// keeps it. The web links' accessible role (link_role.cpp) is set through
// a COM object too and starts COM the same way.
void StartComForShell();

}  // namespace platform
