// tests/win32/module_host_test.cpp: the mode helper RENSCAN.EXE, started and
// asked as the Launcher does, with modules that crash, end the process,
// hang or hand out lists no one should take; and the wait that keeps this
// thread's windows painted meanwhile.
#include <windows.h>
#include <tlhelp32.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "display/module_answer.h"
#include "display/module_query.h"
#include "platform/module_host.h"
#include "tests/support/kit_folder.h"
#include "tests/support/scratch_folder.h"

namespace {

using platform::ModuleHostReply;

const char* ReplyName(ModuleHostReply reply) {
  switch (reply) {
    case ModuleHostReply::answered: return "answered";
    case ModuleHostReply::ended: return "ended";
    case ModuleHostReply::silent: return "silent";
  }
  return "?";
}

std::string Misbehaving(const char* name) { return KitPath("test-renderers-misbehaving\\") + name; }

// True when some process has a module of this file name loaded.
bool AnyProcessHolds(const char* moduleName) {
  HANDLE processes = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
  if (processes == INVALID_HANDLE_VALUE) return false;
  PROCESSENTRY32 process{};
  process.dwSize = sizeof process;
  bool held = false;
  for (BOOL more = Process32First(processes, &process); more && !held; more = Process32Next(processes, &process)) {
    HANDLE modules = CreateToolhelp32Snapshot(TH32CS_SNAPMODULE, process.th32ProcessID);
    if (modules == INVALID_HANDLE_VALUE) continue;
    MODULEENTRY32 module{};
    module.dwSize = sizeof module;
    for (BOOL next = Module32First(modules, &module); next; next = Module32Next(modules, &module))
      if (lstrcmpiA(module.szModule, moduleName) == 0) held = true;
    CloseHandle(modules);
  }
  CloseHandle(processes);
  return held;
}

class ModuleHostTest : public ::testing::Test {
 protected:
  // The helper works in the current folder, where the hanging modules
  // leave their marks: a scratch folder, cleared afterwards.
  void SetUp() override { ASSERT_TRUE(scratch.Entered()); }
  void TearDown() override {
    platform::CloseModuleHost(host);
    host = nullptr;
    for (const char* mark : {"HANGS.REN.entered", "HANGLOAD.REN.entered"}) DeleteFileA(scratch.PathOf(mark).c_str());
  }

  bool Start() {
    if (host == nullptr) host = platform::StartModuleHost(&AskModuleForModes);
    return host != nullptr;
  }
  // Asks the running helper; after a reply other than an answer it is
  // closed, as the scan closes it.
  ModuleHostReply Ask(const std::string& path, unsigned timeoutMs, ModuleOffer& offer) {
    std::vector<unsigned char> answer;
    ModuleHostReply reply = platform::AskModuleHost(*host, path, timeoutMs, answer);
    ReadModuleAnswer(answer.data(), answer.size(), offer);
    if (reply != ModuleHostReply::answered) {
      platform::CloseModuleHost(host);
      host = nullptr;
    }
    return reply;
  }

  CurrentScratchFolder scratch{"tarvo mode helper"};
  platform::ModuleHost* host = nullptr;
};

}  // namespace

TEST_F(ModuleHostTest, AHealthyModuleIsAnsweredAsItWouldBeInProcess) {
  ASSERT_TRUE(Start()) << "RENSCAN.EXE could not be started beside " << OwnProgramPath();
  ModuleOffer offer;
  ASSERT_EQ(Ask(KitPath("test-renderers\\TITLED.REN"), 10000, offer), ModuleHostReply::answered);
  EXPECT_EQ(offer.title, "Test renderer");
  ASSERT_EQ(offer.modes.size(), 6u);
  EXPECT_EQ(offer.modes[0].cardDesc, "Card A");
  EXPECT_EQ(GetModuleHandleA("TITLED.REN"), nullptr) << "the module was loaded into the Launcher's process";
  EXPECT_FALSE(AnyProcessHolds("TITLED.REN")) << "the helper kept the module loaded after answering";
}

// Each misbehaving module costs the helper at most; a good module after it
// is answered, by the same helper or a new one.
TEST_F(ModuleHostTest, AMisbehavingModuleCostsOnlyItself) {
  struct Case {
    const char* module;
    bool mayAnswer;  // the loader may catch the crash itself; it must not be offered either way
    ModuleHostReply reply;
  };
  const Case cases[] = {
      {"CRASHLD.REN", true, ModuleHostReply::ended},    {"CRASHGET.REN", false, ModuleHostReply::ended},
      {"CRASHFRE.REN", false, ModuleHostReply::ended},  {"CRASHUNL.REN", true, ModuleHostReply::ended},
      {"EXITS.REN", false, ModuleHostReply::ended},     {"HANGS.REN", false, ModuleHostReply::silent},
      {"HANGLOAD.REN", false, ModuleHostReply::silent}, {"CYCLE.REN", true, ModuleHostReply::answered},
      {"PASTBND.REN", true, ModuleHostReply::answered},
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(Start()) << c.module;
    ModuleOffer offer;
    DWORD start = GetTickCount();
    ModuleHostReply reply = Ask(Misbehaving(c.module), 2000, offer);
    DWORD took = GetTickCount() - start;
    if (c.mayAnswer && reply == ModuleHostReply::answered) {
      EXPECT_TRUE(offer.modes.empty()) << c.module << " was offered with " << offer.modes.size() << " records";
    } else {
      EXPECT_EQ(reply, c.reply) << c.module << ": got " << ReplyName(reply) << ", expected " << ReplyName(c.reply);
    }
    if (c.reply != ModuleHostReply::silent) {
      EXPECT_LT(took, 2000u) << c.module << " was waited for to the end";
    }
    EXPECT_FALSE(AnyProcessHolds(c.module)) << c.module << " is still loaded somewhere after its reply";

    ASSERT_TRUE(Start()) << "no helper after " << c.module;
    ModuleOffer next;
    EXPECT_EQ(Ask(KitPath("test-renderers\\PLAIN.REN"), 10000, next), ModuleHostReply::answered) << "after " << c.module;
    EXPECT_EQ(next.modes.size(), 5u) << "the module after " << c.module;
  }
}

TEST_F(ModuleHostTest, AListAtTheBoundIsTakenWhole) {
  ASSERT_TRUE(Start());
  ModuleOffer offer;
  ASSERT_EQ(Ask(Misbehaving("BOUND.REN"), 10000, offer), ModuleHostReply::answered);
  ASSERT_EQ(offer.modes.size(), kMaxModeRecords);
  EXPECT_EQ(offer.modes.back().width, static_cast<std::int32_t>(kMaxModeRecords));
}

// The helper gets the channel and nothing else of the Launcher's: here an
// inheritable pipe end. When the helper holds no copy of it, closing ours
// breaks the pipe.
TEST_F(ModuleHostTest, TheHelperInheritsNothingButItsChannel) {
  // Only Windows Vista and later can name the handles a new process
  // inherits; on Windows XP the helper takes every inheritable one.
  if (GetProcAddress(GetModuleHandleA("KERNEL32.DLL"), "UpdateProcThreadAttribute") == nullptr)
    GTEST_SKIP() << "this system cannot limit the handles a new process inherits (Windows XP)";
  SECURITY_ATTRIBUTES inheritable{sizeof inheritable, nullptr, TRUE};
  HANDLE readEnd = nullptr, writeEnd = nullptr;
  ASSERT_TRUE(CreatePipe(&readEnd, &writeEnd, &inheritable, 0));
  ASSERT_TRUE(Start());
  CloseHandle(writeEnd);
  DWORD available = 0;
  BOOL open = PeekNamedPipe(readEnd, nullptr, 0, nullptr, &available, nullptr);
  DWORD error = GetLastError();
  CloseHandle(readEnd);
  EXPECT_FALSE(open) << "the pipe is still open: the helper inherited the Launcher's handle";
  EXPECT_EQ(error, static_cast<DWORD>(ERROR_BROKEN_PIPE));
}

namespace {

int paints = 0;
int keys = 0;
LRESULT CALLBACK CountingProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_PAINT) {
    ++paints;
    PAINTSTRUCT paint;
    BeginPaint(window, &paint);
    EndPaint(window, &paint);
    return 0;
  }
  if (message == WM_KEYDOWN || message == WM_LBUTTONDOWN) ++keys;
  return DefWindowProcA(window, message, wParam, lParam);
}

}  // namespace

// While a module hangs, the window is painted and answers messages sent to
// it; the player's input is dropped, not kept for later.
TEST_F(ModuleHostTest, WhileAModuleHangsTheWindowsArePaintedAndTakeNoInput) {
  WNDCLASSA windowClass{};
  windowClass.lpfnWndProc = CountingProcedure;
  windowClass.hInstance = GetModuleHandleA(nullptr);
  windowClass.lpszClassName = "TarvoWaitTest";
  RegisterClassA(&windowClass);
  HWND window = CreateWindowA("TarvoWaitTest", "Waiting", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 200, 100, nullptr,
                              nullptr, windowClass.hInstance, nullptr);
  ASSERT_NE(window, nullptr);
  MSG message;
  while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&message);
  paints = keys = 0;

  ASSERT_TRUE(Start());
  InvalidateRect(window, nullptr, TRUE);
  PostMessageA(window, WM_KEYDOWN, 'A', 0);
  PostMessageA(window, WM_LBUTTONDOWN, 0, 0);
  ModuleOffer offer;
  EXPECT_EQ(Ask(Misbehaving("HANGS.REN"), 1500, offer), ModuleHostReply::silent);
  EXPECT_GE(paints, 1) << "the window was not painted while the helper was waited for";
  EXPECT_EQ(keys, 0) << "input reached the window during the wait";
  while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&message);
  EXPECT_EQ(keys, 0) << "input posted during the wait was kept for after it";
  DestroyWindow(window);
}
