// shell/link_focus.cpp: the focus rectangle of a web-link label.
#include "shell/link_focus.h"

#include <algorithm>

LinkRect LinkFocusRect(std::int32_t labelWidth, std::int32_t labelHeight, std::int32_t textWidth,
                       std::int32_t textHeight) {
  if (labelWidth <= 0 || labelHeight <= 0 || textWidth <= 0 || textHeight <= 0) return LinkRect{};
  // The label centres the text as DrawText does: a wider text starts left
  // of the label's edge by half its overhang.
  std::int32_t textLeft = (labelWidth - textWidth) / 2;
  LinkRect rect{textLeft - 1, -1, textLeft + textWidth + 1, textHeight + 1};
  rect.left = std::max<std::int32_t>(rect.left, 0);
  rect.top = std::max<std::int32_t>(rect.top, 0);
  rect.right = std::min(rect.right, labelWidth);
  rect.bottom = std::min(rect.bottom, labelHeight);
  return rect;
}
