// The editors through the real journal screen: edit mode, a click on the row,
// the editor, record, and the grid and cash that follow.
#include "core/lookups.h"
#include "core/mdMyFunction.h"
#include "journal/frmEDIT_Jai.h"
#include "journal/frmEDIT_RUB.h"
#include "journal/payment_cash.h"
#include "payment_fixture.h"

namespace journaltest {
namespace {

class RowEditorsRoad : public PaymentTest {
 protected:
  // The grid row that shows journal row idNo; -1 when none.
  static int GridRowOf(class frmMain_RubJai& f, int64_t idNo) {
    for (int r = 0; r < f.mfgVornTrans.Rows.get(); ++r)
      if (TrimStoredText(f.mfgVornTrans.TextMatrix(r, 6)) == std::to_string(idNo)) return r;
    return -1;
  }
  // Edit mode, a click on row idNo; `user` works the editor that opens.
  void EditFromJournal(class frmMain_RubJai& f, const char* editor, int64_t idNo,
                       const std::function<void(journal::RowEditorFrame&)>& user) {
    f.imgBtnEditRub.Click();
    const int row = GridRowOf(f, idNo);
    ASSERT_GE(row, 0);
    h.OnModal(editor, [&](forms::Form& e) {
      h.Advance(300);
      user(dynamic_cast<journal::RowEditorFrame&>(e));
    });
    f.mfgVornTrans.ClickCell(row, 3);
    h.ClearModal(editor);
    h.Advance(1000);
  }
  void ShowMonth(class frmMain_RubJai& f, int position) {
    f.imgSelectOherMonth.Click();
    f.lblSelectMnth[position].Click();
    f.imgBtnConfirm.Click();
  }
};

TEST_F(RowEditorsRoad, AReceiptMovedToAnotherMonthThenAPaymentLowered) {
  AddFund("020101", "เงินอุดหนุนรายหัว");
  const int64_t receipt = AddCashReceipt("020101", 1000, 20210115,
                                         {{"TrnDate", "15 ม.ค. 64"}, {"WRKCode", "SSDR"}, {"Ref", "บร.1/5"},
                                          {"JCsh", Baht(0)}, {"Status1", "HND"}, {"Odr", int64_t{1}}});
  auto& f = OpenOn(3);  // January
  ASSERT_GE(GridRowOf(f, receipt), 0);

  EditFromJournal(f, "frmEDIT_RUB", receipt, [&](journal::RowEditorFrame& e) {
    EXPECT_EQ(e.txtDataEntry[4].Text.get(), "1,000");
    e.cal.Show();
    e.cal.MonthCombo().Choose(MonthNameOf("Stng", "02"));
    e.cal.YearCombo().Choose("2564");
    for (int j = 0; j < core::kDayCells; ++j)
      if (e.cal.Day(j).Caption.get() == "10") e.cal.Day(j).Click();
    e.txtDataEntry[2].Focus();
    e.txtDataEntry[2].Text = "";
    e.txtDataEntry[2].Type("รับเงินอุดหนุนรายหัว ภาคเรียนที่ 2");
    e.txtDataEntry[4].Focus();
    e.txtDataEntry[4].Text = "";
    e.txtDataEntry[4].Type("1200");
    e.imgBtnRecd.Click();
  });
  EXPECT_EQ(f.JournalMode, "");
  EXPECT_LT(GridRowOf(f, receipt), 0);  // gone from January
  ShowMonth(f, 4);                      // February
  const int row = GridRowOf(f, receipt);
  ASSERT_GE(row, 0);
  EXPECT_EQ(TrimStoredText(f.mfgVornTrans.TextMatrix(row, journal::kColItem)), "รับเงินอุดหนุนรายหัว ภาคเรียนที่ 2");
  EXPECT_EQ(TrimStoredText(f.mfgVornTrans.TextMatrix(row, journal::kColAmt)), "1,200");
  EXPECT_EQ(journal::FundCashInHandOf("020101", 20210228), Baht(1200));

  // A cash payment of 300 from it, lowered to 200.
  const int64_t pay = lastId_ + 1;
  AddRow({{"Id_No", pay}, {"D8601", int64_t{20210215}}, {"TrnDate", "15 ก.พ. 64"}, {"FTran", "J"},
          {"TrnType", "2"}, {"MainGrp", "02"}, {"SubGrp", "01"}, {"ItemCode", "01"}, {"FID", "020101"},
          {"CATR", "SSDY"}, {"RKN", "CSHJ"}, {"WRKCode", "SSDJ"}, {"Ref", "บจ.1"}, {"Item", "ค่าวัสดุ"},
          {"Amt", Baht(300)}, {"CSH", -Baht(300)}, {"FLWCSH", -Baht(300)}, {"HNDBal", -Baht(300)},
          {"SPAP", "CSH"}, {"SIT", "JAI"}, {"Status", "-"}, {"STEP", "4"}, {"STEPNOW", "4"},
          {"STEPCODE", "CSHJ"}, {"TFNo", "1"}, {"LinkID", receipt}, {"WG", receipt}, {"CBQID", int64_t{999}},
          {"CSHMJ", receipt}, {"YM", "N"}, {"Odr", int64_t{1}}});
  Exec("UPDATE VORN02 SET JCsh = ? WHERE Id_No = ?", {Baht(300), receipt});
  ShowMonth(f, 4);
  const Money cashBefore = journal::FundCashInHandOf("020101", 20210228);
  const Money leftBefore = journal::SumFundCashByWG(receipt);
  EditFromJournal(f, "frmEDIT_Jai", pay, [&](journal::RowEditorFrame& e) {
    EXPECT_EQ(e.txtDataEntry[4].Text.get(), "300");
    e.txtDataEntry[4].Focus();
    e.txtDataEntry[4].Text = "";
    e.txtDataEntry[4].Type("200");
    e.imgBtnRecd.Click();
  });
  EXPECT_EQ(journal::FundCashInHandOf("020101", 20210228), cashBefore + Baht(100));
  EXPECT_EQ(journal::SumFundCashByWG(receipt), leftBefore + Baht(100));
  EXPECT_EQ(ReadRow(receipt).at("JCsh").Cur(), Baht(200));
  EXPECT_EQ(TrimStoredText(f.mfgVornTrans.TextMatrix(GridRowOf(f, pay), journal::kColAmt)), "200");
}

}  // namespace
}  // namespace journaltest
