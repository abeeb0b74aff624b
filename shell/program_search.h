// shell/program_search.h: which file the system's process start runs for
// the first word of a command line. The shell's start of a program that
// must run elevated takes a file, not a command line, and SearchPathA looks
// in another order (in safe search mode the current folder comes after the
// system's folders), so the Launcher finds the file itself, in the order
// CreateProcessA documents.
#pragma once

#include <string>

// The full path of the file CreateProcessA would run for `program`: a name
// without an extension gets ".exe"; a name with a folder (a backslash, a
// slash or a drive) is taken as it stands, relative to the current folder;
// a bare name is looked for in the starting program's own folder, the
// current folder, then platform::SystemProgramFolders() in turn. Empty when
// no such file exists.
std::string FindProgramAsProcessStartDoes(const std::string& program);
