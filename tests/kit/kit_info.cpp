// tests/kit/kit_info.cpp: kitinfo.exe, which prints for the test kit's
// report what the tests ran on: the Windows version and build (or Wine's),
// whether the system is 64-bit, and the screen's size, DPI and colour
// depth; and which build of the Launcher the kit tests. Every function
// newer than the oldest system the kit runs on is looked up at run time.
#include <windows.h>

#include <cstdio>
#include <string>
#include <vector>

#include "tests/support/kit_folder.h"

namespace {

// The version the system really has: GetVersionExA answers Windows 8's
// numbers to programs that declare no later system in a manifest, so the
// version is read from ntdll, which answers truly, wherever it exports it.
OSVERSIONINFOEXW TrueVersion() {
  OSVERSIONINFOEXW version{};
  version.dwOSVersionInfoSize = sizeof version;
  using RtlGetVersionFunction = LONG(WINAPI*)(OSVERSIONINFOEXW*);
  HMODULE ntdll = GetModuleHandleA("ntdll.dll");
  auto rtlGetVersion = reinterpret_cast<RtlGetVersionFunction>(
      reinterpret_cast<void*>(ntdll ? GetProcAddress(ntdll, "RtlGetVersion") : nullptr));
  if (rtlGetVersion == nullptr || rtlGetVersion(&version) != 0) {
    OSVERSIONINFOA plain{};
    plain.dwOSVersionInfoSize = sizeof plain;
    GetVersionExA(&plain);
    version.dwMajorVersion = plain.dwMajorVersion;
    version.dwMinorVersion = plain.dwMinorVersion;
    version.dwBuildNumber = plain.dwBuildNumber;
  }
  return version;
}

bool SystemIs64Bit() {
  using IsWow64ProcessFunction = BOOL(WINAPI*)(HANDLE, BOOL*);
  auto isWow64 = reinterpret_cast<IsWow64ProcessFunction>(
      reinterpret_cast<void*>(GetProcAddress(GetModuleHandleA("kernel32.dll"), "IsWow64Process")));
  BOOL wow64 = FALSE;
  return isWow64 != nullptr && isWow64(GetCurrentProcess(), &wow64) && wow64;
}

const char* WineVersion() {
  using WineGetVersionFunction = const char*(CDECL*)();
  HMODULE ntdll = GetModuleHandleA("ntdll.dll");
  auto wineGetVersion = reinterpret_cast<WineGetVersionFunction>(
      reinterpret_cast<void*>(ntdll ? GetProcAddress(ntdll, "wine_get_version") : nullptr));
  return wineGetVersion ? wineGetVersion() : nullptr;
}

// Without this, Vista and later tell a program that is not DPI-aware 96 dpi
// whatever the system's setting.
void BecomeDpiAware() {
  using SetProcessDpiAwareFunction = BOOL(WINAPI*)();
  auto setAware = reinterpret_cast<SetProcessDpiAwareFunction>(
      reinterpret_cast<void*>(GetProcAddress(GetModuleHandleA("user32.dll"), "SetProcessDPIAware")));
  if (setAware != nullptr) setAware();
}

// The Launcher's file version, from its version resource: a report then
// says which build it is about.
void PrintLauncherVersion() {
  const std::string path = KitPath("game\\TARVODEM.EXE");
  DWORD ignored = 0;
  DWORD size = GetFileVersionInfoSizeA(path.c_str(), &ignored);
  std::vector<char> data(size);
  void* value = nullptr;
  UINT length = 0;
  if (size == 0 || !GetFileVersionInfoA(path.c_str(), 0, size, data.data()) ||
      !VerQueryValueA(data.data(), "\\", &value, &length) || length < sizeof(VS_FIXEDFILEINFO)) {
    std::printf("Launcher: no version information in %s (error %lu)\n", path.c_str(), GetLastError());
    return;
  }
  const auto* fixed = static_cast<const VS_FIXEDFILEINFO*>(value);
  std::printf("Launcher: %u.%u.%u.%u\n", HIWORD(fixed->dwFileVersionMS), LOWORD(fixed->dwFileVersionMS),
              HIWORD(fixed->dwFileVersionLS), LOWORD(fixed->dwFileVersionLS));
}

}  // namespace

int main() {
  BecomeDpiAware();
  OSVERSIONINFOEXW version = TrueVersion();
  std::printf("Windows version: %lu.%lu, build %lu, service pack %u.%u, %s, %s\n", version.dwMajorVersion,
              version.dwMinorVersion, version.dwBuildNumber, version.wServicePackMajor, version.wServicePackMinor,
              version.wProductType == VER_NT_WORKSTATION || version.wProductType == 0 ? "workstation" : "server",
              SystemIs64Bit() ? "64-bit" : "32-bit");
  if (const char* wine = WineVersion()) std::printf("Wine: %s\n", wine);
  HDC screen = GetDC(nullptr);
  std::printf("Screen: %d x %d pixels, %d dpi, %d bits per pixel\n", GetDeviceCaps(screen, HORZRES),
              GetDeviceCaps(screen, VERTRES), GetDeviceCaps(screen, LOGPIXELSX),
              GetDeviceCaps(screen, BITSPIXEL) * GetDeviceCaps(screen, PLANES));
  ReleaseDC(nullptr, screen);
  PrintLauncherVersion();
  return 0;
}
