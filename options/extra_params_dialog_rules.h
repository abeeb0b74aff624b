// options/extra_params_dialog_rules.h: what the Advanced options dialog
// does with the extra parameters when it opens and at OK, apart from its
// controls.
#pragma once

#include <string>

// The most characters of the edit box that OK takes.
constexpr std::size_t kExtraParamsDialogLimit = 254;

// On opening: reads "Save Commands" into alwaysExtraParams and, when it is
// set, replaces extraParams with the stored "Commands". False when there is
// no settings store (nothing read, nothing changed).
bool ReloadExtraParamsForDialog();

// At OK: the edit box's text, cut to kExtraParamsDialogLimit characters,
// becomes extraParams.
void TakeExtraParamsText(const std::string& text);

// At OK, after TakeExtraParamsText: records whether the text is kept, in
// alwaysExtraParams and "Save Commands", and when it is, writes it to
// "Commands". Without a settings store nothing changes.
void SaveExtraParamsChoice(bool always);
