// The bank screens put through the inputs every entry screen is tried with:
// each amount refused with one Thai message and nothing written, or stored
// exactly as the box shows it; texts stored as typed.
#include "bank/frmBankTrans.h"
#include "bank/frmBank_SaveCSH.h"
#include "bank/frmBookBankDataEntry.h"
#include "bank_fixture.h"
#include "support/bad_input.h"
#include "support/calendar_clicks.h"

namespace banktest {
namespace {

class BankBadInput : public BankTest {
 protected:
  void SetUp() override {
    BankTest::SetUp();
    StubScreen("frmBookBank", {"tmrBack", "tmrAfterCloseAcc"});
    StubScreen("frmMain_RubJai", {"tmrBankTrans", "tmrRefreshRaiKan"});
    mdMain::CurSchoolName = "บ้านหนองบัว";
    mdMain::WorkingMonth = "11";
  }
  // A new account with its bank, type, number and name; the balance box empty.
  class frmBookBankDataEntry& NewAccount() {
    // Emptying the table on each call lets AccountColumn read the only row without a key, and
    // makes an empty table mean that the last attempt was refused.
    Exec("DELETE FROM BookBank");
    mdMain::BookBankEditMode = "AddNew";
    auto& e = frmBookBankDataEntry();
    e.Show();
    e.lblBankList[3].Click();
    e.lblAccType[3].Click();
    e.txtData[1].Type("123-4-56789-0");
    e.txtData[2].Type("โรงเรียนบ้านหนองบัว");
    return e;
  }
  void RecordAccount() {
    // The button is shown by hand so that the click does not depend on what the typed input did to
    // its visibility; a refusal then has to come from the record step itself.
    frmBookBankDataEntry().imgBtnRecdBookBank.Visible = true;
    frmBookBankDataEntry().imgBtnRecdBookBank.Click();
  }
  // Keeps two outcomes apart: no value when no account was written, and a db::Value that may
  // itself be null when the row exists but the column is empty.
  std::optional<db::Value> AccountColumn(const char* column) {
    if (Count("BookBank") == 0) return std::nullopt;
    db::Connection cn;
    OpenReadConnection(cn);
    db::Recordset rs;
    rs.Open(std::string("SELECT ") + column + " AS V FROM BookBank", cn);
    const db::Value v = rs["V"];
    rs.Close();
    cn.Close();
    return v;
  }
  // Interest on the first account: the day and the account picked; the amount box empty.
  class frmBankTrans& Interest() {
    // The journal is emptied too, since the interest check takes any row in VORN02 as the one just
    // recorded.
    Exec("DELETE FROM VORN02");
    Exec("DELETE FROM BookBank");
    AddAccount(1, "111-1-11111-1", "เงินอุดหนุนทั่วไป", "ธนาคารกรุงไทย");
    mdMain::CurVornYear = "2563";
    mdMain::CallerTag = "SSDY_INT";
    auto& s = frmBankTrans();
    s.Show();
    h.Advance(300);
    s.txtDataEntry[0].SetFocus();
    testsupport::ClickDay(s.cal, 5);
    s.mfgBankAndBookBank.ClickCell(0, 1);
    return s;
  }
  // A deposit of the cash in hand of one large receipt: the row, the account and
  // the day picked; the amount box emptied of the cash left it proposes.
  class frmBank_SaveCSH& CashDeposit() {
    Exec("DELETE FROM VORN02");
    Exec("DELETE FROM BookBank");
    // The fund is removed before it is inserted again, so that repeated calls within one test do
    // not leave two funds numbered 990101.
    Exec("DELETE FROM FDB WHERE Id_No = '990101'");
    Insert("FDB", {{"Id_No", "990101"}, {"Name", "เงินทดสอบ"}, {"SBCATR", "TEST"}});
    AddAccount(1, "111-1", "บัญชีหนึ่ง", "ธนาคารกรุงไทย");
    mdMain::CurVornYear = "2564";
    // This replaces the month 11 from SetUp with that of the receipt, which AddRow dates 20201005.
    // Day 20, picked below, then falls after the receipt.
    mdMain::WorkingMonth = "10";
    const Money all = Money::FromBaht(10000000000);
    // The receipt has its whole amount in Amt, CSH and HNDBal, so all 10,000,000,000 baht are
    // still in hand and an amount up to that is covered. Its number 7 is what the deposit check
    // uses to tell it from the new row.
    AddRow("2564", 7,
           {{"FID", "990101"},
            {"MainGrp", "99"},
            {"SubGrp", "01"},
            {"ItemCode", "01"},
            {"CATR", "INCM"},
            {"WRKCode", "INCMR"},
            {"SPAP", "CSH"},
            {"SIT", "HND"},
            {"Status", "HND"},
            {"STEP", "1"},
            {"STEPNOW", "1"},
            {"Amt", all},
            {"CSH", all},
            {"HNDBal", all},
            {"WG", int64_t{7}},
            {"LinkID", int64_t{7}},
            {"CBQID", int64_t{999}},
            {"Item", "รับ 990101"}});
    auto& s = frmBank_SaveCSH();
    s.Show();
    h.Advance(80);
    s.mfgCashDetail.ClickCell(0, 0);
    s.mfgBankWDW.ClickCell(0, 1);
    PickDay(s, 20);
    return s;
  }
};

// Each field is given as a way to open a prepared screen and reach its box, a way to record, and a
// way to read back what was stored. The openers rebuild their rows on every call, so one attempt
// cannot leave data for the next, and the reader answers with no value when nothing was written.
TEST_F(BankBadInput, EveryAmountBox) {
  testsupport::AmountField balance{"an account's balance", [&]() -> forms::TextBox& { return NewAccount().txtData[3]; },
                                   [&] { RecordAccount(); },
                                   [&]() -> std::optional<Money> {
                                     const auto v = AccountColumn("BAL");
                                     // A row whose balance is null counts as stored with zero,
                                     // which differs from the missing row of a refusal.
                                     return v ? std::optional<Money>(v->IsNull() ? Money() : v->Cur()) : std::nullopt;
                                   }};
  // An account may open with nothing in it, so zero is stored here rather than refused; the
  // interest and deposit fields leave this flag unset.
  balance.zeroStored = true;
  testsupport::CheckAmountField(h, balance);

  testsupport::AmountField interest{"interest", [&]() -> forms::TextBox& { return Interest().txtDataEntry[2]; },
                                    [&] {
                                      frmBankTrans().imgBtnRecd.Visible = true;
                                      frmBankTrans().imgBtnRecd.Click();
                                    },
                                    [&]() -> std::optional<Money> {
                                      if (Count("VORN02") == 0) return std::nullopt;
                                      return Money::Parse(Text("SELECT Amt AS V FROM VORN02"));
                                    }};
  testsupport::CheckAmountField(h, interest);

  testsupport::AmountField deposit{"a cash deposit", [&]() -> forms::TextBox& { return CashDeposit().txtDataEntry[2]; },
                                   [&] {
                                     frmBank_SaveCSH().imgBtnRecd.Visible = true;
                                     frmBank_SaveCSH().imgBtnRecd.Click();
                                   },
                                   [&]() -> std::optional<Money> {
                                     // The receipt is always present, so one row means no deposit
                                     // was written, unlike the interest check, where that is zero
                                     // rows. With two rows, the amount is read from the one that
                                     // is not 7.
                                     if (Count("VORN02") == 1) return std::nullopt;
                                     return Money::Parse(Text("SELECT Amt AS V FROM VORN02 WHERE Id_No <> 7"));
                                   }};
  testsupport::CheckAmountField(h, deposit);
}

TEST_F(BankBadInput, AnAccountsName) {
  testsupport::TextField name{"an account's name",
                              [&]() -> forms::TextBox& {
                                auto& e = NewAccount();
                                // A valid balance is typed first, so that the name is the only
                                // input in question when the account is recorded.
                                e.txtData[3].Type("100");
                                return e.txtData[2];
                              },
                              [&] { RecordAccount(); },
                              [&]() -> std::optional<std::string> {
                                const auto v = AccountColumn("BB_Nm");
                                return v ? std::optional<std::string>(v->Text()) : std::nullopt;
                              }};
  testsupport::CheckTextField(h, name);
}

}  // namespace
}  // namespace banktest
