// The kind-of-money picker: its item table, panels, lists and every way out.
#include <gtest/gtest.h>

#include <functional>

#include "core/lookups.h"
#include "core/mdMain.h"
#include "chart/chart_codes.h"
#include "chart/frmChartCodeEditor.h"
#include "chart/frmListRaiKanRub.h"
#include "chart_test_support.h"

namespace {

using Picker = KindOfMoneyPicker;

// Plays a user on both twins of the kind-of-money picker, the receipt one and the opening-balance
// one. A click on an entry, a square or a panel line writes the chosen item into the mdMain
// globals at once; confirm or a panel's OK then closes the picker and switches on a timer of its
// opener. Cancel and exit hand back the same way, but with the codes and names cleared. Timers run
// when the harness clock is advanced, so a test does that before it looks at a hand-back or a
// reloaded list. Chart rows and globals outlast one showing, so later rounds build on earlier
// ones.
class KindPicker : public charttest::ChartTest {
 protected:
  // Opens the twin as its opener does and lets script act as the user.
  void Use(Picker& p, const std::function<void(Picker&)>& script) {
    // Set before Load, as the opening-balance screen would leave it. The receipt twin gets no tag
    // here, so it runs with whatever the test set before.
    if (p.Twin().openingBalance) mdMain::CallerTag = "YokMa";
    h.OnModal(p.Name(), [&p, script](forms::Form&) { script(p); });
    // Loaded before it is shown, so the script meets a picker whose lists and captions are already
    // filled.
    p.Load();
    p.Show(forms::vbModal);
  }
  // The three parts joined give the Id_No of the chart, such as 020106, and an empty string once
  // the choice has been cleared.
  std::string Code() { return mdMain::SelMainGrp + mdMain::SelSubGrp + mdMain::SelItemCode; }
};

TEST_F(KindPicker, ItemEntriesChooseTheirChartItemsWithTheirOwnTexts) {
  // Neighbouring entries differ in small ways: 4 and 32 share SSDY and LUNCH but not RKN, while 4
  // and 6 share RKN too and differ by code. The texts are compared exactly, trailing blanks
  // included, and SelItemText is often worded differently from SelName.
  struct Case {
    int entry;
    std::string code, catr, sbcatr, rkn, wrk, name, itemText;
  } cases[] = {
      {2, "020106", "SSDY", "FOOD", "GOBAK", "SSDR", "เงินอุดหนุนค่าอาหารนักเรียนไป-กลับ", "เงิน[อ]ค่าอาหารนักเรียนไป-กลับ"},
      {4, "020109", "SSDY", "LUNCH", "LUNCH", "SSDR", "เงินอุดหนุนโครงการอาหารกลางวัน", "เงิน[อ]โครงการอาหารกลางวัน "},
      {32, "020110", "SSDY", "LUNCH", "LNCHQ", "SSDR", "เงินดอกผลฯ อาหารกลางวัน", "รับเงินดอกผลกลางวัน"},
      {6, "020201", "SSDY", "LUNCH", "LUNCH", "SSDR", "เงินอุดหนุนอาหารเสริม ฯ", "เงิน[อ]อาหารเสริม"},
      {10, "020301", "INCM", "BAMRG", "BAMRG", "INCMR", "เงิบบำรุงการศึกษา", "รับเงิบบำรุงการศึกษา"},
      {16, "020307", "INCM", "WSDBO", "WSDBO", "INCMR", "เงินบริจาคค่าวัสดุ อุปกรณ์ ครุภัณฑ์", "เงินบริจาควัสดุอุ อุปกรณ์ ครุภัณฑ์"},
      {21, "020315", "INCM", "KAPAP", "KAPAP", "INCMR", "เงินเบี้ยปรับค่าผิดสัญญาการซื้อจ้าง", "ค่าปรับผิดสัญญาการจัดซื้อ จัดจ้าง"},
      {23, "020701", "TAX", "TAX", "TAX", "TAXR", "ภาษีเงินได้หัก ณ ที่จ่าย", "หักภาษี ณ ที่จ่าย"},
      {27, "030102", "PUB", "-", "ASSBY", "PUBR", "เงินจำหน่ายทรัพย์สินเสื่อมชำรุด ที่จัดหาจากเงินงบประมาณ",
       "เงินจำหน่ายทรัพย์สินเสื่อมชำรุด(งปม) "},
      {29, "030104", "PUB", "-", "OV2YR", "PUBR", "เงินอุดหนุนทั่วไปที่เหลือจ่ายเกิน 2 ปีงบประมาณ", "เงิน[อ]ทั่วไปเกิน 2 ปี งปม."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("entry " + std::to_string(c.entry));
    // Drops the tags of the case before, so that exactly one hand-back is expected below.
    fired.clear();
    Use(frmListRaiKanRub(), [&](Picker& p) {
      if (c.entry == 16) p.lblSelectItem[33].Click();  // the donation panel holds 12 to 17
      p.lblSelectItem[c.entry].Click();
      // Inside a panel the choice is confirmed by the panel's own OK; the confirm button of the
      // main menu is put away while the panel is open.
      if (c.entry == 16) p.imgOK[5].Click();
      else p.imgBtnConf.Click();
    });
    EXPECT_EQ(Code(), c.code);
    EXPECT_EQ(mdMain::SelCATR, c.catr);
    EXPECT_EQ(mdMain::SelSBCATR, c.sbcatr);
    EXPECT_EQ(mdMain::SelRKN, c.rkn);
    EXPECT_EQ(mdMain::SelWRKCode, c.wrk);
    EXPECT_EQ(mdMain::SelName, c.name);
    EXPECT_EQ(mdMain::SelItemText, c.itemText);
    Deliver();
    EXPECT_EQ(fired, std::vector<std::string>{"frmMain_RubJai.tmrPrepairDataRub"});
  }
}

// Opened from "รับเงินรายได้แผ่นดิน", the picker offers the state-revenue kinds
// only; opened for an ordinary receipt, every kind.
TEST_F(KindPicker, TheStateRevenueMenuOffersOnlyStateRevenueKinds) {
  for (const char* code : {"PUBR", ""}) {
    SCOPED_TRACE(code);
    // Has to be set before the picker loads and shows. The second round, with an empty code, also
    // proves that the restriction is lifted again on the next visit.
    mdMain::SubMenuCode = code;
    // True for "PUBR" and false for the empty string, whose first character is the terminating
    // zero.
    const bool pub = *code;
    Use(frmListRaiKanRub(), [&](Picker& p) {
      for (int i : {27, 28, 29, 30, 31}) EXPECT_TRUE(p.lblSelectItem[i].Enabled.get()) << i;
      // Samples from the other groups: on the state-revenue menu they are disabled, and a click on
      // them throws Unreachable instead of choosing.
      for (int i : {0, 2, 10, 23}) EXPECT_EQ(p.lblSelectItem[i].Enabled.get(), !pub) << i;
      EXPECT_EQ(p.imgBtnAddNewRaiDaiCode.Enabled.get(), !pub);
      if (pub) EXPECT_THROW(p.lblSelectItem[10].Click(), forms::Unreachable);
      if (pub) EXPECT_THROW(p.imgBtnAddNewRaiDaiCode.Click(), forms::Unreachable);
      p.lblSelectItem[28].Click();
      p.imgBtnConf.Click();
    });
    EXPECT_EQ(Code(), "030103");
    EXPECT_EQ(mdMain::SelWRKCode, "PUBR");
  }
}

// A square answers a click as its entry's label does; a square whose label
// does not answer (a panel open) does nothing either.
TEST_F(KindPicker, TheSquaresAnswerAsTheirLabelsDo) {
  Use(frmListRaiKanRub(), [&](Picker& p) {
    p.lblBoxItem[10].Click();
    EXPECT_EQ(Code(), "020301");
    p.lblBoxItem[0].Click();  // opens the per-head panel
    EXPECT_TRUE(p.picSub01.Visible.get());
    // Square 11 of the panel chooses 020100, replacing the 020301 that the main menu's square had
    // chosen before.
    p.lblBoxSub[11].Click();
    EXPECT_EQ(Code(), "020100");
    // The main menu waits while the panel is open: its squares are put away.
    EXPECT_THROW(p.lblBoxItem[10].Click(), forms::Unreachable);
    EXPECT_EQ(Code(), "020100");
    p.imgExit.Click();
  });
}

TEST_F(KindPicker, EveryItemThePickerOffersIsARowOfTheChart) {
  for (bool opening : {false, true}) {
    std::vector<std::function<void(Picker&)>> clicks;
    // Entries 24 to 26 are left out for the receipt twin, where they open other screens instead of
    // choosing an item. That gives 31 entries there and 34 for the opening balance.
    for (int i = 0; i <= 33; ++i)
      if (opening || i < 24 || i > 26) clicks.push_back([i](Picker& p) { p.SelectChartItem(i); });
    for (int i = 0; i < 15; ++i) clicks.push_back([i](Picker& p) { p.SelectSubKind(i); });
    // Starts at 1 because entry 0 opens a panel, while box 0, included in the next loop, chooses
    // an item directly.
    for (int r = 1; r < 5; ++r) clicks.push_back([r](Picker& p) { p.AddNewSubsidyClick(r); });
    for (int r = 0; r < 5; ++r) clicks.push_back([r](Picker& p) { p.NewSubsidyBoxClick(r); });
    Picker& p = opening ? frmListRaiKanRubYokMa() : frmListRaiKanRub();
    p.Load();
    for (size_t k = 0; k < clicks.size(); ++k) {
      // Without this, a click that chooses nothing would be checked against the item of the click
      // before it.
      ClearChosenItem();
      // Some of the calls are ways out that close the picker, so it is loaded again before the
      // next one.
      if (!p.Loaded()) p.Load();
      clicks[k](p);
      if (mdMain::SelItemCode.empty()) continue;  // a panel opener or a way out
      SCOPED_TRACE(Code());
      // The codes are fixed in the picker, so this catches an entry pointing at a code the chart
      // does not have; the next check compares its category with the chart row.
      EXPECT_NE(ChartField(Code(), "Id_No"), "<none>");
      EXPECT_EQ(ChartField(Code(), "CATR"), mdMain::SelCATR);
    }
    p.Unload();
  }
}

TEST_F(KindPicker, EveryWayOutHandsBackToTheTwinsOpener) {
  // Each way marks something before it leaves. Cancel and exit use entry 2 so that there is a
  // choice to clear, and an empty code in the table means that clearing is expected.
  struct Way {
    std::string name;
    std::function<void(Picker&)> user;
    std::string code;
  } ways[] = {
      {"confirm",
       [](Picker& p) {
         p.lblSelectItem[23].Click();
         p.imgBtnConf.Click();
       },
       "020701"},
      {"panel OK",
       [](Picker& p) {
         p.lblSelectItem[0].Click();
         p.lblSubMenu[11].Click();
         p.imgOK[0].Click();
       },
       "020100"},
      {"cancel",
       [](Picker& p) {
         p.lblSelectItem[2].Click();
         p.imgBtnCancel.Click();
       },
       ""},
      {"exit",
       [](Picker& p) {
         p.lblSelectItem[2].Click();
         p.imgExit.Click();
       },
       ""},
  };
  for (bool opening : {false, true}) {
    for (const Way& w : ways) {
      SCOPED_TRACE(w.name + (opening ? " opening balance" : " receipt"));
      fired.clear();
      Picker& p = opening ? frmListRaiKanRubYokMa() : frmListRaiKanRub();
      Use(p, w.user);
      EXPECT_FALSE(p.Loaded());
      EXPECT_EQ(Code(), w.code);
      // Cancel and exit clear the codes and the texts but leave SelCATR as entry 2 set it, so a
      // category alone does not mean an item was chosen.
      if (w.code.empty()) {
        EXPECT_EQ(mdMain::SelName, "");
        EXPECT_EQ(mdMain::SelItemText, "");
        EXPECT_EQ(mdMain::SelCATR, "SSDY");  // category and kind stay
      }
      Deliver();
      // The opener's timer fires once for cancel and exit as well, so the opener has to look at
      // the codes to know whether anything was chosen.
      EXPECT_EQ(fired,
                std::vector<std::string>{opening ? "frmYokMa.tmrSelectVornItem" : "frmMain_RubJai.tmrPrepairDataRub"});
    }
  }
  EXPECT_EQ(forms::Runtime::Get().KeyboardLayout(), "00000409");
}

TEST_F(KindPicker, GuaranteeAndInterestEntriesLeaveTheReceiptPickerButAreItemsOfTheOpeningBalance) {
  // Both screens close as soon as they open, since the test is about how the picker leaves for
  // them.
  h.OnModal("frmBankTrans", [](forms::Form& f) { f.Unload(); });
  h.OnModal("frmPraKun", [](forms::Form& f) { f.Unload(); });
  for (int entry : {24, 25, 26}) {
    SCOPED_TRACE(entry);
    fired.clear();
    // Emptied so that the tag seen afterwards is the click's own: entry 26 sets SSDY_INT and the
    // other two set nothing.
    mdMain::CallerTag.clear();
    // A marker that shows whether the click wrote into the selection; the receipt twin must leave
    // it untouched.
    mdMain::SelName = "ก่อนคลิก";
    Use(frmListRaiKanRub(), [entry](Picker& p) { p.lblSelectItem[entry].Click(); });
    EXPECT_EQ(h.ModalsShown().back(), entry == 26 ? "frmBankTrans" : "frmPraKun");
    EXPECT_EQ(mdMain::CallerTag, entry == 26 ? "SSDY_INT" : "");
    EXPECT_EQ(mdMain::SelName, "ก่อนคลิก");
    Deliver();
    // No hand-back takes place, because the picker was left for another screen and not confirmed.
    EXPECT_TRUE(fired.empty());
  }
  struct Case {
    // In the opening-balance twin the same three entries behave like ordinary items: the click
    // shows the confirm button, and the codes come from the table.
    int entry;
    std::string code, rkn, wrk;
  } cases[] = {{24, "020801", "PKN1", "RB1"}, {25, "020901", "PKN2", "RB2"}, {26, "030101", "PUB", "PUBR"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.entry);
    Use(frmListRaiKanRubYokMa(), [&](Picker& p) {
      p.lblSelectItem[c.entry].Click();
      EXPECT_TRUE(p.imgBtnConf.Visible.get());
      p.imgBtnConf.Click();
    });
    EXPECT_EQ(Code(), c.code);
    EXPECT_EQ(mdMain::SelRKN, c.rkn);
    EXPECT_EQ(mdMain::SelWRKCode, c.wrk);
  }
}

TEST_F(KindPicker, ASubMenuLocksTheMainMenuUntilItsCornerClosesItAndClearsTheChoice) {
  Use(frmListRaiKanRub(), [this](Picker& p) {
    // Marks an ordinary item first, so the test can tell what opening a panel changes and what it
    // leaves.
    p.lblSelectItem[2].Click();
    p.lblSelectItem[5].Click();
    EXPECT_TRUE(p.picSub04.Visible.get());
    EXPECT_EQ(p.BackgroundIndex(), 5);
    EXPECT_FALSE(p.imgBtnConf.Visible.get());
    EXPECT_FALSE(p.imgBtnCancel.Visible.get());
    // Entry 2 could be clicked a moment ago and throws now, so the main menu is locked and not
    // just covered.
    EXPECT_THROW(p.lblSelectItem[2].Click(), forms::Unreachable);
    EXPECT_THROW(p.lblAddNewSSDY[1].Click(), forms::Unreachable);
    // The opener presets only category and sub-category; the codes are the last click's.
    EXPECT_EQ(mdMain::SelSBCATR, "FREE");
    EXPECT_EQ(Code(), "020106");
    // A panel line replaces the left-over codes: 020106 becomes 020113, and the panel's OK
    // appears.
    p.lblSubMenu[9].Click();
    EXPECT_EQ(Code(), "020113");
    EXPECT_EQ(mdMain::SelRKN, "CLOTH");
    EXPECT_TRUE(p.imgOK[3].Visible.get());
    // Closing by the corner clears the codes even though a line had been chosen, and brings back
    // the main menu's squares, background and cancel button.
    p.lblCloseSubMenu[3].Click();
    EXPECT_FALSE(p.picSub04.Visible.get());
    EXPECT_EQ(Code(), "");
    EXPECT_EQ(p.BackgroundIndex(), 1);
    EXPECT_TRUE(p.imgBtnCancel.Visible.get());
    EXPECT_TRUE(p.lblBoxItem[2].Visible.get());
    p.lblSelectItem[2].Click();  // reachable again
    p.imgBtnCancel.Click();
  });
}

TEST_F(KindPicker, NewSubsidyEntriesAndBoxesChooseTheirOwnValuesAndBox4ChoosesItsRowsItem) {
  // The label and the box of a row choose the same item but not always with the same values: for
  // row 1 the label gives SOR and the box SORRO, with different names. For row 4 both give the
  // same.
  struct Case {
    bool box;
    int row;
    std::string code, sbcatr, rkn, name;
  } cases[] = {
      {false, 1, "020119", "SOR", "SORRO", "เงิน[อ]ประกอบอาชีพฯ(สอร.)"},
      {true, 1, "020119", "SORRO", "SORRO", "เงินอุดหนุน ประกอบอาชีพฯ (สอร.)"},
      {true, 0, "020116", "POORX", "POORX", "เงินอุดหนุน นร.ยากจนพิเศษ (กสศ.)"},
      {false, 4, "020122", "PERHD", "PIKAN", "เงินอุดหนุน นร.พิการเรียนรวม"},
      {true, 4, "020122", "PERHD", "PIKAN", "เงินอุดหนุน นร.พิการเรียนรวม"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE((c.box ? "box " : "entry ") + std::to_string(c.row));
    // Two cases in a row expect 020119 and two expect 020122, so a click that wrote nothing would
    // pass on the values of the case before.
    ClearChosenItem();
    Use(frmListRaiKanRub(), [&](Picker& p) {
      (c.box ? p.lblBoxNewSSDY : p.lblAddNewSSDY)[c.row].Click();
      EXPECT_TRUE(p.imgBtnConf.Visible.get());
      // The check mark moves to the clicked row's box, 20 to the right of its left edge, whether
      // the label or the box was clicked.
      EXPECT_EQ(p.imgChk.Left.get(), p.lblBoxNewSSDY[c.row].Left + 20);
      p.imgBtnConf.Click();
    });
    EXPECT_EQ(Code(), c.code);
    EXPECT_EQ(mdMain::SelSBCATR, c.sbcatr);
    EXPECT_EQ(mdMain::SelRKN, c.rkn);
    EXPECT_EQ(mdMain::SelName, c.name);
    EXPECT_EQ(mdMain::SelWRKCode, "SSDR");
  }
  Use(frmListRaiKanRub(), [](Picker& p) {
    // Label 0 opens a panel where box 0 chooses an item. Unlike the other panels this one leaves
    // the main menu usable, so a click on label 2 still works with the panel open.
    p.lblAddNewSSDY[0].Click();
    EXPECT_TRUE(p.picSub05.Visible.get());
    EXPECT_EQ(p.picSub05.Top.get(), 5400);
    EXPECT_FALSE(p.imgBtnConf.Visible.get());
    p.lblAddNewSSDY[2].Click();  // the main menu stays open
    EXPECT_TRUE(p.picSub05.Visible.get());
    p.lblSubMenu[13].Click();
    EXPECT_EQ(mdMain::SelItemCode, "17");
    p.imgOK[4].Click();
  });
}

TEST_F(KindPicker, ListsShowTheChartsOwnItemsAndLeaveEmptySlotsUnclickable) {
  Use(frmListRaiKanRub(), [](Picker& p) {
    EXPECT_EQ(p.lblProjAmt.Caption.get(), "(   -   โครงการ)");
    EXPECT_EQ(p.lblProjSupNew[0].Caption.get(), "โครงการ.......");
    EXPECT_FALSE(p.lblProjSupNew[0].Enabled.get());
    // The count includes the six donation entries, 12 to 17, that the picker has built in. It
    // becomes 10 further down, once four items of the school's own are added.
    EXPECT_EQ(p.lblScholarAmt.Caption.get(), "(6 รายการ)");
    EXPECT_EQ(p.OtherIncomeCount, 0);
    // The strip's top depends on the number of other-income rows above it: 3360 for none and 4440
    // for three, which is 360 a row.
    EXPECT_EQ(p.picAddNewRaiDai.Top.get(), 3360);
    // The strip covers no item of the main menu.
    const forms::PictureBox& strip = p.picAddNewRaiDai;
    // Hidden entries and those wholly to the left or right of the strip are skipped. The rest must
    // end at or above its top, or start at or below its bottom; touching edges are allowed.
    for (int i = 0; i <= 33; ++i) {
      const forms::Label& e = p.lblSelectItem[i];
      if (!e.Visible.get() || e.Left.get() + e.Width.get() <= strip.Left.get() ||
          e.Left.get() >= strip.Left.get() + strip.Width.get())
        continue;
      EXPECT_TRUE(e.Top.get() + e.Height.get() <= strip.Top.get() ||
                  e.Top.get() >= strip.Top.get() + strip.Height.get())
          << i;
    }
    p.imgBtnCancel.Click();
  });

  AddChartRow("FDB", "02", "05", 5, "โครงการห้องสมุด", "SSDY", "PROJN", "LOCAL");
  // Written by hand because AddChartRow fills in the names, and this row must have none.
  Exec(
      "INSERT INTO FDB (MainGrp, SubGrp, ItemCode, Odr, Id_No, CATR, SBCATR, RKN) "
      "VALUES ('02', '02', '06', 6, '020206', 'SSDY', 'LOCAL', 'PROJN')");  // no name
  AddChartRow("FDB", "02", "07", 7, "โครงการลานกีฬา", "SSDY", "PROJN", "LOCAL");
  for (int i = 0; i < 4; ++i)
    AddChartRow("FDB", "03", std::to_string(20 + i), 20 + i, "ทุน " + std::to_string(i), "INCM", "BORIN");
  for (int i = 0; i < 3; ++i) AddChartRow("FDB", "03", std::to_string(30 + i), 30 + i, "รายได้ " + std::to_string(i));
  fired.clear();
  Use(frmListRaiKanRub(), [](Picker& p) {
    // The nameless row is counted and keeps its slot, so the third project stays in slot 2.
    // Closing the gap would make a click in slot 1 choose a different project from the one the
    // test expects.
    EXPECT_EQ(p.lblProjAmt.Caption.get(), "(3  โครงการ)");
    EXPECT_EQ(p.lblProjSupNew[0].Caption.get(), "โครงการห้องสมุด");
    EXPECT_EQ(p.lblProjSupNew[1].Caption.get(), "");
    EXPECT_EQ(p.lblProjSupNew[2].Caption.get(), "โครงการลานกีฬา");
    EXPECT_EQ(p.lblScholarAmt.Caption.get(), "(10 รายการ)");
    EXPECT_EQ(p.lblRaiKanBRJNew[2].Caption.get(), "ทุน 2");
    EXPECT_EQ(p.OtherIncomeCount, 3);
    EXPECT_EQ(p.picAddNewRaiDai.Top.get(), 4440);
    p.lblSelectItem[8].Click();
    // Slot 1 has a row without a name and slot 3 has no row at all; neither can be clicked.
    EXPECT_THROW(p.lblProjSupNew[1].Click(), forms::Unreachable);
    EXPECT_THROW(p.lblProjSupNew[3].Click(), forms::Unreachable);
    p.lblProjSupNew[2].Click();
    p.imgOK[6].Click();
  });
  EXPECT_EQ(Code(), "020207");
  EXPECT_EQ(mdMain::SelRKN, "PROJN");
  // The text handed back wraps the item's name: "เงินสนับสนุน" before it and "(อปท)" after it.
  EXPECT_EQ(mdMain::SelItemText, "เงินสนับสนุนโครงการลานกีฬา(อปท)");
  EXPECT_EQ(mdMain::SelFinType, "เงินอุดหนุนจากองค์กรปกครองส่วนท้องถิ่น");

  Use(frmListRaiKanRub(), [](Picker& p) {
    p.lblSelectItem[33].Click();
    // Slot 1 of the school's own donations is order 21, after 20 in slot 0, and its name is handed
    // back inside "เงินรายได้สถานศึกษา(...)".
    p.lblRaiKanBRJNew[1].Click();
    EXPECT_TRUE(p.imgOK[5].Visible.get());
    p.imgOK[5].Click();
  });
  EXPECT_EQ(Code(), "020321");
  EXPECT_EQ(mdMain::SelName, "เงินรายได้สถานศึกษา(ทุน 1)");
  EXPECT_EQ(mdMain::SelWRKCode, "BORIN");

  Use(frmListRaiKanRubYokMa(), [](Picker& p) {
    // Three codes fill rows 0 to 2, so row 3 stays hidden.
    EXPECT_FALSE(p.lblAddNewCode[3].Visible.get());
    p.lblBoxAddNewCode[2].Click();
    p.imgBtnConf.Click();
  });
  EXPECT_EQ(Code(), "020332");
  // NEW and "-" come from the picker and not from the row, which was added with INCMN and INCM.
  EXPECT_EQ(mdMain::SelRKN, "NEW");
  EXPECT_EQ(mdMain::SelSBCATR, "-");
  EXPECT_EQ(mdMain::SelItemText, "รายได้ 2");
}

TEST_F(KindPicker, MoreOtherIncomeCodesThanRowsShowTenAndKeepTheStrip) {
  // Orders 40 to 51, two more than the ten rows of the list.
  for (int i = 0; i < 12; ++i) AddChartRow("FDB", "03", std::to_string(40 + i), 40 + i, "รายได้ " + std::to_string(i));
  Use(frmListRaiKanRub(), [](Picker& p) {
    EXPECT_EQ(p.OtherIncomeCount, 12);
    // The strip stops at 6600, nine steps of 360 below its empty position, and does not move on
    // with the full count of 12.
    EXPECT_EQ(p.picAddNewRaiDai.Top.get(), 6600);
    EXPECT_EQ(p.lblAddNewCode[9].Caption.get(), "รายได้ 9");
    p.lblSelectItem[0].Click();
    // Opening and closing a panel hides and restores the list's squares, so the restoring must
    // cope with a count larger than the rows.
    p.lblCloseSubMenu[0].Click();
    int shown = 0;
    for (int i = 0; i < 10; ++i) shown += p.lblBoxAddNewCode[i].Visible.get() ? 1 : 0;
    EXPECT_EQ(shown, 10);
    p.imgBtnCancel.Click();
  });
}

TEST_F(KindPicker, AnEditorClosedAfterASaveReloadsThePickersListAndClearsTheCallerTag) {
  for (bool opening : {false, true}) {
    SCOPED_TRACE(opening ? "opening balance" : "receipt");
    Picker& picker = opening ? frmListRaiKanRubYokMa() : frmListRaiKanRub();
    const std::string project = opening ? "โครงการปลูกป่า" : "โครงการดนตรี";
    // Registered before the picker is used, because the editor opens from a click inside the
    // picker's own script.
    h.OnModal("frmCreateNew_ProjSupp", [&](forms::Form&) {
      EXPECT_EQ(mdMain::CallerTag, picker.Name());
      auto& e = ChartCodeEditorNamed("frmCreateNew_ProjSupp");
      e.imgBtnAddNew.Click();
      e.txtDataEntry.Type(project);
      e.imgRecNewINCM.Click();
    });
    const std::string income = opening ? "ค่าเช่าร้านค้า" : "ค่าขายของเก่า";
    // Each twin has its own income editor, named in its Twin() record, while the project editor is
    // shared and tells the twins apart by CallerTag.
    h.OnModal(picker.Twin().incomeEditor, [&](forms::Form&) {
      auto& e = ChartCodeEditorNamed(picker.Twin().incomeEditor);
      e.imgBtnAddNew.Click();
      e.txtDataEntry.Type(income);
      e.imgRecNewINCM.Click();
    });
    Use(picker, [&](Picker& p) {
      p.lblSelectItem[8].Click();
      p.imgOpenNewProjSupp.Click();
      // The save has just armed the picker's timer; the list is read again, and the tag cleared,
      // when that timer runs.
      h.Advance(1000);
      const int added = opening ? 1 : 0;  // the receipt twin's item came first
      EXPECT_EQ(p.lblProjSupNew[added].Caption.get(), project);
      EXPECT_EQ(mdMain::CallerTag, "");
      // The open project panel locks the main menu, so it has to be closed before the income
      // button can be clicked.
      p.lblCloseSubMenu[6].Click();
      p.imgBtnAddNewRaiDaiCode.Click();
      h.Advance(1000);
      EXPECT_EQ(p.lblAddNewCode[added].Caption.get(), income);
      EXPECT_EQ(p.OtherIncomeCount, added + 1);
      p.imgBtnCancel.Click();
    });
  }
}

TEST_F(KindPicker, TheDonationEditorsSaveRelistsTheDonationPanelInEitherTwin) {
  for (bool opening : {false, true}) {
    SCOPED_TRACE(opening ? "opening balance" : "receipt");
    Picker& picker = opening ? frmListRaiKanRubYokMa() : frmListRaiKanRub();
    const std::string name = opening ? "ทุนศิษย์เก่า" : "ทุนคุณตามา";
    h.OnModal("frmCreateNew_BoriJak", [&](forms::Form&) {
      EXPECT_EQ(mdMain::CallerTag, picker.Name());
      auto& e = ChartCodeEditorNamed("frmCreateNew_BoriJak");
      e.imgBtnAddNew.Click();
      e.txtDataEntry.Type(name);
      e.imgRecNewINCM.Click();
    });
    Use(picker, [&](Picker& p) {
      p.lblSelectItem[33].Click();
      // Marks the built-in donation 020304 before the editor opens, to see what becomes of an
      // earlier choice.
      p.lblSelectItem[13].Click();
      EXPECT_TRUE(p.imgOK[5].Visible.get());
      p.imgOpenNewTabeanBoriJank.Click();
      // The OK button is hidden as soon as the editor returns, before the timer has run, so there
      // is no moment at which the old mark could be confirmed.
      EXPECT_FALSE(p.imgOK[5].Visible.get());
      h.Advance(1000);
      // The rows of the receipt round are still in the chart, so the second round's item sits in
      // slot 1 and the count is 8 instead of 7.
      const int added = opening ? 1 : 0;
      EXPECT_EQ(p.lblRaiKanBRJNew[added].Caption.get(), name);
      EXPECT_TRUE(p.lblBoxBRJnew[added].Visible.get());
      EXPECT_FALSE(p.imgCheckSub[5].Visible.get());
      EXPECT_EQ(p.lblScholarAmt.Caption.get(), "(" + std::to_string(7 + added) + " รายการ)");
      EXPECT_EQ(p.BackgroundIndex(), 1);
      EXPECT_EQ(mdMain::CallerTag, "");
      // The save's values overlay the earlier choice; the panel's OK waits for a new click.
      EXPECT_EQ(Code(), "020304");
      EXPECT_EQ(mdMain::SelName, name);
      EXPECT_FALSE(p.imgOK[5].Visible.get());
      // The new click replaces the code as well, so code and name belong to one item again: 020319
      // in the first round, 020320 in the second.
      p.lblRaiKanBRJNew[added].Click();
      p.imgOK[5].Click();
    });
    EXPECT_EQ(Code(), opening ? "020320" : "020319");
    EXPECT_EQ(mdMain::SelName, "เงินรายได้สถานศึกษา(" + name + ")");
  }
}

}  // namespace

namespace {

// A code editor's save writes its own item into the chosen-item values, all
// but the item code. A mark made before it would confirm that mixture (the
// marked item's code under the new item's name), so after the save the
// picker asks for a new click, and a new click hands back one whole item.
TEST_F(KindPicker, AChoiceMarkedBeforeAnEditorsSaveIsNotHandedBackMixedWithTheSave) {
  // One existing item for each list gives slot 0 something to mark. The saved items then take
  // 020206 and 020333 and appear in slot 1.
  AddChartRow("FDB", "02", "05", 5, "โครงการห้องสมุด", "SSDY", "PROJN", "LOCAL");
  AddChartRow("FDB", "03", "32", 32, "ค่าเช่าโรงอาหาร");
  struct Case {
    const char* what;
    const char* editor;
    std::function<void(Picker&)> mark, open, clickNew;
    // Returns the control by reference through the common base, so a panel's OK and the main
    // confirm button are handled alike and the live control is the one looked at.
    std::function<forms::Control&(Picker&)> confirm;
    const char* newName;
    const char* newText;
  };
  const Case cases[] = {
      {"project support", "frmCreateNew_ProjSupp",
       [](Picker& p) {
         p.lblSelectItem[8].Click();
         p.lblProjSupNew[0].Click();
       },
       [](Picker& p) { p.imgOpenNewProjSupp.Click(); }, [](Picker& p) { p.lblProjSupNew[1].Click(); },
       [](Picker& p) -> forms::Control& { return p.imgOK[6]; }, "โครงการดนตรี", "เงินสนับสนุนโครงการดนตรี(อปท)"},
      {"other income", "frmCreateNewINCM_RubJai", [](Picker& p) { p.lblAddNewCode[0].Click(); },
       [](Picker& p) { p.imgBtnAddNewRaiDaiCode.Click(); }, [](Picker& p) { p.lblAddNewCode[1].Click(); },
       [](Picker& p) -> forms::Control& { return p.imgBtnConf; }, "ค่าขายของเก่า", "ค่าขายของเก่า"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    h.OnModal(c.editor, [&](forms::Form&) {
      auto& e = ChartCodeEditorNamed(c.editor);
      e.imgBtnAddNew.Click();
      e.txtDataEntry.Type(c.newName);
      e.imgRecNewINCM.Click();
    });
    std::string newCode;
    Use(frmListRaiKanRub(), [&](Picker& p) {
      c.mark(p);
      // Makes sure the mark really offered its confirm button; otherwise the check after the save
      // would pass without proving anything.
      ASSERT_TRUE(c.confirm(p).Visible.get());
      c.open(p);
      // Runs the picker's timer so that the saved item is listed before slot 1 is clicked.
      h.Advance(1000);
      EXPECT_FALSE(c.confirm(p).Visible.get()) << "a mark made before the save still offers itself";
      c.clickNew(p);
      ASSERT_TRUE(c.confirm(p).Visible.get());
      c.confirm(p).Click();
    });
    // Looks the name up in the chart by the code handed back: the old code would give the old name
    // here, even if the selection's own texts were right.
    EXPECT_EQ(LookupFdbName(Code()), c.newName);
    EXPECT_EQ(mdMain::SelItemText, c.newText);
  }
}

}  // namespace
