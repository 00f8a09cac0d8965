// Numbering, adding, renaming and deleting the school's own chart items.
#include <gtest/gtest.h>

#include "core/mdMain.h"
#include "chart/chart_codes.h"
#include "chart_test_support.h"

namespace {

using chart::ChartWrite;
using chart::CodeKind;

// Checks how chart items are numbered, added, renamed and deleted by calling the chart functions
// straight on the test database, with no form in between. A test lays down rows through the
// fixture, makes its calls, then reads FDB, the search copy FDBMIX or the mdMain selection back
// value by value. Expected codes such as 020319 rest on the chart the fixture starts with and on
// the adds made earlier in the same test, so the order of the adds and of the table rows matters.
// Two tests plant SQL triggers that make FDBMIX fail, to catch a half-written pair.
class ChartCodes : public charttest::ChartTest {
 protected:
  // Leaves sub-group sub of main group 02 holding exactly the given orders
  // (each under the code of its order).
  void SetOrders(const std::string& sub, const std::vector<int>& orders) {
    // Both tables are emptied for the sub-group but only FDB is refilled, because a leftover
    // FDBMIX copy also counts as a taken code and would shift the expected numbers.
    Exec("DELETE FROM FDB WHERE MainGrp = '02' AND SubGrp = ?", {sub});
    Exec("DELETE FROM FDBMIX WHERE MainGrp = '02' AND SubGrp = ?", {sub});
    for (int o : orders) AddChartRow("FDB", sub, chart::ItemCodeFromOdr(o), o, "รายการ " + std::to_string(o));
  }
};

TEST_F(ChartCodes, NumberingContinuesEachSubGroupFromItsHighestOrder) {
  // The next order is the highest one plus one, not the first gap: {2, 7} gives 8 and 020208
  // although 1 and 3 to 6 are free. An empty sub-group starts at 1. The Id_No is "02", the
  // sub-group and the two-digit code joined.
  struct Case {
    std::string sub;
    std::vector<int> orders;
    int nextOdr;
    std::string idNo;
  } cases[] = {
      {"03", {1, 2, 3, 4, 5, 6, 7, 8, 9}, 10, "020310"},
      {"03", {1, 2, 3, 4}, 5, "020305"},
      {"03", {}, 1, "020301"},
      {"02", {}, 1, "020201"},
      {"02", {2, 7}, 8, "020208"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sub + " next " + c.idNo);
    // Replaces the rows of the case before, so {1, 2, 3, 4} after {1..9} gives 5 and not 10.
    SetOrders(c.sub, c.orders);
    EXPECT_EQ(chart::NextItemOdr(c.sub), c.nextOdr);
    auto code = chart::FindFreeItemCode(c.sub);
    ASSERT_TRUE(code.has_value());
    EXPECT_EQ(code->odr, c.nextOdr);
    EXPECT_EQ(code->idNo, c.idNo);
  }
  for (auto [odr, text] : std::vector<std::pair<int, std::string>>{{1, "01"}, {9, "09"}, {10, "10"}, {99, "99"}})
    EXPECT_EQ(chart::ItemCodeFromOdr(odr), text);
}

TEST_F(ChartCodes, AddStepsPastTakenCodesAndNeverRenamesAnItem) {
  // A row that came with an older file: code 05 under order 3; a stale search
  // copy under 06; journal rows still carrying 07 of an item deleted long ago.
  SetOrders("03", {1, 2, 4});
  AddChartRow("FDB", "03", "05", 3, "เงินเดิมของโรงเรียน");
  AddChartRow("FDBMIX", "03", "06", 6, "สำเนาค้างอยู่");
  Exec("INSERT INTO VORN02 (FYear, Id_No, FID) VALUES ('2562', 1, '020307')");

  std::string idNo;
  // The highest order is 4, so the search starts at 5. Code 05 is taken in FDB, 06 in FDBMIX and
  // 07 in VORN02, which leaves 08 as the first free one. Going by the order alone would collide
  // with the row that holds 05 under order 3.
  ASSERT_EQ(chart::AddChartItem(CodeKind::OtherIncome, "  ค่าเช่าโรงอาหาร  ", false, "", false, &idNo), ChartWrite::Done);
  EXPECT_EQ(idNo, "020308");
  // The order moves along with the code, 8 and not 5, so the next add continues from the number
  // really used.
  EXPECT_EQ(ChartField("020308", "Odr"), "8");
  EXPECT_EQ(ChartField("020308", "ItemCode"), "08");
  EXPECT_EQ(ChartField("020308", "Name"), "ค่าเช่าโรงอาหาร");
  EXPECT_EQ(ChartField("020305", "Name"), "เงินเดิมของโรงเรียน");
  // The stale copy that blocked 06 is stepped over, neither overwritten nor matched with a new FDB
  // row.
  EXPECT_EQ(ChartField("020306", "Name", "FDBMIX"), "สำเนาค้างอยู่");
  EXPECT_EQ(ChartField("020306", "Name"), "<none>");
}

TEST_F(ChartCodes, AFullSubGroupRefusesAndWritesNothing) {
  std::vector<int> all;
  // Orders 1 to 99 use up the two-digit codes; the next one would be 100.
  for (int o = 1; o <= 99; ++o) all.push_back(o);
  SetOrders("02", all);
  std::string idNo = "unchanged";
  EXPECT_EQ(chart::AddChartItem(CodeKind::ProjSupp, "โครงการใหม่", false, "", false, &idNo), ChartWrite::SubGroupFull);
  // A refusal leaves the caller's string alone, so the result must be looked at before the code is
  // used.
  EXPECT_EQ(idNo, "unchanged");
  EXPECT_EQ(CountRows("FDB", "SubGrp = '02' AND MainGrp = '02'"), 99);
  EXPECT_FALSE(chart::RefusalText(ChartWrite::SubGroupFull).empty());
}

TEST_F(ChartCodes, EachKindWritesItsRowAndSubGroup03SharesOneCounter) {
  // The three kinds of sub-group 03 draw on one counter and take 19, 20 and 21 in turn, while
  // ProjSupp counts on its own in 02 and gets 05. RKN is what tells the three rows of sub-group 03
  // apart, so reordering the cases changes the codes.
  struct Case {
    CodeKind kind;
    std::string idNo, subGrp, catr, sbcatr, rkn, finType;
  } cases[] = {
      {CodeKind::Donation, "020319", "03", "INCM", "INCM", "BORIN", "เงินรายได้สถานศึกษา"},
      {CodeKind::OtherIncome, "020320", "03", "INCM", "INCM", "INCMN", "เงินรายได้สถานศึกษา"},
      {CodeKind::New, "020321", "03", "INCM", "INCM", "NEW", "เงินรายได้สถานศึกษา"},
      {CodeKind::ProjSupp, "020205", "02", "SSDY", "LOCAL", "PROJN", "เงินอุดหนุนจากองค์การปกครองส่วนท้องถิ่น"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.idNo);
    std::string idNo;
    ASSERT_EQ(chart::AddChartItem(c.kind, "รายการทดสอบ", false, "", false, &idNo), ChartWrite::Done);
    EXPECT_EQ(idNo, c.idNo);
    EXPECT_EQ(ChartField(idNo, "MainGrp"), "02");
    EXPECT_EQ(ChartField(idNo, "SubGrp"), c.subGrp);
    EXPECT_EQ(ChartField(idNo, "CATR"), c.catr);
    EXPECT_EQ(ChartField(idNo, "SBCATR"), c.sbcatr);
    EXPECT_EQ(ChartField(idNo, "RKN"), c.rkn);
    EXPECT_EQ(ChartField(idNo, "FinGrp"), "เงินนอกงบประมาณ");
    EXPECT_EQ(ChartField(idNo, "FinType"), c.finType);
    // With no short name given, the full name fills sName as well as FName.
    EXPECT_EQ(ChartField(idNo, "sName"), "รายการทดสอบ");
    EXPECT_EQ(ChartField(idNo, "FName"), "รายการทดสอบ");
    // The editors' items never reach the name-search copy.
    EXPECT_EQ(ChartField(idNo, "Name", "FDBMIX"), "<none>");
  }
}

TEST_F(ChartCodes, TheDialogsItemLandsInBothTablesWithItsShortName) {
  std::string idNo;
  // Both names are trimmed before they are written. The short name goes to sName alone; FName
  // repeats the full name.
  ASSERT_EQ(chart::AddChartItem(CodeKind::New, " ทุนคุณยายทองดี ", true, " ทุนยาย ", true, &idNo), ChartWrite::Done);
  for (const char* table : {"FDB", "FDBMIX"}) {
    SCOPED_TRACE(table);
    EXPECT_EQ(ChartField(idNo, "Name", table), "ทุนคุณยายทองดี");
    EXPECT_EQ(ChartField(idNo, "FName", table), "ทุนคุณยายทองดี");
    EXPECT_EQ(ChartField(idNo, "sName", table), "ทุนยาย");
    EXPECT_EQ(ChartField(idNo, "RKN", table), "NEW");
  }
}

TEST_F(ChartCodes, AddWithItsSearchCopyLandsWholeOrNotAtAll) {
  // SQLite's ABORT undoes just the failing statement, so an FDB row written before it would stay
  // unless the add takes back the whole pair.
  Exec("CREATE TRIGGER no_mix BEFORE INSERT ON FDBMIX BEGIN SELECT RAISE(ABORT, 'disk full'); END");
  std::string idNo;
  EXPECT_THROW(chart::AddChartItem(CodeKind::New, "ทุนใหม่", true, "", true, &idNo), db::Error);
  // 020319 is the code this add would have taken; idNo cannot be relied on after a throw.
  EXPECT_EQ(ChartField("020319", "Name"), "<none>");
}

TEST_F(ChartCodes, RenameTouchesOnlyTheNamesOfTheKindsSubGroup) {
  std::string idNo;
  // A short name unlike the full one makes it visible that the rename overwrites sName too.
  ASSERT_EQ(chart::AddChartItem(CodeKind::New, "ชื่อเดิม", true, "ย่อ", true, &idNo), ChartWrite::Done);
  EXPECT_EQ(chart::RenameChartItem(CodeKind::New, idNo, "  ชื่อใหม่ "), ChartWrite::Done);
  EXPECT_EQ(ChartField(idNo, "Name"), "ชื่อใหม่");
  EXPECT_EQ(ChartField(idNo, "sName"), "ชื่อใหม่");
  EXPECT_EQ(ChartField(idNo, "FName"), "ชื่อใหม่");
  EXPECT_EQ(ChartField(idNo, "ItemCode"), "19");
  EXPECT_EQ(ChartField(idNo, "RKN"), "NEW");
  // A rename does not reach FDBMIX, unlike a delete, which removes the copy there.
  EXPECT_EQ(ChartField(idNo, "Name", "FDBMIX"), "ชื่อเดิม");
  // A code of another sub-group is not the kind's to rename.
  EXPECT_EQ(chart::RenameChartItem(CodeKind::ProjSupp, idNo, "ผิดกลุ่ม"), ChartWrite::NotFound);
  EXPECT_EQ(ChartField(idNo, "Name"), "ชื่อใหม่");
}

TEST_F(ChartCodes, DeleteIsRefusedForItemsInUseOrNamedInCodeAndKeepsTheSearchCopyInStep) {
  std::string unused, used;
  ASSERT_EQ(chart::AddChartItem(CodeKind::New, "ทุนไม่ได้ใช้", true, "", true, &unused), ChartWrite::Done);
  ASSERT_EQ(chart::AddChartItem(CodeKind::Donation, "ทุนที่ใช้แล้ว", false, "", false, &used), ChartWrite::Done);
  // Used by a row of an earlier year, not of the current one.
  Exec("INSERT INTO VORN02 (FYear, Id_No, FID) VALUES ('2560', 4, ?)", {used});
  // The two adds above took 020319 (unused) and 020320 (used). Asking for unused under sub-group
  // 02 has to come before its real delete, or NotFound would prove nothing about the sub-group
  // check.
  struct Case {
    std::string subGrp, idNo;
    ChartWrite result;
    bool gone;
  } cases[] = {
      {"03", used, ChartWrite::InUse, false},           {"03", "020301", ChartWrite::NamedInCode, false},
      {"02", "020204", ChartWrite::NamedInCode, false}, {"02", unused, ChartWrite::NotFound, false},
      {"03", unused, ChartWrite::Done, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.subGrp + " " + c.idNo);
    EXPECT_EQ(chart::DeleteChartItem(c.subGrp, c.idNo), c.result);
    EXPECT_EQ(ChartField(c.idNo, "Id_No") == "<none>", c.gone);
    if (c.result != ChartWrite::Done) {
      EXPECT_FALSE(chart::RefusalText(c.result).empty());
    }
  }
  EXPECT_EQ(ChartField(unused, "Id_No", "FDBMIX"), "<none>");
  // The highest code freed is taken again by the next item.
  std::string again;
  // With 020319 deleted, 020320 is still the highest order, so the new item gets 21; the gap at 19
  // is not refilled.
  ASSERT_EQ(chart::AddChartItem(CodeKind::OtherIncome, "รายได้อื่น", false, "", false, &again), ChartWrite::Done);
  EXPECT_EQ(again, "020321");
}

TEST_F(ChartCodes, DeleteWithItsSearchCopyLandsWholeOrNotAtAll) {
  std::string idNo;
  ASSERT_EQ(chart::AddChartItem(CodeKind::New, "ทุนทดลอง", true, "", true, &idNo), ChartWrite::Done);
  // The trigger fires once for a row being deleted, so the add above must have left a copy in
  // FDBMIX for the delete to fail on.
  Exec("CREATE TRIGGER keep_mix BEFORE DELETE ON FDBMIX BEGIN SELECT RAISE(ABORT, 'locked'); END");
  EXPECT_THROW(chart::DeleteChartItem("03", idNo), db::Error);
  EXPECT_EQ(ChartField(idNo, "Name"), "ทุนทดลอง");
}

TEST_F(ChartCodes, ASaveHandsBackTheValuesOfItsKind) {
  // The dialog flag changes just the item text of New, dropping the leading "รับ ". New hands back
  // "-" as SelSBCATR although its FDB row stores INCM.
  struct Case {
    CodeKind kind;
    bool dialog;
    std::string catr, sbcatr, wrk, rkn, sub, finType, itemText;
  } cases[] = {
      {CodeKind::New, false, "INCM", "-", "INCMR", "NEW", "03", "เงินรายได้สถานศึกษา", "รับ ค่าสนาม"},
      {CodeKind::New, true, "INCM", "-", "INCMR", "NEW", "03", "เงินรายได้สถานศึกษา", "ค่าสนาม"},
      {CodeKind::ProjSupp, false, "SSDY", "LOCAL", "PRJSU", "PROJN", "02", "เงินอุดหนุนจากองค์การปกครองส่วนท้องถิ่น",
       "ค่าสนาม(อปท)"},
      {CodeKind::Donation, false, "INCM", "INCM", "BORIN", "BORIN", "03", "เงินรายได้สถานศึกษา", "ค่าสนาม"},
      {CodeKind::OtherIncome, false, "INCM", "INCM", "INCMR", "INCMN", "03", "เงินรายได้สถานศึกษา", "ค่าสนาม"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rkn + (c.dialog ? " dialog" : ""));
    // A marker value: the save fills the other selection fields but leaves the item code to
    // whoever sets it next.
    mdMain::SelItemCode = "77";
    chart::SetChosenAfterSave(c.kind, c.dialog, " ค่าสนาม ");
    EXPECT_EQ(mdMain::SelCATR, c.catr);
    EXPECT_EQ(mdMain::SelSBCATR, c.sbcatr);
    EXPECT_EQ(mdMain::SelWRKCode, c.wrk);
    EXPECT_EQ(mdMain::SelRKN, c.rkn);
    EXPECT_EQ(mdMain::SelMainGrp, "02");
    EXPECT_EQ(mdMain::SelSubGrp, c.sub);
    EXPECT_EQ(mdMain::SelFinGrp, "เงินนอกงบประมาณ");
    EXPECT_EQ(mdMain::SelFinType, c.finType);
    EXPECT_EQ(mdMain::SelName, "ค่าสนาม");
    EXPECT_EQ(mdMain::SelItemText, c.itemText);
    EXPECT_EQ(mdMain::SelItemCode, "77");
  }
}

}  // namespace
