// shell/program_search.cpp: FindProgramAsProcessStartDoes over
// platform/folders.h and platform/files.h.
#include "shell/program_search.h"

#include <vector>

#include "platform/file_name.h"
#include "platform/files.h"
#include "platform/folders.h"
#include "shell/program_folder.h"

namespace {

// The system appends ".exe" only when the file name has no extension.
std::string WithProgramExtension(const std::string& program) {
  const char* fileName = platform::FileNamePart(program.c_str());
  return std::string(fileName).find('.') == std::string::npos ? program + ".exe" : program;
}

bool NamesAFolder(const std::string& program) { return program.find_first_of("\\/:") != std::string::npos; }

bool IsFile(const std::string& path) { return platform::GetPathKind(path.c_str()) == platform::PathKind::File; }

}  // namespace

std::string FindProgramAsProcessStartDoes(const std::string& program) {
  if (program.empty()) return std::string();
  const std::string name = WithProgramExtension(program);
  if (NamesAFolder(name)) {
    // "C:\x.exe" and "\\server\x.exe" stand alone; anything else is
    // relative to the current folder.
    const bool absolute = (name.size() > 1 && name[1] == ':') || name[0] == '\\' || name[0] == '/';
    std::string path = absolute ? name : platform::PathInFolder(platform::CurrentFolder(), name);
    return IsFile(path) ? path : std::string();
  }
  std::vector<std::string> folders{ProgramFolderOf(platform::ProgramFilePath()), platform::CurrentFolder()};
  for (std::string& folder : platform::SystemProgramFolders()) folders.push_back(std::move(folder));
  for (const std::string& folder : folders) {
    if (folder.empty()) continue;
    std::string path = platform::PathInFolder(folder, name);
    if (IsFile(path)) return path;
  }
  return std::string();
}
