// One school year entered through the screens; each register and its print
// checked against the figures worked by hand.
#include <algorithm>

#include "core/lookups.h"
#include "core/mdMyFunction.h"
#include "journal/payment_cash.h"
#include "bank/balance_views.h"
#include "bank/frmBank_SubMenu.h"
#include "registers/control_registers.h"
#include "registers/document_registers.h"
#include "registers/frmTB_CashBook.h"
#include "registers/frmTB_PUB.h"
#include "registers/off_budget_screens.h"
#include "support/print_checks.h"
#include "support/money_held.h"
#include "support/school_year_fixture.h"
#include "support/transfer_road.h"

namespace registerstest {
namespace {

using testsupport::SchoolYear;
using V = std::vector<std::string>;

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
  const int64_t bookDates[] = {20201001, 20201005, 20201006, 20201007, 20201105, 20201110,
                               20201120, 20201201, 20201203, 20210105, 20210325, 20210331};
  bool shown = false;
  h.OnModal("frmTB_CashBook", [&](forms::Form& form) {
    auto& book = static_cast<class frmTB_CashBook&>(form);
    h.Advance(500);
    const auto lines = book.Book.Lines(0, book.RegisterRowCount);
    std::vector<std::string> balances;
    for (const auto& line : lines)
      if (line[2] == registers::kBroughtForward) balances.push_back(line[3]);
    ASSERT_EQ(balances.size(), std::size(bookDates));
    for (size_t i = 0; i < balances.size(); ++i)
      EXPECT_EQ(balances[i], Amount(DayOf(bookDates[i]).Held())) << bookDates[i];
    EXPECT_EQ(balances.back(), Amount(SchoolYear().cashHeld + SchoolYear().bankHeld));
    // The withheld tax stands among the receipts of its day.
    int taxRow = -1;
    for (int n = 0; n < book.RegisterRowCount; ++n)
      if (Trim(lines[static_cast<size_t>(n)][2]) == "ภาษีหัก ณ ที่จ่าย") taxRow = n;
    ASSERT_GE(taxRow, 0);
    EXPECT_EQ(lines[static_cast<size_t>(taxRow)][3], Amount(SchoolYear().taxWithheld));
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
  EXPECT_EQ(printer->Calls().front().text, "สมุดเงินสด ปีงบประมาณ 2564");  // what its PDF is named after
  EXPECT_EQ(printer->Pages(), 3);  // 12 dates of 3 closing lines and 13 entries: 49 lines
  for (const char* page : {"หน้า 1/3", "หน้า 2/3", "หน้า 3/3"}) EXPECT_EQ(printer->TextsEqual(page).size(), 1u) << page;
  // The last date closes at 75,025.50 of off-budget money: carried forward, both
  // sides of the total and brought forward, each in cash and off-budget money.
  EXPECT_EQ(printer->TextsEqual("75,025.50").size(), 8u);
  EXPECT_EQ(testsupport::TextsOverRules(*printer), std::vector<std::string>{});
}

// The per-head subsidy's register: brought forward 20,000, received 50,000,
// paid 16,000; the advance lent and returned is neither; each line's balances
// follow the line above; the year's totals add up to the last balances.
TEST_F(SchoolYearRegisters, TheOffBudgetRegisterOfThePerHeadSubsidyAddsUp) {
  ASSERT_FALSE(HasFatalFailure());
  const auto& y = SchoolYear();
  struct Month {
    int position;                                                    // on the month strip
    std::vector<std::string> receipts, payments, cash, bank, loans;  // the lines', brought forward first
  };
  const std::string z = registers::kZeroMark;
  const Month months[] = {
      {0, {"", "50,000", ""}, {"", "", ""}, {"20,000", "70,000", "20,000"}, {z, z, "50,000"}, {z, z, z}},
      {1,
       {"", "", "", ""},
       {"", "", "10,000", "6,000"},
       {"20,000", "30,000", "20,000", "14,000"},
       {"50,000", "40,000", "40,000", "40,000"},
       {z, z, z, z}},
      {2, {"", "", ""}, {"", "", ""}, {"14,000", "11,000", "14,000"}, {"40,000", "40,000", "40,000"}, {z, "3,000", z}},
  };
  int shown = 0;
  h.OnModal("frmTB_OffBudgetMoney", [&](forms::Form& form) {
    auto& r = static_cast<class frmTB_OffBudgetMoney&>(form);
    h.Advance(500);
    for (const Month& m : months) {
      SCOPED_TRACE(m.position);
      r.lblOfMnth[m.position].Click();
      const auto& g = r.mfgVornTrans;
      for (size_t i = 0; i < m.receipts.size(); ++i) {
        const int row = static_cast<int>(i);
        EXPECT_EQ(Trim(g.TextMatrix(row, 3)), m.receipts[i]) << i;
        EXPECT_EQ(Trim(g.TextMatrix(row, 4)), m.payments[i]) << i;
        EXPECT_EQ(g.TextMatrix(row, 5), m.cash[i]) << i;
        EXPECT_EQ(g.TextMatrix(row, 6), m.bank[i]) << i;
        EXPECT_EQ(g.TextMatrix(row, 7), m.loans[i]) << i;
      }
      ++shown;
    }
    // September: the year's totals add up to the balances the money is held in.
    r.lblOfMnth[11].Click();
    EXPECT_EQ(r.mfgVornTransYear.TextMatrix(0, 3), Amount(y.perHeadReceived));
    EXPECT_EQ(r.mfgVornTransYear.TextMatrix(0, 4), Amount(y.perHeadPaid));
    EXPECT_EQ(r.mfgVornTransYear.TextMatrix(0, 5), Amount(y.perHeadCash));
    EXPECT_EQ(r.mfgVornTransYear.TextMatrix(0, 6), Amount(y.perHeadBank));
    EXPECT_EQ(y.perHeadForward + y.perHeadReceived - y.perHeadPaid, y.perHeadCash + y.perHeadBank);
    EXPECT_EQ(r.mfgVornTrans.TextMatrix(0, 5), Amount(y.perHeadCash));  // brought forward to September
    // December printed: every text within its column.
    r.lblOfMnth[2].Click();
    r.imgBtnPrint.Click();
    h.Advance(8000);
  });
  h.OnModal("frmTB_NBG_List", [&](forms::Form& form) {
    auto& list = static_cast<class frmTB_NBG_List&>(form);
    h.Advance(500);
    int row = -1;
    for (int i = 0; i < list.mfgOutBudgetNm.Rows; ++i)
      if (Trim(list.mfgOutBudgetNm.TextMatrix(i, 3)) == "020101") row = i;
    ASSERT_GE(row, 0);
    list.mfgOutBudgetNm.ClickCell(row, 4);
    list.imgExit.Click();
  });
  Journal().lblTabean[1].Click();
  EXPECT_EQ(shown, 3);
  EXPECT_EQ(printer->Docs(), 1);
  EXPECT_EQ(printer->TextsEqual("เดือน  ธันวาคม").size(), 1u);
  EXPECT_EQ(printer->Calls().front().text, "ทะเบียนคุมเงินนอกงบประมาณ " + LookupFdbName("020101") + " 2563-12");
  EXPECT_EQ(testsupport::TextsOverRules(*printer), std::vector<std::string>{});
}

// 5,000 of the school fees moved on 5 Nov from the year's account to a second
// account, coming in as school fees again: the fees' register shows the money
// leave one account and come into the other, neither received nor paid; the
// fees received in the year stay the 1,000 of 6 Oct. Every view of the money
// held, the off-budget register of every item among them, agrees.
TEST_F(SchoolYearRegisters, ATransferBetweenTwoAccountsOfOneKindIsNeitherReceivedNorPaid) {
  ASSERT_FALSE(HasFatalFailure());
  const char* second = "222-2-22222-2";
  Insert("BookBank",
         {{"BB_No", 2}, {"Bank", "ธนาคารออมสิน"}, {"Acc", "ออมทรัพย์"}, {"BB_Id", second}, {"BB_Nm", "เงินบำรุงการศึกษา"}});
  JournalOnMonth("11");
  testsupport::TransferRoad road{h};
  road.Script(
      {.source = 2, .from = testsupport::kYearAccountId, .to = second, .item = 0, .d8601 = 20201105, .amount = "5000"});
  h.OnModal("frmBank_SubMenu", [](forms::Form&) {
    frmBank_SubMenu().lblSelectTrans[4].Click();
    frmBank_SubMenu().imgBtnConfirm.Click();
  });
  ASSERT_NO_FATAL_FAILURE(AddFromWorkGroup(1, 2000));
  ASSERT_TRUE(road.recorded);
  const int64_t moved = LastId();

  std::vector<V> november;
  std::string heading;
  Money monthIn, monthOut, yearIn, yearOut;
  h.OnModal("frmTB_OffBudgetMoney", [&](forms::Form& form) {
    auto& r = static_cast<class frmTB_OffBudgetMoney&>(form);
    h.Advance(500);
    heading = r.lblGroupHeading.Caption.get();
    r.lblOfMnth[1].Click();
    for (int row = 0; row < r.mfgVornTrans.Rows.get() && !r.mfgVornTrans.TextMatrix(row, 5).get().empty(); ++row)
      november.push_back({Trim(r.mfgVornTrans.TextMatrix(row, 2)), Trim(r.mfgVornTrans.TextMatrix(row, 3)),
                          Trim(r.mfgVornTrans.TextMatrix(row, 4)), r.mfgVornTrans.TextMatrix(row, 6)});
    using M = testsupport::MoneyHeldChecks;
    monthIn = M::Amount(r.mfgVornTransMonth.TextMatrix(0, 3));
    monthOut = M::Amount(r.mfgVornTransMonth.TextMatrix(0, 4));
    yearIn = M::Amount(r.mfgVornTransYear.TextMatrix(0, 3));
    yearOut = M::Amount(r.mfgVornTransYear.TextMatrix(0, 4));
    r.RequestClose();
  });
  h.OnModal("frmTB_NBG_List", [&](forms::Form& form) {
    auto& list = static_cast<class frmTB_NBG_List&>(form);
    h.Advance(500);
    for (int i = 0; i < list.mfgOutBudgetNm.Rows; ++i)
      if (Trim(list.mfgOutBudgetNm.TextMatrix(i, 3)) == "020301") list.mfgOutBudgetNm.ClickCell(i, 4);
    list.imgExit.Click();
  });
  Journal().lblTabean[1].Click();
  const std::string text = Trim(journaltest::ReadJournalRow("2564", moved, {"Item"})->at("Item").Text());
  // Brought forward, out of the year's account, into the second: the fees' bank
  // money stands at 15,000 before and after.
  EXPECT_EQ(november, (std::vector<V>{{Trim(registers::kOffBudgetBroughtForward), "", "", "15,000"},
                                      {text, "", "", "10,000"},
                                      {text, "", "", "15,000"}}));
  EXPECT_EQ(monthIn, Money());
  EXPECT_EQ(monthOut, Money());
  EXPECT_EQ(yearIn, Money::FromBaht(1000));
  EXPECT_EQ(yearOut, Money());
  // The fees are school income, not a general subsidy.
  EXPECT_EQ(heading, "ประเภทเงินรายได้สถานศึกษา  รายการ");

  testsupport::MoneyHeldChecks checks{h};
  const auto& last = SchoolYear().days.back();
  checks.ExpectYearAgrees(
      last, {{testsupport::kYearAccountId, last.bank - Money::FromBaht(5000)}, {second, Money::FromBaht(5000)}});
}

// Each off-budget item's register is headed by its own group, as the chart names
// the groups.
TEST_F(SchoolYearRegisters, EachOffBudgetRegisterIsHeadedByItsOwnGroup) {
  ASSERT_FALSE(HasFatalFailure());
  const std::vector<std::pair<std::string, std::string>> items = {
      {"020101", "ประเภทเงินอุดหนุนทั่วไป  รายการ"},
      {"020301", "ประเภทเงินรายได้สถานศึกษา  รายการ"},
      {"020801", "ประเภทเงินประกันสัญญา  รายการ"},
      {"020701", "ประเภทภาษีเงินได้หัก ณ ที่จ่าย  รายการ"},
  };
  std::vector<std::string> headings;
  for (const auto& [fid, want] : items) {
    mdMain::SelFID = fid;
    auto& r = frmTB_OffBudgetMoney();
    r.Show();
    h.Advance(500);
    headings.push_back(r.lblGroupHeading.Caption.get());
    // Set against the item's name, a little before it begins, whatever the
    // width of its letters; on the window.
    const forms::Label& g = r.lblGroupHeading;
    EXPECT_EQ(g.Alignment.get(), forms::vbRightJustify) << fid;
    EXPECT_EQ(g.Left.get() + g.Width.get(), r.lblVornItemName.Left.get() - 80) << fid;
    EXPECT_GE(g.Left.get(), 150) << fid;
    EXPECT_EQ(r.lblVornItemName.Caption.get(), LookupFdbName(fid));
    r.Unload();
  }
  std::vector<std::string> wanted;
  for (const auto& i : items) wanted.push_back(i.second);
  EXPECT_EQ(headings, wanted);
}

// The guarantee: one line, received, deposited with the office and returned;
// the voucher register lists the payments' and the return's vouchers, each
// in its book's column. Both print within their columns.
TEST_F(SchoolYearRegisters, TheGuaranteeAndVoucherRegisters) {
  ASSERT_FALSE(HasFatalFailure());
  std::vector<std::string> guarantee;
  h.OnModal("frmTB_Fahk", [&](forms::Form& form) {
    auto& r = static_cast<class frmTB_Fahk&>(form);
    h.Advance(1000);
    ASSERT_EQ(r.RegisterRowCount, 1);
    for (int c = 0; c <= 10; ++c) guarantee.push_back(Trim(r.mfgVornTrans.TextMatrix(0, c)));
    r.imgBtnPrint.Click();
    h.Advance(8000);
  });
  Journal().lblTabean[4].Click();
  const std::string amount = Amount(SchoolYear().guarantee);
  EXPECT_EQ(guarantee, (std::vector<std::string>{"1", "รับเงินประกันสัญญา", "เงินประกันสัญญา", "5 ม.ค. 64", "บร.1/6", amount,
                                                 "6 ม.ค. 64", "บฝ.3", amount, "30 ก.ย. 64", "25 มี.ค. 64"}));
  EXPECT_EQ(testsupport::TextsOverRules(*printer), std::vector<std::string>{});
  printer->Clear();

  std::vector<std::vector<std::string>> vouchers;
  h.OnModal("frmTB_KooJai", [&](forms::Form& form) {
    auto& r = static_cast<class frmTB_KooJai&>(form);
    h.Advance(1000);
    for (int row = 0; row < r.mfgVornTrans.Rows; ++row)
      if (!Trim(r.mfgVornTrans.TextMatrix(row, 3)).empty())
        vouchers.push_back({Trim(r.mfgVornTrans.TextMatrix(row, 1)), Trim(r.mfgVornTrans.TextMatrix(row, 2)),
                            Trim(r.mfgVornTrans.TextMatrix(row, 4))});
    r.imgBtnPrint.Click();
    h.Advance(8000);
  });
  Journal().lblTabean[0].Click();
  auto listed = [&](const std::vector<std::string>& v) {
    return std::find(vouchers.begin(), vouchers.end(), v) != vouchers.end();
  };
  EXPECT_TRUE(listed({"", "บจ.1", "10,000"}));
  EXPECT_TRUE(listed({"", "บจ.2", "6,000"}));
  EXPECT_TRUE(listed({"บค.1", "", amount}));
  EXPECT_EQ(testsupport::TextsOverRules(*printer), std::vector<std::string>{});
  EXPECT_EQ(printer->TextsEqual("ทะเบียนคุมใบสำคัญคู่จ่าย").size(), 1u);
  // The two books under the names the journal gives them.
  for (const char* book : {"ใบสำคัญคืน", "ใบสำคัญจ่าย", "(บค.)", "(บจ.)"})
    EXPECT_EQ(printer->TextsEqual(book).size(), 1u) << book;
  for (const char* other : {"ใบสำคัญรับเงิน", "ใบเสร็จรับเงิน"}) EXPECT_TRUE(printer->TextsEqual(other).empty()) << other;
}

// The State revenue received in December and remitted two days later: held
// 500 between, nothing after; printed within its columns.
TEST_F(SchoolYearRegisters, TheStateRevenueRegister) {
  ASSERT_FALSE(HasFatalFailure());
  std::vector<std::vector<std::string>> lines;
  h.OnModal("frmTB_PUB", [&](forms::Form& form) {
    auto& r = static_cast<class frmTB_PUB&>(form);
    h.Advance(1000);
    r.lblOfMnth[2].Click();  // December
    for (int row = 0; row < r.mfgVornTrans.Rows; ++row)
      if (!Trim(r.mfgVornTrans.TextMatrix(row, 1)).empty())
        lines.push_back({Trim(r.mfgVornTrans.TextMatrix(row, 1)), Trim(r.mfgVornTrans.TextMatrix(row, 3)),
                         Trim(r.mfgVornTrans.TextMatrix(row, 4)), Trim(r.mfgVornTrans.TextMatrix(row, 5))});
    r.imgBtnPrint.Click();
    r.RequestClose();
  });
  Journal().lblTabean[2].Click();
  const std::string amount = FormatNumberPattern(SchoolYear().stateRevenue, "#,###,###.00");
  EXPECT_EQ(lines,
            (std::vector<std::vector<std::string>>{{"บร.1/4", amount, "-", amount}, {"บส.2", "-", amount, "-"}}));
  EXPECT_EQ(printer->Docs(), 1);
  EXPECT_EQ(testsupport::TextsOverRules(*printer), std::vector<std::string>{});
}

// Looking for the school account's passbook, the user opens "สมุดคู่ฝาก": beside
// the area office's book stands a button for each account, which opens that
// account's statement, closing at the bank money held.
TEST_F(SchoolYearRegisters, ThePassbookEntryLeadsToTheAccountsStatement) {
  ASSERT_FALSE(HasFatalFailure());
  std::string balance, account;
  h.OnModal("frmBookBank_Trans", [&](forms::Form& form) {
    auto& s = static_cast<class frmBookBank_Trans&>(form);
    h.Advance(200);
    account = mdMain::SelBB_Id;
    balance = s.mfgBankTrans.TextMatrix(s.mfgBankTrans.Rows - 1, 3);
    s.Unload();
  });
  h.OnModal("frmTB_SamudFak", [&](forms::Form& form) {
    auto& r = static_cast<class frmTB_SamudFak&>(form);
    h.Advance(1000);
    ASSERT_TRUE(r.lblPassbook[0].Visible.get());
    EXPECT_FALSE(r.lblPassbook[1].Visible.get());
    EXPECT_EQ(r.lblPassbook[0].ButtonFace.get(), "เงินโรงเรียน");
    r.lblPassbook[0].Click();
    r.RequestClose();
  });
  Journal().lblTabean[5].Click();
  EXPECT_EQ(account, testsupport::kYearAccountId);
  EXPECT_EQ(balance, Amount(SchoolYear().bankHeld));
  forms::Form* report = forms::ExistingForm("frmRP_Daily_2515");
  EXPECT_FALSE(report && report->Loaded());
}

}  // namespace
}  // namespace registerstest
