#pragma once
// The money a school holds on a day, as every report, self-audit, register and
// balance view states it, checked against the money worked by hand: cash with
// the cheques in hand, the bank (in all and by account), lent to staff and
// deposited with the district office.
//
//   testsupport::MoneyHeldChecks checks{h};
//   checks.ExpectAgree(day, /*screens=*/true, {{"111-1", Money::FromBaht(500)}});
//   checks.ExpectYearAgrees(lastDay, accounts);  // the views of the year as it stands
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "audit/frmAudit03.h"
#include "audit/frmAudit04.h"
#include "bank/balance_data.h"
#include "bank/balance_views.h"
#include "core/lookups.h"
#include "core/mdMain.h"
#include "core/mdMyFunction.h"
#include "journal/balances.h"
#include "journal/frmMain_RubJai.h"
#include "journal/payment_cash.h"
#include "platform/forms/headless.h"
#include "registers/cash_book.h"
#include "registers/cash_check.h"
#include "registers/frmTB_CashBook.h"
#include "registers/frmTB_CashCheck.h"
#include "registers/off_budget.h"
#include "reports/daily_2515.h"
#include "reports/daily_2544.h"
#include "reports/frmRP_Daily.h"
#include "reports/frmRP_Daily_2515.h"
#include "reports/frmYod_EndYear.h"
#include "support/calendar_clicks.h"
#include "support/school_year_fixture.h"

namespace testsupport {

using HeldDay = SchoolYearFigures::Day;
using AccountMoney = std::map<std::string, Money>;  // account number -> its money

class MoneyHeldChecks {
 public:
  explicit MoneyHeldChecks(forms::HeadlessDriver& h) : h_(h) {}

  // Every figure read for the day is the day's money worked by hand; with
  // `screens`, the report and audit screens are opened on the day too.
  void ExpectAgree(const HeldDay& d, bool screens, const AccountMoney& accounts = {}) {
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
    if (accounts.empty()) return;
    const reports::DailyReport2515 r15 = reports::ComputeDailyReport2515(d.d8601);
    for (const reports::Passbook& p : r15.passbooks) {
      const auto it = accounts.find(p.id);
      EXPECT_EQ(p.balance.PlainText(), (it == accounts.end() ? Money() : it->second).PlainText())
          << "account " << p.id << " in the 2515 report's passbooks";
    }
    for (const auto& [id, m] : accounts) {
      EXPECT_EQ(reports::SumAccountUpToDate(id, d.d8601).PlainText(), m.PlainText()) << "account " << id;
      Money stated;
      for (const bank::StatementRow& l : bank::ReadAccountStatement(id))
        if (l.D8601 <= d.d8601) stated += l.BNK;
      EXPECT_EQ(stated.PlainText(), m.PlainText()) << "the statement of " << id << " to the day";
    }
  }

  // The views of the year as it stands, against its last day: the cash in hand,
  // the accounts' balances and statements, the year-end report, the cash book's
  // last balance and the journal's panel (the journal screen open).
  void ExpectYearAgrees(const HeldDay& last, const AccountMoney& accounts) {
    SCOPED_TRACE("the year as it stands");
    Money cash;
    for (const auto& l : journal::ReadFundCashInHand(20210930)) cash += l.Cash;
    EXPECT_EQ(cash.PlainText(), last.cash.PlainText()) << "the payment screens' cash in hand";
    {
      auto& s = frmCashOnHand();
      s.Show();
      h_.Advance(600);
      EXPECT_EQ(Amount(s.lblSumCashInHand.Caption).PlainText(), last.cash.PlainText()) << "the cash-in-hand list";
      s.Unload();
    }
    Money bank;
    for (const auto& [id, m] : accounts) {
      bank += m;
      EXPECT_EQ(GetBookBankBalance(id).PlainText(), m.PlainText()) << "the account pickers' balance of " << id;
      mdMain::SelBB_Id = id;
      mdMain::SelBB_Nm = id;
      auto& s = frmBookBank_Trans();
      s.Show();
      h_.Advance(200);
      EXPECT_EQ(Amount(s.mfgBankTrans.TextMatrix(s.mfgBankTrans.Rows - 1, 3)).PlainText(), m.PlainText())
          << "the statement of " << id;
      s.Unload();
    }
    EXPECT_EQ(bank.PlainText(), last.bank.PlainText()) << "the accounts together";
    {
      auto& s = frmYod_EndYear();
      mdMain::CallerTag = "frmMenuMain";
      s.Show();
      h_.Advance(8000);
      EXPECT_EQ(Amount(s.mfgVornTransTotal.TextMatrix(0, 1)).PlainText(), last.cash.PlainText())
          << "the year-end report's cash";
      EXPECT_EQ(Amount(s.mfgVornTransTotal.TextMatrix(0, 2)).PlainText(), last.bank.PlainText())
          << "the year-end report's bank";
      EXPECT_EQ(Amount(s.mfgVornTransTotal.TextMatrix(0, 4)).PlainText(), last.Held().PlainText())
          << "the year-end report's total";
      s.Unload();
    }
    // The off-budget register of every item, September's year figures: the money
    // the item holds in each form as the daily report holds it, and what came in
    // and went out adding up to it.
    std::map<std::string, reports::FundSums> funds;
    for (const reports::FundSums& s : reports::ReadAllFundSums(20210930)) funds[s.fid] = s;
    const std::vector<registers::OffBudgetItem> items = registers::OffBudgetItems(mdMain::CurVornYear);
    EXPECT_FALSE(items.empty()) << "no off-budget item";
    for (const registers::OffBudgetItem& item : items) {
      SCOPED_TRACE("the off-budget register of " + item.fid);
      const registers::OffBudgetMonth m = registers::ReadOffBudgetMonth(mdMain::CurVornYear, "09", item.fid);
      const reports::FundSums& s = funds[item.fid];
      EXPECT_EQ(m.year.cash.PlainText(), (s.cash + s.cheques).PlainText());
      EXPECT_EQ(m.year.bank.PlainText(), s.bank.PlainText());
      EXPECT_EQ(m.year.loans.PlainText(), s.advances.PlainText());
      EXPECT_EQ(m.year.office.PlainText(), s.deposit.PlainText());
      const Money forward = OpeningOf(item.fid);
      EXPECT_EQ((forward + m.yearReceipts - m.yearPayments).PlainText(),
                (m.year.cash + m.year.bank + m.year.loans + m.year.office).PlainText())
          << "brought forward " << forward.PlainText() << ", received " << m.yearReceipts.PlainText() << ", paid "
          << m.yearPayments.PlainText();
    }
    std::string book;
    h_.OnModal("frmTB_CashBook", [&](forms::Form& form) {
      auto& b = static_cast<class frmTB_CashBook&>(form);
      h_.Advance(500);
      for (const auto& line : b.Book.Lines(0, b.RegisterRowCount))
        if (line[2] == registers::kBroughtForward) book = line[3];
      b.RequestClose();
    });
    auto& j = frmMain_RubJai();
    j.lblTabean[7].Click();
    h_.Advance(1000);  // the journal takes its controls back
    EXPECT_EQ(Amount(book).PlainText(), last.Held().PlainText()) << "the cash book's last balance";
    j.balances.RefreshBalancesPanel();
    EXPECT_EQ(Amount(j.lblCashBAL.Caption).PlainText(), last.cash.PlainText()) << "the journal panel's cash";
    EXPECT_EQ(Amount(j.lblAllBankAcc.Caption).PlainText(), last.bank.PlainText()) << "the journal panel's bank";
    // The panel's summaries of the subsidies and the school's income: each fund's
    // brought forward, received and paid add up to the bank and cash beside them.
    j.balances.LoadSubsidySummary();
    j.balances.LoadIncomeSummary();
    for (const auto& [catr, grid] : {std::pair<const char*, forms::FlexGrid*>{"SSDY", &j.mfgSubsidyVorn},
                                     std::pair<const char*, forms::FlexGrid*>{"INCM", &j.mfgSchoolICM}}) {
      const std::vector<journal::FundSummaryRow> funds = journal::ReadFundSummary(catr, 20210930);
      for (size_t r = 0; r < funds.size() && static_cast<int>(r) < grid->Rows.get(); ++r) {
        const std::string fid = funds[r].FID.value_or("");
        const int row = static_cast<int>(r);
        EXPECT_EQ((OpeningOf(fid) + Amount(grid->TextMatrix(row, 1)) - Amount(grid->TextMatrix(row, 2))).PlainText(),
                  (Amount(grid->TextMatrix(row, 3)) + Amount(grid->TextMatrix(row, 4))).PlainText())
            << "the journal's summary of " << fid << ": received " << std::string(grid->TextMatrix(row, 1)) << ", paid "
            << std::string(grid->TextMatrix(row, 2));
      }
    }
  }

  // The fund's balances brought forward into the year.
  static Money OpeningOf(const std::string& fid) {
    db::Connection cn;
    OpenReadConnection(cn);
    db::Recordset rs;
    rs.Open("SELECT Sum(Amt) AS S FROM VORN02 WHERE FYear = ? AND FID = ? AND YM = 'Y'", cn,
            {mdMain::CurVornYear, fid});
    const Money m = rs.Eof() || rs["S"].IsNull() ? Money() : rs["S"].Cur();
    rs.Close();
    cn.Close();
    return m;
  }

  static Money Amount(const std::string& text) {
    const std::string t = TrimStoredText(text);
    if (t.empty() || t == "-") return Money();
    const auto m = Money::Parse(t);
    EXPECT_TRUE(m.has_value()) << "not an amount: '" << text << "'";
    return m.value_or(Money());
  }

 private:
  // Each figure a screen or a computation states, by what the money is.
  struct Figures {
    std::map<std::string, Money> cash, bank, lent, withDistrict, held;
    std::map<std::string, Money> inColumns;  // cash, bank and with the district office
  };

  // The fiscal position of a day's month ("10" is 0).
  static int MonthPosition(int64_t d8601) { return static_cast<int>((d8601 / 100 % 100 + 2) % 12); }
  static int DayOfMonth(int64_t d8601) { return static_cast<int>(d8601 % 100); }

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
      ClickDay(s.cal.Grid(), DayOfMonth(d8601));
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
      ClickDay(s.cal.Grid(), DayOfMonth(d8601));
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
      ClickDay(a.cal.Grid(), DayOfMonth(d8601));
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
      ClickDay(a.cal.Grid(), DayOfMonth(d8601));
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
      h_.Advance(800);
      f.cash["cash check screen"] = Amount(s.mfgVornTransTotal.TextMatrix(0, 1));
      f.bank["cash check screen"] = Amount(s.mfgVornTransTotal.TextMatrix(0, 2));
      f.withDistrict["cash check screen"] = Amount(s.mfgVornTransTotal.TextMatrix(0, 3));
      s.Unload();
    }
  }

  forms::HeadlessDriver& h_;
};

}  // namespace testsupport
