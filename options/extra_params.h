// options/extra_params.h: the player's extra parameters for the game's
// command line, kept in the settings store ("Commands") while "Save
// Commands" is set.
#pragma once

#include <string>

// The longest stored text that is loaded back: the load buffer holds 254
// bytes with the terminator.
constexpr std::size_t kExtraParamsLoadCapacity = 254;

// At start-up: reads "Save Commands" into alwaysExtraParams and, when it is
// set, "Commands" into extraParams.
void LoadExtraParams();

// "Commands" as stored, or empty when it is missing, not text or longer
// than 253 characters.
std::string ReadStoredExtraParams();
