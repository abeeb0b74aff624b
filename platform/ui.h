// platform/ui.h: message boxes, the program's string table, cursors and modal
// dialogs. Implemented by platform/win32/ui.cpp and platform/host/ui.cpp.
#pragma once

#include <cstdint>

#include "platform/handles.h"

namespace platform {

// Message-box styles and answers, with the values the system gives them.
constexpr unsigned kBoxOk = 0x0;
constexpr unsigned kBoxOkCancel = 0x1;
constexpr unsigned kBoxIconExclamation = 0x30;
constexpr int kAnswerOk = 1;
constexpr int kAnswerCancel = 2;

// Every dialog and message box below is made after the system's common
// controls are loaded, which on Windows XP make their standard controls.

int ShowMessageBox(WindowHandle owner, const char* text, const char* caption, unsigned style);

// Loads string `id` of `module`'s string table into `buffer`, at most
// `capacity` bytes with the terminator. Returns the characters copied; 0
// (and the buffer untouched) when there is no such string.
int LoadResourceString(ModuleHandle module, unsigned id, char* buffer, int capacity);

// A cursor resource of `module`, or the system's standard arrow when `name`
// is null. Null when it cannot be loaded.
CursorHandle LoadCursorResource(ModuleHandle module, const char* name);

// Runs the dialog template `templateName` of `module` modally, owned by
// `owner`, and returns the value it ended with; -1 when it could not be
// created.
std::intptr_t RunDialog(ModuleHandle module, const char* templateName, WindowHandle owner);

// A small window of the program's own, made from the dialog template
// `templateName` and shown in front of the player for as long as the object
// lives: the owner Windows needs for a prompt it shows on the program's
// behalf. Handle() is null when it could not be made.
class FrontWindow {
 public:
  FrontWindow(ModuleHandle module, const char* templateName);
  ~FrontWindow();
  FrontWindow(const FrontWindow&) = delete;
  FrontWindow& operator=(const FrontWindow&) = delete;
  WindowHandle Handle() const { return window; }

 private:
  WindowHandle window;
};

// While an object of this class lives, the top-level window of `window`
// takes no input from the player, as the owner of a modal dialog does: it
// is disabled, and it holds the mouse so that the wait cursor stays shown
// over it while the thread serves its messages. Null holds nothing.
class BusyWindow {
 public:
  explicit BusyWindow(WindowHandle window);
  ~BusyWindow();
  BusyWindow(const BusyWindow&) = delete;
  BusyWindow& operator=(const BusyWindow&) = delete;

 private:
  WindowHandle window;
  bool wasEnabled;
};

// Shows the wait cursor while an object of this class lives.
class WaitCursor {
 public:
  WaitCursor();
  ~WaitCursor();
  WaitCursor(const WaitCursor&) = delete;
  WaitCursor& operator=(const WaitCursor&) = delete;

 private:
  CursorHandle previous;
};

}  // namespace platform
