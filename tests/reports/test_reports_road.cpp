// A school's day in the reports: after journal entries, the chooser from the main
// menu's registers, the 2544 report of a day with its safekeeping record, both
// printed; the 2515 report of the same day agrees; then the two registers.
#include "app/frmMAIN.h"
#include "core/database.h"
#include "core/mdMain.h"
#include "platform/db/connection.h"
#include "platform/print/printer.h"
#include "registers/document_registers.h"
#include "reports/frmRP_Daily.h"
#include "reports/frmRP_Daily_2515.h"
#include "reports/frmRP_Select.h"
#include "support/program_test.h"

namespace {

// Puts its rows straight into the tables with SQL, then drives the menu and report forms by their
// clicks, so the figures expected depend only on the rows written here.
class ReportsRoad : public testsupport::ProgramTest {
 protected:
  void Exec(const std::string& sql, const std::vector<db::Value>& params = {}) {
    db::Connection cn;
    OpenWriteConnection(cn);
    cn.Execute(sql, params);
    cn.Close();
  }
  // Writes one row dated 5 October 2020, in fiscal year 2564. The amount goes into the column
  // named by col, and MainGrp is the first two digits of fid, so "020101" gives "02". A column
  // named in more is set to 'Y'.
  void AddRow(int id, const std::string& fid, const std::string& spap, const char* col, int64_t baht,
              const std::string& more = "") {
    // Column names cannot be bound as parameters, so col and more are joined into the text; the
    // five values must keep the order of the question marks.
    Exec(std::string("INSERT INTO VORN02 (FYear, Id_No, D8601, TrnDate, MainGrp, FID, SPAP, ") + col +
             (more.empty() ? "" : ", " + more) + ") VALUES ('2564', ?, 20201005, '5 ต.ค. 63', ?, ?, ?, ?" +
             (more.empty() ? "" : ", 'Y'") + ")",
         {id, fid.substr(0, 2), fid, spap, Money::FromBaht(baht)});
  }
  template <class F>
  void PickDay(F& f, int day) {
    f.lblOfMnth[0].Click();
    for (int j = 0; j < 35; ++j)
      if (f.cal.Grid().Day(j).Caption.get() == std::to_string(day)) f.cal.Grid().Day(j).Click();
  }
};

TEST_F(ReportsRoad, FromTheMenuToBothReportsAndTheRegisters) {
  SetSchool("บ้านหนองบัว", "2564");
  StartProgram();
  AddRow(1, "020101", "CSH", "CSH", 1500);
  AddRow(2, "020301", "BNK", "BNK", 8000);
  // AddRow has no argument for the account, so row 2 is tied here to the BookBank entry with the
  // same BB_Id.
  Exec("UPDATE VORN02 SET BB_Id = '981-0-1' WHERE Id_No = 2");
  Exec("INSERT INTO BookBank (BB_No, BB_Id, BB_Nm) VALUES (1, '981-0-1', 'บัญชีเงินรายได้สถานศึกษา')");
  AddRow(3, "030101", "CSH", "CSH", 120);
  auto& m = frmMAIN();
  m.lblStepOneMenu[6].Click();
  std::string total2544, total2515;
  // The handlers are set before the click that brings up the forms. The total is copied out while
  // the report is open and compared after it has closed.
  h.OnModal("frmRP_Daily", [&](forms::Form&) {
    auto& f = frmRP_Daily();
    // The rows are dated the 5th, so the report of the 10th must carry them forward.
    PickDay(f, 10);
    total2544 = f.mfgVornTransTotal.TextMatrix(0, 4);
    f.imgBtnPrint.Click();
    h.Advance(2000);
    f.imgBtnKeepCash.Click();
    f.imgBtnPrintKeepVorn.Click();
    h.Advance(2000);
    f.imgBtnSelectDay.Click();
    f.imgBtnCancel.Click();
  });
  h.OnModal("frmRP_Select", [](forms::Form&) { frmRP_Select().lblReportType[1].Click(); });
  m.lblTabean[9].Click();
  // 1,500 and 120 in cash with 8,000 in the bank make 9,620.
  EXPECT_EQ(total2544, "9,620");
  EXPECT_EQ(printer->Docs(), 2);
  EXPECT_EQ(mdMain::CallerTag, "");

  h.OnModal("frmRP_Daily_2515", [&](forms::Form&) {
    auto& f = frmRP_Daily_2515();
    PickDay(f, 10);
    total2515 = f.lblTotalRuamNumuric.Caption;
    f.imgBtnPrint.Click();
    h.Advance(2000);  // the report stays for another day
    f.imgBtnSelectDay.Click();
    f.imgBtnCancel.Click();
  });
  h.OnModal("frmRP_Select", [](forms::Form&) { frmRP_Select().lblReportType[0].Click(); });
  m.lblStepOneMenu[6].Click();
  m.lblTabean[9].Click();
  EXPECT_EQ(total2515, "9,620");
  // The count runs on from the two documents printed earlier, so this report adds one.
  EXPECT_EQ(printer->Docs(), 3);

  m.lblStepOneMenu[6].Click();
  for (int entry : {6, 8}) {
    // The handler only closes the register; what is tested is which form each entry opens.
    h.OnModal(entry == 6 ? "frmTB_TanMoney" : "frmTB_SamudFak", [](forms::Form& f) { f.RequestClose(); });
    m.lblTabean[entry].Click();
    EXPECT_EQ(h.ModalsShown().back(), entry == 6 ? "frmTB_TanMoney" : "frmTB_SamudFak");
  }
}

}  // namespace
