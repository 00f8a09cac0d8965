// A school's first weeks, from an empty home folder: the record, the year and book
// number, the officers and a password, a backup at the end of the day, and a
// restore after the data was spoilt.
#include <gtest/gtest.h>

#include "app/frmBackupAfterWork.h"
#include "app/frmData_Restor.h"
#include "app/frmFirstRun.h"
#include "app/frmMAIN.h"
#include "app/frmSchoolData.h"
#include "app/frmSetVornYear.h"
#include "core/mdMyFunction.h"
#include "platform/forms/runtime.h"
#include "test_startup_fixture.h"

namespace {

using shelltest::ShellTest;
namespace fs = std::filesystem;

class Road : public ShellTest {
 protected:
  // Ends the run and starts the program again.
  void Restart() {
    forms::Runtime::Get().Reset();
    mdMain::ResetSharedState();
    StartUp();
  }
  void TypePassword(const std::string& password) {
    auto& m = frmMAIN();
    ASSERT_TRUE(m.picCheckYouPWD.Visible.get());
    m.txtYourPWD.Type(password);
    m.txtYourPWD.PressKey(forms::vbKeyReturn);
    ASSERT_FALSE(m.picCheckYouPWD.Visible.get());
  }
};

TEST_F(Road, FromAnEmptyFolderToABackupAndBack) {
  // First run.
  StartUp();
  auto& first = frmFirstRun();
  first.txtSchoolName.Type("บ้านห้วยทราย");
  first.txtAmphr.Type("สันกำแพง");
  first.txtChw.Type("เชียงใหม่");
  first.txtEdZone.Type("ประถมศึกษาเชียงใหม่ เขต 1");
  first.optLevel[0].Click();
  first.txtFYear.Type("2564");
  first.imgBtnSave.Click();
  auto& m = frmMAIN();
  EXPECT_EQ(m.lblSchoolName.Caption.get(), "โรงเรียนบ้านห้วยทราย  อ.สันกำแพง  จ.เชียงใหม่");
  EXPECT_EQ(m.lblVersion.Caption.get(), "รุ่น 2.11");
  EXPECT_EQ(m.imgVornYear.Picture->id, "frmMAIN.badge.2564");

  // The fiscal year and the receipt-book number.
  h.OnModal("frmSetVornYear", [](forms::Form&) {
    auto& y = frmSetVornYear();
    y.txtFYear.Text = "";
    y.txtFYear.Type("2565");
    y.txtBill.Type("7");
    y.imgBtnRecdFYear.Click();
  });
  m.lblSetFYear.Click();
  h.Advance(800);
  EXPECT_EQ(m.imgVornYear.Picture->id, "frmMAIN.badge.2565");
  EXPECT_EQ(One("SELECT LOT AS v FROM BILL WHERE FYear = '2565'").Text(), "7");

  // The officers and a password.
  h.OnModal("frmSchoolData", [](forms::Form&) {
    auto& s = frmSchoolData();
    s.imgBtnDataEntry.Click();
    s.txtData[1].Type("นายผู้อำนวยการ");
    s.txtData[2].Type("นางการเงิน");
    s.imgBtnRecdSchoolData.Click();
    s.imgBtnPWD.Click();
    s.txtPWD.Type("2468");
    s.imgBtnRecPWD.Click();
    s.imgBtnCancel.Click();
  });
  m.lblStepOneMenu[1].Click();
  EXPECT_EQ(mdMain::CurVornOfficer, "นางการเงิน");

  // A day's work, then the backup on the way out.
  Exec("INSERT INTO VORN02 (FYear, Id_No, Item) VALUES ('2565', 1, 'รับเงินอุดหนุน')");
  h.OnModal("frmBackupAfterWork", [this](forms::Form&) {
    auto& b = frmBackupAfterWork();
    b.Drive1.Choose("e");
    h.Answer(forms::vbYes);
    b.imgBtnStartBackUP.Click();
  });
  EXPECT_TRUE(EndsProgram([&] { m.lblEndJob.Click(); }));
  EXPECT_TRUE(fs::exists(Usb() / frmBackupAfterWork::TodayFolderName() / "myVorn.mdb"));

  // The data is spoilt.
  Exec("UPDATE UsrDat SET VornYear = '2570', AdmNm = ?", {ScrambleText("ผิด")});
  Exec("DELETE FROM VORN02");

  // The next start asks for the password; the restore brings the backup back.
  Restart();
  TypePassword("2468");
  EXPECT_EQ(mdMain::CurVornYear, "2570");
  h.OnModal("frmData_Restor", [this](forms::Form&) {
    auto& r = frmData_Restor();
    r.Drive1.Choose("e");
    const std::string folder = frmBackupAfterWork::TodayFolderName();
    for (int i = 0; i < r.Dir1.ListCount(); ++i)
      if (r.Dir1.List(i).ends_with(folder)) r.Dir1.OpenItem(i);
    r.Dir1.ClickItem(-1);
    ASSERT_EQ(r.File1.ListCount(), 1);
    r.File1.ClickItem(0);
    h.Answer(forms::vbYes);
    r.imgBtnStartRestore.Click();
    h.Advance(1500);
  });
  EXPECT_TRUE(EndsProgram([&] { frmMAIN().lblStepOneMenu[7].Click(); }));

  Restart();
  TypePassword("2468");
  EXPECT_EQ(mdMain::CurVornYear, "2565");
  EXPECT_EQ(mdMain::CurAdmNm, "นายผู้อำนวยการ");
  EXPECT_EQ(Count("VORN02"), 1);
  EXPECT_EQ(frmMAIN().imgVornYear.Picture->id, "frmMAIN.badge.2565");
}

}  // namespace
