// The transfer screen over the whole school year: what it lists as held in the
// bank, and a transfer recorded from it.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "bank/frmBank_SubMenu.h"
#include "bank/frmBank_Transfer.h"
#include "core/lookups.h"
#include "core/mdMyFunction.h"
#include "support/school_year_fixture.h"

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

}  // namespace
