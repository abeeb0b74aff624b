// options/switch_table.h: the fourteen advanced switches and the
// factory-defaults flag, each tied to its LauncherState field, stored value,
// check box, label, help string and command-line piece.
#pragma once

#include <cstdint>
#include <string>

#include "state/launcher_state.h"

struct SwitchInfo {
  std::uint32_t LauncherState::*field;
  const char* storedAs;  // settings value; null: never stored
  int control;           // check box of the "ADVANCED" dialog
  const char* label;     // the check box's text
  unsigned helpString;   // string-table id of its help text
  const char* piece;     // what it adds to the game's command line
  int emissionOrder;     // place of the piece in the command line, 1..15
};

constexpr int kSwitchCount = 15;

// In the order in which the switches are loaded and stored; the last entry
// is the factory-defaults flag.
extern const SwitchInfo kSwitches[kSwitchCount];

// The advanced pieces of the game's command line, each with its own leading
// blank, in emission order; empty when nothing is on.
std::string BuildAdvancedArgs();
