// display/renderer_scan.cpp: ScanRenderers and AddRendererFromAnswer.
#include "display/renderer_scan.h"

#include <memory>
#include <new>
#include <string>

#include "display/module_answer.h"
#include "display/module_query.h"
#include "platform/file_name.h"
#include "platform/files.h"
#include "platform/folders.h"
#include "platform/module_host.h"

static_assert(kMaxModuleAnswerBytes <= platform::kModuleHostAnswerBytes,
              "the helper's channel must hold the largest answer");

namespace {

// The helper of one scan: started when the first module is asked, and anew
// for the next module after one died or stayed silent.
class ModeHelper {
 public:
  ModeHelper() = default;
  ~ModeHelper() { platform::CloseModuleHost(host); }
  ModeHelper(const ModeHelper&) = delete;
  ModeHelper& operator=(const ModeHelper&) = delete;

  // The helper's answer for the module at `path`; no offer when no helper
  // could be started or it did not answer.
  std::vector<unsigned char> Ask(const std::string& path) {
    if (host == nullptr) host = platform::StartModuleHost(&AskModuleForModes);
    if (host == nullptr) return NoOfferAnswer();
    std::vector<unsigned char> answer;
    if (platform::AskModuleHost(*host, path, kModuleAnswerTimeoutMs, answer) != platform::ModuleHostReply::answered) {
      platform::CloseModuleHost(host);
      host = nullptr;
      return NoOfferAnswer();
    }
    return answer;
  }

 private:
  platform::ModuleHost* host = nullptr;
};

void AddModes(RendererEntry& renderer, const ModuleOffer& offer) {
  for (const OfferedMode& mode : offer.modes) {
    DisplayEntry* display = FindDisplay(renderer, mode.cardDesc.c_str());
    if (display == nullptr) {
      auto made = std::make_unique<DisplayEntry>();
      made->cardDesc = mode.cardDesc;
      made->rendererName = mode.rendererName;
      made->hardware = mode.hardware;
      renderer.displays.push_back(std::move(made));
      display = renderer.displays.back().get();
    }
    AddResolution(*display, mode.width, mode.height, mode.depth);
  }
}

}  // namespace

std::string RendererPattern(const char* directory) {
  if (directory == nullptr || *directory == '\0') return "*.REN";
  std::string pattern = directory;
  if (pattern.back() != '\\') pattern += '\\';
  return pattern + "*.REN";
}

std::string ListedModulePath(const char* directory, const std::string& fileName) {
  std::string folder = directory != nullptr && *directory != '\0' ? directory : platform::CurrentFolder();
  // A folder that cannot be read leaves the bare name to the system.
  return platform::PathInFolder(folder, fileName);
}

RendererEntry* AddRendererFromAnswer(DisplayConfig& config, const char* fileName,
                                     const std::vector<unsigned char>& answer) {
  try {
    ModuleOffer offer;
    if (!ReadModuleAnswer(answer.data(), answer.size(), offer)) return nullptr;
    auto renderer = std::make_unique<RendererEntry>();
    renderer->fileName = fileName;
    renderer->title = offer.title;
    AddModes(*renderer, offer);
    config.renderers.push_back(std::move(renderer));
    return config.renderers.back().get();
  } catch (const std::bad_alloc&) {
    // Without memory for the whole entry the module is left out, as one
    // that offers nothing.
    return nullptr;
  }
}

// A module is asked for by the file the search listed. By its bare name the
// system would look in the program's folder first and in the current one
// last, and could load another file of the same name.
int ScanRenderers(DisplayConfig& config, const char* directory) {
  int added = 0;
  ModeHelper helper;
  for (const std::string& fileName : platform::FindFiles(RendererPattern(directory).c_str())) {
    std::vector<unsigned char> answer;
    try {
      answer = helper.Ask(ListedModulePath(directory, fileName));
    } catch (const std::bad_alloc&) {
      continue;
    }
    if (AddRendererFromAnswer(config, fileName.c_str(), answer) != nullptr) ++added;
  }
  return added;
}
