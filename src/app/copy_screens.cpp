/*
 * Builds folder paths and sets the start state of the copy screens; both "E:\" and "E:" joined
 * with "a" give "E:\a".
 */
#include "app/copy_screens.h"

std::string JoinFolderPath(const std::string& folder, const std::string& name) {
  if (!folder.empty() && folder.back() == '\\') return folder + name;
  return folder + "\\" + name;
}

void SetListFont(forms::Control& list) {
  list.FontName = "Tahoma";
  list.FontSize = 12;
}

void StartCopyScreen(forms::Form& screen, forms::DriveListBox& drives) {
  screen.Move(0, 2220, 20670, 9320);
  screen.RemoveCloseCommand();
  drives.ListIndex = -1;
  drives.Drive = "";
}
