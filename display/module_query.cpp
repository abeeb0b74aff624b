// display/module_query.cpp: AskModuleForModes.
#include "display/module_query.h"

#include <cstring>
#include <new>

#include "display/module_answer.h"
#include "platform/module_contract.h"
#include "platform/modules.h"

namespace {

constexpr unsigned kTitleString = 5;
constexpr int kTitleBuffer = 255;

// A record's text field is meant to be NUL-terminated, but a module may
// fill all of it: never read past the field, and keep at most the 99
// characters a terminated field could hold.
std::string FieldText(const char (&field)[100]) {
  const void* end = std::memchr(field, '\0', sizeof field - 1);
  std::size_t length = end ? static_cast<std::size_t>(static_cast<const char*>(end) - field) : sizeof field - 1;
  return std::string(field, length);
}

// Copies the records of a list into `offer`; false, with the copy given up,
// when the list runs past the bound (as one whose last record points back
// into it does, for ever).
bool CopyModes(const ModeRecord* head, ModuleOffer& offer) {
  for (const ModeRecord* record = head; record != nullptr; record = record->next) {
    if (offer.modes.size() == kMaxModeRecords) {
      offer.modes.clear();
      return false;
    }
    OfferedMode mode;
    mode.hardware = record->hardware;  // sign-extended
    mode.cardDesc = FieldText(record->cardDesc);
    mode.rendererName = FieldText(record->rendererName);
    mode.width = record->width;
    mode.height = record->height;
    mode.depth = record->depth;
    offer.modes.push_back(std::move(mode));
  }
  return true;
}

// Without the error mode the system would put up its own box for a module
// file it cannot open or load; the previous mode comes back whatever the
// outcome.
platform::ModuleHandle OpenModuleQuietly(const std::string& path) {
  unsigned previous = platform::SetProcessErrorMode(platform::kQuietModuleLoad);
  platform::ModuleHandle module = platform::OpenModule(path.c_str());
  platform::SetProcessErrorMode(previous);
  return module;
}

// Asks the open module for its offer. A list the module handed out goes
// back to it exactly once, whatever became of the copy.
std::vector<unsigned char> AskOpenModule(platform::ModuleHandle module) {
  auto getModes = reinterpret_cast<GetSupportedModesFunction>(platform::FindModuleExport(module, "GetSupportedModes"));
  auto freeModes = reinterpret_cast<FreeModeListFunction>(platform::FindModuleExport(module, "FreeModeList"));
  if (getModes == nullptr || freeModes == nullptr) return NoOfferAnswer();

  ModuleOffer offer;
  char title[kTitleBuffer] = {};
  if (platform::LoadModuleString(module, kTitleString, title, kTitleBuffer) > 0) offer.title = title;

  ModeRecord* head = getModes();
  if (head == nullptr) return NoOfferAnswer();
  bool copied = false;
  try {
    copied = CopyModes(head, offer);
  } catch (const std::bad_alloc&) {
    copied = false;
  }
  freeModes(head);
  if (!copied) return NoOfferAnswer();
  return OfferAnswer(offer);
}

}  // namespace

std::vector<unsigned char> AskModuleForModes(const std::string& path) {
  platform::ModuleHandle module = OpenModuleQuietly(path);
  if (module == nullptr) return NoOfferAnswer();
  std::vector<unsigned char> answer;
  try {
    answer = AskOpenModule(module);
  } catch (const std::bad_alloc&) {
    answer = NoOfferAnswer();
  }
  // A module that crashed on its way out offers nothing either.
  if (!platform::CloseModule(module)) return NoOfferAnswer();
  return answer;
}
