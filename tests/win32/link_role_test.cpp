// tests/win32/link_role_test.cpp: the main window's web links are announced
// as links. Wine's accessibility layer reports every control as a plain
// client window and keeps no annotation, so the test stands in for the
// system's property service: its class is registered in this process, where
// COM finds it before the system's, and it records what the window asks.
#include <windows.h>
#include <oleacc.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/win32/options_dialog_fixture.h"

namespace {

constexpr CLSID kPropertyServiceClass = {0xb5f8350b, 0x0548, 0x48b1, {0xa6, 0xee, 0x88, 0xbd, 0x00, 0xb4, 0xa5, 0xe7}};
constexpr IID kPropertyServiceInterface = {0x6e26e776, 0x04f0, 0x495d, {0x80, 0xe4, 0x33, 0x30, 0x35, 0x2e, 0x31, 0x69}};
constexpr MSAAPROPID kRoleProperty = {0xcb905ff2, 0x7bd1, 0x4c05, {0xb3, 0xc8, 0xe6, 0xc2, 0x41, 0x36, 0x4d, 0x70}};

// One call the service received.
struct Call {
  std::string what;  // "set" or "clear"
  HWND window;
  DWORD object;
  DWORD child;
  bool roleProperty;
  VARTYPE type;
  LONG value;
};
std::vector<Call> calls;

// The property service: records the two calls the Launcher may make and
// refuses the rest. One static object serves every request.
struct RecordingService : IAccPropServices, IClassFactory {
  HRESULT WINAPI QueryInterface(REFIID id, void** out) override {
    if (IsEqualIID(id, __uuidof(IUnknown)) || IsEqualIID(id, kPropertyServiceInterface)) {
      *out = static_cast<IAccPropServices*>(this);
      return S_OK;
    }
    if (IsEqualIID(id, __uuidof(IClassFactory))) {
      *out = static_cast<IClassFactory*>(this);
      return S_OK;
    }
    *out = nullptr;
    return E_NOINTERFACE;
  }
  ULONG WINAPI AddRef() override { return 2; }
  ULONG WINAPI Release() override { return 1; }
  HRESULT WINAPI CreateInstance(IUnknown* outer, REFIID id, void** out) override {
    if (outer) return CLASS_E_NOAGGREGATION;
    return QueryInterface(id, out);
  }
  HRESULT WINAPI LockServer(BOOL) override { return S_OK; }

  HRESULT WINAPI SetHwndProp(HWND window, DWORD object, DWORD child, MSAAPROPID property, VARIANT value) override {
    calls.push_back({"set", window, object, child, IsEqualGUID(property, kRoleProperty) != 0, value.vt, value.lVal});
    return S_OK;
  }
  HRESULT WINAPI ClearHwndProps(HWND window, DWORD object, DWORD child, const MSAAPROPID* properties,
                                int count) override {
    calls.push_back({"clear", window, object, child,
                     count == 1 && properties && IsEqualGUID(properties[0], kRoleProperty), VT_EMPTY, 0});
    return S_OK;
  }
  HRESULT WINAPI SetPropValue(const BYTE*, DWORD, MSAAPROPID, VARIANT) override { return E_NOTIMPL; }
  HRESULT WINAPI SetPropServer(const BYTE*, DWORD, const MSAAPROPID*, int, IAccPropServer*, AnnoScope) override {
    return E_NOTIMPL;
  }
  HRESULT WINAPI ClearProps(const BYTE*, DWORD, const MSAAPROPID*, int) override { return E_NOTIMPL; }
  HRESULT WINAPI SetHwndPropStr(HWND, DWORD, DWORD, MSAAPROPID, LPCWSTR) override { return E_NOTIMPL; }
  HRESULT WINAPI SetHwndPropServer(HWND, DWORD, DWORD, const MSAAPROPID*, int, IAccPropServer*, AnnoScope) override {
    return E_NOTIMPL;
  }
  HRESULT WINAPI ComposeHwndIdentityString(HWND, DWORD, DWORD, BYTE**, DWORD*) override { return E_NOTIMPL; }
  HRESULT WINAPI DecomposeHwndIdentityString(const BYTE*, DWORD, HWND*, DWORD*, DWORD*) override {
    return E_NOTIMPL;
  }
  HRESULT WINAPI SetHmenuProp(HMENU, DWORD, MSAAPROPID, VARIANT) override { return E_NOTIMPL; }
  HRESULT WINAPI SetHmenuPropStr(HMENU, DWORD, MSAAPROPID, LPCWSTR) override { return E_NOTIMPL; }
  HRESULT WINAPI SetHmenuPropServer(HMENU, DWORD, const MSAAPROPID*, int, IAccPropServer*, AnnoScope) override {
    return E_NOTIMPL;
  }
  HRESULT WINAPI ClearHmenuProps(HMENU, DWORD, const MSAAPROPID*, int) override { return E_NOTIMPL; }
  HRESULT WINAPI ComposeHmenuIdentityString(HMENU, DWORD, BYTE**, DWORD*) override { return E_NOTIMPL; }
  HRESULT WINAPI DecomposeHmenuIdentityString(const BYTE*, DWORD, HMENU*, DWORD*) override { return E_NOTIMPL; }
};
RecordingService service;

// COM for this thread, in the mode the Launcher starts it in, and the
// stand-in class registered before the first window asks for the service.
class StandInService : public ::testing::Environment {
 public:
  void SetUp() override {
    HMODULE ole = LoadLibraryA("ole32.dll");
    auto initialize = reinterpret_cast<HRESULT(WINAPI*)(LPVOID, DWORD)>(
        reinterpret_cast<void*>(GetProcAddress(ole, "CoInitializeEx")));
    auto registerClass = reinterpret_cast<HRESULT(WINAPI*)(REFCLSID, LPUNKNOWN, DWORD, DWORD, LPDWORD)>(
        reinterpret_cast<void*>(GetProcAddress(ole, "CoRegisterClassObject")));
    ASSERT_TRUE(initialize && registerClass);
    ASSERT_TRUE(SUCCEEDED(initialize(nullptr, COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE)));
    DWORD cookie = 0;
    ASSERT_EQ(registerClass(kPropertyServiceClass, static_cast<IClassFactory*>(&service), CLSCTX_INPROC_SERVER,
                            REGCLS_MULTIPLEUSE, &cookie),
              S_OK);
  }
};
const auto* const environment = ::testing::AddGlobalTestEnvironment(new StandInService);

TEST_F(OptionsDialogTest, TheLinksAreAnnouncedAsLinksWhileTheyLive) {
  calls.clear();
  ASSERT_NE(Open("TARVODEMO"), nullptr);
  HWND maker = GetDlgItem(dialog, 1011);
  HWND game = GetDlgItem(dialog, 1013);
  ASSERT_EQ(calls.size(), 2u) << "the service was not asked for both links";
  for (std::size_t i = 0; i < 2; ++i) {
    SCOPED_TRACE(i);
    const Call& call = calls[i];
    EXPECT_EQ(call.what, "set");
    EXPECT_EQ(call.window, i == 0 ? maker : game);
    EXPECT_EQ(call.object, static_cast<DWORD>(OBJID_CLIENT)) << "not the control's own object";
    EXPECT_EQ(call.child, static_cast<DWORD>(CHILDID_SELF));
    EXPECT_TRUE(call.roleProperty) << "another property than the role";
    EXPECT_EQ(call.type, VT_I4);
    EXPECT_EQ(call.value, ROLE_SYSTEM_LINK) << "got role " << call.value;
  }

  calls.clear();
  DestroyWindow(dialog);
  dialog = nullptr;
  ASSERT_EQ(calls.size(), 2u) << "the annotations outlive their windows";
  for (const Call& call : calls) {
    EXPECT_EQ(call.what, "clear");
    EXPECT_TRUE(call.window == maker || call.window == game);
    EXPECT_TRUE(call.roleProperty);
  }
  EXPECT_NE(calls[0].window, calls[1].window);
}

}  // namespace
