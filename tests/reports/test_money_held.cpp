// The school year entered through the screens: on chosen days and at the year's
// close, every report, self-audit, register and balance view states the money
// the school holds (cash with the cheques in hand, the bank, lent to staff and
// deposited with the district office), as worked by hand; and again after rows
// are edited and deleted through the journal's own edit and delete.
#include <map>

#include "audit/frmAudit03.h"
#include "audit/frmAudit04.h"
#include "bank/balance_views.h"
#include "core/clock.h"
#include "core/lookups.h"
#include "journal/frmEDIT_Jai.h"
#include "journal/frmMain_RubJai.h"
#include "journal/journal_grid.h"
#include "journal/payment_cash.h"
#include "registers/cash_check.h"
#include "registers/frmTB_CashBook.h"
#include "registers/frmTB_CashCheck.h"
#include "reports/daily_2515.h"
#include "reports/daily_2544.h"
#include "reports/frmRP_Daily.h"
#include "reports/frmRP_Daily_2515.h"
#include "reports/frmYod_EndYear.h"
#include "support/calendar_clicks.h"
#include "support/school_year_fixture.h"

namespace reportstest {
namespace {

using Day = testsupport::SchoolYearFigures::Day;
using testsupport::SchoolYear;

Money Amount(const std::string& text) {
  std::string t = TrimStoredText(text);
  if (t.empty() || t == "-") return Money();
  const auto m = Money::Parse(t);
  EXPECT_TRUE(m.has_value()) << "not an amount: '" << text << "'";
  return m.value_or(Money());
}

// The fiscal position of a day's month ("10" is 0).
int MonthPosition(int64_t d8601) { return static_cast<int>((d8601 / 100 % 100 + 2) % 12); }
int DayOfMonth(int64_t d8601) { return static_cast<int>(d8601 % 100); }

// Each figure a screen or a computation states, by what the money is.
struct Figures {
  std::map<std::string, Money> cash, bank, lent, withDistrict, held;
  std::map<std::string, Money> inColumns;  // cash, bank and with the district office
};

class MoneyHeld : public testsupport::SchoolYearTest {
 protected:
  void SetUp() override {
    SchoolYearTest::SetUp();
    if (HasFatalFailure()) return;
    mdMain::SchoolLevel = "P";
    EnterSchoolYear();
    days_ = SchoolYear().days;
  }

  // Everything read for a day, by source.
  Figures Read(int64_t d8601, bool screens) {
    Figures f;
    const reports::DailyReport2544 r44 = reports::ComputeDailyReport2544(d8601);
    f.cash["2544 report"] = r44.totals[0];
    f.bank["2544 report"] = r44.totals[1];
    f.withDistrict["2544 report"] = r44.totals[2];
    f.lent["2544 report"] = r44.advances;
    f.held["2544 report"] = r44.totals[3];

    const reports::DailyReport2515 r15 = reports::ComputeDailyReport2515(d8601);
    f.cash["2515 report"] = r15.cashTotal + r15.chequeTotal;
    f.bank["2515 report"] = r15.bankTotal;
    f.lent["2515 report"] = r15.advanceTotal;
    f.withDistrict["2515 report"] = r15.depositTotal;
    f.held["2515 report"] = r15.GrandTotal();
    Money passbooks;
    for (const reports::Passbook& p : r15.passbooks) passbooks += p.balance;
    f.bank["2515 passbooks"] = passbooks;

    Money cc, cb, cd;
    for (const char* group : {"03", "02"})
      for (const registers::CashCheckRow& r : registers::CashCheckBlock(d8601, group)) {
        cc += r.cash;
        cb += r.bank;
        cd += r.deposit;
      }
    f.cash["cash check"] = cc;
    f.bank["cash check"] = cb;
    f.withDistrict["cash check"] = cd;
    if (screens) ReadScreens(d8601, f);
    return f;
  }

  void ReadScreens(int64_t d8601, Figures& f) {
    {
      auto& s = frmRP_Daily();
      s.Show();
      s.lblOfMnth[MonthPosition(d8601)].Click();
      testsupport::ClickDay(s.cal.Grid(), DayOfMonth(d8601));
      f.cash["2544 screen"] = Amount(s.mfgVornTransTotal.TextMatrix(0, 1));
      f.bank["2544 screen"] = Amount(s.mfgVornTransTotal.TextMatrix(0, 2));
      f.withDistrict["2544 screen"] = Amount(s.mfgVornTransTotal.TextMatrix(0, 3));
      f.held["2544 screen"] = Amount(s.mfgVornTransTotal.TextMatrix(0, 4));
      s.Unload();
    }
    {
      auto& s = frmRP_Daily_2515();
      s.Show();
      s.lblOfMnth[MonthPosition(d8601)].Click();
      testsupport::ClickDay(s.cal.Grid(), DayOfMonth(d8601));
      f.cash["2515 screen"] = Amount(s.lblData[0].Caption) + Amount(s.lblCHQ.Caption);
      f.bank["2515 screen"] = Amount(s.lblBankBAL.Caption);
      f.lent["2515 screen"] = Amount(s.lblDebtBAL.Caption);
      f.withDistrict["2515 screen"] = Amount(s.lblFZNBAL.Caption);
      f.held["2515 screen"] = Amount(s.lblTotalRuamNumuric.Caption);
      s.Unload();
    }
    {
      auto& a = frmAudit03();
      a.Show();
      a.cal.MonthLabelClick(MonthPosition(d8601));
      testsupport::ClickDay(a.cal.Grid(), DayOfMonth(d8601));
      f.cash["primary audit, report"] = a.TotalCash;
      f.bank["primary audit, report"] = a.TotalBank;
      f.withDistrict["primary audit, report"] = a.TotalDeposit;
      // Its report table has no loan line: its total is the money in the three columns.
      f.inColumns["primary audit, report"] = a.TotalAll;
      f.cash["primary audit, registers"] = mdMain::AudCshTabean + mdMain::AudChqTabean;
      f.bank["primary audit, registers"] = mdMain::AudBnkTabeanP;
      f.withDistrict["primary audit, registers"] = mdMain::AudFznTabean;
      a.Unload();
    }
    {
      auto& a = frmAudit04();
      a.Show();
      a.cal.MonthLabelClick(MonthPosition(d8601));
      testsupport::ClickDay(a.cal.Grid(), DayOfMonth(d8601));
      f.cash["secondary audit, report"] = a.ReportCashTotal + a.ReportChequeTotal;
      f.bank["secondary audit, report"] = a.ReportBankTotal;
      f.lent["secondary audit, report"] = a.ReportAdvanceTotal;
      f.withDistrict["secondary audit, report"] = a.ReportDepositTotal;
      f.held["secondary audit, report"] = Amount(a.lblTotalRuamNumuric.Caption);
      f.cash["secondary audit, registers"] = mdMain::AudCshTabean + mdMain::AudChqTabean;
      f.bank["secondary audit, registers"] = mdMain::AudBnkTabean;
      f.withDistrict["secondary audit, registers"] = mdMain::AudFznTabean;
      a.Unload();
    }
    {
      mdMain::SelectedD8601 = d8601;
      auto& s = frmTB_CashCheck();
      s.Show();
      h.Advance(800);
      f.cash["cash check screen"] = Amount(s.mfgVornTransTotal.TextMatrix(0, 1));
      f.bank["cash check screen"] = Amount(s.mfgVornTransTotal.TextMatrix(0, 2));
      f.withDistrict["cash check screen"] = Amount(s.mfgVornTransTotal.TextMatrix(0, 3));
      s.Unload();
    }
  }

  // Every figure read for the day is the day's money worked by hand.
  void ExpectAgree(const Day& d, bool screens) {
    SCOPED_TRACE("day " + std::to_string(d.d8601));
    const Figures f = Read(d.d8601, screens);
    const auto expect = [](const char* what, const std::map<std::string, Money>& by, Money want) {
      for (const auto& [source, m] : by)
        EXPECT_EQ(m.PlainText(), want.PlainText()) << what << " stated by the " << source;
    };
    expect("cash and cheques in hand", f.cash, d.cash);
    expect("bank money", f.bank, d.bank);
    expect("money lent to staff", f.lent, d.lent);
    expect("money with the district office", f.withDistrict, d.withDistrict);
    expect("money the school answers for", f.held, d.Held());
    expect("money in cash, the bank and with the district office", f.inColumns, d.cash + d.bank + d.withDistrict);
  }

  // The views of the year as it stands: the cash in hand, the account's
  // statement and balance, the journal's panel and the cash book's last balance.
  void ExpectYearAgrees(const Day& last) {
    SCOPED_TRACE("the year as it stands");
    Money cash;
    for (const auto& l : journal::ReadFundCashInHand(20210930)) cash += l.Cash;
    EXPECT_EQ(cash.PlainText(), last.cash.PlainText()) << "the payment screens' cash in hand";
    {
      auto& s = frmCashOnHand();
      s.Show();
      h.Advance(600);
      EXPECT_EQ(Amount(s.lblSumCashInHand.Caption).PlainText(), last.cash.PlainText()) << "the cash-in-hand list";
      s.Unload();
    }
    EXPECT_EQ(GetBookBankBalance(testsupport::kYearAccountId).PlainText(), last.bank.PlainText())
        << "the account pickers' balance";
    {
      mdMain::SelBB_Id = testsupport::kYearAccountId;
      mdMain::SelBB_Nm = "เงินโรงเรียน";
      auto& s = frmBookBank_Trans();
      s.Show();
      h.Advance(200);
      EXPECT_EQ(Amount(s.mfgBankTrans.TextMatrix(s.mfgBankTrans.Rows - 1, 3)).PlainText(), last.bank.PlainText())
          << "the account's statement";
      s.Unload();
    }
    {
      auto& s = frmYod_EndYear();
      mdMain::CallerTag = "frmMenuMain";
      s.Show();
      h.Advance(8000);
      EXPECT_EQ(Amount(s.mfgVornTransTotal.TextMatrix(0, 1)).PlainText(), last.cash.PlainText())
          << "the year-end report's cash";
      EXPECT_EQ(Amount(s.mfgVornTransTotal.TextMatrix(0, 2)).PlainText(), last.bank.PlainText())
          << "the year-end report's bank";
      EXPECT_EQ(Amount(s.mfgVornTransTotal.TextMatrix(0, 4)).PlainText(), last.Held().PlainText())
          << "the year-end report's total";
      s.Unload();
    }
    std::string book;
    h.OnModal("frmTB_CashBook", [&](forms::Form& form) {
      auto& b = static_cast<class frmTB_CashBook&>(form);
      h.Advance(500);
      for (int n = 0; n < b.RegisterRowCount; ++n)
        if (b.RegisterRows[static_cast<size_t>(n)][2] == registers::kBroughtForward)
          book = b.RegisterRows[static_cast<size_t>(n)][3];
      b.RequestClose();
    });
    Journal().lblTabean[7].Click();
    EXPECT_EQ(Amount(book).PlainText(), last.Held().PlainText()) << "the cash book's last balance";
    auto& j = Journal();
    j.balances.RefreshBalancesPanel();
    EXPECT_EQ(Amount(j.lblCashBAL.Caption).PlainText(), last.cash.PlainText()) << "the journal panel's cash";
    EXPECT_EQ(Amount(j.lblAllBankAcc.Caption).PlainText(), last.bank.PlainText()) << "the journal panel's bank";
  }

  // The money of every day from `from` on moved by the amounts given.
  void From(int64_t from, Money cash, Money bank = {}, Money lent = {}, Money withDistrict = {}) {
    for (Day& d : days_)
      if (d.d8601 >= from) {
        d.cash += cash;
        d.bank += bank;
        d.lent += lent;
        d.withDistrict += withDistrict;
      }
  }
  const Day& On(int64_t d8601) const {
    for (const Day& d : days_)
      if (d.d8601 == d8601) return d;
    return days_.back();
  }

  // Delete mode on the journal's row idNo, answered Yes.
  void DeleteRow(int64_t idNo, const std::string& month) {
    JournalOnMonth(month);
    auto& f = Journal();
    const int row = GridRowOf(idNo);
    ASSERT_GE(row, 0) << "row " << idNo << " not shown";
    f.imgBtnDelRub.Click();
    h.Answer(forms::vbYes);
    f.mfgVornTrans.ClickCell(row, 3);
    h.Advance(1000);
    while (h.PendingAnswers() > 0) forms::MsgBox("", forms::vbYesNo, "");
    h.ClearBoxes();
    ASSERT_LT(GridRowOf(idNo), 0) << "row " << idNo << " still shown";
  }

  // Edit mode on the payment idNo: its amount retyped in the payment editor.
  void EditPayment(int64_t idNo, const std::string& month, const std::string& amount) {
    JournalOnMonth(month);
    auto& f = Journal();
    const int row = GridRowOf(idNo);
    ASSERT_GE(row, 0) << "row " << idNo << " not shown";
    bool recorded = false;
    h.OnModal("frmEDIT_Jai", [&](forms::Form& e) {
      auto& ed = frmEDIT_Jai();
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
    ASSERT_TRUE(recorded) << "the editor offered no record";
    ASSERT_TRUE(h.Boxes().empty()) << h.Boxes().back().prompt;
    if (f.JournalMode == "Edit") f.ResetJournalIdle();
  }

  std::vector<Day> days_;
};

// Days on which every kind of money is in play: a cheque held (7 Oct), tax
// withheld in hand (5 Nov), State revenue in hand (1 Dec), an advance out
// (15 Dec), the guarantee with the district office (6 Jan) and the last day.
const int64_t kScreenDays[] = {20201007, 20201105, 20201201, 20201210, 20210106, 20210331};

TEST_F(MoneyHeld, EveryReportAuditAndRegisterStatesTheMoneyHeld) {
  ASSERT_FALSE(HasFatalFailure());
  for (const Day& d : days_) ExpectAgree(d, false);
  for (int64_t d : kScreenDays) ExpectAgree(On(d), true);
  ExpectYearAgrees(days_.back());
}

// Rows deleted and a payment edited through the journal: every figure follows.
TEST_F(MoneyHeld, TheyStillStateItAfterRowsAreEditedAndDeleted) {
  ASSERT_FALSE(HasFatalFailure());
  // The interest of 31 March (row 20) deleted: the bank holds 25.50 less.
  DeleteRow(20, "03");
  From(20210331, {}, -Money::FromSatang(2550));
  // The guarantee's return (row 19) deleted: the district office holds it again.
  DeleteRow(19, "03");
  From(20210325, {}, {}, {}, Money::FromBaht(5000));
  // The advance's return (row 16) deleted: the teacher owes it again.
  DeleteRow(16, "12");
  From(20201220, -Money::FromBaht(3000), {}, Money::FromBaht(3000));
  // The 6,000 paid on 10 November (row 11) made 5,000.
  EditPayment(11, "11", "5000");
  From(20201110, Money::FromBaht(1000));
  // The State revenue's remittance (row 14) deleted: its 500 is in hand again.
  DeleteRow(14, "12");
  From(20201203, Money::FromBaht(500));
  for (const Day& d : days_) ExpectAgree(d, false);
  for (int64_t d : kScreenDays) ExpectAgree(On(d), true);
  ExpectYearAgrees(days_.back());
}

}  // namespace
}  // namespace reportstest
