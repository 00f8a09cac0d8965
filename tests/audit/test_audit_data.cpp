/*
 * Puts journal rows into VORN02 and checks what the audit queries make of them for a given day,
 * written as a yyyymmdd number. Each test names just the columns it is about; AddRow fills in
 * fiscal year 2564, status "-", payment form CSH and zero money. Rows dated after the day, or
 * stored under another year, stand among the counted ones to show that they stay out. Row numbers
 * come from lastId_, which matters where one row refers to another by its Id_No.
 */
#include <gtest/gtest.h>

#include "audit/audit_data.h"
#include "audit_fixture.h"

namespace audittest {
namespace {

class AuditDataTest : public AuditTest {};

TEST_F(AuditDataTest, FundsOfTheYearUpToTheDayInCodeOrder) {
  AddRow("030101", 20201005, {{"CSH", B(10)}});
  AddRow("020701", 20201005, {{"BNK", B(20)}});
  AddRow("020100", 20201004, {{"CSH", B(5)}, {"CHQ", B(1)}, {"FZN", B(2)}});
  AddRow("020100", 20201005, {{"CSH", B(-5)}});
  AddRow("020900", 20201006, {{"CSH", B(99)}});  // the next day
  // Dated before the asked day, so its fiscal year alone keeps it out. It is written with Insert
  // and shares Id_No 1 with the first row of 2564.
  Insert("VORN02", {{"FYear", "2563"}, {"Id_No", 1}, {"FID", "020800"}, {"D8601", int64_t{20201001}}});
  const std::vector<audit::FundBalance> f = audit::FundBalancesUpToDate(20201005);
  // An ASSERT, since the lines below index into the result and must not run on a shorter one.
  ASSERT_EQ(f.size(), 3u);
  EXPECT_EQ(f[0].fid, "020100");
  EXPECT_EQ(f[1].fid, "020701");
  EXPECT_EQ(f[2].fid, "030101");
  // All four balances zero or not, the fund is listed.
  EXPECT_EQ(f[0].cash, Money());
  // The fund's two rows are added up: cash 5 - 5 = 0, cheques 1, deposit 2.
  EXPECT_EQ(f[0].cheques, B(1));
  EXPECT_EQ(f[0].deposit, B(2));
  EXPECT_EQ(f[1].bank, B(20));
}

// The panels' funds come from the daily report's sums, stored groups and codes
// however they stand: each code once, its groups together.
TEST_F(AuditDataTest, EachFundOnceWhateverItsStoredGroupAndCode) {
  // An empty value, kept apart from the empty string that one of the rows below stores as its
  // group.
  const db::Value none;
  struct C {
    db::Value fid, group;
    int64_t cash, bank;
  };
  const C rows[] = {{std::string("020100"), std::string("02"), 10, 0},
                    {std::string("020100 "), std::string(" 02"), 5, 7},  // padded: the same fund
                    {std::string("030100"), std::string("03"), 3, 0},
                    {std::string("030200"), none, 2, 0},  // group from the code
                    {std::string("030200"), std::string(""), 1, 1},
                    {none, std::string("03"), 4, 0},  // no code
                    {none, none, 6, 0},
                    {std::string("ก1"), none, 8, 0},
                    {std::string("020900"), std::string("02"), 0, -9}};
  for (const C& c : rows) {
    // AddRow takes the code as a string, so the row goes in with a blank one and the UPDATE then
    // sets the stored value, which may be empty. max(Id_No) finds the row just added because
    // lastId_ rises with each call.
    AddRow("", 20201005, {{"CSH", B(c.cash)}, {"BNK", B(c.bank)}, {"MainGrp", c.group}});
    Exec("UPDATE VORN02 SET FID = ? WHERE Id_No = (SELECT max(Id_No) FROM VORN02)", {c.fid});
  }
  AddRow("020100", 20201006, {{"CSH", B(1000)}, {"MainGrp", "02"}});  // the next day
  const std::vector<audit::FundBalance> funds = audit::FundBalancesUpToDate(20201005);
  ASSERT_EQ(funds.size(), 6u);
  // Nine rows fold into six funds. The two rows without a code share the blank one, 4 + 6 = 10,
  // though just one of them has a group; 020100 and its padded twin give 10 + 5 = 15; 030200 gives
  // 2 + 1 = 3. The fund with no cash but a bank balance of -9 is still listed.
  const std::pair<const char*, int64_t> expected[] = {{"", 10},      {"020100", 15}, {"020900", 0},
                                                      {"030100", 3}, {"030200", 3},  {"ก1", 8}};
  for (size_t i = 0; i < funds.size(); ++i) {
    EXPECT_EQ(funds[i].fid, expected[i].first) << i;
    EXPECT_EQ(funds[i].cash, B(expected[i].second)) << i;
  }
  EXPECT_EQ(funds[1].bank, B(7));
  EXPECT_EQ(funds[2].bank, B(-9));
}

TEST_F(AuditDataTest, StateRevenueStillHeld) {
  struct C {
    const char* what;
    std::vector<Row> rows;
    int64_t held;
  };
  // Amounts are signed, so a remittance of -1,500 cancels the 1,500 received, and a withdrawal
  // moves 200 from bank to cash and leaves 500. Level S is passed over in an ordinary row but
  // counted when YM is Y. Were the S and Y rows of the fifth case counted, it would give -100 and
  // not 300.
  const std::vector<C> cases = {
      {"received, not remitted", {{{"CSH", Money::FromSatang(123450)}}}, 1234},
      {"received and remitted", {{{"CSH", B(1500)}}, {{"JBLev", "J"}, {"CSH", B(-1500)}}}, 0},
      {"brought forward, any level", {{{"Mnth", "10"}, {"YM", "Y"}, {"JBLev", "S"}, {"BNK", B(800)}}}, 800},
      {"withdrawal changes nothing", {{{"BNK", B(500)}}, {{"JBLev", "W"}, {"BNK", B(-200)}, {"CSH", B(200)}}}, 500},
      {"into the bank and advances passed over",
       {{{"CSH", B(300)}}, {{"JBLev", "S"}, {"CSH", B(-300)}}, {{"JBLev", "Y"}, {"CSH", B(-100)}}},
       300},
      {"the next day does not count", {{{"D8601", int64_t{20201006}}, {"CSH", B(70)}}}, 0},
      {"not state revenue", {{{"PUB", ""}, {"CSH", B(70)}}}, 0},
      {"an empty money column moves nothing", {{{"CSH", B(60)}, {"CHQ", db::Value()}, {"DBT", db::Value()}}}, 60},
  };
  for (const C& c : cases) {
    // The cases share one database, so the rows of the case before must go or they would add to
    // this sum.
    Exec("DELETE FROM VORN02");
    for (Row r : c.rows) {
      // emplace adds PUB only where the case has not set it, so the case with a blank PUB keeps
      // its own. The row is a copy, which leaves the table untouched.
      r.emplace("PUB", "Y");
      AddRow("030100", 20201005, r);
    }
    // Compared in whole baht: 123,450 satang is 1,234.50 baht and is expected as 1,234.
    EXPECT_EQ(audit::StateRevenueHeld(20201005).WholeBaht(), c.held) << c.what;
  }
}

TEST_F(AuditDataTest, WaitingRowsCountOnlyAmountsUpToTheDay) {
  AddRow("030100", 20201003, {{"CATR", "PUB"}, {"Status", "ROR"}, {"Amt", B(100)}});
  AddRow("030100", 20201005, {{"CATR", "PUB"}, {"Status", "ROR"}, {"Amt", db::Value()}});
  AddRow("030100", 20201005, {{"CATR", "PUB"}, {"Status", "-"}, {"Amt", B(40)}});
  AddRow("030100", 20201006, {{"CATR", "PUB"}, {"Status", "ROR"}, {"Amt", B(7)}});
  AddRow("020200", 20201005, {{"CATR", "TAX"}, {"Status", "ROR"}, {"Amt", B(30)}});
  AddRow("020200", 20201005, {{"CATR", "TAX"}, {"Status", "ROR"}, {"Amt", B(-30)}});
  // One of the four PUB rows counts: the others have no amount, a status other than ROR, or a
  // later date.
  const audit::Waiting pub = audit::WaitingRows("PUB", 20201005);
  EXPECT_EQ(pub.count, 1);
  EXPECT_EQ(pub.total, B(100));
  const audit::Waiting tax = audit::WaitingRows("TAX", 20201005);
  // The count goes by rows and not by the net sum: 30 and -30 make two waiting rows with a total
  // of zero.
  EXPECT_EQ(tax.count, 2);
  EXPECT_EQ(tax.total, Money());
  EXPECT_EQ(audit::WaitingRows("PUB", 0).count, 0);
}

TEST_F(AuditDataTest, AnAdvanceBroughtForwardIsAnOpenContractUntilItComesBack) {
  // As the opening balances store it: the work code, no RKN.
  AddRow("020100", 20201001, {{"YM", "Y"}, {"WRKCode", "YMM"}, {"DBT", B(2000)}, {"Status", "ROR"}});
  EXPECT_EQ(audit::OpenLoanContracts(20201005), B(2000));
  Money report;
  for (const auto& f : audit::AdvancesByFund(20201005)) report += f.sum;
  EXPECT_EQ(report, B(2000));  // so registers and report agree
  // Returned on 10 October: still open on the 5th, closed on the 10th.
  Exec("UPDATE VORN02 SET Status = '-' WHERE Id_No = ?", {int64_t{1}});
  // CBQID holds the Id_No of the advance being returned, here 1. With the status already "-", it
  // is this row's date that keeps the contract open on the 5th.
  AddRow("020100", 20201010, {{"WRKCode", "KNN"}, {"CBQID", int64_t{1}}, {"CSH", B(2000)}, {"DBT", B(-2000)}});
  EXPECT_EQ(audit::OpenLoanContracts(20201005), B(2000));
  // With no open contract the result is nullopt, not a zero amount.
  EXPECT_EQ(audit::OpenLoanContracts(20201010), std::nullopt);
}

TEST_F(AuditDataTest, AnAdvanceLentIsOpenOnADayOnlyWhenItsReturnComesAfterTheDay) {
  // A row that may close the advance; contract goes into CBQID and is matched with the advance's
  // Id_No.
  struct Return {
    int64_t day;
    const char* work;
    int64_t contract;
    const char* year = "2564";
  };
  struct C {
    const char* what;
    std::vector<Return> returns;
    std::optional<Money> open;
  };
  // In the two-part case each return matches the same advance; adding it once per match would give
  // 2,000 instead of 1,000.
  const std::vector<C> cases = {
      {"returned after the day", {{20201010, "KNN", 1}}, B(1000)},
      {"returned on the day", {{20201005, "KNN", 1}}, std::nullopt},
      {"its work code stored with spaces", {{20201010, " KNN ", 1}}, B(1000)},
      {"returned in two parts after the day, counted once", {{20201008, "KNN", 1}, {20201010, "KNN", 1}}, B(1000)},
      {"another contract's return", {{20201010, "KNN", 2}}, std::nullopt},
      {"a row of the same number in another year", {{20201010, "KNN", 1, "2563"}}, std::nullopt},
      {"not a return", {{20201010, "SSDJ", 1}}, std::nullopt},
  };
  for (const C& c : cases) {
    Exec("DELETE FROM VORN02");
    // Starts the numbers again so that the advance is row 1 in every case, as the returns expect.
    // Without this the second case's advance would be row 3 and its return would point at nothing.
    lastId_ = 0;
    // Status "-" marks the advance as no longer waiting, so whether it is open rests on the
    // returns alone.
    AddRow("020100", 20201001, {{"RKN", "YMM"}, {"DBT", B(1000)}, {"Status", "-"}});
    for (const Return& r : c.returns)
      AddRow("020100", r.day, {{"FYear", r.year}, {"WRKCode", r.work}, {"CBQID", r.contract}, {"DBT", B(-1000)}});
    EXPECT_EQ(audit::OpenLoanContracts(20201005), c.open) << c.what;
  }
}

TEST_F(AuditDataTest, ReportItemSums) {
  AddRow("020100", 20201005, {{"CSH", B(300)}, {"SPAP", "CSH"}});
  AddRow("020100", 20201005, {{"CSH", B(50)}, {"SPAP", "CHQ"}});  // not cash in hand
  AddRow("020200", 20201005, {{"CSH", B(20)}, {"SPAP", "DAC"}, {"CHQ", B(9)}});
  AddRow("020300", 20201005, {{"DBT", B(1000)}, {"RKN", "YMM"}, {"Status", "ROR"}});
  AddRow("020300", 20201005, {{"DBT", B(-400)}});
  AddRow("020400", 20201005, {{"FZN", B(3000)}, {"PKT", "Y"}});
  AddRow("020500", 20201005, {{"FZN", B(5000)}});
  // The advance and deposit rows have AddRow's default form CSH, which is why their funds appear
  // here with a sum of zero.
  const auto cash = audit::CashInHandByFund(20201005);
  // Every fund with a cash-form row, zero sums included; the cheque-form row left out.
  ASSERT_EQ(cash.size(), 5u);
  EXPECT_EQ(cash[0].sum, B(300));
  EXPECT_EQ(cash[1].sum, B(20));
  EXPECT_EQ(cash[2].sum, Money());
  EXPECT_EQ(audit::ChequesByFund(20201005).size(), 1u);
  ASSERT_EQ(audit::AdvancesByFund(20201005).size(), 1u);
  // The report nets the fund's rows, 1,000 - 400 = 600, while the contract below stays at its full
  // 1,000: the -400 row names no contract.
  EXPECT_EQ(audit::AdvancesByFund(20201005)[0].sum, B(600));
  EXPECT_EQ(audit::OpenLoanContracts(20201005), B(1000));
  EXPECT_EQ(audit::OpenLoanContracts(20201004), std::nullopt);
  ASSERT_EQ(audit::AreaDepositsByFund(20201005).size(), 1u);
  EXPECT_EQ(audit::AreaDepositsByFund(20201005)[0].fid, "020400");
}

// The report side's parts come from one read: a fund in one part is left out of
// another where that part's rows add up to nothing, and the account's share
// keeps the funds whose money on it nets to zero.
TEST_F(AuditDataTest, ReportSideOfEveryFundInOneRead) {
  const std::string account = "020-1-11111-1";
  AddRow("020100", 20201005, {{"CSH", B(300)}, {"SPAP", "CSH"}, {"CHQ", B(50)}});
  AddRow("020100", 20201005, {{"CHQ", B(-50)}, {"BNK", B(700)}, {"BB_Id", account}, {"SPAP", "BNK"}});
  AddRow("020200", 20201005, {{"BNK", B(400)}, {"BB_Id", account}, {"SPAP", "BNK"}});
  AddRow("020200", 20201005, {{"BNK", B(-400)}, {"BB_Id", account}, {"SPAP", "BNK"}, {"FZN", B(90)}, {"PKT", "Y"}});
  AddRow("020300", 20201005, {{"BNK", B(80)}, {"BB_Id", "020-3-33333-3"}, {"SPAP", "BNK"}, {"DBT", B(25)}});
  AddRow("020400", 20201006, {{"BNK", B(10)}, {"BB_Id", account}, {"SPAP", "BNK"}, {"CHQ", B(5)}});  // the next day
  // Cheques of 020100 come to 50 - 50 = 0, so that part is empty. 020300 has its bank money on
  // another account and shows up only among the advances.
  const audit::ReportFunds r = audit::ReportFundsUpToDate(account, 20201005);
  ASSERT_EQ(r.cash.size(), 1u);
  EXPECT_EQ(r.cash[0].sum, B(300));
  EXPECT_TRUE(r.cheques.empty());
  ASSERT_EQ(r.advances.size(), 1u);
  EXPECT_EQ(r.advances[0].fid, "020300");
  ASSERT_EQ(r.deposits.size(), 1u);
  EXPECT_EQ(r.deposits[0].fid, "020200");
  // 020200 has 400 - 400 = 0 on the account and must still be listed, unlike a zero sum in the
  // other parts.
  ASSERT_EQ(r.account.size(), 2u);
  EXPECT_EQ(r.account[0].fid, "020100");
  EXPECT_EQ(r.account[0].sum, B(700));
  EXPECT_EQ(r.account[1].fid, "020200");
  EXPECT_EQ(r.account[1].sum, Money());
}

}  // namespace
}  // namespace audittest
