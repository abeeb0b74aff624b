// tests/unit/link_focus_test.cpp: the focus rectangle of a web-link label:
// one pixel around its centred text, kept inside the label.
#include <gtest/gtest.h>

#include "shell/link_focus.h"

namespace {

// Traced for the first case: the text starts at (120 - 100) / 2 = 10 and ends at 110, so the frame
// one pixel around it runs from 9 to 111; its top stays 0 and its bottom lies one row below the
// 13-pixel text, cut back to the label's height or width wherever the frame would pass it.
TEST(LinkFocusRectTest, FramesTheCentredTextWithinTheLabel) {
  struct Case {
    const char* what;
    int labelWidth, labelHeight, textWidth, textHeight;
    LinkRect expected;
  };
  const Case cases[] = {
      {"room on every side", 120, 20, 100, 13, {9, 0, 111, 14}},
      {"odd overhang: the extra pixel on the right", 120, 20, 101, 13, {8, 0, 111, 14}},
      {"text as tall as the label", 120, 13, 100, 13, {9, 0, 111, 13}},
      {"text as wide as the label", 100, 20, 100, 13, {0, 0, 100, 14}},
      {"text wider than the label", 100, 13, 110, 13, {0, 0, 100, 13}},
      {"two lines of text", 80, 30, 70, 26, {4, 0, 76, 27}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    LinkRect rect = LinkFocusRect(c.labelWidth, c.labelHeight, c.textWidth, c.textHeight);
    EXPECT_EQ(rect.left, c.expected.left);
    EXPECT_EQ(rect.top, c.expected.top);
    EXPECT_EQ(rect.right, c.expected.right);
    EXPECT_EQ(rect.bottom, c.expected.bottom);
  }
}

// Each row has one side that is zero or negative. All that is required is an empty frame, with
// right not past left, and no particular coordinates.
TEST(LinkFocusRectTest, NothingToFrameWithoutALabelOrAText) {
  const int sizes[][4] = {{0, 13, 50, 13}, {120, 0, 50, 13}, {120, 13, 0, 13}, {120, 13, 50, 0}, {-5, 13, 50, 13}};
  for (const auto& size : sizes) {
    LinkRect rect = LinkFocusRect(size[0], size[1], size[2], size[3]);
    EXPECT_LE(rect.right, rect.left) << size[0] << " " << size[1] << " " << size[2] << " " << size[3];
  }
}

}  // namespace
