#pragma once
// What the backup and the restore screen share: their place, their drive list
// that starts with no drive chosen, and the paths they build.
#include <string>

#include "platform/forms/controls.h"
#include "platform/forms/form.h"

// folder + "\" + name, without doubling the separator after a drive's root.
std::string JoinFolderPath(const std::string& folder, const std::string& name);

// The drive, folder and file lists at the size of the screens' own texts.
void SetListFont(forms::Control& list);

// Places a copy screen and clears its drive list. No drive starts chosen, so
// that drive C: too is a choice the user makes (on a computer without a
// memory stick it is the only one).
void StartCopyScreen(forms::Form& screen, forms::DriveListBox& drives);
