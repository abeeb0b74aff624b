// tests/unit/process_detection_test.cpp: counting the processes that run a
// program, over a process table shaped like the one Windows reports.
#include <gtest/gtest.h>

#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "platform/host/host_platform.h"
#include "shell/process_detection.h"

namespace {

using host::HostProcess;
using platform::ProcessImage;

// The id the host reports as the current process. LoneLauncherTable lists the Launcher under it.
constexpr std::uint32_t kCaller = 2200;

// Builds a readable row whose module image is named by the part after the last backslash, for
// example "explorer.exe" from "C:\\Windows\\explorer.exe". A path with no backslash is its own
// name.
HostProcess Program(std::uint32_t id, const char* exeFile, const char* path) {
  const char* slash = std::strrchr(path, '\\');
  return {id, exeFile, ProcessImage{slash ? slash + 1 : path, path}, 0};
}

// What Windows lists for a lone Launcher: the idle process (id 0, whose
// module snapshot describes the caller), "System" and a service whose
// modules cannot be read, an ordinary program and the Launcher itself.
std::vector<HostProcess> LoneLauncherTable() {
  return {
      {0, "[System Process]", std::nullopt, 0},
      {4, "System", std::nullopt, 0},
      {612, "TARVODEM.EXE", std::nullopt, 0},  // a 64-bit or protected process: its snapshot fails
      Program(1200, "explorer.exe", "C:\\Windows\\explorer.exe"),
      Program(kCaller, "TARVODEM.EXE", "C:\\Games\\Tarvo\\TARVODEM.EXE"),
  };
}

// One question to IsProgramRunning: the rows added to the lone table, the name asked for, the
// minimum count, and the expected answer.
struct Case {
  const char* what;
  std::vector<HostProcess> extra;  // rows after the lone Launcher's table
  const char* name;
  std::int32_t minimum;
  bool expected;
};

class ProcessDetectionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    host::ResetPlatform();
    host::SetCurrentProcessId(kCaller);
  }
  // Installs the table as the host's process list, then asks; each call replaces the previous
  // table.
  bool Running(std::vector<HostProcess> table, const char* name, std::int32_t minimum) {
    host::SetProcessTable(std::move(table));
    return IsProgramRunning(name, minimum);
  }
};

// Taken together, the cases show how a process is counted. It is counted once by its id, never
// through an id-0 record, and only when its module name matches. Names match case-insensitively
// and whole. A full path asked for matches full module paths only. A module list that is busy on
// one snapshot is tried again, but one that stays busy is not counted.
TEST_F(ProcessDetectionTest, CountsEachProcessOfTheProgramOnceOnAWindowsLikeTable) {
  HostProcess busyOnce = Program(3000, "TARVODEM.EXE", "D:\\Copy\\TARVODEM.EXE");
  // The host reports this copy's module list as changing for one snapshot; alwaysBusy keeps it
  // changing for 1000.
  busyOnce.busySnapshots = 1;
  HostProcess alwaysBusy = busyOnce;
  alwaysBusy.busySnapshots = 1000;
  const Case cases[] = {
      {"a lone Launcher: the idle record must not count it twice", {}, "TARVODEM.EXE", 2, false},
      {"a second copy", {Program(3000, "TARVODEM.EXE", "D:\\Copy\\TARVODEM.EXE")}, "TARVODEM.EXE", 2, true},
      {"a second copy named in lower case", {Program(3000, "tarvodem.exe", "D:\\Copy\\tarvodem.exe")},
       "TARVODEM.EXE", 2, true},
      {"a second copy whose module list was changing once", {busyOnce}, "TARVODEM.EXE", 2, true},
      {"a second copy whose module list never settles", {alwaysBusy}, "TARVODEM.EXE", 2, false},
      {"an idle record of any name never stands for the caller", {{0, "TARVODEM.EXE", std::nullopt, 0}},
       "TARVODEM.EXE", 2, false},
      {"the same process listed twice", {Program(kCaller, "TARVODEM.EXE", "C:\\Games\\Tarvo\\TARVODEM.EXE")},
       "TARVODEM.EXE", 2, false},
      {"an old system's record holding a full path", {Program(3000, "D:\\COPY\\TARVODEM.EXE", "D:\\COPY\\TARVODEM.EXE")},
       "TARVODEM.EXE", 2, true},
      {"a program whose record and module disagree counts by its module",
       {Program(3000, "TARVODEM.EXE", "D:\\Copy\\OTHER.EXE")}, "TARVODEM.EXE", 2, false},
      {"System's modules cannot be read", {}, "System", 1, false},
      {"a third copy is not there", {Program(3000, "TARVODEM.EXE", "D:\\Copy\\TARVODEM.EXE")}, "TARVODEM.EXE", 3,
       false},
      {"a name is compared whole", {}, "TARVODEM", 1, false},
      {"another program", {}, "EXPLORER.EXE", 1, true},
      {"a full path matches the same path in any case", {}, "c:\\games\\tarvo\\tarvodem.exe", 1, true},
      {"a full path matches full paths only",
       {Program(3000, "TARVODEM.EXE", "D:\\Copy\\TARVODEM.EXE")}, "C:\\Games\\Tarvo\\TARVODEM.EXE", 2, false},
      {"an empty name", {}, "", 1, false},
      {"no name", {}, nullptr, 1, false},
  };
  // Each case starts again from a fresh lone table, so rows added by one case never reach the
  // next.
  for (const Case& c : cases) {
    auto table = LoneLauncherTable();
    table.insert(table.end(), c.extra.begin(), c.extra.end());
    EXPECT_EQ(Running(table, c.name, c.minimum), c.expected) << c.what;
  }
}

// Here the caller is LAUNCH.EXE with id 4100, so the row at kCaller is a separate TARVODEM.EXE.
// With 612's snapshot failing, that is the only countable copy, which falls short of a minimum of
// 2.
TEST_F(ProcessDetectionTest, ALauncherStartedFromAnotherFileDoesNotCountItself) {
  host::SetCurrentProcessId(4100);
  auto table = LoneLauncherTable();  // its TARVODEM.EXE is the one other copy
  table.push_back(Program(4100, "LAUNCH.EXE", "C:\\Games\\Tarvo\\LAUNCH.EXE"));
  EXPECT_FALSE(Running(table, "TARVODEM.EXE", 2));
}

// Only rows whose record name can match get a module snapshot: 612 and kCaller. The idle record,
// System and explorer.exe are never snapshotted.
TEST_F(ProcessDetectionTest, OnlyProcessesWhoseNameCanMatchAreSnapshotted) {
  EXPECT_FALSE(Running(LoneLauncherTable(), "TARVODEM.EXE", 2));
  EXPECT_EQ(host::ModuleSnapshotsTaken(), 2) << "the 64-bit copy and the caller, nothing else";
}

// A null table means the host has no snapshot service, and then even a minimum of 0 gives false.
TEST_F(ProcessDetectionTest, NoSnapshotServiceMeansNothingRuns) {
  host::SetProcessTable(std::nullopt);
  EXPECT_FALSE(IsProgramRunning("TARVODEM.EXE", 0));
}

// BringRunningCopyForward asks the matching copies other than the caller, in table order, and
// stops at the first one that has a window. The caller is never asked, even when it has a window,
// and a copy under another name is never asked either.
TEST_F(ProcessDetectionTest, BringingACopyForwardAsksTheOtherCopiesInTurnUntilOneHasAWindow) {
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
      {"no copy shows a window", {Program(3000, "TARVODEM.EXE", "D:\\Copy\\TARVODEM.EXE")}, {}, false, {3000}},
      {"only the caller runs it", {}, {kCaller}, false, {}},
      {"a copy under another name", {Program(3000, "OTHER.EXE", "D:\\Copy\\OTHER.EXE")}, {3000}, false, {}},
  };
  for (const ForwardCase& c : cases) {
    SCOPED_TRACE(c.what);
    // Reset per case so that windows and the record of processes brought forward do not carry over
    // between cases.
    host::ResetPlatform();
    host::SetCurrentProcessId(kCaller);
    auto table = LoneLauncherTable();
    table.insert(table.end(), c.extra.begin(), c.extra.end());
    host::SetProcessTable(table);
    for (std::uint32_t id : c.withWindows) host::GiveProcessAWindow(id);
    EXPECT_EQ(BringRunningCopyForward("TARVODEM.EXE"), c.expected);
    EXPECT_EQ(host::ProcessesBroughtForward(), c.asked);
  }
  host::SetProcessTable(std::nullopt);
  EXPECT_FALSE(BringRunningCopyForward("TARVODEM.EXE")) << "no snapshot service";
}

}  // namespace
