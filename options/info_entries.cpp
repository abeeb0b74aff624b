// options/info_entries.cpp: the option-help and 3D-card entries.
#include "options/info_entries.h"

namespace {

// The list is unsorted, so "AdvOptSel" counts positions in this order. For example, position 2 is
// "Disable movies " with string 40.
const InfoEntry kOptionHelpEntries[] = {
    {"Disable sound", 38},
    {"Disable music", 39},
    {"Disable movies ", 40},
    {"Disable light mapping", 41},
    {"Disable fog", 42},
    {"Disable line systems", 43},
    {"Disable model full brights", 44},
    {"Disable DirectX6 commands", 45},
    {"Disable joysticks", 46},
    {"Enable optimized surface", 47},
    {"Enable poly gap fixing", 48},
    {"Enable triple buffering", 49},
    {"Enable mipmap sharpening", 50},
    {"Enable software pixel doubling", 51},
    {"Restore factory defaults", 52},
    {"Command-line", 53},
};

// The list sorts its labels, so "3DCardSel" counts in alphabetical order. For example, position 0
// is "3DFX Banshee" (string 23), the third entry here.
const InfoEntry kCardEntries[] = {
    {"3DFX Voodoo1", 21},
    {"3DFX Voodoo2", 22},
    {"3DFX Banshee", 23},
    {"Intel i740", 24},
    {"Matrox G200", 25},
    {"Matrox M3D", 35},
    {"Matrox MGA", 36},
    {"nVidia Riva TNT", 26},
    {"nVidia Riva 128", 27},
    {"ATI Rage Pro", 28},
    {"3DLabs Permedia2", 29},
    {"Rendition V1000", 37},
    {"Rendition V2x00", 31},
    {"S3 Savage", 32},
    {"S3 Virge", 34},
};

}  // namespace

// constinit fills this during static initialization, so the dialog registrations elsewhere can
// read templateName safely. The count comes from the array, so adding an entry needs no other
// change.
constinit const InfoDialogKind kOptionHelpInfo = {
    "ADV_HELP", "AdvOptSel", kOptionHelpEntries,
    static_cast<int>(sizeof kOptionHelpEntries / sizeof kOptionHelpEntries[0]),
    &LauncherState::optionHelpSelection};

// The selection member names the LauncherState field that SelectInfoEntry writes and
// StoreInfoPosition reads.
constinit const InfoDialogKind kCardInfo = {
    "ADV_3D", "3DCardSel", kCardEntries, static_cast<int>(sizeof kCardEntries / sizeof kCardEntries[0]),
    &LauncherState::cardInfoSelection};
