// platform/win32/wide_text.h: the one place where the seam's texts meet the
// system's UTF-16. Paths cross the seam as UTF-8 and reach Windows only
// through its wide-character ("W") functions: an "A" function would turn
// every letter the system code page cannot write into '?', and such a path
// names nothing. Texts the game, the registry and the screen take in the
// system code page stay in it; only those bound for a "W" function are
// converted here.
#pragma once

#include <string>

namespace platform {

// UTF-8 <-> UTF-16 (CP_UTF8, which every system from Windows XP on has).
// Text that is no valid UTF-8 is converted as the system converts it; an
// empty text gives an empty one.
std::wstring WideFromUtf8(const std::string& text);
std::string Utf8FromWide(const wchar_t* text, std::size_t length);
inline std::string Utf8FromWide(const std::wstring& text) { return Utf8FromWide(text.data(), text.size()); }

// Text of the system code page (CP_ACP) as UTF-16: what an "A" function
// would hand its "W" twin. Every letter of the code page has its own UTF-16
// letter, so the game reads back, through its own "A" functions, exactly
// the bytes the Launcher composed.
std::wstring WideFromSystemCodePage(const std::string& text);

// UTF-16 in the system code page, each letter the code page cannot write as
// '?' and never as a look-alike ("best fit": Ł as L), so that a name sent
// on can never name another file.
std::string SystemCodePageFromWide(const std::wstring& text);

}  // namespace platform
