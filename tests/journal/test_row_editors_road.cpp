// The editors through the real journal screen: edit mode, a click on the row,
// the editor, record, and the grid and cash that follow.
#include "core/lookups.h"
#include "core/mdMyFunction.h"
#include "journal/frmEDIT_Jai.h"
#include "journal/frmEDIT_RUB.h"
#include "journal/payment_cash.h"
#include "journal_road.h"
#include "support/calendar_clicks.h"

namespace journaltest {
namespace {

// Fixture that opens the editors by clicking through the real journal screen, so the handover, the
// reload and the grid are tested together with the stored rows. Both editors are worked through
// their common base, RowEditorFrame.
class RowEditorsRoad : public JournalRoadTest {
 protected:
  // The grid row that shows journal row idNo; -1 when none.
  static int GridRowOf(class frmMain_RubJai& f, int64_t idNo) {
    // Column 6 of the grid holds the row's id as text, so it is trimmed and compared with the id
    // written out as digits.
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
    // The click on the cell below opens the editor modally and returns only after it closes, so
    // the callback is registered first. The cast to a reference throws if the form that opens is
    // not a row editor.
    h.OnModal(editor, [&](forms::Form& e) {
      h.Advance(300);
      user(dynamic_cast<journal::RowEditorFrame&>(e));
    });
    f.mfgVornTrans.ClickCell(row, 3);
    h.ClearModal(editor);
    // The journal reloads after a delay once the editor has closed, and the grid must be up to
    // date before the caller reads it.
    h.Advance(1000);
  }
  // Positions start at October as 0, so January is 3 and February 4. This is one less than the
  // iMnth stored in a row.
  void ShowMonth(class frmMain_RubJai& f, int position) {
    f.imgSelectOherMonth.Click();
    f.lblSelectMnth[position].Click();
    f.imgBtnConfirm.Click();
  }
};

TEST_F(RowEditorsRoad, AReceiptMovedToAnotherMonthThenAPaymentLowered) {
  AddFund("020101", "เงินอุดหนุนรายหัว");
  const int64_t receipt = AddCashReceipt("020101", 1000, 20210115,
                                         {{"TrnDate", "15 ม.ค. 64"},
                                          {"WRKCode", "SSDR"},
                                          {"Ref", "บร.1/5"},
                                          {"JCsh", Baht(0)},
                                          {"Status1", "HND"},
                                          {"Odr", int64_t{1}}});
  auto& f = OpenOn(3);  // January
  ASSERT_GE(GridRowOf(f, receipt), 0);

  EditFromJournal(f, "frmEDIT_RUB", receipt, [&](journal::RowEditorFrame& e) {
    EXPECT_EQ(e.txtDataEntry[4].Text.get(), "1,000");
    e.cal.Show();
    e.cal.MonthCombo().Choose(MonthNameOf("Stng", "02"));
    e.cal.YearCombo().Choose("2564");
    testsupport::ClickDay(e.cal, 10);
    e.txtDataEntry[2].Focus();
    e.txtDataEntry[2].Text = "";
    e.txtDataEntry[2].Type("รับเงินอุดหนุนรายหัว ภาคเรียนที่ 2");
    e.txtDataEntry[4].Focus();
    e.txtDataEntry[4].Text = "";
    e.txtDataEntry[4].Type("1200");
    e.imgBtnRecd.Click();
  });
  // Recording ends edit mode, which is why EditFromJournal presses the edit button again on each
  // call.
  EXPECT_EQ(f.JournalMode, "");
  EXPECT_LT(GridRowOf(f, receipt), 0);  // gone from January
  ShowMonth(f, 4);                      // February
  const int row = GridRowOf(f, receipt);
  ASSERT_GE(row, 0);
  EXPECT_EQ(TrimStoredText(f.mfgVornTrans.TextMatrix(row, journal::kColItem)), "รับเงินอุดหนุนรายหัว ภาคเรียนที่ 2");
  EXPECT_EQ(TrimStoredText(f.mfgVornTrans.TextMatrix(row, journal::kColAmt)), "1,200");
  // The fund holds the new 1,200 at the end of February. Any of the old 1,000 still counted for
  // January would show in this sum.
  EXPECT_EQ(journal::FundCashInHandOf("020101", 20210228), Baht(1200));

  // A cash payment of 300 from it, lowered to 200.
  const int64_t pay = lastId_ + 1;
  AddRow({{"Id_No", pay},
          {"D8601", int64_t{20210215}},
          {"TrnDate", "15 ก.พ. 64"},
          {"FTran", "J"},
          {"TrnType", "2"},
          {"MainGrp", "02"},
          {"SubGrp", "01"},
          {"ItemCode", "01"},
          {"FID", "020101"},
          {"CATR", "SSDY"},
          {"RKN", "CSHJ"},
          {"WRKCode", "SSDJ"},
          {"Ref", "บจ.1"},
          {"Item", "ค่าวัสดุ"},
          {"Amt", Baht(300)},
          {"CSH", -Baht(300)},
          {"FLWCSH", -Baht(300)},
          {"HNDBal", -Baht(300)},
          {"SPAP", "CSH"},
          {"SIT", "JAI"},
          {"Status", "-"},
          {"STEP", "4"},
          {"STEPNOW", "4"},
          {"STEPCODE", "CSHJ"},
          {"TFNo", "1"},
          {"LinkID", receipt},
          {"WG", receipt},
          {"CBQID", int64_t{999}},
          {"CSHMJ", receipt},
          {"YM", "N"},
          {"Odr", int64_t{1}}});
  // The row above was added straight to the table, so the total paid from the receipt has to be
  // set by hand to match it.
  Exec("UPDATE VORN02 SET JCsh = ? WHERE Id_No = ?", {Baht(300), receipt});
  // February is already on screen, but the payment was added behind it. Choosing the month again
  // makes the grid read the table, so that the payment has a row to click.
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
  // Lowering the payment from 300 to 200 gives 100 back, to the fund's cash and to the receipt's
  // group alike. In the group that is 900 before and 1,000 after.
  EXPECT_EQ(journal::FundCashInHandOf("020101", 20210228), cashBefore + Baht(100));
  EXPECT_EQ(journal::SumFundCashByWG(receipt), leftBefore + Baht(100));
  EXPECT_EQ(ReadRow(receipt).at("JCsh").Cur(), Baht(200));
  EXPECT_EQ(TrimStoredText(f.mfgVornTrans.TextMatrix(GridRowOf(f, pay), journal::kColAmt)), "200");
}

// Receipt 5,000, of which 4,000 deposited: the paying receipt is settled by what
// its group still holds in cash, by the payment panel and by the payment editor
// alike, however often the payment changes.
TEST_F(RowEditorsRoad, APaymentSettlesItsReceiptByTheCashItsGroupStillHolds) {
  auto& f = OpenOn(3);
  ReceiveCash(f, "5000");
  // The receipt written by the panel is taken to be row 1, and the count on the next line confirms
  // that it is the only row. The deposit and the payment then become rows 2 and 3.
  const int64_t receipt = 1;
  ASSERT_EQ(CountRows(), 1);
  // The deposit as the bank's cash deposit writes it: the receipt keeps 1,000 in hand.
  AddRow({{"Id_No", int64_t{2}},
          {"D8601", int64_t{20210116}},
          {"TrnDate", "16 ม.ค. 64"},
          {"FTran", "S"},
          {"MainGrp", "02"},
          {"SubGrp", "01"},
          {"ItemCode", "03"},
          {"FID", "020103"},
          {"CATR", "SSDY"},
          {"WRKCode", "SVCSH"},
          {"STEPCODE", "SVCSH"},
          {"Item", "นำเงินฝาก"},
          {"Amt", Baht(4000)},
          {"CSH", -Baht(4000)},
          {"FLWCSH", -Baht(4000)},
          {"HNDBal", -Baht(4000)},
          {"BNK", Baht(4000)},
          {"FLWBNK", Baht(4000)},
          {"SPAP", "CSH"},
          {"SIT", "BNK"},
          {"Status", "-"},
          {"BB_Id", "111-1"},
          {"LinkID", receipt},
          {"WG", receipt},
          {"CBQID", receipt},
          {"CSHMJ", receipt},
          {"YM", "N"}});
  // WG ties the deposit to the receipt's group, so 5,000 - 4,000 leaves 1,000 to pay from. The
  // steps below depend on this figure.
  ASSERT_EQ(journal::SumFundCashByWG(receipt), Baht(1000));
  PayCash(f, "1000", false);  // row 3
  ASSERT_EQ(CountRows(), 3);
  const int64_t pay = 3;
  // The first step has no amount and checks what the payment panel itself left behind. The others
  // edit that same payment: 600 leaves 1,000 - 600 = 400 and reopens the receipt, and 1,000
  // settles it again. Judged by its own 5,000, the receipt would never count as settled.
  struct Step {
    const char* amount;
    const char* sit;
    int64_t left;
  } steps[] = {{nullptr, "-", 0}, {"600", "HND", 400}, {"1000", "-", 0}, {"700", "HND", 300}, {"1000", "-", 0}};
  for (const Step& s : steps) {
    // The null amount of the first step cannot be streamed as text, so it gets a label of its own.
    SCOPED_TRACE(s.amount ? s.amount : "paid");
    if (s.amount)
      EditFromJournal(f, "frmEDIT_Jai", pay, [&](journal::RowEditorFrame& e) {
        e.txtDataEntry[4].Focus();
        e.txtDataEntry[4].Text = "";
        e.txtDataEntry[4].Type(s.amount);
        e.imgBtnRecd.Click();
      });
    EXPECT_EQ(journal::SumFundCashByWG(receipt), Baht(s.left));
    EXPECT_EQ(TrimStoredText(ReadRow(receipt).at("SIT").Text()), s.sit);
    // A receipt with nothing left in its group offers no cash to pay from.
    EXPECT_EQ(journal::CountFundCashRows("020103"), s.left > 0 ? 1 : 0);
  }
}

// An editor keeps a row's own number, and refuses one another document carries.
TEST_F(RowEditorsRoad, AnEditedVoucherNumberIsOneNoOtherDocumentCarries) {
  AddFund("020101", "เงินอุดหนุนรายหัว");
  for (const char* ref : {"บร.1/5", "บร.1/6"})
    AddCashReceipt(
        "020101", 1000, 20210115,
        {{"TrnDate", "15 ม.ค. 64"}, {"WRKCode", "SSDR"}, {"Ref", ref}, {"JCsh", Baht(0)}, {"Status1", "HND"}});
  auto& f = OpenOn(3);
  // Row 2 is edited and starts as บร.1/6. The number of row 1 is refused, its own number is
  // accepted again, and a free number is stored just as entered, with the space inside it.
  struct Step {
    const char* voucher;
    bool refused;
    const char* stored;
  } steps[] = {{"บร.1/5", true, "บร.1/6"}, {"บร.1/6", false, "บร.1/6"}, {"บร.1/ 7", false, "บร.1/ 7"}};
  for (const Step& s : steps) {
    SCOPED_TRACE(s.voucher);
    // Clearing the earlier messages lets the check below count only those of this step.
    h.ClearBoxes();
    EditFromJournal(f, "frmEDIT_RUB", 2, [&](journal::RowEditorFrame& e) {
      e.txtDataEntry[1].Text = s.voucher;
      e.imgBtnRecd.Click();
      EXPECT_EQ(e.Loaded(), s.refused);
      // After a refusal the editor still holds its row and stays open, so it has to be cancelled
      // for the click in EditFromJournal to return. After a successful record it has already
      // closed.
      if (e.Loaded()) e.imgBtnCancel.Click();
    });
    EXPECT_EQ(h.Boxes().size(), s.refused ? 1u : 0u);
    EXPECT_EQ(TrimStoredText(ReadRow(2).at("Ref").Text()), s.stored);
  }
}

}  // namespace
}  // namespace journaltest
