// A month of mixed work over two bank accounts, each step through its own
// screen: on the days money moved and at the month's close every report,
// self-audit, register and balance view states the money held, in all and by
// account; and again after rows are deleted and a receipt edited through the
// journal's own delete and edit.
#include "journal/row_editor_frame.h"
#include "money_road.h"
#include "support/money_held.h"

namespace journaltest {
namespace {

using testsupport::HeldDay;

class MoneyHeldAccounts : public MoneyRoad {
 protected:
  void SetUp() override {
    MoneyRoad::SetUp();
    if (HasFatalFailure()) return;
    mdMain::CurVornYear = "2564";
    mdMain::SchoolLevel = "P";
    AddAccounts();
    Insert("BILL", {{"FYear", "2564"}, {"LOT", "1"}});
    for (const char* alert : {"frmErrorNoMoney", "frmErrorNoMoney02", "frmErrorAboutDate"})
      h.OnModal(alert, [](forms::Form& s) { s.Unload(); });
    f_ = &OpenOn(0);
  }

  struct Held {
    Money cash{}, a{}, b{}, lent{}, district{};
  };

  // The step just taken wrote rows and moved the money by `by`; the close of
  // its day is noted. Answers the first row it wrote.
  int64_t Did(int day, const Held& by) {
    h.ClearBoxes();
    const int64_t newest = NewestId();
    EXPECT_GT(newest, lastSeen_) << "the step of day " << day << " recorded nothing";
    const int64_t first = lastSeen_ + 1;
    lastSeen_ = newest;
    now_.cash += by.cash;
    now_.a += by.a;
    now_.b += by.b;
    now_.lent += by.lent;
    now_.district += by.district;
    Note(Oct(day), now_);
    return first;
  }
  void Note(int64_t d8601, const Held& m) {
    for (auto& [d, held] : days_)
      if (d == d8601) {
        held = m;
        return;
      }
    days_.emplace_back(d8601, m);
  }
  // The money of every noted day from `from` on moved by `by`.
  void From(int day, const Held& by) {
    for (auto& [d, m] : days_)
      if (d >= Oct(day)) {
        m.cash += by.cash;
        m.a += by.a;
        m.b += by.b;
        m.lent += by.lent;
        m.district += by.district;
      }
  }
  static HeldDay DayOf(int64_t d8601, const Held& m) { return {d8601, m.cash, m.a + m.b, m.lent, m.district}; }
  static testsupport::AccountMoney Accounts(const Held& m) { return {{kAccountA, m.a}, {kAccountB, m.b}}; }

  void ExpectAllAgree() {
    for (const auto& [d, m] : days_) checks_.ExpectAgree(DayOf(d, m), false, Accounts(m));
    for (int day : {6, 9, 16, 19, 31}) {
      Held m{};
      for (const auto& [d, held] : days_)
        if (d <= Oct(day)) m = held;
      checks_.ExpectAgree(DayOf(Oct(day), m), true, Accounts(m));
    }
    checks_.ExpectYearAgrees(DayOf(Oct(31), days_.back().second), Accounts(days_.back().second));
  }

  void DeleteRow(int64_t idNo) {
    Delete(*f_, idNo);
    h.ClearBoxes();
    ASSERT_FALSE(ReadJournalRow("2564", idNo, {"Id_No"})) << "row " << idNo << " not deleted";
  }

  // Edit mode on the receipt idNo: its amount retyped in the receipt editor.
  void EditReceipt(int64_t idNo, const std::string& amount) {
    auto& f = *f_;
    const int row = GridRowOf(f, idNo);
    ASSERT_GE(row, 0);
    bool recorded = false;
    h.OnModal("frmEDIT_RUB", [&](forms::Form& e) {
      auto& ed = dynamic_cast<journal::RowEditorFrame&>(e);
      h.Advance(500);
      ed.txtDataEntry[4].Focus();
      ed.txtDataEntry[4].Text = "";
      ed.txtDataEntry[4].Type(amount);
      recorded = ed.imgBtnRecd.Reachable();
      if (recorded) ed.imgBtnRecd.Click();
      if (e.Loaded()) e.Unload();
    });
    f.imgBtnEditRub.Click();
    f.mfgVornTrans.ClickCell(row, 3);
    h.Advance(1000);
    ASSERT_TRUE(recorded);
    ASSERT_TRUE(h.Boxes().empty()) << h.Boxes().back().prompt;
    if (f.JournalMode == "Edit") f.ResetJournalIdle();
  }

  // Part of the cash of receipt `cashRow` deposited into account A.
  void DepositPart(int day, int64_t cashRow, const std::string& amount) {
    h.OnModal("frmBank_SaveCSH", [&](forms::Form&) {
      auto& s = frmBank_SaveCSH();
      h.Advance(80);
      const int fund = RowWith(s.mfgCashDetail, 2, "020103");
      ASSERT_GE(fund, 0);
      s.mfgCashDetail.ClickCell(fund, 0);
      h.Advance(300);
      if (s.picSelectItem.Visible.get()) {
        const int r = RowWith(s.mfgShowRecordID, 0, std::to_string(cashRow));
        ASSERT_GE(r, 0);
        s.mfgShowRecordID.ClickCell(r, 1);
      }
      s.mfgBankWDW.ClickCell(RowWith(s.mfgBankWDW, 3, kAccountA), 1);
      remittest::PickDay(s.cal, Oct(day));
      s.txtDataEntry[2].Text = "";
      s.txtDataEntry[2].Type(amount);
      s.imgBtnRecd.Click();
      if (s.Loaded()) s.Unload();
    });
    FromBankMenu(*f_, 0);
  }

  // `amount` of the bank money of row `idNo` moved from account A to account B.
  void TransferFrom(int day, int64_t idNo, const std::string& amount) {
    h.OnModal("frmBank_Transfer", [&](forms::Form&) {
      auto& s = frmBank_Transfer();
      h.Advance(80);
      const int src = RowWith(s.mfgCash_InBank, 2, std::to_string(idNo));
      ASSERT_GE(src, 0);
      s.mfgCash_InBank.ClickCell(src, 0);
      s.mfgBankTrans01.ClickCell(RowWith(s.mfgBankTrans01, 3, kAccountA), 1);
      s.mfgBankTrans02.ClickCell(RowWith(s.mfgBankTrans02, 3, kAccountB), 1);
      // Money other than school income is offered only as its own kind.
      s.lblVornItemNm[s.lblVornItemNm[3].Visible.get() ? 3 : 0].Click();
      h.Advance(300);
      remittest::PickDay(s.cal, Oct(day));
      s.txtDataEntry[2].Text = "";
      s.txtDataEntry[2].Type(amount);
      s.imgBtnRecd.Click();
      if (s.Loaded()) s.Unload();
    });
    FromBankMenu(*f_, 4);
  }

  class frmMain_RubJai* f_ = nullptr;
  testsupport::MoneyHeldChecks checks_{h};
  Held now_{};
  std::vector<std::pair<int64_t, Held>> days_;
  int64_t lastSeen_ = 0;
};

Money B(int64_t baht) { return Money::FromBaht(baht); }

TEST_F(MoneyHeldAccounts, AMonthOfMixedWorkAddsUpBeforeAndAfterEditsAndDeletions) {
  auto& f = *f_;
  Receive(f, 1, "20000", false);
  Did(1, {.cash = B(20000)});
  Receive(f, 2, "30000", true);
  const int64_t banked = Did(2, {.a = B(30000)});
  Receive(f, 3, "9000", false);
  const int64_t receipt = Did(3, {.cash = B(9000)});
  ASSERT_TRUE(Pay(f, 5, "2000", true));
  Did(5, {.cash = -B(2000) + B(20)});  // 1% withheld, kept in hand until remitted
  DepositPart(6, receipt, "5000");
  const int64_t deposit = Did(6, {.cash = -B(5000), .a = B(5000)});
  Withdraw(f, 8, 0, "3000");
  const int64_t withdrawal = Did(8, {.cash = B(3000), .a = -B(3000)});
  ASSERT_EQ(AccountOfRow(std::to_string(withdrawal)), kAccountA);
  // Money received a week before it moves: the days between still hold it in A.
  TransferFrom(9, banked, "1000");
  const int64_t transfer = Did(9, {.a = -B(1000), .b = B(1000)});
  Interest(f, 12, "45.50");
  const int64_t interest = Did(12, {.a = Money::FromSatang(4550)});
  RemitTax(f, 13);
  Did(13, {.cash = -B(20)});
  ReceivePub(f, 14, "700");
  Did(14, {.cash = B(700)});
  ReceiveGuarantee(f, 15, "4000");
  const int64_t guarantee = Did(15, {.cash = B(4000)});
  DepositGuarantee(f, 16, guarantee);
  Did(16, {.cash = -B(4000), .district = B(4000)});
  Lend(f, 19, 0, "1500");
  const int64_t advance = Did(19, {.cash = -B(1500), .lent = B(1500)});
  RemitPub(f, 20);
  Did(20, {.cash = -B(700)});
  ReturnAdvance(f, 22, advance);
  Did(22, {.cash = B(1500), .lent = -B(1500)});
  ReturnGuarantee(f, 26);
  Did(26, {.district = -B(4000)});
  ASSERT_FALSE(HasFailure());
  {
    SCOPED_TRACE("as entered");
    ExpectAllAgree();
  }

  // Deleted and edited, newest first so that no row waits on one deleted.
  DeleteRow(interest);
  From(12, {.a = -Money::FromSatang(4550)});
  DeleteRow(transfer);
  From(9, {.a = B(1000), .b = -B(1000)});
  DeleteRow(withdrawal);
  From(8, {.cash = -B(3000), .a = B(3000)});
  DeleteRow(deposit);
  From(6, {.cash = B(5000), .a = -B(5000)});
  EditReceipt(receipt, "8000");
  From(3, {.cash = -B(1000)});
  ASSERT_FALSE(HasFailure());
  SCOPED_TRACE("after the edits and deletions");
  ExpectAllAgree();
}

}  // namespace
}  // namespace journaltest
