// display/module_answer.h: what the mode helper sends back for one renderer
// module, and how the Launcher reads it. The helper runs code the Launcher
// did not write, so its answer is read like an untrusted file: every length
// and count is bounded, and an answer that is cut short, too long or
// otherwise malformed counts as the module offering nothing.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// Most mode records one module may offer. Real lists are far shorter: one
// record per display and resolution (and colour depth), a few hundred on a
// PC with several screens that each list many modes. A list longer than
// this is a module gone wrong (a record pointing back into its own list
// never ends), and taking it would cost the Launcher memory and the player
// a list box nobody can use. At the bound the tree of one module stays
// under about a megabyte.
constexpr std::size_t kMaxModeRecords = 4096;
// The texts of a record hold at most 99 characters, the title 254.
constexpr std::size_t kMaxModeText = 99;
constexpr std::size_t kMaxModuleTitle = 254;

// One mode record, copied out of the module.
struct OfferedMode {
  int hardware = 0;
  std::string cardDesc;
  std::string rendererName;
  std::int32_t width = 0;
  std::int32_t height = 0;
  std::int32_t depth = 0;
};

// What a module offers: its title (string 5, empty without one) and its
// mode records in list order.
struct ModuleOffer {
  std::string title;
  std::vector<OfferedMode> modes;
};

// The largest answer an offer within the bounds can make.
constexpr std::size_t kMaxModuleAnswerBytes =
    4 + 1 + kMaxModuleTitle + 4 + kMaxModeRecords * (1 + 12 + 1 + kMaxModeText + 1 + kMaxModeText);

// The answer for a module that offers nothing (it cannot be loaded, lacks
// an export, hands out a null list or one past the bound): no bytes.
std::vector<unsigned char> NoOfferAnswer();

// The answer for an offer; texts longer than their bounds are cut, and
// records past kMaxModeRecords make it the answer of no offer.
std::vector<unsigned char> OfferAnswer(const ModuleOffer& offer);

// Reads an answer into `offer`. False, with `offer` left empty, for the
// answer of no offer and for any answer that is not exactly one whole offer
// within the bounds.
bool ReadModuleAnswer(const unsigned char* data, std::size_t size, ModuleOffer& offer);
