// tests/win32/info_strings_test.cpp: the texts of the information dialogs
// and of the Advanced options warning, as compiled into the program's
// string table.
#include <windows.h>

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "resources/links.h"

namespace {

// The whole string, or nothing when the table has no such id.
std::optional<std::string> TableString(unsigned id) {
  // LoadStringA copies at most 4095 characters plus a terminator, so a longer string would come
  // back cut. It returns 0 both for a missing id and for an empty string, and either gives
  // nullopt.
  char text[4096] = {};
  int length = LoadStringA(GetModuleHandleA(nullptr), id, text, sizeof text);
  if (length <= 0) return std::nullopt;
  return std::string(text, static_cast<std::size_t>(length));
}

// Splits at '\n'. getline drops the empty piece after a final line feed, so it is added back:
// "a\n\nb" gives {"a", "", "b"}, "a\n" gives {"a", ""}, and empty text gives no lines.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  if (!text.empty() && text.back() == '\n') lines.push_back("");
  return lines;
}

// Ids 38 to 53 are the help rows in list order and 54 is the Advanced options warning. The texts
// must match letter for letter, misspellings included, and comparing optionals makes a missing id
// fail as nullopt.
TEST(InfoStringsTest, OptionHelpTextsAreExact) {
  const struct {
    unsigned id;
    const char* text;
  } cases[] = {
      {38, "This will disable all sound fx in Tarvo."},
      {39, "This will disable Tarvo's Interactive Music Architecture, or ZAD.  Some sound cards may have "
           "incompatibilities with ZAD.  Used for troubleshooting only."},
      {40, "Disables the logo and intro movies from playing every time."},
      {41, "Turns off light mapping (a shadow-lighting effect) in all display detail settings.  This option is also "
           "available through the in-game menus."},
      {42, "Disables all atmospheric (not clipping plane) fog.  No performance increase or decrease.  Strictly "
           "subjective, although may be useful on cards that \"almost\" support table fog."},
      {43, "Disables all line systems in Tarvo.  Line systems are used for tracer fire on many enemy weapons.  "
           "Unlikely to provide any performance increase, but useful as a troubleshooting item."},
      {44, "Some textures/models in Tarvo use a palette technique that makes certain colors always bright, "
           "regardless of the surrounding light conditions (e.g., making them \"fully bright\").  This option is "
           "also available through the in-game menus, and is disabled in medium detail mode."},
      {45, "Use only for troubleshooting.  Probably doesn't do what you think it does."},
      {46, "Disables all joysticks in Tarvo.  Use this if your particular joystick is causing problems with Tarvo "
           "at startup."},
      {47, "Optimizes the way 2D surfaces (e.g., ammo, health, armor, crosshair) are drawn.  Checking this on AGP "
           "cards may provide a performance increase, especially on Intel i740-based cards.  This option may cause "
           "problems on some 3DFX cards, depending on which drivers are installed."},
      {48, "Fixes noticable gapping between polygons on some 3D video cards.  A MUST for Riva 128 video cards.  "
           "May slow performance on low-end/older 3D video cards.  Not a significant performance decrease on fast "
           "3D cards.  Makes everything look \"nicer\"."},
      {49, "Enables a feature on some video cards that can improve performance.  Most AGP video cards benefit from "
           "this feature being enabled.  However, this may cause lock-ups on some PCI video cards."},
      {50, "Sharpens the mipmaps (texures) for some ATI cards.  Not really useful for anything other than making "
           "the textures look strange on most cards."},
      {51, "Check this option only when using the Strakon Software Renderer.  Useful for simulating low "
           "resolutions (320x200, 320x240) on 2D video cards that don't support low resolutions in 16-bit color.  "
           "If you check this option and have 640x480 16bit selected as your resolution, Tarvo will simulate "
           "320x240.  Can provide noticable performance increases at the expense of visual quality."},
      {52, "This restores all configuration settings to the original factory defaults.  Resets key configuration, "
           "detail level and sound.  Useful if you're mucking around with detail settings and you just want things "
           "back the way they were."},
      {53, "Advanced users only.  For more information on this feature, visit the Tarvo website at "
           TARVO_GAME_HOME_PAGE "."},
      {54, "WARNING!  Tinkering with the advanced options can cause the game to run worse (or not at all) "
           "depending on your system configuration.  Please click on the \"Help\" button for information on each "
           "advanced option before using them."},
  };
  for (const auto& c : cases) EXPECT_EQ(TableString(c.id), std::optional<std::string>(c.text)) << "string " << c.id;
}

// Every note: title, empty line, vendor line, empty line, advice paragraphs,
// then "Recommended Display Settings:" and its setting, an empty line, and
// "Recommended Advanced Settings:" with its advice last.
TEST(InfoStringsTest, CardNotesFollowOneLayout) {
  // These ids are the item data of the card list's rows; each title must be the note's first line.
  const struct {
    unsigned id;
    const char* title;
  } cases[] = {
      {21, "3DFX VooDoo Graphics (Voodoo1)"}, {22, "3DFX VooDoo2"}, {23, "3DFX Banshee"},
      {24, "Intel i740"}, {25, "G200 Millenium and Mystique"}, {26, "Riva TNT"}, {27, "Riva 128/128ZX"},
      {28, "Rage Pro"}, {29, "Permedia2"}, {31, "Rendition V2100/V2200"}, {32, "S3 Savage"},
      {34, "S3 Virge (Diamond Stealth 3D Pro 2000, IMagic 3D)"}, {35, "Matrox M3D"},
      {36, "Matrox MGA-1064 (Millenium II and Mystique)"}, {37, "Rendition V1000"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.title);
    auto note = TableString(c.id);
    ASSERT_TRUE(note.has_value()) << "string " << c.id << " missing";
    // A note must stay below 1000 characters.
    EXPECT_LT(note->size(), 1000u) << "well inside the room the dialog loads";
    EXPECT_EQ(note->find('\r'), std::string::npos) << "line feeds only; the dialog adds the returns";
    auto lines = Lines(*note);
    // Eleven is the shortest layout: title, empty, vendor, empty, one advice line, empty, display
    // heading, its setting, empty, advanced heading and its advice.
    ASSERT_GE(lines.size(), 11u);
    EXPECT_EQ(lines[0], c.title);
    EXPECT_EQ(lines[1], "");
    // Only id 24 (Intel i740) carries the drivers page macro as its whole vendor line; every other
    // vendor line is checked only for two fixed fragments.
    if (c.id == 24) {
      EXPECT_EQ(lines[2], TARVO_MAKER_DRIVERS_PAGE);
    } else {
      EXPECT_NE(lines[2].find(" - http://www."), std::string::npos) << lines[2];
      EXPECT_NE(lines[2].find(".example.com/"), std::string::npos) << lines[2];
    }
    EXPECT_EQ(lines[3], "");
    // Counting from the end, n - 1 is the advanced advice, n - 2 its heading, n - 3 empty, n - 4
    // the display setting, n - 5 its heading and n - 6 empty.
    const std::size_t n = lines.size();
    EXPECT_EQ(lines[n - 2], "Recommended Advanced Settings:");
    EXPECT_FALSE(lines[n - 1].empty());
    EXPECT_EQ(lines[n - 3], "");
    EXPECT_FALSE(lines[n - 4].empty());
    EXPECT_EQ(lines[n - 5], "Recommended Display Settings:");
    EXPECT_EQ(lines[n - 6], "");
    // Advice paragraphs between the vendor and the settings, one empty line
    // between two of them.
    ASSERT_GE(n - 6, 5u);
    for (std::size_t i = 4; i < n - 6; ++i) EXPECT_EQ(lines[i].empty(), (i - 4) % 2 == 1) << "line " << i;
  }
}

// These two ids have no entry in the table, which matches the gaps in the card list's ids.
TEST(InfoStringsTest, Strings30And33DoNotExist) {
  EXPECT_EQ(TableString(30), std::nullopt);
  EXPECT_EQ(TableString(33), std::nullopt);
}

}  // namespace
