// tests/unit/program_folder_test.cpp: start-up in the program's own folder:
// the folder part of the program's path, comparing folder names as Windows
// does, when the folder is changed, and that it happens before the Launcher
// looks at any file.
#include <string>
#include <vector>

#include "platform/folders.h"
#include "shell/launcher_run.h"
#include "shell/program_folder.h"
#include "tests/unit/launcher_fixture.h"

namespace {

// ProgramFolderOf drops the last backslash and the file name, but keeps the backslash where the
// rest would be a drive root ("C:\\") or a share root ("\\\\server\\games\\"). With no server name
// there is no share root, so no backslash is kept. A path with no backslash gives "".
TEST(ProgramFolderOfTest, KeepsTheBackslashOnlyWhereItNamesARoot) {
  struct Case {
    const char* programPath;
    const char* folder;
  };
  const Case cases[] = {
      {"C:\\Games\\Tarvo Demo\\TARVODEM.EXE", "C:\\Games\\Tarvo Demo"},
      {"C:\\TARVODEM.EXE", "C:\\"},  // "C:" would be the drive's own current folder
      {"\\\\server\\games\\TARVODEM.EXE", "\\\\server\\games\\"},
      {"\\\\server\\games\\Tarvo\\TARVODEM.EXE", "\\\\server\\games\\Tarvo"},
      {"\\\\s\\games\\TARVODEM.EXE", "\\\\s\\games\\"},    // one-letter server
      {"\\\\server\\g\\TARVODEM.EXE", "\\\\server\\g\\"},  // one-letter share
      {"\\\\\\games\\TARVODEM.EXE", "\\\\\\games"},           // no server: no share root
      {"\\\\server\\\\TARVODEM.EXE", "\\\\server\\"},      // no share name
      {"C:\\PROGRA~1\\Tarvo\\TARVODEM.EXE", "C:\\PROGRA~1\\Tarvo"},
      {"TARVODEM.EXE", ""},
      {"", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.programPath);
    EXPECT_EQ(ProgramFolderOf(c.programPath), c.folder);
  }
}

// Each pair is compared in both orders, so the rule is symmetric. Only ASCII letter case and
// trailing backslashes are ignored: a longer name, a different drive or a parent folder all
// differ.
TEST(SameFolderNameTest, IgnoresCaseAndTrailingBackslashesButNothingElse) {
  struct Case {
    const char* first;
    const char* second;
    bool same;
  };
  const Case cases[] = {
      {"C:\\Games\\Tarvo", "c:\\GAMES\\tarvo", true},
      {"C:\\Games\\Tarvo\\", "C:\\Games\\Tarvo", true},
      {"C:\\", "C:\\", true},
      {"\\\\server\\games\\", "\\\\SERVER\\games", true},
      {"C:\\Games\\Tarvo", "C:\\Games\\Tarvo2", false},
      {"C:\\Games\\Tarvo", "D:\\Games\\Tarvo", false},
      {"C:\\Games\\Tarvo", "C:\\Games", false},
      {"C:\\", "D:\\", false},
      // Beyond ASCII the case is not folded: the folder is entered again.
      {"C:\\Spiele\\\xC4rger", "C:\\Spiele\\\xE4rger", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.first) + " | " + c.second);
    EXPECT_EQ(SameFolderName(c.first, c.second), c.same);
    EXPECT_EQ(SameFolderName(c.second, c.first), c.same);
  }
}

// Runs on the shared LauncherTest fixture, which the Launcher run in the last test needs.
class EnterProgramFolderTest : public LauncherTest {};

// The folder is left as it is when the current folder names the program's folder, either by
// SameFolderName or through the long-path form the host maps PROGRA~1 to. Otherwise it is changed
// once, to ProgramFolderOf as written, which keeps the short form. An unreadable program path
// changes nothing, while an unreadable current folder still leads to a change.
TEST_F(EnterProgramFolderTest, ChangesTheFolderOnlyWhenTheProgramLiesElsewhere) {
  struct Case {
    const char* what;
    const char* programPath;
    const char* current;
    const char* entered;  // null: the folder stays
  };
  const Case cases[] = {
      {"started from the home folder", "C:\\Games\\Tarvo\\TARVODEM.EXE", "C:\\Users\\Player",
       "C:\\Games\\Tarvo"},
      {"started in a subfolder of its own", "C:\\Games\\Tarvo\\TARVODEM.EXE", "C:\\Games\\Tarvo\\tarvodem",
       "C:\\Games\\Tarvo"},
      {"started in its own folder", "C:\\Games\\Tarvo\\TARVODEM.EXE", "C:\\Games\\Tarvo", nullptr},
      {"its folder in other letters", "C:\\Games\\Tarvo\\TARVODEM.EXE", "c:\\games\\TARVO", nullptr},
      {"at a drive's root, started elsewhere", "D:\\TARVODEM.EXE", "C:\\Windows\\system32", "D:\\"},
      {"at a drive's root, started there", "D:\\TARVODEM.EXE", "D:\\", nullptr},
      {"at a share's root", "\\\\server\\games\\TARVODEM.EXE", "C:\\Users\\Player", "\\\\server\\games\\"},
      {"started through its short path", "C:\\PROGRA~1\\Tarvo\\TARVODEM.EXE", "C:\\Program Files\\Tarvo",
       nullptr},
      {"its folder entered by the short name", "C:\\Program Files\\Tarvo\\TARVODEM.EXE", "C:\\PROGRA~1\\Tarvo",
       nullptr},
      {"short path, started elsewhere", "C:\\PROGRA~1\\Tarvo\\TARVODEM.EXE", "C:\\Program Files",
       "C:\\PROGRA~1\\Tarvo"},
      {"its own path unreadable", "", "C:\\Users\\Player", nullptr},
      {"the current folder unreadable", "C:\\Games\\Tarvo\\TARVODEM.EXE", "", "C:\\Games\\Tarvo"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Reset per case so that FolderChanges holds only this case's request.
    host::ResetPlatform();
    host::PutLongPathForm("C:\\PROGRA~1\\Tarvo", "C:\\Program Files\\Tarvo");
    host::SetProgramFilePath(c.programPath);
    host::PutCurrentFolder(c.current);
    EnterProgramFolder();
    if (c.entered) {
      ASSERT_EQ(host::FolderChanges().size(), 1u);
      EXPECT_EQ(host::FolderChanges()[0].folder, c.entered);
    } else {
      EXPECT_TRUE(host::FolderChanges().empty());
      EXPECT_EQ(platform::CurrentFolder(), c.current);
    }
  }
}

// The refused change is still recorded, with made false, and the current folder stays where it
// was.
TEST_F(EnterProgramFolderTest, AFolderTheSystemRefusesLeavesTheCurrentOne) {
  host::SetProgramFilePath("C:\\Games\\Tarvo\\TARVODEM.EXE");
  host::PutCurrentFolder("C:\\Users\\Player");
  host::FailFolderChanges(true);
  EnterProgramFolder();
  EXPECT_EQ(platform::CurrentFolder(), "C:\\Users\\Player");
  // Only the program's folder is asked for, once: any other would be a
  // folder the Launcher's files do not lie in.
  ASSERT_EQ(host::FolderChanges().size(), 1u);
  EXPECT_EQ(host::FolderChanges()[0].folder, "C:\\Games\\Tarvo");
  EXPECT_FALSE(host::FolderChanges()[0].made);
}

// With every dialog answered 0, RunLauncher returns 1. The folder change must come before the
// first file lookup. FileLookups being above zero shows that the ordering check is not vacuous.
TEST_F(EnterProgramFolderTest, TheLauncherEntersItsFolderBeforeItLooksAtAnyFile) {
  host::SetProgramFilePath("C:\\Games\\Tarvo\\TARVODEM.EXE");
  host::PutCurrentFolder("C:\\Users\\Player");
  host::PutFile("tarvodem.rez", "");
  host::SetDialogHandler([](const std::string&, platform::WindowHandle) -> std::intptr_t { return 0; });
  EXPECT_EQ(RunLauncher(nullptr, ""), 1);
  ASSERT_EQ(host::FolderChanges().size(), 1u);
  EXPECT_EQ(host::FolderChanges()[0].folder, "C:\\Games\\Tarvo");
  EXPECT_EQ(host::FolderChanges()[0].fileLookupsBefore, 0u) << "a file was looked at in the starting folder";
  EXPECT_GT(host::FileLookups(), 0u) << "the run looked at no file at all";
  EXPECT_EQ(platform::CurrentFolder(), "C:\\Games\\Tarvo");
}

}  // namespace
