// platform/host/folders.cpp: platform/folders.h over what tests arrange, as
// Windows reports it.
#include "platform/folders.h"

#include "platform/host/host_allocations.h"
#include "platform/host/host_state.h"

namespace {

// Windows reports the current folder without trailing backslashes, except
// at a drive's root, whose backslash is part of its name ("C:" alone is the
// drive's own current folder, not its root).
std::string AsReported(std::string folder) {
  while (folder.size() > 1 && folder.back() == '\\') folder.pop_back();
  if (folder.size() == 2 && folder[1] == ':') folder += '\\';
  return folder;
}

}  // namespace

namespace platform {

std::string ProgramFilePath() {
  host::SystemAllocations system;
  return host::State().programFilePath;
}

std::string CurrentFolder() {
  host::SystemAllocations system;
  return host::State().currentFolder;
}

bool SetCurrentFolder(const std::string& folder) {
  host::SystemAllocations system;
  auto& state = host::State();
  bool made = !state.failFolderChanges && !folder.empty() && host::CanNameAFile(folder);
  state.folderChanges.push_back({folder, state.fileLookups, made});
  if (!made) return false;
  state.currentFolder = AsReported(folder);
  return true;
}

std::vector<std::string> SystemProgramFolders() {
  host::SystemAllocations system;
  return host::State().systemProgramFolders;
}

std::string LongPathForm(const std::string& path) {
  host::SystemAllocations system;
  const auto& forms = host::State().longPathForms;
  auto it = forms.find(host::Lower(path));
  return it == forms.end() ? path : it->second;
}

}  // namespace platform

namespace host {

void SetProgramFilePath(const std::string& path) { State().programFilePath = path; }
void PutCurrentFolder(const std::string& folder) { State().currentFolder = folder; }
void PutLongPathForm(const std::string& path, const std::string& longForm) {
  State().longPathForms[Lower(path)] = longForm;
}
void PutSystemProgramFolders(std::vector<std::string> folders) { State().systemProgramFolders = std::move(folders); }
void FailFolderChanges(bool fail) { State().failFolderChanges = fail; }
const std::vector<FolderChange>& FolderChanges() { return State().folderChanges; }

}  // namespace host
