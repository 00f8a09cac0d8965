// The transfer screen over the whole school year: what it lists as held in the
// bank, and subsidy moved to another account as the kind it is.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "bank/frmBank_SubMenu.h"
#include "bank/frmBank_Transfer.h"
#include "core/lookups.h"
#include "core/journal_rules.h"
#include "core/mdMyFunction.h"
#include "journal/rowactions_cascade.h"
#include "reports/daily_2544.h"
#include "registers/off_budget.h"
#include "support/money_held.h"
#include "support/school_year_fixture.h"
#include "support/transfer_road.h"

namespace {

using testsupport::SchoolYear;

class TransferSchoolYear : public testsupport::SchoolYearTest {
 protected:
  void SetUp() override {
    SchoolYearTest::SetUp();
    if (HasFatalFailure()) return;
    EnterSchoolYear();
  }
  // The source list as the screen shows it, summed by the kind named.
  std::map<std::string, Money> ListedByKind() {
    std::map<std::string, Money> by;
    h.OnModal("frmBank_Transfer", [&](forms::Form&) {
      auto& s = frmBank_Transfer();
      h.Advance(80);
      for (int r = 0; r < s.mfgCash_InBank.Rows.get(); ++r)
        by[TrimStoredText(s.mfgCash_InBank.TextMatrix(r, 3))] +=
            Money::Parse(TrimStoredText(s.mfgCash_InBank.TextMatrix(r, 1))).value_or(Money());
      s.imgBtnCancel.Click();
    });
    h.OnModal("frmBank_SubMenu", [](forms::Form&) {
      frmBank_SubMenu().lblSelectTrans[4].Click();
      frmBank_SubMenu().imgBtnConfirm.Click();
    });
    AddFromWorkGroup(1, 2000);
    return by;
  }
};

// "รายการที่มีเงินฝากธนาคาร" lists the money in the bank on the year's last day:
// the per-head subsidy's 40,000 that came by a deposit of cash (less the 10,000
// withdrawn), the fees brought forward, the donation's deposited cheque and
// the interest; 60,025.50 in all, the bank money held.
TEST_F(TransferSchoolYear, TheSourceListShowsTheMoneyHeldInTheBank) {
  ASSERT_FALSE(HasFatalFailure());
  JournalOnMonth("09");
  const std::map<std::string, Money> listed = ListedByKind();
  const auto& y = SchoolYear();
  EXPECT_EQ(listed, (std::map<std::string, Money>{{"020101", y.perHeadBank},
                                                  {"020301", Money::FromBaht(15000)},
                                                  {"020308", Money::FromBaht(5000)},
                                                  {"020318", y.interest}}));
  Money all;
  for (const auto& [fid, m] : listed) all += m;
  EXPECT_EQ(all, y.bankHeld);
  EXPECT_EQ(all, GetBookBankBalance(testsupport::kYearAccountId));
}

// Per-head subsidy moved to a second account stays per-head subsidy: the screen
// offers its own kind alone, never a kind of school income, and the row comes in
// as subsidy does. The kind's money lies 25,000 in the year's account and 15,000
// in the second; its register shows it neither received nor paid; the school's
// income is untouched; every report agrees on the money held. Deleted, the
// transfer gives the money back to the row it came from.
TEST_F(TransferSchoolYear, SubsidyMovedToAnotherAccountKeepsItsKind) {
  ASSERT_FALSE(HasFatalFailure());
  const auto& y = SchoolYear();
  const std::string first = testsupport::kYearAccountId;
  const char* second = "222-2-22222-2";
  Insert("BookBank", {{"BB_No", 2}, {"Bank", "ธนาคารออมสิน"}, {"Acc", "ออมทรัพย์"}, {"BB_Id", second}, {"BB_Nm", "เงินอุดหนุน"}});
  const std::string perHead = GetFundName("020101");
  ASSERT_FALSE(perHead.empty());
  const Money moved = Money::FromBaht(15000);
  const Money incomeBefore = FundBankMoney("020301") + FundBankMoney("020308") + FundBankMoney("020318");

  JournalOnMonth("01");
  testsupport::TransferRoad road{h};
  std::string prompt;
  road.beforeItem = [&](BankTransferScreen& s) { prompt = s.Picture.get().lines.front(); };
  road.Script({.source = 7, .from = first, .to = second, .item = 0, .d8601 = 20210115, .amount = "15000"});
  h.OnModal("frmBank_SubMenu", [](forms::Form&) {
    frmBank_SubMenu().lblSelectTrans[4].Click();
    frmBank_SubMenu().imgBtnConfirm.Click();
  });
  ASSERT_NO_FATAL_FAILURE(AddFromWorkGroup(1, 2000));
  ASSERT_TRUE(road.recorded);
  EXPECT_EQ(road.offered, std::vector<std::string>{perHead});
  EXPECT_EQ(prompt, "คลิกเลือกประเภทเงินที่จะโอนเข้า (เงินประเภทเดิมของรายการที่ถอน)");

  const int64_t id = LastId();
  const auto row = ReadRow(id);
  EXPECT_EQ(TrimStoredText(row.at("FID").Text()), "020101");
  EXPECT_EQ(TrimStoredText(row.at("CATR").Text()), "SSDY");
  EXPECT_EQ(TrimStoredText(row.at("WRKCode").Text()), "SSDR");
  EXPECT_EQ(TrimStoredText(row.at("BB_Id").Text()), second);
  EXPECT_EQ(row.at("BNK").Cur(), moved);
  EXPECT_EQ(TrimStoredText(row.at("Item").Text()), "โอน " + perHead + " เข้าบัญชี " + second);

  EXPECT_EQ(FundBankMoneyIn("020101", first), y.perHeadBank - moved);
  EXPECT_EQ(FundBankMoneyIn("020101", second), moved);
  EXPECT_EQ(FundBankMoney("020101"), y.perHeadBank);
  EXPECT_EQ(FundBankMoney("020301") + FundBankMoney("020308") + FundBankMoney("020318"), incomeBefore);

  // The subsidy's register: the move is neither a receipt nor a payment.
  const registers::OffBudgetMonth jan = registers::ReadOffBudgetMonth(mdMain::CurVornYear, "01", "020101");
  EXPECT_EQ(jan.monthReceipts, Money());
  EXPECT_EQ(jan.monthPayments, Money());
  EXPECT_EQ(jan.year.bank, y.perHeadBank);
  // The daily report of the day holds the kind's money where it was.
  for (const reports::FundSums& f : reports::ReadAllFundSums(20210115))
    if (f.fid == "020101") EXPECT_EQ(f.bank, y.perHeadBank);

  testsupport::MoneyHeldChecks checks{h};
  // The money of the transfer's day is that of the last day anything moved before it.
  testsupport::HeldDay day = y.days.front();
  for (const auto& d : y.days)
    if (d.d8601 <= 20210115) day = d;
  day.d8601 = 20210115;
  checks.ExpectAgree(day, true, {{first, day.bank - moved}, {second, moved}});
  const auto& last = y.days.back();
  checks.ExpectAgree(last, true, {{first, last.bank - moved}, {second, moved}});
  checks.ExpectYearAgrees(last, {{first, last.bank - moved}, {second, moved}});
  // The list of what may be moved holds the kind's money in both accounts.
  EXPECT_EQ(ListedByKind().at("020101"), y.perHeadBank);

  // Deleted, the transfer gives the money back to the row it lowered.
  journal::DeleteRowCascade(id);
  EXPECT_EQ(FundBankMoneyIn("020101", first), y.perHeadBank);
  EXPECT_EQ(FundBankMoneyIn("020101", second), Money());
}

}  // namespace
