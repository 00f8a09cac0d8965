// What the journal says a row's deletion would do, over the whole school year:
// the plan reads only the rows the deletion writes and the groups and accounts
// they are of; it must say for every row of the year exactly what the year read
// whole before and after the deletion says, and leave the file as it was.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/database.h"
#include "core/lookups.h"
#include "core/mdMain.h"
#include "journal/rowactions_cascade.h"
#include "platform/db/connection.h"
#include "platform/db/recordset.h"
#include "platform/db/row_reader.h"
#include "support/school_year_fixture.h"

namespace {

using journal::DeletionPlan;
using journal::ListedRow;

struct Undo {};

std::string Shown(const ListedRow& r) {
  return std::to_string(r.Id_No) + " " + std::to_string(r.D8601) + " " + r.TrnDate + " " + r.Ref + " " + r.Item + " " +
         std::to_string(r.Amt.Raw());
}
std::vector<std::string> Shown(const std::vector<ListedRow>& rows) {
  std::vector<std::string> out;
  for (const ListedRow& r : rows) out.push_back(Shown(r));
  return out;
}

class RowDeletionSchoolYear : public testsupport::SchoolYearTest {
 protected:
  struct YearRow {
    ListedRow shown;
    int64_t WG = 0;
    std::string BB_Id;
    Money HNDBal, BNK, DBT;
  };
  using YearRows = std::map<int64_t, YearRow>;

  static YearRows ReadYear() {
    YearRows out;
    db::Connection cn;
    OpenReadConnection(cn);
    db::Recordset rs;
    rs.Open("SELECT Id_No, D8601, TrnDate, Ref, Item, Amt, WG, BB_Id, HNDBal, BNK, DBT FROM VORN02 WHERE FYear = ?", cn,
            {mdMain::CurVornYear});
    auto text = [&](const char* c) { return rs[c].IsNull() ? std::string() : TrimStoredText(rs[c].Text()); };
    auto number = [&](const char* c) { return rs[c].IsNull() ? int64_t{0} : rs[c].Int(); };
    for (; !rs.Eof(); rs.MoveNext()) {
      YearRow r;
      r.shown = {number("Id_No"), number("D8601"), text("TrnDate"), text("Ref"), text("Item"), rs["Amt"].Cur()};
      r.WG = number("WG");
      r.BB_Id = text("BB_Id");
      r.HNDBal = rs["HNDBal"].Cur();
      r.BNK = rs["BNK"].Cur();
      r.DBT = rs["DBT"].Cur();
      out.emplace(r.shown.Id_No, r);
    }
    return out;
  }

  struct Figures {
    std::map<int64_t, Money> cash, bank, debtors;
    std::map<std::string, Money> accounts;
  };
  static Figures FiguresOf(const YearRows& rows) {
    Figures f;
    for (const auto& [id, r] : rows) {
      f.cash[r.WG] += r.HNDBal;
      f.bank[r.WG] += r.BNK;
      f.debtors[r.WG] += r.DBT;
      if (!r.BB_Id.empty()) f.accounts[r.BB_Id] += r.BNK;
    }
    return f;
  }
  template <typename K>
  static std::set<K> Fell(const std::map<K, Money>& was, const std::map<K, Money>& now) {
    std::set<K> fell;
    for (const auto& [k, v] : now)
      if (v < Money() && (!was.count(k) || !(was.at(k) < Money()))) fell.insert(k);
    return fell;
  }

  // The plan worked out from the whole year, read before the deletion and after it.
  static DeletionPlan WholeYearPlan(int64_t idNo) {
    DeletionPlan plan;
    journal::StoredRow row;
    plan.found = journal::ReadStoredRow(idNo, row) && journal::BranchFor(row);
    if (!plan.found) return plan;
    const YearRows before = ReadYear();
    YearRows after;
    try {
      db::WriteScope scope;
      journal::DeleteRowCascade(idNo);
      after = ReadYear();
      throw Undo{};
    } catch (const Undo&) {}
    for (const auto& [id, r] : before)
      if (id != idNo && !after.count(id)) plan.withIt.push_back(r.shown);
    const Figures was = FiguresOf(before), now = FiguresOf(after);
    std::set<int64_t> groups;
    for (const auto& s : {Fell(was.cash, now.cash), Fell(was.bank, now.bank), Fell(was.debtors, now.debtors)})
      groups.insert(s.begin(), s.end());
    const std::set<std::string> accounts = Fell(was.accounts, now.accounts);
    plan.leavesBelowZero = !groups.empty() || !accounts.empty();
    if (plan.leavesBelowZero)
      for (const auto& [id, r] : after)
        if (id > idNo && (r.HNDBal < Money() || r.BNK < Money() || r.DBT > Money()) &&
            (groups.count(r.WG) || (!r.BB_Id.empty() && accounts.count(r.BB_Id))))
          plan.standingOn.push_back(r.shown);
    return plan;
  }

  // A payment out of the year's account, from money group `wg`, on 15 Sep.
  void PayFromTheBank(int64_t wg, Money amount, const std::string& voucher) {
    const int64_t id = LastId() + 1;
    db::Connection cn;
    OpenWriteConnection(cn);
    cn.Execute(
        "INSERT INTO VORN02 (FYear, Id_No, LinkID, WG, CBQID, CSHMJ, D8601, Mnth, TrnDate, Ref, Item, Amt, FTran,"
        " WRKCode, SPAP, SIT, BNK, BB_Id, YM) VALUES (?, ?, ?, ?, 999, 0, 20210915, '09', '15 ก.ย. 64', ?,"
        " 'จ่ายค่าซ่อมอาคาร', ?, 'J', 'INCMJ', 'BNK', 'BNK', ?, ?, 'N')",
        {mdMain::CurVornYear, id, id, wg, voucher, amount, -amount, std::string(testsupport::kYearAccountId)});
  }

  // Every value of every journal row, in row order.
  static std::string FileText() {
    db::Connection cn;
    OpenReadConnection(cn);
    db::RowReader rd(cn, "SELECT rowid, * FROM VORN02 ORDER BY rowid");
    std::string out;
    while (rd.Next()) {
      for (int i = 0; i < rd.ColumnCount(); ++i) out += (rd.IsNull(i) ? std::string("~") : rd.Text(i)) + "|";
      out += "\n";
    }
    return out;
  }
};

TEST_F(RowDeletionSchoolYear, ThePlanOfEveryRowIsWhatTheWholeYearSays) {
  EnterSchoolYear();
  ASSERT_FALSE(HasFatalFailure());
  // The school fees brought forward in the bank paid out whole, and then all of
  // the account but 30 baht: the fees' row holds both payments up, the
  // interest's 25.50 neither.
  journal::StoredRow fees, interest;
  ASSERT_TRUE(journal::ReadStoredRow(2, fees));
  ASSERT_TRUE(journal::ReadStoredRow(20, interest));
  PayFromTheBank(fees.WG, Money::FromBaht(15000), "บจ.3");
  PayFromTheBank(interest.WG, testsupport::SchoolYear().bankHeld - Money::FromBaht(15030), "บจ.4");
  const std::string file = FileText();
  int found = 0, below = 0, standing = 0;
  for (int64_t id = 1; id <= LastId() + 1; ++id) {
    const DeletionPlan want = WholeYearPlan(id);
    const DeletionPlan got = journal::PlanRowDeletion(id);
    EXPECT_EQ(got.found, want.found) << "row " << id;
    EXPECT_EQ(Shown(got.withIt), Shown(want.withIt)) << "row " << id;
    EXPECT_EQ(got.leavesBelowZero, want.leavesBelowZero) << "row " << id;
    EXPECT_EQ(Shown(got.standingOn), Shown(want.standingOn)) << "row " << id;
    EXPECT_EQ(FileText(), file) << "row " << id << ": the plan left the file changed";
    found += want.found;
    below += want.leavesBelowZero;
    standing += !want.standingOn.empty();
  }
  // The year holds deletions that leave money below zero, with rows standing on it.
  EXPECT_GT(found, 15);
  EXPECT_GT(below, 0);
  EXPECT_GT(standing, 0);
}

}  // namespace
