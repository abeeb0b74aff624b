// state/launcher_state.h: the one process-wide record of the Launcher and
// the message helper every part uses.
#pragma once

#include <cstdint>
#include <string>

#include "platform/handles.h"

class SettingsStore;
class PictureSet;
class ImagePalette;
class DibImage;
struct DisplayConfig;

// A rectangle in client coordinates, edges included.
struct LinkRect {
  std::int32_t left = 0;
  std::int32_t top = 0;
  std::int32_t right = 0;
  std::int32_t bottom = 0;
};

struct LauncherState {
  platform::ModuleHandle instance = nullptr;
  SettingsStore* settings = nullptr;  // owned
  PictureSet* backdrop = nullptr;     // owned
  ImagePalette* backdropPalette = nullptr;
  DibImage* backdropBitmap = nullptr;
  DisplayConfig* display = nullptr;  // owned
  // Where later copies read which window of this one to bring forward.
  platform::WindowRecord windowRecord = nullptr;  // owned

  // The main window's pointers, loaded when it is first set up.
  platform::CursorHandle cursorLink = nullptr;         // "WEBHAND"
  platform::CursorHandle cursorLinkPressed = nullptr;  // "WEBCLICK"
  platform::CursorHandle cursorArrow = nullptr;

  std::uint32_t appActive = 0;
  // The welcome sound of the current showing has yet to be played.
  std::uint32_t welcomeSoundOwed = 0;
  LinkRect makerLinkRect;
  LinkRect gameLinkRect;

  std::uint32_t displayWarned = 0;
  std::int32_t launcherRuns = 0;
  std::int32_t gameRuns = 0;

  // The fourteen advanced switches and the one-run factory-defaults flag;
  // options/switch_table.h ties each to its stored value, check box and
  // command-line piece.
  std::uint32_t disableSound = 0;
  std::uint32_t disableMusic = 0;
  std::uint32_t disableMovies = 0;
  std::uint32_t disableLightMap = 0;
  std::uint32_t disableDx6Cmds = 0;
  std::uint32_t disableFog = 0;
  std::uint32_t disableLines = 0;
  std::uint32_t disableModelFB = 0;
  std::uint32_t disableJoystick = 0;
  std::uint32_t enableOptSurf = 0;
  std::uint32_t enableTripBuf = 0;
  std::uint32_t enableTjuncs = 0;
  std::uint32_t enableMipSharp = 0;
  std::uint32_t enablePixDub = 0;
  std::uint32_t restoreDefaults = 0;

  std::string extraParams;
  std::uint32_t alwaysExtraParams = 0;

  std::int32_t detailLevel = 0;
  std::uint32_t detailChosen = 0;
  std::uint32_t displayChosen = 0;

  char rezName[128] = {};
  // The list position whose text each information dialog showed last. One
  // per dialog: a shared one would let "&Close" store the other dialog's
  // position when this one had nothing selected.
  std::uint32_t optionHelpSelection = 0;
  std::uint32_t cardInfoSelection = 0;
};

// The Launcher's record. Tests start each case from a fresh one with
// ResetLauncherState.
LauncherState& TheLauncher();
void ResetLauncherState();

// The caption of the Launcher's messages and its application name.
inline constexpr const char* kLauncherCaption = "Tarvo Demo";

// Shows string `stringId` of the program's string table ("Error." when it
// is missing) in a message box; returns the box's answer.
int ShowMessage(platform::WindowHandle owner, unsigned stringId, const char* caption, unsigned style);
