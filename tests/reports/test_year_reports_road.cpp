// The road of the two reports through the running program: a year's subsidy
// receipts, payments and a brought-forward row, the general-subsidy report from
// the main menu's registers for a day of October and printed, then the year-end
// report from the opening-balances screen, computed on its own and printed.
#include "app/frmMAIN.h"
#include "core/database.h"
#include "core/mdMain.h"
#include "openbal/frmYokMa.h"
#include "platform/db/connection.h"
#include "reports/frmReportEndTerm.h"
#include "reports/frmYod_EndYear.h"
#include "support/calendar_clicks.h"
#include "support/program_test.h"

namespace {

class YearReportsRoad : public testsupport::ProgramTest {
 protected:
  int64_t id_ = 0;
  void Row(const std::string& fid, int64_t d8601, const std::string& ym, int64_t received, int64_t paid, int64_t cash) {
    db::Connection cn;
    OpenWriteConnection(cn);
    cn.Execute(
        "INSERT INTO VORN02 (FYear, Id_No, FID, MainGrp, D8601, YM, AMTR, AMTJ, Amt, CSH, SPAP, SIT, Status)"
        " VALUES ('2564', ?, ?, ?, ?, ?, ?, ?, ?, ?, 'CSH', 'HND', '-')",
        {++id_, fid, fid.substr(0, 2), d8601, ym, Money::FromBaht(received), Money::FromBaht(paid),
         Money::FromBaht(received + paid), Money::FromBaht(cash)});
    cn.Close();
  }
};

TEST_F(YearReportsRoad, SubsidyUseFromTheRegistersThenTheYearEndFromTheOpeningBalances) {
  SetSchool("บ้านหนองบัว", "2564");
  StartProgram();
  Row("020101", 20201001, "Y", 5000, 0, 5000);
  Row("020101", 20201006, "N", 2000, 0, 2000);
  Row("020101", 20201008, "N", 0, 1500, -1500);
  Row("020102", 20210405, "N", 800, 0, 800);

  auto& m = frmMAIN();
  m.lblStepOneMenu[6].Click();
  bool reported = false;
  h.OnModal("frmReportEndTerm", [&](forms::Form& form) {
    auto& f = static_cast<class frmReportEndTerm&>(form);
    f.lblOfMnth[0].Click();
    testsupport::ClickDay(f.cal.Grid(), 31);
    EXPECT_EQ(f.lblDateReport.Caption.get(), "31 ตุลาคม 2563");
    EXPECT_EQ(f.mfgVornTrans.TextMatrix(0, 1), "5,000");
    EXPECT_EQ(f.mfgVornTrans.TextMatrix(0, 2), "2,000");
    EXPECT_EQ(f.mfgVornTrans.TextMatrix(0, 3), "1,500");
    EXPECT_EQ(f.mfgVornTrans.TextMatrix(0, 4), "5,500");
    EXPECT_EQ(f.mfgVornTrans.TextMatrix(1, 2), "             -");  // April's receipt comes later
    f.imgBtnPrint.Click();
    reported = printer->Docs() == 1 && !printer->TextsEqual("ณ  วันที่  31 ตุลาคม 2563").empty();
    f.RequestClose();
  });
  m.lblTabean[10].Click();
  EXPECT_TRUE(reported);
  EXPECT_EQ(mdMain::CallerTag, "frmMenuMain");

  bool yearEnd = false;
  h.OnModal("frmYokMa", [&](forms::Form& form) {
    auto& y = static_cast<class frmYokMa&>(form);
    h.OnModal("frmYod_EndYear", [&](forms::Form& r) {
      auto& f = static_cast<class frmYod_EndYear&>(r);
      EXPECT_FALSE(f.imgBtnPrint.Visible.get());
      h.Advance(8000);
      // 5,000 + 2,000 - 1,500 + 800 of cash at the close of the year.
      EXPECT_EQ(f.mfgVornTransTotal.TextMatrix(0, 1), "6,300");
      f.imgBtnPrint.Click();
      yearEnd = printer->Docs() == 2 && !printer->TextsEqual("รายงานเงินคงเหลือ ณ วันสิ้นปีงบประมาณ").empty();
      h.Advance(8000);
      EXPECT_TRUE(f.imgBtnPrint.Visible.get());
      f.RequestClose();
    });
    y.imgBtnEndYear.Click();
    h.Advance(300);
    y.imgBtnExit.Click();
  });
  m.lblStepOneMenu[6].Click();
  m.imgCloseSubMenu.Click();
  m.lblStepOneMenu[3].Click();
  EXPECT_TRUE(yearEnd);
  EXPECT_EQ(h.ModalsShown().back(), "frmYod_EndYear");
}

}  // namespace
