// options/detail_level.h: the initial detail level the player picks before
// the game's first start, and the pieces it adds to the game's command line.
#pragma once

#include <cstdint>
#include <string>

#include "platform/handles.h"

// Runs the "DETAIL" dialog modally; it sets detailLevel and detailChosen.
// Returns the dialog's result (1 once a level was picked).
std::intptr_t ChooseDetailLevel(platform::WindowHandle owner);

// True when a launch must ask for the level first: the game has not
// recorded a run, the Launcher has not run before, or the factory defaults
// are asked for.
bool DetailLevelNeeded();

// " ++globaldetail N ++Sound16Bit B" once a level was picked in this run,
// otherwise empty.
std::string DetailArguments();

// The dialog's buttons and the levels they pick.
constexpr int kDetailLowButton = 1045;
constexpr int kDetailMediumButton = 1047;
constexpr int kDetailHighButton = 1048;

// Records the level a button picked; false for any other command.
bool PickDetailLevel(int command);
