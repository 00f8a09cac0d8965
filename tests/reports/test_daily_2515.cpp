// The daily cash balance report in the 2515 layout: the journal's classification,
// the day's figures on a fixture journal, the detail panel and the print.
#include "core/lookups.h"
#include "core/mdMain.h"
#include "journal/payment_fixture.h"
#include "platform/print/printer.h"
#include "support/layout_checks.h"
#include "reports/daily_2515.h"
#include "reports/frmRP_Daily_2515.h"

namespace {

using journaltest::Baht;
using journaltest::Row;

class Daily2515Test : public journaltest::PaymentTest {
 protected:
  void SetUp() override {
    PaymentTest::SetUp();
    if (HasFatalFailure()) return;
    mdMain::CurSchoolName = "โรงเรียนบ้านหนองบัว";
  }
  void Money5(const std::string& fid, Row more) {
    Row r = {
        {"D8601", int64_t{20201005}}, {"MainGrp", fid.substr(0, 2)}, {"FID", fid}, {"Amt", Money()}, {"SPAP", "-"}};
    for (auto& [k, v] : more) r[k] = v;
    AddRow(r);
  }
  std::string Format(int64_t id) {
    db::Connection cn;
    OpenReadConnection(cn);
    db::Recordset rs;
    rs.Open("SELECT TransFomatX FROM VORN02 WHERE Id_No = ?", cn, std::vector<db::Value>{db::Value(id)});
    const std::string t = rs["TransFomatX"].Text();
    rs.Close();
    cn.Close();
    return t;
  }
  class frmRP_Daily_2515& OpenOnOctober(int day) {
    auto& f = frmRP_Daily_2515();
    f.Show();
    f.lblOfMnth[0].Click();
    for (int j = 0; j < 35; ++j)
      if (f.cal.Grid().Day(j).Caption.get() == std::to_string(day)) {
        f.cal.Grid().Day(j).Click();
        break;
      }
    return f;
  }
};

TEST_F(Daily2515Test, ADayClickReadsTheJournalAndWritesNothing) {
  // Rows whose working column an earlier version rewrote on every click.
  Money5("020101", {{"WRKCode", " RCHQ "}, {"SPAP1", "CHQ"}, {"TransFomatX", "OLD"}});
  Money5("020801", {{"PKT", "Y"}, {"PKNBY", "CSH"}, {"FZN", Baht(10)}, {"SPAP1", "BNK"}, {"TransFomatX", "OLD"}});
  auto& f = OpenOnOctober(10);
  f.SelectDayButton();
  f.cal.Grid().Day(0).Click();  // a blank cell too
  for (int j = 0; j < 35; ++j)
    if (f.cal.Grid().Day(j).Caption.get() == "12") f.cal.Grid().Day(j).Click();
  EXPECT_EQ(Format(1), "OLD");
  EXPECT_EQ(Format(2), "OLD");
  // The guarantee placed with the area office counts whatever the column holds.
  EXPECT_EQ(f.lblFZNBAL.Caption.get(), "10");
}

TEST_F(Daily2515Test, TheDaysFiguresByFormOfHolding) {
  // Cash of seven funds, so the cash detail runs past the place of the subsidy detail.
  const char* cashFunds[] = {"020101", "020102", "020103", "020104", "020105", "020106", "020107"};
  for (int i = 0; i < 7; ++i) Money5(cashFunds[i], {{"SPAP", "CSH"}, {"CSH", Baht(100 * (i + 1))}});
  Money5("020301", {{"SPAP", "CSH"}, {"CSH", Baht(0)}});
  Money5("020301", {{"CHQ", Baht(500)}});
  Money5("020302", {{"CHQ", Baht(300)}});
  Money5("020302", {{"CHQ", Baht(-300)}});  // deposited: nets to 0
  Money5("020303", {{"DBT", Baht(2000)}});
  Money5("020801", {{"PKT", "Y"}, {"FZN", Baht(5000)}, {"PKNBY", "CSH"}});
  Money5("020801", {{"PKT", "Y"}, {"FZN", Baht(-5000)}});  // returned
  Money5("020901", {{"PKT", "Y"}, {"FZN", Baht(700)}, {"PKNBY", "CHQ"}});
  Money5("020101", {{"D8601", int64_t{20201020}}, {"SPAP", "CSH"}, {"CSH", Baht(99)}});  // after the day
  const std::string longName(60, 'A');
  for (int i = 1; i <= 12; ++i) {
    const std::string id = "ACC-" + std::to_string(i);
    Insert("BookBank", {{"BB_No", i},
                        {"BB_Id", id},
                        {"BB_Nm", i == 1   ? std::string("เงินอุดหนุนทั่วไป")
                                  : i == 2 ? longName
                                           : "บัญชี " + std::to_string(i)}});
    Money5("020101", {{"BNK", Baht(1000 * i)}, {"BB_Id", id}, {"CATR", i == 1 ? "SSDY" : "INCM"}});
  }
  Money5("020102", {{"BNK", Baht(-250)}, {"BB_Id", "ACC-1"}, {"CATR", "SSDY"}});
  auto& f = OpenOnOctober(10);
  const reports::DailyReport2515& r = f.Report;
  EXPECT_EQ(r.cashTotal, Baht(2800));
  EXPECT_EQ(f.lblData[0].Caption.get(), "2,800");
  EXPECT_EQ(f.lblData[18].Caption.get(), "รายละเอียดเงินสดในมือ");
  EXPECT_EQ(f.lblData[19].Caption.get(), "1." + LookupFundName("020101", "Name"));
  EXPECT_EQ(f.lblDataAmt[25].Caption.get(), "700");  // the seventh cash line
  EXPECT_EQ(f.lblJumNun[0].Caption.get(), "1");
  EXPECT_EQ(f.lblCHQ.Caption.get(), "500");
  EXPECT_EQ(f.lblJumNun[2].Caption.get(), "1");
  EXPECT_EQ(f.lblDebtBAL.Caption.get(), "2,000");
  EXPECT_EQ(f.lblFZNBAL.Caption.get(), "700");  // the returned guarantee no longer counts
  EXPECT_EQ(f.lblJumNun[4].Caption.get(), "1");
  EXPECT_EQ(f.lblJumNun[5].Caption.get(), "12");
  EXPECT_EQ(r.bankTotal, Baht(78000 - 250));
  EXPECT_EQ(f.lblBankAccNm[1].Caption.get(), "2." + longName.substr(0, 53));
  EXPECT_EQ(f.lblBankAccNm[10].Caption.get(), "11.บัญชี 11");
  EXPECT_EQ(f.lblBankYodBAL[0].Caption.get(), "750");
  // The subsidy detail starts below the cash lines.
  EXPECT_EQ(f.lblData[26].Caption.get(), "รายละเอียด เงินอุดหนุนทั่วไปที่ฝากธนาคาร");
  EXPECT_EQ(f.lblData[28].Caption.get(), "2. " + LookupFundName("020102", "Name"));
  EXPECT_EQ(f.lblDataAmt[28].Caption.get(), "-250");
  EXPECT_EQ(f.lblDataAmt[28].ForeColor.get(), 0x0000FF);
  EXPECT_EQ(r.GrandTotal(), Baht(2800 + 500 + 2000 + 700 + 77750));
  EXPECT_EQ(f.lblTotalRuamNumuric.Caption.get(), "83,750");
  EXPECT_EQ(f.lblTotalRuam.Caption.get(), "(แปดหมื่นสามพันเจ็ดร้อยห้าสิบบาทถ้วน)");

  // The passbook names stand on the form, transparent, until one is picked.
  for (int i = 0; i < 11; ++i) EXPECT_EQ(f.lblBankAccNm[i].BackStyle.get(), 0) << i;
  // The passbook click hands the full name to the statement.
  h.OnModal("frmBookBank_Trans", [](forms::Form& s) { s.Unload(); });
  f.lblBankAccNm[1].Click();
  EXPECT_EQ(mdMain::SelBB_Id, "ACC-2");
  EXPECT_EQ(mdMain::SelBB_Nm, longName);
  EXPECT_EQ(f.lblBankAccNm[1].BackStyle.get(), 1);
  // When the statement has closed, the picked name is transparent again.
  f.tmrHightLiht_Timer();
  for (int i = 0; i < 11; ++i) EXPECT_EQ(f.lblBankAccNm[i].BackStyle.get(), 0) << i;
}

TEST_F(Daily2515Test, ADayBeforeTheFirstRowShowsDashes) {
  Money5("020101", {{"D8601", int64_t{20201020}}, {"SPAP", "CSH"}, {"CSH", Baht(99)}});
  Insert("BookBank", {{"BB_No", 1}, {"BB_Id", "1"}, {"BB_Nm", "บัญชี"}});
  auto& f = OpenOnOctober(1);
  for (forms::Label* l : {&f.lblData[0], &f.lblCHQ, &f.lblDebtBAL, &f.lblFZNBAL}) EXPECT_EQ(l->Caption.get(), "-");
  EXPECT_EQ(f.lblJumNun[5].Caption.get(), "1");
  EXPECT_EQ(f.lblBankBAL.Caption.get(), "");
  EXPECT_EQ(f.lblTotalRuamNumuric.Caption.get(), "");
}

TEST_F(Daily2515Test, ThePrintCopiesTheReportAndTheScreenStaysForTheNextDay) {
  mdMain::CurAdmNm = "นายสมชาย ใจดี";
  mdMain::CurCommt1 = "นางกรรมการ หนึ่ง";
  mdMain::CurCommt2 = "นายกรรมการ สอง";
  mdMain::CurCommt3 = "นางสาวกรรมการ สาม";
  for (int i = 1; i <= 6; ++i)
    Money5("0201" + std::string("0") + std::to_string(i), {{"SPAP", "CSH"}, {"CSH", Baht(i)}});
  Insert("BookBank", {{"BB_No", 1}, {"BB_Id", "S1"}, {"BB_Nm", "เงินอุดหนุนทั่วไป"}});
  for (int i = 1; i <= 12; ++i) {
    const std::string fid = std::string("0201") + (i < 10 ? "0" : "") + std::to_string(i);
    Money5(fid, {{"BNK", Baht(10 * i)}, {"BB_Id", "S1"}, {"CATR", "SSDY"}});
  }
  auto& f = OpenOnOctober(10);
  f.imgBtnPrint.Click();
  EXPECT_EQ(printer->Docs(), 1);
  EXPECT_EQ(printer->TextsEqual("เงินสดในมือ").size(), 1u);
  const auto cheques = printer->TextsEqual("ฉบับ");
  EXPECT_EQ(cheques.size(), 4u);
  // The twelfth subsidy fund (line 37) prints on remark row 19.
  const auto last = printer->TextsEqual("120");
  ASSERT_EQ(last.size(), 1u);
  EXPECT_NEAR(last[0].y1, 4.6 + 0.6 * 19, 1e-9);
  EXPECT_NEAR(last[0].x1 + printer->TextWidthCm("120", last[0].font), 19.6, 1e-9);
  EXPECT_EQ(printer->TextsEqual("ผู้อำนวยการโรงเรียนบ้านหนองบัว").size(), 1u);
  // The names of the school's record stand under the signature lines.
  for (const std::string& name : {mdMain::CurAdmNm, mdMain::CurCommt1, mdMain::CurCommt2, mdMain::CurCommt3})
    EXPECT_EQ(printer->TextsEqual("(" + name + ")").size(), 1u) << name;
  EXPECT_EQ(printer->TextsEqual("โรงเรียนบ้านหนองบัว").size(), 1u);
  EXPECT_EQ(printer->Calls().front().text, "รายงานเงินคงเหลือประจำวัน 2563-10-10");
  // Nothing of the signature block crosses the rules around it.
  for (const auto& t : printer->Texts())
    if (t.y1 > 18.9 && t.y1 < 24.1) {
      SCOPED_TRACE(t.text);
      EXPECT_LE(t.y1 + printer->TextHeightCm(t.font), t.y1 < 20.7 ? 20.7 + 1e-9 : 24.1 + 1e-9);
    }
  EXPECT_TRUE(printer->TextsEqual("เดือน : ตุลาคม").empty());
  // The committee's sentence stays on the sheet.
  for (const auto& t : printer->Texts())
    if (t.y1 > 20.7 && t.y1 < 22.0) {
      SCOPED_TRACE(t.text);
      EXPECT_LE(t.x1 + printer->TextWidthCm(t.text, t.font), 19.8 + 1e-9);
    }
  h.Advance(2000);
  EXPECT_TRUE(f.Loaded());
  EXPECT_TRUE(f.imgBtnSelectDay.Visible.get());
  EXPECT_TRUE(f.imgBtnPrint.Visible.get());
}

// The month picker, up for another day with a month chosen, shows its own
// texts and the month names clear of its calendar.
TEST_F(Daily2515Test, TheMonthPickersCalendarCoversNothingOfThePicker) {
  auto& f = OpenOnOctober(10);
  f.imgBtnSelectDay.Click();
  f.lblOfMnth[4].Click();
  ASSERT_TRUE(f.picMyCalendar.EffectivelyVisible());
  EXPECT_EQ(testsupport::CoveredBy(f, f.picMyCalendar), std::vector<std::string>{});
}

}  // namespace
