// tests/unit/running_copy_window_test.cpp: finding the other copies of a
// program and bringing one forward, over a process table shaped like the
// one Windows reports.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/file_name.h"
#include "platform/host/host_platform.h"
#include "shell/running_copy_window.h"

namespace {

using host::HostProcess;
using platform::ProcessImage;

constexpr std::uint32_t kCaller = 2200;

HostProcess Program(std::uint32_t id, const char* exeFile, const char* path) {
  return {id, exeFile, ProcessImage{platform::FileNamePart(path), path}, 0};
}

// What Windows lists for a lone Launcher: the idle process (id 0, whose
// module snapshot describes the caller), "System" whose modules cannot be
// read, an ordinary program and the Launcher itself.
std::vector<HostProcess> LoneLauncherTable() {
  return {
      {0, "[System Process]", std::nullopt, 0},
      {4, "System", std::nullopt, 0},
      Program(1200, "explorer.exe", "C:\\Windows\\explorer.exe"),
      Program(kCaller, "TARVODEM.EXE", "C:\\Games\\Tarvo\\TARVODEM.EXE"),
  };
}

class RunningCopyWindowTest : public ::testing::Test {
 protected:
  void SetUp() override { Arrange(kCaller, {}, {}); }
  // The lone Launcher's table with `extra` rows after it, and windows for
  // the processes named.
  void Arrange(std::uint32_t caller, const std::vector<HostProcess>& extra, const std::vector<std::uint32_t>& windows) {
    host::ResetPlatform();
    host::SetCurrentProcessId(caller);
    auto table = LoneLauncherTable();
    table.insert(table.end(), extra.begin(), extra.end());
    host::SetProcessTable(table);
    for (std::uint32_t id : windows) host::GiveProcessAWindow(id);
  }
};

// With no window anywhere every other copy is asked in turn, so the list of
// processes asked is the list of copies found, in the order they are tried.
TEST_F(RunningCopyWindowTest, FindsEachOtherCopyOnceOnAWindowsLikeTable) {
  HostProcess busyOnce = Program(3000, "TARVODEM.EXE", "D:\\Copy\\TARVODEM.EXE");
  busyOnce.busySnapshots = 1;
  HostProcess alwaysBusy = busyOnce;
  alwaysBusy.busySnapshots = 1000;
  const HostProcess copy = Program(3000, "TARVODEM.EXE", "D:\\Copy\\TARVODEM.EXE");
  const HostProcess elevated{3000, "TARVODEM.EXE", std::nullopt, 0};
  struct Case {
    const char* what;
    std::vector<HostProcess> extra;  // rows after the lone Launcher's table
    const char* name;
    std::vector<std::uint32_t> asked;
  };
  const Case cases[] = {
      {"a lone Launcher: neither the idle record nor the caller", {}, "TARVODEM.EXE", {}},
      {"an idle record named as the program never stands for the caller", {{0, "TARVODEM.EXE", std::nullopt, 0}},
       "TARVODEM.EXE", {}},
      {"a second copy", {copy}, "TARVODEM.EXE", {3000}},
      {"a second copy named in lower case", {Program(3000, "tarvodem.exe", "D:\\Copy\\tarvodem.exe")},
       "TARVODEM.EXE", {3000}},
      {"a second copy whose module list was changing once", {busyOnce}, "TARVODEM.EXE", {3000}},
      {"the same process listed twice", {copy, copy}, "TARVODEM.EXE", {3000}},
      {"an old system's record holding a full path", {Program(3000, "D:\\COPY\\TARVODEM.EXE", "D:\\COPY\\TARVODEM.EXE")},
       "TARVODEM.EXE", {3000}},
      {"a program whose record and module disagree goes by its module",
       {Program(3000, "TARVODEM.EXE", "D:\\Copy\\OTHER.EXE")}, "TARVODEM.EXE", {}},
      {"an elevated copy, whose modules cannot be read, goes by its listed name and comes last",
       {elevated, Program(3100, "TARVODEM.EXE", "D:\\B\\TARVODEM.EXE")}, "TARVODEM.EXE", {3100, 3000}},
      {"a copy whose module list never settles goes by its listed name", {alwaysBusy}, "TARVODEM.EXE", {3000}},
      {"a name is compared whole", {copy}, "TARVODEM", {}},
      {"another program", {}, "EXPLORER.EXE", {1200}},
      {"a full path matches the same path in any case",
       {copy, Program(3100, "TARVODEM.EXE", "C:\\Games\\Tarvo\\TARVODEM.EXE")}, "c:\\games\\tarvo\\tarvodem.exe",
       {3100}},
      {"an empty name", {copy}, "", {}},
      {"no name", {copy}, nullptr, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Arrange(kCaller, c.extra, {});
    EXPECT_FALSE(BringRunningCopyForward(c.name));
    EXPECT_EQ(host::ProcessesBroughtForward(), c.asked);
  }
}

TEST_F(RunningCopyWindowTest, BringingACopyForwardAsksTheOtherCopiesInTurnUntilOneHasAWindow) {
  struct ForwardCase {
    const char* what;
    std::vector<HostProcess> extra;  // rows after the lone Launcher's table
    std::vector<std::uint32_t> withWindows;
    bool expected;
    std::vector<std::uint32_t> asked;
  };
  const ForwardCase cases[] = {
      {"another copy with a window", {Program(3000, "TARVODEM.EXE", "D:\\Copy\\TARVODEM.EXE")}, {3000, kCaller},
       true, {3000}},
      {"the first copy asked shows no window yet",
       {Program(3000, "TARVODEM.EXE", "D:\\A\\TARVODEM.EXE"), Program(3100, "tarvodem.exe", "D:\\B\\tarvodem.exe")},
       {3100}, true, {3000, 3100}},
      {"only the caller runs it, with a window", {}, {kCaller}, false, {}},
      {"an elevated copy with a window", {{3000, "TARVODEM.EXE", std::nullopt, 0}}, {3000}, true, {3000}},
  };
  for (const ForwardCase& c : cases) {
    SCOPED_TRACE(c.what);
    Arrange(kCaller, c.extra, c.withWindows);
    EXPECT_EQ(BringRunningCopyForward("TARVODEM.EXE"), c.expected);
    EXPECT_EQ(host::ProcessesBroughtForward(), c.asked);
  }
}

TEST_F(RunningCopyWindowTest, ALauncherStartedFromAnotherFileBringsTheProgramsCopyForwardNeverItself) {
  // Its own module, and so the idle record's, is LAUNCH.EXE; here the idle
  // record is even listed under that name.
  Arrange(4100, {{0, "LAUNCH.EXE", std::nullopt, 0}, Program(4100, "LAUNCH.EXE", "C:\\Games\\Tarvo\\LAUNCH.EXE")},
          {kCaller, 4100});
  EXPECT_TRUE(BringRunningCopyForward("TARVODEM.EXE"));
  EXPECT_FALSE(BringRunningCopyForward("LAUNCH.EXE")) << "no other process runs LAUNCH.EXE";
  EXPECT_EQ(host::ProcessesBroughtForward(), std::vector<std::uint32_t>{kCaller});
}

TEST_F(RunningCopyWindowTest, OnlyOtherProcessesWhoseNameCanMatchAreSnapshotted) {
  Arrange(kCaller, {Program(3000, "TARVODEM.EXE", "D:\\Copy\\TARVODEM.EXE")}, {});
  EXPECT_FALSE(BringRunningCopyForward("TARVODEM.EXE"));
  EXPECT_EQ(host::ModuleSnapshotsTaken(), 1) << "the other copy, nothing else";
}

TEST_F(RunningCopyWindowTest, NoSnapshotServiceFindsNoCopy) {
  host::GiveProcessAWindow(3000);
  host::SetProcessTable(std::nullopt);
  EXPECT_FALSE(BringRunningCopyForward("TARVODEM.EXE"));
  EXPECT_TRUE(host::ProcessesBroughtForward().empty());
}

}  // namespace
