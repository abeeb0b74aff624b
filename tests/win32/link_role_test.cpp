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
// UI Automation's control type property, as its GUID (ControlType_Property_GUID).
constexpr GUID kControlTypeProperty = {0xca774fea, 0x28ac, 0x4bc2, {0x94, 0xca, 0xac, 0xec, 0x6d, 0x6c, 0x10, 0xa3}};
constexpr LONG kHyperlinkControlType = 50005;  // UIA_HyperlinkControlTypeId
constexpr int kControlTypePropertyId = 30003;  // UIA_ControlTypePropertyId

std::string PropertyName(const MSAAPROPID& property) {
  if (IsEqualGUID(property, kRoleProperty)) return "role";
  if (IsEqualGUID(property, kControlTypeProperty)) return "control type";
  return "another property";
}

// One call the service received.
struct Call {
  std::string what;  // "set" or "clear"
  HWND window;
  DWORD object;
  DWORD child;
  std::string properties;  // the property set, or those cleared joined by ", "
  VARTYPE type;
  LONG value;
};
std::vector<Call> calls;
// As Windows XP or Vista may: the UI Automation property is refused.
bool refuseControlType = false;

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
    calls.push_back({"set", window, object, child, PropertyName(property), value.vt, value.lVal});
    if (refuseControlType && IsEqualGUID(property, kControlTypeProperty)) return E_INVALIDARG;
    return S_OK;
  }
  HRESULT WINAPI ClearHwndProps(HWND window, DWORD object, DWORD child, const MSAAPROPID* properties,
                                int count) override {
    std::string cleared;
    for (int i = 0; properties && i < count; ++i) cleared += (i ? ", " : "") + PropertyName(properties[i]);
    calls.push_back({"clear", window, object, child, cleared, VT_EMPTY, 0});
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

// Each link gets the MSAA role and the UI Automation control type, each
// as a property of the control's own object, and loses both with its
// window; a system that refuses the UI Automation property (XP, Vista)
// keeps the role.
TEST_F(OptionsDialogTest, TheLinksAreAnnouncedAsLinksWhileTheyLive) {
  for (bool refused : {false, true}) {
    SCOPED_TRACE(refused ? "the control type refused" : "both properties taken");
    refuseControlType = refused;
    calls.clear();
    ASSERT_NE(Open("TARVODEMO"), nullptr);
    HWND links[] = {GetDlgItem(dialog, 1011), GetDlgItem(dialog, 1013)};
    ASSERT_EQ(calls.size(), 4u) << "the service was not asked for both properties of both links";
    for (std::size_t i = 0; i < calls.size(); ++i) {
      SCOPED_TRACE(i);
      const Call& call = calls[i];
      const bool role = i % 2 == 0;
      EXPECT_EQ(call.what, "set");
      EXPECT_EQ(call.window, links[i / 2]);
      EXPECT_EQ(call.object, static_cast<DWORD>(OBJID_CLIENT)) << "not the control's own object";
      EXPECT_EQ(call.child, static_cast<DWORD>(CHILDID_SELF));
      EXPECT_EQ(call.properties, role ? "role" : "control type");
      EXPECT_EQ(call.type, VT_I4);
      EXPECT_EQ(call.value, role ? ROLE_SYSTEM_LINK : kHyperlinkControlType) << "got " << call.value;
    }

    calls.clear();
    DestroyWindow(dialog);
    dialog = nullptr;
    ASSERT_EQ(calls.size(), 2u) << "the annotations outlive their windows";
    for (std::size_t i = 0; i < calls.size(); ++i) {
      EXPECT_EQ(calls[i].what, "clear");
      EXPECT_EQ(calls[i].window, links[i]);
      EXPECT_EQ(calls[i].properties, "role, control type");
    }
  }
  refuseControlType = false;
}

// The GUID the links are annotated with is the one UI Automation itself
// maps to its control type property.
TEST(LinkRoleTest, TheControlTypeGuidIsUiAutomationsControlTypeProperty) {
  HMODULE core = LoadLibraryA("uiautomationcore.dll");
  if (core == nullptr) GTEST_SKIP() << "no UI Automation on this system";
  using LookupId = int(WINAPI*)(int, const GUID*);
  auto lookup = reinterpret_cast<LookupId>(reinterpret_cast<void*>(GetProcAddress(core, "UiaLookupId")));
  if (lookup == nullptr) GTEST_SKIP() << "UI Automation has no UiaLookupId here";
  constexpr int kPropertyIdentifier = 0;  // AutomationIdentifierType_Property
  EXPECT_EQ(lookup(kPropertyIdentifier, &kControlTypeProperty), kControlTypePropertyId);
}

}  // namespace
