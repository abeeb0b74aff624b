// tests/kit/system_colours.h: the session's system colours, written out as
// bytes and put back from them, for the test kit's helper: a test that sets
// them (the high-contrast test) changes them for every program of the
// session, and Windows keeps no copy to go back to.
#pragma once

#include <string>

// Every system colour element Windows XP to 11 have (COLOR_SCROLLBAR to
// COLOR_MENUBAR), four bytes each.
std::string SnapshotSystemColours();

// Sets the colours that differ from `snapshot` back to it. `changed`
// tells whether any differed. False when the snapshot is damaged or the
// system refused.
bool RestoreSystemColours(const std::string& snapshot, bool& changed);
