// options/switch_table.h: the fourteen advanced switches and the
// factory-defaults flag, each tied to its LauncherState field, stored value,
// check box and command-line piece. The check boxes' labels live in the
// "ADVANCED" template, the help texts' ids in the option-help entries
// (options/info_entries.cpp).
#pragma once

#include <cstdint>
#include <string>

#include "state/launcher_state.h"

struct SwitchInfo {
  std::uint32_t LauncherState::*field;
  const char* storedAs;  // settings value; null: never stored
  int control;           // check box of the "ADVANCED" dialog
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
