// shell/main_window.h: the main window "TARVODEMO" and what it ends with.
#pragma once

// The main window's caption, as its template gives it.
constexpr const char* kMainWindowCaption = "Tarvo - DEMO v2.1";

// Control ids of the main window.
constexpr int kPlayButton = 1;
constexpr int kQuitButton = 2;
constexpr int kMoreGamesButton = 5;
constexpr int kMultiplayerButton = 8;
constexpr int kDisplayButton = 9;
constexpr int kAdvancedButton = 1007;
constexpr int kPictureFrame = 1003;
constexpr int kMakerLinkLabel = 1011;
constexpr int kGameLinkLabel = 1013;
