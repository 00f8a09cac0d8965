// One school year entered through the screens; each register and its print
// checked against the figures worked by hand.
#include <algorithm>

#include "core/lookups.h"
#include "core/mdMyFunction.h"
#include "journal/payment_cash.h"
#include "registers/frmTB_CashBook.h"
#include "support/print_checks.h"
#include "support/school_year_fixture.h"

namespace registerstest {
namespace {

using testsupport::SchoolYear;

class SchoolYearRegisters : public testsupport::SchoolYearTest {
 protected:
  void SetUp() override {
    SchoolYearTest::SetUp();
    if (HasFatalFailure()) return;
    EnterSchoolYear();
  }
  static std::string Amount(Money m) { return FormatMoneyText(FormatNumberPattern(m, "#,###,###.00")); }
  static const testsupport::SchoolYearFigures::Day& DayOf(int64_t d8601) {
    for (const auto& d : SchoolYear().days)
      if (d.d8601 == d8601) return d;
    ADD_FAILURE() << "no day " << d8601;
    return SchoolYear().days.front();
  }
};

TEST_F(SchoolYearRegisters, TheYearEnteredHoldsTheMoneyWorkedByHand) {
  ASSERT_FALSE(HasFatalFailure());
  Money cash;
  for (const auto& l : journal::ReadFundCashInHand(20210930)) cash = cash + l.Cash;
  EXPECT_EQ(cash, SchoolYear().cashHeld);
  EXPECT_EQ(GetBookBankBalance(testsupport::kYearAccountId), SchoolYear().bankHeld);
}

// Each date's brought-forward balance is the money the school answers for at
// its close; the last is the cash and the bank held. Printed whole, every page
// is numbered and every text keeps within its column.
TEST_F(SchoolYearRegisters, TheCashBookAgreesWithTheMoneyHeldOnEveryDate) {
  ASSERT_FALSE(HasFatalFailure());
  // The dates the book lists: deposits, withdrawals, the advance, the
  // guarantee's deposit and a return of cash lent are not its lines.
  const int64_t bookDates[] = {20201001, 20201005, 20201006, 20201007, 20201105, 20201110, 20201120,
                               20201201, 20201203, 20210105, 20210325, 20210331};
  bool shown = false;
  h.OnModal("frmTB_CashBook", [&](forms::Form& form) {
    auto& book = static_cast<class frmTB_CashBook&>(form);
    h.Advance(500);
    std::vector<std::string> balances;
    for (int n = 0; n < book.RegisterRowCount; ++n)
      if (book.RegisterRows[static_cast<size_t>(n)][2] == registers::kBroughtForward)
        balances.push_back(book.RegisterRows[static_cast<size_t>(n)][3]);
    ASSERT_EQ(balances.size(), std::size(bookDates));
    for (size_t i = 0; i < balances.size(); ++i)
      EXPECT_EQ(balances[i], Amount(DayOf(bookDates[i]).Held())) << bookDates[i];
    EXPECT_EQ(balances.back(), Amount(SchoolYear().cashHeld + SchoolYear().bankHeld));
    // The withheld tax stands among the receipts of its day.
    int taxRow = -1;
    for (int n = 0; n < book.RegisterRowCount; ++n)
      if (Trim(book.RegisterRows[static_cast<size_t>(n)][2]) == "ภาษีหัก ณ ที่จ่าย") taxRow = n;
    ASSERT_GE(taxRow, 0);
    EXPECT_EQ(book.RegisterRows[static_cast<size_t>(taxRow)][3], Amount(SchoolYear().taxWithheld));
    // On screen the last page ends with the last balance.
    const auto& g = book.mfgVornTrans;
    EXPECT_EQ(g.TextMatrix(g.Rows - 1, 3), "75,025.50");
    book.imgBtnPrint.Click();
    shown = true;
    h.Advance(8000);
  });
  Journal().lblTabean[7].Click();
  ASSERT_TRUE(shown);
  EXPECT_EQ(printer->Docs(), 1);
  EXPECT_EQ(printer->Pages(), 3);  // 12 dates of 3 closing lines and 13 entries: 49 lines
  for (const char* page : {"หน้า 1/3", "หน้า 2/3", "หน้า 3/3"}) EXPECT_EQ(printer->TextsEqual(page).size(), 1u) << page;
  // The last date closes at 75,025.50 of off-budget money: carried forward, both
  // sides of the total and brought forward, each in cash and off-budget money.
  EXPECT_EQ(printer->TextsEqual("75,025.50").size(), 8u);
  EXPECT_EQ(testsupport::TextsOverRules(*printer), std::vector<std::string>{});
}

}  // namespace
}  // namespace registerstest
