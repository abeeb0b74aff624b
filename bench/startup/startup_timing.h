// bench/startup/startup_timing.h: names shared by the start-up benchmark,
// its floor programs and its stand-in game.
#pragma once

// The stand-in game sets this event as the first thing it does, so that the
// benchmark sees the moment the game started.
inline constexpr const char* kGameStartedEvent = "TarvoBenchGameStarted";

// The caption of the main window's template, which the window floor shows too.
inline constexpr const char* kMainWindowTitle = "Tarvo - DEMO v2.1";

// The Display dialog's title and the main window's button that opens it.
inline constexpr const char* kDisplayTitle = "Tarvo Demo Display Settings";
inline constexpr int kDisplayButton = 9;
