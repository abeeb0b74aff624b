// options/info_text.h: the text an information dialog shows for an entry,
// loaded from the string table and made ready for a multi-line edit box.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "options/info_entries.h"

// The string table is read into room for 1999 characters; the text shown,
// with its carriage returns, has room for 2047.
constexpr int kInfoLoadCapacity = 2000;
constexpr std::size_t kInfoShowCapacity = 2048;

// `text` with a carriage return before every line feed, as an edit box
// needs for a line break. A text that would not fit `capacity` bytes with
// the terminator is cut, never between a carriage return and its line feed.
std::string WithCarriageReturns(std::string_view text, std::size_t capacity = kInfoShowCapacity);

// The entry at `position`, with string `stringId`, was selected in the
// dialog `kind`: records the position as the one it showed last and
// returns the text to show, or nothing when the string table has no such
// string (the box then keeps what it shows).
std::optional<std::string> SelectInfoEntry(const InfoDialogKind& kind, std::uint32_t position, unsigned stringId);
