// options/extra_params.h: the player's extra parameters for the game's
// command line, kept in the settings store ("Commands") while "Save
// Commands" is set.
#pragma once

#include <cstddef>

// The most characters of extra parameters the Advanced options dialog takes
// at OK, and so the longest text it ever stores.
constexpr std::size_t kExtraParamsMaxChars = 254;
// Bytes of the buffer "Commands" is read into, terminator included: room
// for every text the dialog can store, also when another program stored it
// without its terminator, and nothing longer, so a longer text written by
// someone else stays out.
constexpr std::size_t kStoredCommandsBytes = kExtraParamsMaxChars + 1;

enum class ExtraParamsLoad {
  kRead,             // "Save Commands" was read (and "Commands" when it is set)
  kNoSettingsStore,  // nothing read, nothing changed
};

// Reads "Save Commands" into alwaysExtraParams and, when it is set, replaces
// extraParams with the stored "Commands" (empty when it is missing, not
// text or too long). With the flag clear, extraParams keeps the text of
// this run. Serves start-up and the opening of the Advanced options dialog.
ExtraParamsLoad LoadExtraParams();
