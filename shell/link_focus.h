// shell/link_focus.h: where a focused web-link label of the main window
// shows the focus.
#pragma once

#include <cstdint>

#include "state/launcher_state.h"

// The focus rectangle of a link label, in the label's client coordinates:
// one pixel out from the text on every side, the way Windows frames the
// text of a focused check box, and kept inside the label, where alone it
// can be drawn. The label draws its text centred on its width from its top
// edge; `textWidth` and `textHeight` are the text's extent in the label's
// font. Empty (right <= left) when the label or the text has no size.
LinkRect LinkFocusRect(std::int32_t labelWidth, std::int32_t labelHeight, std::int32_t textWidth,
                       std::int32_t textHeight);
