// platform/code_page.h: the system code page. The logic carries paths and
// file names as UTF-8; the game's command line, the registry's values and
// the texts on screen are in the system code page, in which some letters of
// a name may not exist. Implemented by platform/win32/code_page.cpp and
// platform/host/code_page.cpp (which models Windows-1252).
#pragma once

#include <string>

namespace platform {

// The UTF-8 text in the system code page, as an "A" function would give
// it, except that a letter the code page cannot write always becomes '?'
// and never a look-alike: a file name passed on with a look-alike could
// name another file, while no file name holds a '?'.
std::string SystemCodePageText(const std::string& utf8);

}  // namespace platform
