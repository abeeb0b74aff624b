// tests/win32/web_address_test.cpp: handing an address to the system's
// handler: COM is ready on the calling thread before the first one, and a
// handler that cannot be found is reported as a failure.
#include <windows.h>
#include <objbase.h>

#include <gtest/gtest.h>

#include "platform/web_and_sound.h"

namespace {

TEST(WebAddressTest, ComIsReadyBeforeTheFirstAddressAndAFailureIsReported) {
  EXPECT_FALSE(platform::OpenWebAddress(nullptr, "no such document.tarvo")) << "a missing document should fail";

  // COM already started on this thread in the same mode answers S_FALSE.
  HMODULE ole32 = LoadLibraryA("OLE32.DLL");
  ASSERT_NE(ole32, nullptr);
  using CoInitializeExFunction = HRESULT(WINAPI*)(LPVOID, DWORD);
  using CoUninitializeFunction = void(WINAPI*)();
  auto coInitializeEx =
      reinterpret_cast<CoInitializeExFunction>(reinterpret_cast<void*>(GetProcAddress(ole32, "CoInitializeEx")));
  auto coUninitialize =
      reinterpret_cast<CoUninitializeFunction>(reinterpret_cast<void*>(GetProcAddress(ole32, "CoUninitialize")));
  ASSERT_NE(coInitializeEx, nullptr);
  HRESULT result = coInitializeEx(nullptr, COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE);
  EXPECT_EQ(result, S_FALSE) << "COM was not started before the address was handed on (got 0x" << std::hex << result
                             << ")";
  if (SUCCEEDED(result)) coUninitialize();
}

}  // namespace
