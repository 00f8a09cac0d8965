// The school year entered through the screens: on chosen days and at the year's
// close, every report, self-audit, register and balance view states the money
// the school holds (cash with the cheques in hand, the bank, lent to staff and
// deposited with the district office), as worked by hand; and again after rows
// are edited and deleted through the journal's own edit and delete.
#include "support/money_held.h"
#include "support/school_year_fixture.h"

namespace reportstest {
namespace {

using Day = testsupport::SchoolYearFigures::Day;
using testsupport::SchoolYear;

class MoneyHeld : public testsupport::SchoolYearTest {
 protected:
  void SetUp() override {
    SchoolYearTest::SetUp();
    if (HasFatalFailure()) return;
    mdMain::SchoolLevel = "P";
    EnterSchoolYear();
    days_ = SchoolYear().days;
  }

  void ExpectAgree(const Day& d, bool screens) {
    checks_.ExpectAgree(d, screens, {{testsupport::kYearAccountId, d.bank}});
  }
  void ExpectYearAgrees(const Day& last) { checks_.ExpectYearAgrees(last, {{testsupport::kYearAccountId, last.bank}}); }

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

  testsupport::MoneyHeldChecks checks_{h};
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
