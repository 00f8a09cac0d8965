#pragma once
// A fresh database of fiscal year 2564 (October 2020 to September 2021) with chart
// items, bank accounts and journal rows for the self-audit.
#include <string>

#include "audit/frmAudit03.h"
#include "audit/frmAudit04.h"
#include "core/mdMain.h"
#include "journal/journal_fixture.h"

namespace audittest {

using journaltest::Row;

class AuditTest : public journaltest::FreshDatabaseTest {
 protected:
  AuditTest() : FreshDatabaseTest("mt_audit_") {}
  void SetUp() override {
    FreshDatabaseTest::SetUp();
    if (HasFatalFailure()) return;
    mdMain::PickedMonth = "10";
  }

  // A journal row of the year on a day; the money columns as given, others 0.
  void AddRow(const std::string& fid, int64_t day, Row more = {}) {
    const int64_t m = (day / 100) % 100;
    Row r = {{"FYear", "2564"},
             {"Id_No", ++lastId_},
             {"FID", fid},
             {"D8601", day},
             {"Mnth", (m < 10 ? "0" : "") + std::to_string(m)},
             {"FTran", "R"},
             {"JBLev", "R"},
             {"SPAP", "CSH"},
             {"Status", "-"},
             {"CSH", Money()},
             {"CHQ", Money()},
             {"BNK", Money()},
             {"FZN", Money()},
             {"DBT", Money()},
             {"Amt", Money()}};
    for (auto& [k, v] : more) r[k] = v;
    Insert("VORN02", r);
  }
  static Money B(int64_t baht) { return Money::FromBaht(baht); }

  // A school with many funds and accounts, on 5 October 2020: fund i (from 0) holds
  // 1,000 + i baht in cash; the first `accounts` funds also hold 50,000 + i in an
  // account each.
  static std::string ManyFid(int i) { return "02" + std::to_string(1000 + i); }
  static std::string ManyFundName(int i) { return "กองทุนที่ " + std::to_string(i + 1); }
  static std::string ManyAccountName(int k) { return "บัญชีที่ " + std::to_string(k + 1); }
  void AddManyFunds(int funds, int accounts) {
    for (int k = 0; k < accounts; ++k) AddAccount(k + 1, "A" + std::to_string(k), ManyAccountName(k));
    for (int i = 0; i < funds; ++i) {
      AddFund(ManyFid(i), ManyFundName(i));
      Row r = {{"MainGrp", "02"}, {"CSH", B(1000 + i)}};
      if (i < accounts) {
        r["BNK"] = B(50000 + i);
        r["BB_Id"] = "A" + std::to_string(i);
      }
      AddRow(ManyFid(i), 20201005, r);
    }
  }

  // Opens a screen, shows October 2020 and clicks day `day` of it (the 1st is a Thursday).
  template <class F>
  F& RunDay(F& f, int day, int monthIndex = 0) {
    f.Show();
    f.cal.MonthLabelClick(monthIndex);
    for (int c = 0; c < 35; ++c)
      if (f.cal.Grid().Day(c).Tag.get() == (day < 10 ? "0" : "") + std::to_string(day)) {
        f.cal.Grid().Day(c).Click();
        return f;
      }
    ADD_FAILURE() << "no cell for day " << day;
    return f;
  }
};

}  // namespace audittest
