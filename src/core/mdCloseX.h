#pragma once
// Dialogs call this while they load, so that they are left only through their
// own buttons: no close button in the title bar, no Alt+F4.
#include "platform/forms/form.h"

inline void DisableCloseBox(forms::Form& form) { form.RemoveCloseCommand(); }
