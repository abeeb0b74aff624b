// platform/win32/code_page.cpp: platform/code_page.h over the converter of
// platform/win32/wide_text.h.
#include "platform/code_page.h"

#include "platform/win32/wide_text.h"

namespace platform {

std::string SystemCodePageText(const std::string& utf8) { return SystemCodePageFromWide(WideFromUtf8(utf8)); }

}  // namespace platform
