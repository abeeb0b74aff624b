// platform/host/host_state.h: the one record behind the host platform.
#pragma once

#include <cctype>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/host/host_platform.h"
#include "platform/instance_lock.h"
#include "platform/processes.h"
#include "platform/registry.h"
#include "platform/window_record.h"

namespace host {

// Names the system compares without regard to case are kept lower-cased.
inline std::string Lower(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

// Windows allows no '?' and no '*' in a file or folder name: a path that
// went through the system code page with a letter the code page cannot
// write ("C:\\Users\\????\\Tarvo") names nothing.
inline bool CanNameAFile(const std::string& path) { return path.find_first_of("?*") == std::string::npos; }

// A named lock of the session and the processes that have it open.
struct HostInstanceLock {
  std::uint32_t holder = 0;      // 0: nobody holds it
  bool refusesOthers = false;    // created by an elevated process
  std::uint32_t creator = 0;
  int handles = 0;
};
struct HostLockHandle {
  std::string name;
  std::uint32_t process = 0;
};

// A window record of the session and the process that wrote it.
struct HostWindowRecord {
  platform::RecordedWindow content;
  std::uint32_t writer = 0;
  bool refusesOthers = false;  // written by an elevated process
};
// A top-level window and the process that shows it.
struct HostWindow {
  std::uint32_t process = 0;
  bool shown = true;
};

struct HostState {
  // registry: lower-cased key path -> lower-cased value name -> value
  std::map<std::string, std::map<std::string, RegistryValue>> keys;
  std::set<std::string> deniedKeys;
  // lower-cased key path -> the rights its access list grants the user;
  // a key without an entry grants every right
  std::map<std::string, std::uint32_t> keyRights;
  struct OpenKey {
    std::string path;
    std::uint32_t access = 0;
  };
  std::map<platform::RegistryKey, OpenKey> openKeys;
  platform::RegistryKey nextKeyHandle = 0x1000;

  std::map<std::string, std::string> files;  // lower-cased name -> contents
  std::map<std::string, std::string> fileNames;  // lower-cased name -> name as put
  std::set<std::string> directories;          // lower-cased names
  std::uint64_t fileBytesRead = 0;            // through FileReader
  std::uint64_t fileLookups = 0;

  std::string programFilePath;
  std::string currentFolder;
  std::map<std::string, std::string> longPathForms;  // lower-cased path -> long form
  std::vector<std::string> systemProgramFolders;
  bool failFolderChanges = false;
  std::vector<FolderChange> folderChanges;

  std::optional<std::vector<HostProcess>> processTable{std::vector<HostProcess>{}};
  std::uint32_t currentProcessId = 0;
  int moduleSnapshots = 0;
  std::set<std::uint32_t> processesWithWindows;
  std::vector<std::uint32_t> processesBroughtForward;
  std::map<std::uint32_t, HostWindow> windows;  // by handle
  std::vector<std::uint32_t> windowsBroughtForward;
  std::map<std::string, HostWindowRecord> windowRecords;  // by name, as given
  std::map<platform::WindowRecord, std::string> windowRecordHandles;
  std::uintptr_t nextWindowRecordHandle = 0x7000;
  std::vector<std::string> startedProcesses;
  bool failProcessStarts = false;
  // set: every program must run elevated, and the consent ends so
  std::optional<platform::ConsentStart> consentAnswer;
  std::vector<ConsentRequest> consentRequests;
  // The library search: a folder set (the current one kept out), and
  // whether that is undone for a moment.
  bool libraryFolderSet = false;
  bool libraryFolderPaused = false;
  std::vector<bool> libraryFolderPassedOnAtStarts;

  std::map<std::string, HostInstanceLock> instanceLocks;  // by name, as given
  std::map<platform::InstanceLock, HostLockHandle> lockHandles;
  std::uintptr_t nextLockHandle = 0x5000;
  std::function<void()> lockWaitHook;
  int lockWaits = 0;
  bool refuseInstanceLocks = false;

  std::vector<std::string> orderedCalls;

  bool shiftHeld = false;

  std::map<unsigned, std::string> strings;
  std::vector<ShownMessageBox> shownBoxes;
  std::vector<int> queuedAnswers;
  DialogHandler dialogHandler;
  std::vector<std::string> dialogsRun;
  // The window shown in front now (a FrontWindow), and the template each
  // one was made from.
  platform::WindowHandle frontWindow = nullptr;
  bool frontWindowInForeground = false;
  bool frontWindowFlashing = false;
  // Windows' foreground lock: a window the program shows does not become
  // the foreground window.
  bool refuseForeground = false;
  int frontWindowsMade = 0;
  std::map<platform::WindowHandle, std::string> frontWindowTemplates;
  std::vector<std::string> loadedCursors;
  // WaitCursor and BusyWindow objects alive now, and the window held busy.
  int waitCursors = 0;
  platform::WindowHandle busyWindow = nullptr;

  std::vector<std::string> openedAddresses;
  bool failWebAddresses = false;
  std::vector<PlayedSound> playedSounds;
};

HostState& State();

}  // namespace host
