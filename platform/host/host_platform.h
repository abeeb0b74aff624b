// platform/host/host_platform.h: hooks with which host tests and tools
// arrange the in-memory platform (registry, files, processes, key state,
// string table, message boxes, dialogs) and read back what the logic did.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/handles.h"
#include "platform/processes.h"

namespace host {

// Forgets everything arranged or recorded so far.
void ResetPlatform();

// Other parts of the host platform keep state of their own; a static
// ResetHook makes ResetPlatform forget that too.
struct ResetHook {
  explicit ResetHook(void (*hook)());
};

// ---- registry: keys are paths such as "HKLM\\Software\\Maker" ----
struct RegistryValue {
  std::uint32_t type = 0;
  std::vector<unsigned char> data;
};
bool RegistryKeyExists(const std::string& path);
// Makes the key (not its parents) exist, as an installer would have.
void PutRegistryKey(const std::string& path);
std::optional<RegistryValue> GetRegistryValue(const std::string& keyPath, const std::string& name);
void PutRegistryValue(const std::string& keyPath, const std::string& name, std::uint32_t type,
                      const void* data, std::uint32_t size);
// Creating (not opening) a key at this path fails with access denied.
void DenyKeyCreation(const std::string& path);
// The key's access list grants the user only `rights` (KEY_* bits): asking
// for any other right when opening or creating it is refused, as Windows
// refuses it.
void LimitKeyRights(const std::string& path, std::uint32_t rights);
// Key handles handed out and not closed yet.
int OpenRegistryHandles();

// ---- files: an in-memory overlay in front of the real file system ----
void PutFile(const std::string& name, const std::string& contents);
void PutDirectory(const std::string& name);
// Bytes read through platform::FileReader so far.
std::uint64_t FileBytesRead();

// File lookups so far: names looked up, files opened, folders searched.
std::uint64_t FileLookups();

// ---- the current folder and the program's own path ----
// What ProgramFilePath reports; empty: the path cannot be read.
void SetProgramFilePath(const std::string& path);
// The folder the process starts in, as CurrentFolder reports it.
void PutCurrentFolder(const std::string& folder);
// The long form LongPathForm gives for a path (any other path is its own).
void PutLongPathForm(const std::string& path, const std::string& longForm);
// What SystemProgramFolders reports (none unless put).
void PutSystemProgramFolders(std::vector<std::string> folders);
// SetCurrentFolder fails while set.
void FailFolderChanges(bool fail);
struct FolderChange {
  std::string folder;               // as asked for
  std::uint64_t fileLookupsBefore;  // FileLookups() at the time
  bool made;                        // false: the system refused it
};
// Every SetCurrentFolder, made or refused, in order.
const std::vector<FolderChange>& FolderChanges();

// ---- processes: a table that behaves as Windows' process snapshots do ----
struct HostProcess {
  std::uint32_t id = 0;
  std::string exeFile;                          // what the process list reports
  std::optional<platform::ProcessImage> image;  // nullopt: its modules cannot be read
  int busySnapshots = 0;  // module snapshots that fail with "try again" before one succeeds
};
// The table the next snapshots report; nullopt: no snapshot service.
void SetProcessTable(std::optional<std::vector<HostProcess>> table);
// The calling process's id, as CurrentProcessId reports it (0 unless set):
// a module snapshot of id 0 answers with its image.
void SetCurrentProcessId(std::uint32_t id);
// Module snapshots asked for so far.
int ModuleSnapshotsTaken();
// Every command line handed to StartProcess, in order.
const std::vector<std::string>& StartedProcesses();
void FailProcessStarts(bool fail);
// From now on every program must run elevated: a plain start answers
// elevation required, and a start with consent ends with `answer` (a
// started one is also recorded in StartedProcesses as "program parameters").
void RequireElevation(platform::ConsentStart answer);
// A start with consent as the shell was asked for it.
struct ConsentRequest {
  std::string programPath;
  std::string parameters;
  std::string folder;
  std::string ownerTemplate;  // the template of the owner window; empty: no window of the program's
  bool ownerInFront = false;  // the owner was shown in front of the player when the shell was asked
};
const std::vector<ConsentRequest>& ConsentRequests();
// Whether a program started now would inherit the Launcher's own change to
// the library search, as Windows passes on a folder set with
// SetDllDirectoryA; and that, for every start tried (plain and through the
// shell), in order.
bool LibraryFolderPassedOn();
const std::vector<bool>& LibraryFolderPassedOnAtStarts();
// Lets the process show a window that can be brought forward.
void GiveProcessAWindow(std::uint32_t processId);
// Lets the process show a dialog window captioned `caption` (whatever its
// program file is called), which can be brought forward.
void GiveProcessADialog(std::uint32_t processId, const std::string& caption);
// Every process asked to bring its window forward, in order.
const std::vector<std::uint32_t>& ProcessesBroughtForward();

// ---- the session's named locks: a handle belongs to the process that was
// current (SetCurrentProcessId) when it was opened, so a test can play two
// copies by switching between them ----
// Process `processId` creates lock `name` and holds it; an elevated process
// creates it so that plain processes may not open it.
void HoldInstanceLock(std::uint32_t processId, const std::string& name, bool elevated);
// Process `processId` ends: its handles close, a lock it holds is left
// abandoned, and a lock without handles is gone.
void EndProcessHoldingLocks(std::uint32_t processId);
// The process holding lock `name`; 0 when nobody holds it or it is gone.
std::uint32_t InstanceLockHolder(const std::string& name);
// Called at every wait for a lock, when its time has passed and before the
// lock is looked at again: what the other copy did meanwhile.
void SetInstanceLockWaitHook(std::function<void()> hook);
// While set, no lock is given, as when an object of another kind has the
// name.
void RefuseInstanceLocks(bool refuse);
// Waits for a lock so far.
int InstanceLockWaits();

// ---- the order of what the program did ----
// The calls whose order against one another matters, each as one line, in
// the order they were made: "write value NAME" for every value the
// registry took, "release lock NAME" for every lock this process held and
// let go of.
const std::vector<std::string>& OrderedCalls();

// ---- keyboard ----
void SetShiftHeld(bool held);
// Whether a WaitCursor shows now, and the window a BusyWindow holds now.
bool WaitCursorShown();
platform::WindowHandle BusyWindowNow();

// ---- string table, message boxes, dialogs ----
void PutString(unsigned id, const std::string& text);
struct ShownMessageBox {
  platform::WindowHandle owner;
  std::string text;
  std::string caption;
  unsigned style;
};
const std::vector<ShownMessageBox>& ShownMessageBoxes();
// Answers for the next message boxes, in order; OK when none is queued.
void QueueMessageBoxAnswer(int answer);

// Called for every dialog run; its result is the dialog's end value.
// Without a handler every dialog ends with 0.
using DialogHandler = std::function<std::intptr_t(const std::string& templateName, platform::WindowHandle owner)>;
void SetDialogHandler(DialogHandler handler);

// The cursors loaded so far, by name ("<arrow>" for the standard arrow).
const std::vector<std::string>& LoadedCursors();
const std::vector<std::string>& DialogsRun();

// ---- web browser and sound ----
const std::vector<std::string>& OpenedWebAddresses();
// The browser reports failure for every address while set.
void FailWebAddresses(bool fail);
struct PlayedSound {
  platform::ModuleHandle module;
  std::string name;
  unsigned flags;
};
const std::vector<PlayedSound>& PlayedSounds();

}  // namespace host
