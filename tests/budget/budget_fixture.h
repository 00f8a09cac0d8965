#pragma once
// The budget register over a fresh database file of fiscal year 2563, driven
// headless: VORN01 and PB rows are put in directly, the screens opened as the
// menus open them.
#include <string>

#include "budget/frmRaiKanRubBerk.h"
#include "core/mdMain.h"
#include "journal/journal_fixture.h"
#include "platform/db/connection.h"
#include "platform/db/recordset.h"
#include "support/calendar_clicks.h"

namespace budgettest {

using journaltest::Row;

class BudgetTest : public journaltest::FreshDatabaseTest {
 protected:
  BudgetTest() : FreshDatabaseTest("budget") {}
  void SetUp() override {
    FreshDatabaseTest::SetUp();
    if (HasFatalFailure()) return;
    mdMain::CurVornYear = "2563";
    mdMain::WorkingMonth = "10";
  }

  // Opens the screen and confirms a month (position in the fiscal year, October 0).
  class frmRaiKanRubBerk& Open(int monthPosition) {
    auto& f = frmRaiKanRubBerk();
    f.Show();
    f.lblSelectMnth[monthPosition].Click();
    f.imgBtnConfirm.Click();
    return f;
  }
  // Clicks day `day` of calendar n.
  void PickDay(class frmRaiKanRubBerk& f, int n, int day) { testsupport::ClickDay(f.Calendar(n), day); }

  // An allocation notice of the year (kind "1" unless given).
  void AddAllocation(int64_t id, int64_t d8601, const std::string& date, const std::string& ref,
                     const std::string& item, db::Value amount, const std::string& kind = "1",
                     const std::string& year = "2563") {
    Insert("VORN01", {{"FYear", year},
                      {"Id_No", id},
                      {"TrnType", "1"},
                      {"RevType", kind},
                      {"TFNo", kind},
                      {"D8601", d8601},
                      {"Mnth", MonthOf(d8601)},
                      {"TrnDate", date},
                      {"CATR", "BUDG"},
                      {"Ref", ref},
                      {"PBerk", "รับแจ้งจัดสรรงบประมาณ"},
                      {"Item", item},
                      {"Amt", amount},
                      {"Rem", "หมายเหตุ " + ref}});
  }
  void AddRequest(int64_t id, int64_t d8601, const std::string& date, const std::string& who, const std::string& item,
                  db::Value amount, const std::string& sent = "", const std::string& rem = "",
                  const std::string& year = "2563", const std::string& month = "") {
    Insert("VORN01", {{"FYear", year},
                      {"Id_No", id},
                      {"TrnType", "2"},
                      {"D8601", d8601},
                      {"Mnth", month.empty() ? MonthOf(d8601) : month},
                      {"TrnDate", date},
                      {"PBerk", who},
                      {"Item", item},
                      {"Amt", amount},
                      {"SndDate", sent},
                      {"Rem", rem}});
  }
  static std::string MonthOf(int64_t d8601) {
    const int m = static_cast<int>(d8601 / 100 % 100);
    return (m < 10 ? "0" : "") + std::to_string(m);
  }
  // One VORN01 row of the year by number; empty when none.
  Row Budget(int64_t id, const std::string& year = "2563") {
    db::Connection cn;
    OpenReadConnection(cn);
    db::Recordset rs;
    rs.Open("SELECT * FROM VORN01 WHERE FYear = ? AND Id_No = ?", cn, {year, id});
    Row r;
    if (!rs.Eof())
      for (const char* c : {"TrnType", "RevType", "TFNo", "D8601", "Mnth", "TrnDate", "CATR", "Ref", "PBerk", "Item",
                            "Amt", "SndDate", "Rem"})
        r[c] = rs[c];
    rs.Close();
    cn.Close();
    return r;
  }
  int64_t Count(const std::string& table, const std::string& where = "1 = 1") {
    db::Connection cn;
    OpenReadConnection(cn);
    db::Recordset rs;
    rs.Open("SELECT COUNT(*) AS n FROM " + table + " WHERE " + where, cn);
    const int64_t n = rs["n"].Int();
    rs.Close();
    cn.Close();
    return n;
  }
};

}  // namespace budgettest
