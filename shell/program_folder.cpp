// shell/program_folder.cpp: making the program's own folder current.
#include "shell/program_folder.h"

#include <new>

#include "platform/folders.h"
#include "support/ascii_case.h"

namespace {

// The name without its trailing backslashes: "C:\\" and "C:" compare alike,
// as do "\\\\server\\share\\" and "\\\\server\\share".
std::string WithoutTrailingBackslashes(const std::string& name) {
  std::string::size_type end = name.find_last_not_of('\\');
  return end == std::string::npos ? std::string() : name.substr(0, end + 1);
}

// "\\\\server\\share\\TARVODEM.EXE": the backslash that ends the share's
// name is the last one.
bool IsShareRoot(const std::string& programPath, std::string::size_type lastBackslash) {
  if (programPath.compare(0, 2, "\\\\") != 0) return false;
  std::string::size_type server = programPath.find('\\', 2);
  if (server == std::string::npos || server == 2) return false;
  std::string::size_type share = programPath.find('\\', server + 1);
  return share == lastBackslash && share > server + 1;
}

}  // namespace

std::string ProgramFolderOf(const std::string& programPath) {
  std::string::size_type lastBackslash = programPath.find_last_of('\\');
  if (lastBackslash == std::string::npos || lastBackslash == 0) return std::string();
  bool driveRoot = lastBackslash == 2 && programPath[1] == ':';
  if (driveRoot || IsShareRoot(programPath, lastBackslash)) return programPath.substr(0, lastBackslash + 1);
  return programPath.substr(0, lastBackslash);
}

bool SameFolderName(const std::string& first, const std::string& second) {
  return EqualIgnoringCase(WithoutTrailingBackslashes(first), WithoutTrailingBackslashes(second).c_str());
}

void EnterProgramFolder() {
  try {
    std::string folder = ProgramFolderOf(platform::ProgramFilePath());
    if (folder.empty()) return;
    std::string current = platform::CurrentFolder();
    if (SameFolderName(folder, current)) return;
    // A program started through a short path reports short names, and a
    // folder entered by its short name is reported that way; only the long
    // forms tell whether the two are one folder.
    if (!current.empty() &&
        SameFolderName(platform::LongPathForm(folder), platform::LongPathForm(current)))
      return;
    platform::SetCurrentFolder(folder);
  } catch (const std::bad_alloc&) {
    // Without memory for a path the Launcher goes on where it was started.
  }
}
