// shell/program_folder.h: start-up in the program's own folder. Shortcuts
// without a "Start in" folder, command prompts and file managers start the
// Launcher with any current folder, while the renderer modules, the game's
// configuration script, its data files and the game itself lie beside the
// Launcher and are all named relative to the current folder.
#pragma once

#include <string>

// The folder part of a program's full path, as it is made current: without
// the trailing backslash ("C:\\Games\\Tarvo\\TARVODEM.EXE" ->
// "C:\\Games\\Tarvo"), except at a drive's or a share's root, where the
// backslash names the root ("C:\\TARVODEM.EXE" -> "C:\\"; "C:" alone would
// be the drive's own current folder). Empty when the path names no folder.
std::string ProgramFolderOf(const std::string& programPath);

// Whether two full folder names are the same name as Windows compares them:
// letters in either case, trailing backslashes ignored. Letters beyond ASCII
// are compared as they are, so a name that differs only in their case counts
// as another folder; that only makes the same folder current once more.
bool SameFolderName(const std::string& first, const std::string& second);

// Makes the program's folder current when another folder is, also when the
// two names differ only in short and long forms of their parts. Runs before
// anything reads a file. When the program's path or the current folder
// cannot be read, or the system refuses the change, the current folder
// stays as it was.
void EnterProgramFolder();
