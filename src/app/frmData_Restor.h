#pragma once
// Brings a backup copy of the database file back over the program's file.
#include <string>

#include "platform/forms/form.h"

class frmData_Restor : public forms::Form {
 public:
  frmData_Restor();

  forms::ImageList imgListBG{this, "imgListBG"};
  forms::DriveListBox Drive1{this, "Drive1"};
  forms::DirListBox Dir1{this, "Dir1"};
  forms::FileListBox File1{this, "File1"};
  forms::Image imgBtnStartRestore{this, "imgBtnStartRestore"};
  forms::Image imgBtnExit{this, "imgBtnExit"};
  forms::Label lblExit{this, "lblExit"};
  forms::Timer tmr0{this, "tmr0"};

  void Form_Load() override;
  void Drive1_Change();
  void Dir1_Click();
  void Dir1_Change();
  void File1_Click();
  void imgBtnStartRestore_Click();
  void imgBtnExit_Click();
  void lblExit_Click();
  void tmr0_Timer();

  // Why the file at path may not replace the data, in Thai; "" when it may: a
  // sound database file (checked whole, read-only) holding every table and column
  // of the program.
  static std::string RestoreProblem(const std::string& path);
  static bool IsProgramDatabase(const std::string& path) { return RestoreProblem(path).empty(); }
  // Where the file that a restore replaces is kept.
  static std::string ReplacedCopyPath(const std::string& dbPath);

 private:
  void ShowBackground(int index);
  void BackToStart();
  void Close();
  std::string source_;
};
MT_SCREEN(frmData_Restor)
