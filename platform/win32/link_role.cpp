// platform/win32/link_role.cpp: AnnounceAsLink and ForgetLinkAnnouncement
// through the property service of OLEACC, by dynamic annotation of the
// control's own accessible object.
#include "platform/win32/link_role.h"

#include <windows.h>
#include <oleacc.h>

#include "platform/win32/shell_com.h"
#include "platform/win32/system_library.h"

namespace platform {

namespace {

// The identifiers of the service, its interface and the role property,
// spelled out here: the import libraries would tie the program to OLEACC
// at load time.
constexpr CLSID kPropertyServiceClass = {0xb5f8350b, 0x0548, 0x48b1, {0xa6, 0xee, 0x88, 0xbd, 0x00, 0xb4, 0xa5, 0xe7}};
constexpr IID kPropertyServiceInterface = {0x6e26e776, 0x04f0, 0x495d, {0x80, 0xe4, 0x33, 0x30, 0x35, 0x2e, 0x31, 0x69}};
constexpr MSAAPROPID kRoleProperty = {0xcb905ff2, 0x7bd1, 0x4c05, {0xb3, 0xc8, 0xe6, 0xc2, 0x41, 0x36, 0x4d, 0x70}};
// UI Automation (Windows 7 on) names its properties by GUID as well, and the
// same service annotates them: the control type, whose integer id
// (UIA_ControlTypePropertyId) UiaLookupId gives for this GUID. Narrator and
// other UI Automation clients read the control type, not the MSAA role.
constexpr MSAAPROPID kControlTypeProperty = {0xca774fea, 0x28ac, 0x4bc2,
                                             {0x94, 0xca, 0xac, 0xec, 0x6d, 0x6c, 0x10, 0xa3}};
constexpr LONG kHyperlinkControlType = 50005;  // UIA_HyperlinkControlTypeId
constexpr MSAAPROPID kLinkProperties[] = {kRoleProperty, kControlTypeProperty};

// The service object, made once and kept for the process: the annotation
// lives in the accessibility layer, not in the object, but taking it back
// needs the object again.
IAccPropServices* PropertyService() {
  static IAccPropServices* const service = [] {
    using CoCreateInstanceFunction = HRESULT(WINAPI*)(REFCLSID, LPUNKNOWN, DWORD, REFIID, LPVOID*);
    // COM loads OLEACC from the path the system registered for the class,
    // in the system folder; the program does not import it.
    StartComForShell();
    auto create = SystemLibraryFunction<CoCreateInstanceFunction>("OLE32.DLL", "CoCreateInstance");
    void* made = nullptr;
    if (create == nullptr ||
        FAILED(create(kPropertyServiceClass, nullptr, CLSCTX_INPROC_SERVER, kPropertyServiceInterface, &made)))
      return static_cast<IAccPropServices*>(nullptr);
    return static_cast<IAccPropServices*>(made);
  }();
  return service;
}

}  // namespace

bool AnnounceAsLink(HWND control) {
  IAccPropServices* service = PropertyService();
  if (service == nullptr || control == nullptr) return false;
  VARIANT value{};
  value.vt = VT_I4;
  value.lVal = ROLE_SYSTEM_LINK;
  if (FAILED(service->SetHwndProp(control, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF, kRoleProperty, value)))
    return false;
  // Windows XP and Vista may know no UI Automation property (what they
  // answer is not documented); the MSAA role stays either way.
  value.lVal = kHyperlinkControlType;
  service->SetHwndProp(control, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF, kControlTypeProperty, value);
  return true;
}

void ForgetLinkAnnouncement(HWND control) {
  IAccPropServices* service = PropertyService();
  if (service == nullptr || control == nullptr) return;
  service->ClearHwndProps(control, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF, kLinkProperties,
                          static_cast<int>(sizeof kLinkProperties / sizeof kLinkProperties[0]));
}

}  // namespace platform
