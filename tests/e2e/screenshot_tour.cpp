// tests/e2e/screenshot_tour.cpp: opens every window a player can meet, one
// after the other, in a fresh game folder, and saves a picture of each as
// FOLDER/NAME.png (FOLDER is a host path). scripts/screenshots.sh runs it
// on a virtual display. Ends with 1 when a window did not come.
#include <windows.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "tests/e2e/driver.h"

using namespace e2e;

namespace {

// Runs a program of the host system (Wine starts ELF programs too) and
// waits for it.
void RunHostProgram(const char* commandLine) {
  std::vector<char> writable(commandLine, commandLine + std::strlen(commandLine) + 1);
  STARTUPINFOA startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION started{};
  if (!CreateProcessA(nullptr, writable.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &started))
    return;
  WaitForSingleObject(started.hProcess, 10000);
  CloseHandle(started.hThread);
  CloseHandle(started.hProcess);
}

constexpr int kPlayButton = 1;
constexpr int kQuitButton = 2;
constexpr int kMakerLink = 1011;
constexpr int kHelpButton = 1069;
constexpr int kCardsButton = 1066;
constexpr int kInfoList = 1072;
constexpr int kMediumDetailButton = 1047;

class Tour {
 public:
  explicit Tour(std::string folder) : folder(std::move(folder)) {}

  // Waits for the window, lets it paint, and saves it as NAME.png.
  HWND Shoot(const LauncherProcess& launcher, const char* title, const char* name) {
    HWND window = launcher.WaitForWindow(title);
    if (window == nullptr) {
      std::fprintf(stderr, "no window \"%s\" for %s.png\n", title, name);
      failed = true;
      return nullptr;
    }
    // Once the window has answered a message its set-up is done; the
    // pause lets it paint.
    DWORD_PTR answer;
    SendMessageTimeoutA(window, WM_NULL, 0, 0, SMTO_NORMAL, 10000, &answer);
    Sleep(1500);
    RECT rect;
    GetWindowRect(window, &rect);
    Capture(rect, name);
    std::printf("%s.png: \"%s\", %ld x %ld\n", name, title, rect.right - rect.left, rect.bottom - rect.top);
    return window;
  }
  // Presses a button that ends `window` and waits until it is gone.
  static void Close(HWND window, int button) {
    if (window == nullptr) return;
    PressButton(window, button);
    WaitUntilGone(window);
  }
  bool Failed() const { return failed; }

 private:
  // Saves the part of the screen under `rect` as NAME.png. The tour runs
  // in a Wine desktop that covers the X screen from its corner, so that
  // part is what the player sees. A program of the host
  // starts without Wine waiting for it, so the picture is written under
  // another name and renamed when complete, and the rename is waited for.
  void Capture(const RECT& rect, const char* name) {
    std::string png = folder + "/" + name + ".png";
    std::string seenFromWine = "Z:" + png;
    DeleteFileA(seenFromWine.c_str());
    char command[1024];
    std::snprintf(command, sizeof command,
                  "Z:\\bin\\sh -c \"import -window root -crop %ldx%ld+%ld+%ld +repage "
                  "-define png:exclude-chunks=date,time %s.part.png && mv %s.part.png %s\"",
                  rect.right - rect.left, rect.bottom - rect.top, rect.left, rect.top, png.c_str(), png.c_str(),
                  png.c_str());
    RunHostProgram(command);
    if (!WaitFor([&] { return GetFileAttributesA(seenFromWine.c_str()) != INVALID_FILE_ATTRIBUTES; }, 15000)) {
      std::fprintf(stderr, "%s.png was not written\n", name);
      failed = true;
    }
  }

  std::string folder;
  bool failed = false;
};

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s HOST_FOLDER\n", argv[0]);
    return 2;
  }
  Tour tour(argv[1]);
  ResetLauncherKey();  // a first run: the warnings and the detail dialog come
  GameFolder folder("screenshot-tour");
  LauncherProcess launcher(folder);

  HWND main = tour.Shoot(launcher, kMainWindowTitle, "main-window");
  if (main == nullptr) return 1;

  // The maker's link with the keyboard focus, as Tab leaves it: the dialog
  // manager moves the focus, and the label is told to show focus cues (a
  // Tab does that on Windows; Wine passes the dialog's cue state on to no
  // control).
  HWND makerLink = GetDlgItem(main, kMakerLink);
  PostMessageA(main, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(makerLink), TRUE);
  SendMessageA(makerLink, WM_UPDATEUISTATE, MAKEWPARAM(UIS_CLEAR, UISF_HIDEFOCUS), 0);
  tour.Shoot(launcher, kMainWindowTitle, "main-window-link-focus");
  PostMessageA(main, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(GetDlgItem(main, kPlayButton)), TRUE);

  PressButton(main, kDisplayButton);
  Tour::Close(tour.Shoot(launcher, kMessageCaption, "display-warning"), IDOK);
  Tour::Close(tour.Shoot(launcher, "Tarvo Demo Display Settings", "display"), IDCANCEL);

  PressButton(main, kAdvancedButton);
  Tour::Close(tour.Shoot(launcher, "Advanced Options", "advanced-warning"), IDOK);
  HWND advanced = tour.Shoot(launcher, "Tarvo Demo Advanced Options", "advanced");
  if (advanced) {
    PressButton(advanced, kHelpButton);
    if (HWND help = launcher.WaitForWindow("Advanced Options - Help")) {
      SelectListItem(help, kInfoList, 0);
      Tour::Close(tour.Shoot(launcher, "Advanced Options - Help", "option-help"), IDOK);
    }
    PressButton(advanced, kCardsButton);
    if (HWND cards = launcher.WaitForWindow("Advanced Options - 3D Cards")) {
      SelectListItem(cards, kInfoList, 0);
      Tour::Close(tour.Shoot(launcher, "Advanced Options - 3D Cards", "card-notes"), IDOK);
    }
    Tour::Close(advanced, IDCANCEL);
  }

  PressButton(main, kPlayButton);
  HWND detail = tour.Shoot(launcher, kDetailTitle, "detail");
  {
    ShiftHeld shift;  // the command line is shown before the game starts
    Tour::Close(detail, kMediumDetailButton);
    HWND line = tour.Shoot(launcher, kCommandLineCaption, "command-line");
    Tour::Close(line, IDCANCEL);
  }
  main = launcher.WaitForWindow(kMainWindowTitle);
  Tour::Close(main, kQuitButton);
  launcher.WaitForExit();
  ResetLauncherKey();
  return tour.Failed() ? 1 : 0;
}
