// options/extra_params_dialog_rules.h: what the Advanced options dialog
// does with the extra parameters at OK, apart from its controls. On
// opening it loads them with LoadExtraParams (options/extra_params.h).
#pragma once

#include <string>

// At OK: the edit box's text, cut to kExtraParamsMaxChars characters,
// becomes extraParams.
void TakeExtraParamsText(const std::string& text);

// At OK, after TakeExtraParamsText: records whether the text is kept, in
// alwaysExtraParams and "Save Commands", and when it is, writes it to
// "Commands". Without a settings store nothing changes.
void SaveExtraParamsChoice(bool always);
