// renderers/test_modules/path_helper.cpp: TARVOHLP.DLL, a helper library
// that a renderer module imports and that lies only in a folder on PATH, as
// a card maker's runtime installed elsewhere would.
#include <windows.h>

extern "C" __declspec(dllexport) int HelperModeWidth() { return 640; }
