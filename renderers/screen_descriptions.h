// renderers/screen_descriptions.h: the card description ADAPTER.REN reports
// for each screen. The Launcher groups a module's modes into displays by
// card description, and a card with two screens reports the same adapter
// description for both; each screen must still be a display of its own.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

struct ScreenName {
  std::string description;  // the adapter's description, e.g. "Example Graphics 9000"
  std::string deviceName;   // the screen's device, e.g. "\\\\.\\DISPLAY2"
};

// One card description per screen, each at most `capacity` characters: the
// adapter's own description, so that a lone screen (and the first of several)
// keeps the text a saved choice names; a screen whose description an earlier
// screen already has gets its device name added, "... (DISPLAY2)", and when
// even that is taken (an adapter may describe itself so), a number after it,
// "... (DISPLAY2 2)", the first that no earlier screen has.
inline std::vector<std::string> ScreenDescriptions(const std::vector<ScreenName>& screens, std::size_t capacity) {
  std::vector<std::string> descriptions;
  auto taken = [&descriptions](const std::string& description) {
    for (const std::string& earlier : descriptions) {
      if (earlier == description) return true;
    }
    return false;
  };
  for (const ScreenName& screen : screens) {
    std::string description = screen.description.substr(0, capacity);
    std::string device = screen.deviceName;
    std::size_t backslash = device.find_last_of('\\');
    if (backslash != std::string::npos) device.erase(0, backslash + 1);
    // Among n earlier descriptions one of the first n + 1 numbers is free,
    // as long as the suffix fits the capacity at all.
    for (std::size_t number = 1; taken(description) && number <= descriptions.size() + 1; ++number) {
      std::string suffix = " (";
      suffix += device;
      if (number > 1) {
        suffix += ' ';
        suffix += std::to_string(number);
      }
      suffix += ')';
      if (suffix.size() > capacity) suffix.resize(capacity);
      description = screen.description.substr(0, capacity - suffix.size()) + suffix;
    }
    descriptions.push_back(description);
  }
  return descriptions;
}
