// The rows of the budget register: numbering, the two saves, deletion, the
// refusals of a record, the claimant names and the two lists.
#include "budget/budget_rows.h"
#include "budget_fixture.h"
#include "core/lookups.h"

namespace {

using budget::BudgetEntry;
using budgettest::BudgetTest;

// These tests call the functions of the budget namespace directly, with no form open, and read the
// outcome back from tables VORN01 and PB. Rows come either from the fixture's AddAllocation and
// AddRequest or from the two save functions under test. Allocations and requests share VORN01 and
// one run of numbers, told apart by TrnType. A row belongs to a budget year, and the year 2563 is
// the one worked in, with 2562 as the other year that must not interfere. Money is compared in
// satang, so no rounding can hide.
class BudgetRows : public BudgetTest {};

TEST_F(BudgetRows, NextBudgetIdCountsBothKindsOfTheYearOnly) {
  struct Case {
    const char* what;
    std::vector<std::pair<std::string, int64_t>> rows;  // year, Id_No
    int64_t next;
  } cases[] = {
      {"empty year", {}, 1},
      {"only another year", {{"2562", 40}}, 1},
      {"allocations and requests", {{"2563", 3}, {"2563", 7}, {"2562", 90}}, 8},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The cases share one database, and numbers left by an earlier case would raise the next
    // result.
    Exec("DELETE FROM VORN01");
    // Kinds alternate, starting with an allocation. In the last case 3 is an allocation and 7 a
    // request, both of 2563, while 90 belongs to 2562, so the next number is 7 + 1 = 8.
    bool alloc = true;
    for (const auto& [year, id] : c.rows) {
      if (alloc) AddAllocation(id, 20191005, "5 ต.ค. 62", "ศธ 1", "รับจัดสรร", Money::FromBaht(1), "1", year);
      else AddRequest(id, 20191005, "5 ต.ค. 62", "นาย ก", "ค่าจ้างประจำ", Money::FromBaht(1), "", "", year);
      alloc = !alloc;
    }
    // No year is passed, so the result rests on the working year being 2563.
    EXPECT_EQ(NextBudgetId(), c.next);
  }
}

TEST_F(BudgetRows, AllocationAddThenChange) {
  BudgetEntry e;
  e.D8601 = 20191105;
  e.Month = "11";
  // The blanks around the date and the document number are there to be trimmed by the save.
  e.DateText = " 5 พ.ย. 62 ";
  e.Ref = " ศธ 04002/123 ";
  e.Item = "รับจัดสรรงบประมาณ";
  // The amount travels as the text of the box, thousands comma included: "12,500.75" must be
  // stored as 1250075 satang.
  e.Amount = "12,500.75";
  e.Rem = "งวดแรก";
  e.RevType = "2";
  budget::SaveAllocation("2563", 4, e);
  budgettest::Row r = Budget(4);
  EXPECT_EQ(r["TrnType"].Text(), "1");
  EXPECT_EQ(r["RevType"].Text(), "2");
  // TFNo carries the same kind as RevType, and both must move together on a change.
  EXPECT_EQ(r["TFNo"].Text(), "2");
  EXPECT_EQ(r["CATR"].Text(), "BUDG");
  // The entry names no claimant, and an allocation gets this fixed text instead.
  EXPECT_EQ(r["PBerk"].Text(), "รับแจ้งจัดสรรงบประมาณ");
  EXPECT_EQ(r["TrnDate"].Text(), "5 พ.ย. 62");
  EXPECT_EQ(r["Ref"].Text(), "ศธ 04002/123");
  EXPECT_EQ(r["D8601"].Int(), 20191105);
  EXPECT_EQ(r["Mnth"].Text(), "11");
  EXPECT_EQ(r["Amt"].Cur(), Money::FromSatang(1250075));

  // A change with the amount cleared keeps the stored amount; PBerk is kept.
  Exec("UPDATE VORN01 SET PBerk = 'เดิม' WHERE Id_No = 4");
  e.Amount = "";
  e.RevType = "3";
  // An empty remark is written through, unlike an empty amount, so a remark can be erased but an
  // amount cannot.
  e.Rem = "";
  budget::SaveAllocation("2563", 4, e);
  r = Budget(4);
  EXPECT_EQ(r["RevType"].Text(), "3");
  EXPECT_EQ(r["TFNo"].Text(), "3");
  // The marker differs from the text written for a new allocation, so a change that rewrote PBerk
  // would show here.
  EXPECT_EQ(r["PBerk"].Text(), "เดิม");
  EXPECT_EQ(r["Amt"].Cur(), Money::FromSatang(1250075));
  EXPECT_EQ(r["Rem"].Text(), "");
  // The second save found number 4 of 2563 and changed that row instead of adding one.
  EXPECT_EQ(Count("VORN01"), 1);
}

TEST_F(BudgetRows, RequestAddEditDelete) {
  BudgetEntry e;
  e.D8601 = 20200105;
  e.Month = "01";
  e.DateText = "5 ม.ค. 63";
  e.Claimant = " นาง ข ";
  e.Item = "ค่าเช่าบ้าน";
  e.Amount = "1,234.50";
  e.SendDate = "7 ม.ค. 63";
  e.Rem = "ส่งแล้ว";
  budget::SaveDisbursementRequest("2563", 1, e);
  budgettest::Row r = Budget(1);
  EXPECT_EQ(r["TrnType"].Text(), "2");
  EXPECT_EQ(r["PBerk"].Text(), "นาง ข");
  EXPECT_EQ(r["SndDate"].Text(), "7 ม.ค. 63");
  // CATR and RevType are filled for allocations and stay empty for a request.
  EXPECT_EQ(r["CATR"].Text(), "");
  EXPECT_EQ(r["RevType"].Text(), "");
  EXPECT_EQ(r["Amt"].Cur(), Money::FromSatang(123450));

  // The same entry is saved under the same number, which makes this a change, and the 123450
  // satang must survive the empty amount.
  e.Amount = "";
  e.Rem = "แก้แล้ว";
  budget::SaveDisbursementRequest("2563", 1, e);
  EXPECT_EQ(Budget(1)["Amt"].Cur(), Money::FromSatang(123450));
  EXPECT_EQ(Budget(1)["Rem"].Text(), "แก้แล้ว");

  budget::DeleteBudgetRow("2562", 1);  // another year's number: nothing
  EXPECT_EQ(Count("VORN01"), 1);
  budget::DeleteBudgetRow("2563", 1);
  budget::DeleteBudgetRow("2563", 1);  // gone already: no error
  EXPECT_EQ(Count("VORN01"), 0);
}

TEST_F(BudgetRows, RecordRefusals) {
  struct Case {
    const char* what;
    int64_t d8601;
    const char* date;
    const char* amount;
    const char* kind;
    // isNew decides whether an empty amount is refused, since a change may leave it empty to keep
    // the stored one. needsKind is set for allocations and cleared for requests.
    bool isNew, needsKind;
    const char* refusal;
  } cases[] = {
      {"complete allocation", 20191005, "5 ต.ค. 62", "1,500", "1", true, true, ""},
      {"no date picked", 0, "", "1,500", "1", true, true, budget::kNoDateMessage},
      {"date text without a pick", 0, "5 ต.ค. 62", "1,500", "1", true, true, budget::kNoDateMessage},
      {"new row without amount", 20191005, "5 ต.ค. 62", "", "1", true, true, budget::kNoAmountMessage},
      {"two points", 20191005, "5 ต.ค. 62", "1.2.3", "1", true, true, budget::kBadAmountMessage},
      {"a lone point", 20191005, "5 ต.ค. 62", ".", "1", false, true, budget::kBadAmountMessage},
      {"zero", 20191005, "5 ต.ค. 62", "0", "1", true, true, budget::kBadAmountMessage},
      {"allocation without kind", 20191005, "5 ต.ค. 62", "10", "", true, true, budget::kNoKindMessage},
      {"request needs no kind", 20191005, "5 ต.ค. 62", "10", "", true, false, ""},
      {"change with the amount cleared", 20191005, "5 ต.ค. 62", "", "2", false, true, ""},
      {"satang", 20191005, "5 ต.ค. 62", ".75", "3", true, true, ""},
  };
  // Each refused case has a single fault, so the order of the checks is not settled here. An empty
  // refusal means the record may be saved. The date is judged by D8601, not by its text.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    BudgetEntry e;
    e.D8601 = c.d8601;
    e.DateText = c.date;
    e.Amount = c.amount;
    e.RevType = c.kind;
    EXPECT_EQ(budget::RefusalOf(e, c.isNew, c.needsKind), c.refusal);
  }
}

TEST_F(BudgetRows, ClaimantWithApostropheIsStoredOnceAndListedInNameOrder) {
  // The repeated name must not add a second row, so four calls leave three rows. The apostrophe
  // also ends a text in SQL, so it has to reach the table as data.
  for (const char* n : {"O'Brien", "นาย ค", "O'Brien", "กรมบัญชีกลาง"}) budget::AddClaimantIfMissing(n);
  EXPECT_EQ(Count("PB"), 3);
  // Sorting by character code would put the Latin name first, while the expected order puts it
  // after the Thai ones.
  const std::vector<std::string> names = budget::ClaimantNames();
  // Thai dictionary order.
  EXPECT_EQ(names, (std::vector<std::string>{"กรมบัญชีกลาง", "นาย ค", "O'Brien"}));
}

TEST_F(BudgetRows, ListsShowTheYearsRowsDateOnFirstOfARunAndAmountByKind) {
  AddAllocation(1, 20191005, "5 ต.ค. 62", "ศธ 1", "ก", Money::FromBaht(1500), "1");
  AddAllocation(2, 20191005, "5 ต.ค. 62", "ศธ 2", "ข", Money::FromSatang(150050), "2");
  AddAllocation(3, 20191107, "7 พ.ย. 62", "ศธ 3", "ค", Money::FromBaht(9), "");
  AddAllocation(4, 20181005, "5 ต.ค. 61", "เก่า", "ง", Money::FromBaht(9), "1", "2562");
  AddRequest(5, 20191010, "10 ต.ค. 62", "นาย ก", "ค่าจ้างประจำ", Money::FromSatang(75), "12 ต.ค. 62");
  // A request without an amount is stored with an empty value, which the list must show as blank,
  // not as zero.
  AddRequest(6, 20191010, "10 ต.ค. 62", "นาย ข", "ค่าเช่าบ้าน", db::Value());
  AddRequest(7, 20191110, "10 พ.ย. 62", "นาย ค", "ค่าเช่าบ้าน", Money::FromBaht(3));

  const auto alloc = budget::AllocationListRows("2563");
  // Number 4 is left out for its year and the requests for their kind. Allocations of October and
  // November come together, as this list is not limited to a month.
  ASSERT_EQ(alloc.size(), 3u);
  EXPECT_EQ(alloc[0][1], "5 ต.ค. 62");
  EXPECT_EQ(alloc[1][1], "");
  // Column 10 holds the date on every row, so a row whose visible date is blank can still be
  // edited.
  EXPECT_EQ(alloc[1][10], "5 ต.ค. 62");
  EXPECT_EQ(alloc[0][4], "1,500");
  // Kind 1 puts its amount in column 4 and kind 2 in column 5.
  EXPECT_EQ(alloc[1][5], "1,500.50");
  EXPECT_EQ(alloc[1][4], "");
  // Without a kind the amount has no column to stand in.
  for (int c : {4, 5, 6, 7, 12}) EXPECT_EQ(alloc[2][c], "") << c;
  EXPECT_EQ(alloc[2][8], "3");
  EXPECT_EQ(alloc[2][9], "11");

  const auto oct = budget::RequestListRows("2563", "10");
  ASSERT_EQ(oct.size(), 2u);
  // 75 satang are shown without a leading zero.
  EXPECT_EQ(oct[0][4], ".75");
  EXPECT_EQ(oct[0][5], "12 ต.ค. 62");
  EXPECT_EQ(oct[1][1], "");
  EXPECT_EQ(oct[1][9], "10 ต.ค. 62");
  EXPECT_EQ(oct[1][4], "");
  EXPECT_EQ(oct[1][7], "6");
  EXPECT_EQ(budget::RequestListRows("2563", "11").size(), 1u);
  EXPECT_TRUE(budget::RequestListRows("2563", "12").empty());
}

}  // namespace
