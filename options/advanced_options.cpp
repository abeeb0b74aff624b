// options/advanced_options.cpp: OpenAdvancedOptions.
#include "options/advanced_options.h"

#include "platform/ui.h"
#include "state/launcher_state.h"
#include "support/settings_store.h"

namespace {

// Settings value "AdvWarning"; any nonzero number means the warning was already accepted and the
// dialog opened.
constexpr const char* kWarningAccepted = "AdvWarning";

// Without a settings store the warning counts as not accepted, so it is shown at every opening.
bool WarningAccepted(SettingsStore* settings) {
  return settings != nullptr && settings->GetInt(kWarningAccepted, 0) != 0;
}

}  // namespace

std::intptr_t OpenAdvancedOptions(platform::WindowHandle owner) {
  LauncherState& state = TheLauncher();
  // Any answer other than OK returns 0 before the dialog runs and before "AdvWarning" is written,
  // so the warning comes again next time.
  if (!WarningAccepted(state.settings) &&
      ShowMessage(owner, kAdvancedWarningMessage, kAdvancedWarningCaption, platform::kBoxOkCancel) !=
          platform::kAnswerOk)
    return 0;
  std::intptr_t result = platform::RunDialog(state.instance, "ADVANCED", owner);
  // Written whatever the dialog ended with: having seen it is what counts.
  if (state.settings) state.settings->SetInt(kWarningAccepted, 1);
  return result;
}
