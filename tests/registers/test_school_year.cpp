// One school year entered through the screens; each register and its print
// checked against the figures worked by hand.
#include "core/lookups.h"
#include "journal/payment_cash.h"
#include "support/school_year_fixture.h"

namespace registerstest {
namespace {

using testsupport::SchoolYear;

class SchoolYearRegisters : public testsupport::SchoolYearTest {};

TEST_F(SchoolYearRegisters, TheYearEnteredHoldsTheMoneyWorkedByHand) {
  EnterSchoolYear();
  ASSERT_FALSE(HasFatalFailure());
  Money cash;
  for (const auto& l : journal::ReadFundCashInHand(20210930)) cash = cash + l.Cash;
  EXPECT_EQ(cash, SchoolYear().cashHeld);
  EXPECT_EQ(GetBookBankBalance(testsupport::kYearAccountId), SchoolYear().bankHeld);
}

}  // namespace
}  // namespace registerstest
