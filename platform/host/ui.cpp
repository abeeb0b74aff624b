// platform/host/ui.cpp: platform/ui.h and platform/keyboard.h for the host:
// a string table, message boxes and dialogs that tests script and inspect.
#include "platform/ui.h"

#include <cstring>
#include <map>
#include <string>

#include "platform/host/host_allocations.h"
#include "platform/host/host_state.h"
#include "platform/keyboard.h"

namespace platform {

int ShowMessageBox(WindowHandle owner, const char* text, const char* caption, unsigned style) {
  host::SystemAllocations system;
  auto& state = host::State();
  state.shownBoxes.push_back({owner, text ? text : "", caption ? caption : "", style});
  if (state.queuedAnswers.empty()) return kAnswerOk;
  int answer = state.queuedAnswers.front();
  state.queuedAnswers.erase(state.queuedAnswers.begin());
  return answer;
}

int LoadResourceString(ModuleHandle, unsigned id, char* buffer, int capacity) {
  host::SystemAllocations system;
  auto& strings = host::State().strings;
  auto it = strings.find(id);
  if (buffer == nullptr || capacity <= 0) return 0;
  // A string that is missing or empty gives 0 and may leave the buffer
  // cleared; the model clears it, so a caller that shows it anyway shows
  // nothing.
  if (it == strings.end()) {
    buffer[0] = '\0';
    return 0;
  }
  // Like the system: as much as fits, always terminated.
  int count = static_cast<int>(std::min<std::size_t>(it->second.size(), static_cast<std::size_t>(capacity - 1)));
  std::memcpy(buffer, it->second.data(), static_cast<std::size_t>(count));
  buffer[count] = '\0';
  return count;
}

CursorHandle LoadCursorResource(ModuleHandle, const char* name) {
  host::SystemAllocations system;
  // A distinct, stable handle per name so that tests can tell cursors apart.
  static std::map<std::string, char> cursors;
  std::string key = name ? name : "<arrow>";
  host::State().loadedCursors.push_back(key);
  return &cursors[key];
}

std::intptr_t RunDialog(ModuleHandle, const char* templateName, WindowHandle owner) {
  host::SystemAllocations system;
  auto& state = host::State();
  state.dialogsRun.push_back(templateName);
  if (!state.dialogHandler) return 0;
  return state.dialogHandler(templateName, owner);
}

FrontWindow::FrontWindow(ModuleHandle, const char* templateName) : window(nullptr) {
  host::SystemAllocations system;
  auto& state = host::State();
  static char handles[64];
  window = &handles[state.frontWindowsMade++ % 64];
  state.frontWindow = window;
  state.frontWindowTemplates[window] = templateName;
}

FrontWindow::~FrontWindow() {
  auto& state = host::State();
  if (state.frontWindow == window) state.frontWindow = nullptr;
}

WaitCursor::WaitCursor() : previous(nullptr) { ++host::State().waitCursors; }
WaitCursor::~WaitCursor() { --host::State().waitCursors; }

BusyWindow::BusyWindow(WindowHandle window) : window(window), wasEnabled(host::State().busyWindow == nullptr) {
  if (wasEnabled) host::State().busyWindow = window;
}
BusyWindow::~BusyWindow() {
  if (wasEnabled) host::State().busyWindow = nullptr;
}

bool IsShiftHeld() { return host::State().shiftHeld; }

}  // namespace platform

namespace host {

void SetShiftHeld(bool held) { State().shiftHeld = held; }
bool WaitCursorShown() { return State().waitCursors > 0; }
platform::WindowHandle BusyWindowNow() { return State().busyWindow; }
void PutString(unsigned id, const std::string& text) { State().strings[id] = text; }
const std::vector<ShownMessageBox>& ShownMessageBoxes() { return State().shownBoxes; }
void QueueMessageBoxAnswer(int answer) { State().queuedAnswers.push_back(answer); }
void SetDialogHandler(DialogHandler handler) { State().dialogHandler = std::move(handler); }
const std::vector<std::string>& DialogsRun() { return State().dialogsRun; }
const std::vector<std::string>& LoadedCursors() { return State().loadedCursors; }

}  // namespace host
