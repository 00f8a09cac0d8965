#pragma once
// The end of a working day: copies the database file into a dated folder on a
// chosen drive, then ends the program (or ends it without a copy).
#include <string>

#include "platform/forms/form.h"

class frmBackupAfterWork : public forms::Form {
 public:
  frmBackupAfterWork();

  forms::ImageList imgListBG{this, "imgListBG"};
  forms::DriveListBox Drive1{this, "Drive1"};
  forms::DirListBox Dir1{this, "Dir1"};
  forms::Image imgBtnStartBackUP{this, "imgBtnStartBackUP"};
  forms::Image ingBtnNotYet{this, "ingBtnNotYet"};

  void Form_Load() override;
  void Drive1_Change();
  void imgBtnStartBackUP_Click();
  void ingBtnNotYet_Click();

  // "Morvantide-Data 5-3-64": day and month without a leading zero, the last two
  // digits of the Buddhist-era year.
  static std::string BackupFolderName(int day, int month, int gregorianYear);
  // The folder name for today's date on this computer.
  static std::string TodayFolderName();

 private:
  void ShowBackground(int index);
  std::string backupRoot_;
};
MT_SCREEN(frmBackupAfterWork)
