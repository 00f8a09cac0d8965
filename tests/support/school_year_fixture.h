#pragma once
// One school year (fiscal 2564) entered through the running journal and its
// screens, headless, and the figures it must give worked out by hand.
//
//   class MyReportTest : public testsupport::SchoolYearTest {};
//   TEST_F(MyReportTest, Something) {
//     EnterSchoolYear();                      // every step below, in order
//     auto& y = SchoolYear();                 // the hand-worked figures
//     EXPECT_EQ(..., y.cashHeld + y.bankHeld);
//     h.OnModal("frmSomeReport", ...); Journal().lblTabean[..].Click();
//   }
//
// The school "บ้านหนองบัว", one savings account kYearAccountId, the journal
// left open on September. The steps, each through its own screen, with the
// journal rows (Id_No) they write:
//   1 Oct  brought forward: per-head subsidy 020101 20,000 in cash (1),
//          school fees 020301 15,000 in the bank (2)
//   5 Oct  per-head subsidy received 50,000 in cash, บร.1/1 (3)
//   6 Oct  school fee 020301 received 1,000 in cash, บร.1/2 (4)
//   7 Oct  a donation 020308 received by cheque 5,000, บร.1/3 (5)
//   9 Oct  the cheque deposited (6)
//  13 Oct  the subsidy's 50,000 deposited in the bank (7)
//   2 Nov  10,000 of it withdrawn in cash (8)
//   5 Nov  10,000 paid from row 1's cash, 1% withheld: บจ.1 (9), tax 100 (10)
//  10 Nov  6,000 paid from row 1's cash, บจ.2 (11)
//  20 Nov  the withheld 100 remitted (12)
//   1 Dec  State revenue 030102 received 500 in cash (13), remitted 3 Dec (14)
//  10 Dec  an advance of 3,000 to a teacher from row 1's cash (15), returned
//          in cash 20 Dec (16)
//   5 Jan  a contract guarantee of 5,000 received in cash (17), deposited with
//          the district office 6 Jan (18), returned 25 Mar (19)
//  31 Mar  interest 25.50 on the account, school income 020318 (20)
// Money held on the last day: cash 15,000 (per-head 14,000, fees 1,000),
// bank 60,025.50 (per-head 40,000, school income 20,025.50).
#include <cstdint>
#include <string>
#include <vector>

#include "core/mdMain.h"
#include "journal/payment_fixture.h"
#include "platform/db/money.h"

namespace testsupport {

inline constexpr const char* kYearAccountId = "981-0-12345-6";
inline constexpr const char* kYearBank = "ธนาคารกรุงไทย";

// The year's figures, worked by hand from the steps above.
struct SchoolYearFigures {
  Money cashHeld, bankHeld;  // on the last day
  // The per-head subsidy: brought forward, received, paid, left.
  Money perHeadForward, perHeadReceived, perHeadPaid, perHeadLeft;
  Money perHeadCash, perHeadBank;  // how what is left is held
  Money schoolIncomeLeft;          // brought forward + fee + donation + interest
  Money taxWithheld, stateRevenue, guarantee, advance, interest;
  // Each day's money at its close, for the days anything moved: cash (a cheque
  // held counts with it), bank, lent to staff, and with the district office.
  // The cash book's balance of a day is all four: the money the school answers for.
  struct Day {
    int64_t d8601;
    Money cash, bank, lent{}, withDistrict{};  // the last two often left out
    Money Held() const { return cash + bank + lent + withDistrict; }
  };
  std::vector<Day> days;
};
const SchoolYearFigures& SchoolYear();

class SchoolYearTest : public journaltest::PaymentTest {
 protected:
  void SetUp() override;
  // Enters the whole year through the screens; fails the test at the first
  // step that does not take.
  void EnterSchoolYear();
  // The journal screen, open on the month of the last step.
  class frmMain_RubJai& Journal();
  // Shows the journal on month `code` ("10" .. "09").
  void JournalOnMonth(const std::string& code);
  // Add, then work-group entry `entry`; no message box within `waitMs`.
  void AddFromWorkGroup(int entry, int64_t waitMs);
  // The journal grid's line of row `idNo`; -1 when not shown.
  int GridRowOf(int64_t idNo);
  // The Id_No of the newest journal row.
  int64_t LastId();
  // Delete mode on the journal's row idNo (shown on `month`), answered Yes.
  void DeleteRow(int64_t idNo, const std::string& month);
  // Edit mode on the payment idNo: its amount retyped in the payment editor and recorded.
  void EditPayment(int64_t idNo, const std::string& month, const std::string& amount);
  // A receipt of `amount` into `fid` on the day, in cash or as a cheque held.
  void Receive(const std::string& fid, int64_t d8601, const std::string& voucher, const std::string& amount,
               bool cheque = false);

 private:
  void OpeningBalances();
  void DepositCheque(int64_t chequeRow, int64_t d8601);
  void DepositCash(int64_t cashRow, int64_t d8601, const std::string& amount);
  void Withdraw(const std::string& fid, int64_t d8601, const std::string& amount);
  void Pay(const std::string& fid, int64_t cashRow, int64_t d8601, const std::string& voucher, const std::string& text,
           const std::string& amount, bool withTax);
  void RemitTax(int64_t d8601);
  void StateRevenue(int64_t received, int64_t remitted, const std::string& amount);
  void Advance(const std::string& fid, int64_t lent, int64_t returned, const std::string& amount);
  void Guarantee(int64_t received, int64_t deposited, int64_t returned, const std::string& amount);
  void Interest(int64_t d8601, const std::string& amount);
};

}  // namespace testsupport
