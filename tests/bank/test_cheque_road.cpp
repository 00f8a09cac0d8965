// The road of a cheque deposit and an interest row through the running journal:
// the waiting cheque's marker, the deposit, its edit; interest through the bank
// menu, its edit and its deletion.
#include "bank/deposit_editors.h"
#include "bank/frmBank_INTRUB.h"
#include "bank/frmBank_SubMenu.h"
#include "bank/frmUG_CHQSV.h"
#include "core/lookups.h"
#include "journal/journal_grid.h"
#include "journal/payment_fixture.h"
#include "support/calendar_clicks.h"

namespace banktest {
namespace {

// Drives one open journal screen through a cheque's deposit and an interest row, using the real
// menus, grids and entry screens. The test writes the cheque receipt as row 1, deposits it as row
// 2 and records interest as row 3, so each step relies on the ids the earlier ones produced. Each
// screen's user is registered before the click that opens the screen, and time is then advanced
// before the stored rows and account balances are read.
class ChequeRoad : public journaltest::PaymentTest {
 protected:
  // Column 6 holds the row's id as text. Callers search afresh before a click because recording or
  // editing can change where a row stands in the grid; -1 means the id is not shown.
  int GridRowOf(class frmMain_RubJai& f, int64_t idNo) {
    for (int r = 0; r < f.mfgVornTrans.Rows.get(); ++r)
      if (TrimStoredText(f.mfgVornTrans.TextMatrix(r, 6)) == std::to_string(idNo)) return r;
    return -1;
  }
  void PickDay(bank::BankScreen& s, int day) { testsupport::ClickDay(s.cal, day); }
  std::string Col(int64_t id, const std::string& c) { return ReadRow(id)[c].Text(); }
};

TEST_F(ChequeRoad, ACheckDepositedAndEditedThenInterestRecordedEditedAndDeleted) {
  AddAccount(1, "111-1", "บัญชีหนึ่ง");
  AddAccount(2, "222-2", "บัญชีสอง");
  // A cheque receipt as the receipt panel writes it.
  AddRow({{"D8601", int64_t{20201005}},
          {"TrnDate", "5 ต.ค. 63"},
          {"FTran", "R"},
          {"FID", "020301"},
          {"MainGrp", "02"},
          {"SubGrp", "03"},
          {"ItemCode", "01"},
          {"CATR", "INCM"},
          {"WRKCode", "RCHQ"},
          {"TrnIN", "CHQ"},
          {"SPAP", "CHQ"},
          {"SIT", "CHQ"},
          {"Status", "ROR"},
          {"SPAP1", "CHQ"},
          {"SIT1", "CHQ"},
          {"Status1", "ROR"},
          {"STEP", "1"},
          {"STEPNOW", "1"},
          {"Amt", journaltest::Baht(2500)},
          {"CHQ", journaltest::Baht(2500)},
          {"CHQ_No", "123"},
          {"LinkID", int64_t{1}},
          {"WG", int64_t{1}},
          {"CBQID", int64_t{999}},
          {"Item", "รับเช็ค"}});
  auto& f = OpenOn(0);
  ASSERT_GE(GridRowOf(f, 1), 0);

  h.OnModal("frmUG_CHQSV", [&](forms::Form&) {
    auto& s = frmUG_CHQSV();
    h.Advance(800);
    EXPECT_EQ(s.txtDataEntry[2].Text.get(), "2,500");
    // The cheque is dated 5 October, so the 4th leaves the date field empty while the 5th, the
    // same day, is accepted.
    PickDay(s, 4);
    EXPECT_EQ(s.txtDataEntry[0].Text.get(), "");
    PickDay(s, 5);
    s.mfgBankAndBookBank.ClickCell(0, 1);
    s.imgBtnRecd.Click();
  });
  f.mfgVornTrans.ClickCell(GridRowOf(f, 1), journal::kColMarker);
  h.Advance(2000);
  ASSERT_EQ(CountRows(), 2);
  EXPECT_EQ(Col(1, "SIT"), "-");
  EXPECT_EQ(GetBookBankBalance("111-1"), journaltest::Baht(2500));

  h.OnModal("frmEDIT_CHQSV", [&](forms::Form&) {
    auto& s = frmEDIT_CHQSV();
    h.Advance(800);
    PickDay(s, 6);
    s.mfgBankAndBookBank.ClickCell(1, 1);
    s.imgBtnRecd.Click();
  });
  // The edit button comes first: it decides that the following row click opens the editor.
  f.imgBtnEditRub.Click();
  f.mfgVornTrans.ClickCell(GridRowOf(f, 2), 3);
  h.Advance(2000);
  // The deposit moves whole: 2,500 leaves account one and appears in account two.
  EXPECT_EQ(GetBookBankBalance("111-1"), Money());
  EXPECT_EQ(GetBookBankBalance("222-2"), journaltest::Baht(2500));
  EXPECT_EQ(Col(2, "D8601"), "20201006");

  // Two screens follow one menu click, so both users must be in place before it.
  h.OnModal("frmBank_SubMenu", [](forms::Form&) {
    frmBank_SubMenu().lblSelectTrans[3].Click();
    frmBank_SubMenu().imgBtnConfirm.Click();
  });
  h.OnModal("frmBank_INTRUB", [&](forms::Form&) {
    auto& s = frmBank_INTRUB();
    h.Advance(800);
    s.lblAccType[1].Click();
    s.mfgBankAndBookBank.ClickCell(0, 1);
    PickDay(s, 20);
    s.txtDataEntry[2].Type("75.25");
    s.imgBtnRecd.Click();
  });
  f.imgBtnAddNewRub.Click();
  f.lblMenu[1].Click();
  h.Advance(2000);
  ASSERT_EQ(CountRows(), 3);
  EXPECT_EQ(Col(3, "WRKCode"), "INTR");
  // Raw money counts ten-thousandths of a baht: 75.25 x 10,000 = 752,500.
  EXPECT_EQ(GetBookBankBalance("111-1"), Money::FromRaw(752500));

  h.OnModal("frmEDIT_INTRUB", [&](forms::Form&) {
    auto& s = frmEDIT_INTRUB();
    h.Advance(800);
    s.txtDataEntry[0].Focus();
    PickDay(s, 21);
    s.txtDataEntry[2].Type("0");
    s.imgBtnRecd.Click();
  });
  f.imgBtnEditRub.Click();
  f.mfgVornTrans.ClickCell(GridRowOf(f, 3), 3);
  h.Advance(2000);
  EXPECT_EQ(Col(3, "D8601"), "20201021");

  f.imgBtnDelRub.Click();
  // The answer is queued before the row click that asks for confirmation.
  h.Answer(forms::vbYes);
  f.mfgVornTrans.ClickCell(GridRowOf(f, 3), 3);
  h.Advance(2000);
  EXPECT_EQ(CountRows(), 2);
  // Account one returns to zero because the cheque's money already sits in account two.
  EXPECT_EQ(GetBookBankBalance("111-1"), Money());
}

}  // namespace
}  // namespace banktest
