// tests/win32/processes_test.cpp: the process seam over the real process
// snapshot: this process is listed, and its own executable, which is read
// without a module snapshot, is what a module snapshot reports.
#include <gtest/gtest.h>
#include <windows.h>
#include <tlhelp32.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/processes.h"

namespace {

TEST(ProcessesTest, ThisProcessIsListedUnderItsExecutable) {
  std::vector<platform::ProcessRecord> records;
  ASSERT_TRUE(platform::ListProcesses(records));
  DWORD self = GetCurrentProcessId();
  auto found = std::find_if(records.begin(), records.end(), [&](const auto& r) { return r.id == self; });
  ASSERT_NE(found, records.end()) << "process " << self << " is not in the list of " << records.size();
  EXPECT_EQ(found->exeFile, "win32_processes_test.exe");
}

TEST(ProcessesTest, OwnExecutableIsWhatAModuleSnapshotReports) {
  HANDLE modules = CreateToolhelp32Snapshot(TH32CS_SNAPMODULE, GetCurrentProcessId());
  ASSERT_NE(modules, INVALID_HANDLE_VALUE) << "error " << GetLastError();
  MODULEENTRY32 first;
  first.dwSize = sizeof first;
  ASSERT_TRUE(Module32First(modules, &first)) << "error " << GetLastError();
  CloseHandle(modules);

  for (std::uint32_t id : {static_cast<std::uint32_t>(GetCurrentProcessId()), 0u}) {
    SCOPED_TRACE(id);
    platform::ProcessImage image;
    ASSERT_EQ(platform::ReadExecutableModule(id, image), platform::ModuleSnapshot::taken);
    EXPECT_EQ(image.moduleName, first.szModule);
    EXPECT_EQ(image.exePath, first.szExePath);
  }
}

}  // namespace
