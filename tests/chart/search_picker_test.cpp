// The search picker, the category grid picker and the new-item dialog.
#include <gtest/gtest.h>

#include "core/mdMain.h"
#include "chart/chart_grid.h"
#include "chart/frmChartCodeEditor.h"
#include "chart/frmGetNewVornName.h"
#include "chart/frmListRaiKanRub.h"
#include "chart/frmSearchVorn.h"
#include "chart/frmVornTypeSelect.h"
#include "chart_test_support.h"
#include "support/layout_checks.h"

namespace {

// Drives the modal pickers through scripts registered before a form is shown, then checks the
// choice left in the mdMain globals. A picker finds its opener through mdMain::CallerTag, and the
// opener's response is read from fired after Deliver. The fixture's helpers open the search picker
// under a given tag and locate entries by name or code, so the tests don't depend on row
// positions.
class SearchPicker : public charttest::ChartTest {
 protected:
  // The tag and the modal script must both be in place before Show, because the script runs while
  // the form is modal. The parameter is written "class frmSearchVorn" since the function of the
  // same name hides the type.
  void Use(const std::string& tag, const std::function<void(class frmSearchVorn&)>& script) {
    mdMain::CallerTag = tag;
    h.OnModal("frmSearchVorn", [script](forms::Form&) { script(frmSearchVorn()); });
    frmSearchVorn().Show(forms::vbModal);
  }
  // The names listed for a typed text.
  std::vector<std::string> Listed(class frmSearchVorn& s) {
    std::vector<std::string> names;
    // An entry is the name, three spaces, then more text. Cutting at the first run of three keeps
    // single spaces inside a name, so "ทด ขาว" survives whole; an entry without the separator is
    // kept entire.
    for (const std::string& e : s.lstVornName.Items()) names.push_back(e.substr(0, e.find("   ")));
    return names;
  }
  // Column 7 carries the Id_No. An absent code gives -1, which is no valid row, so look up codes
  // that the loaded category really lists.
  static int RowOf(forms::FlexGrid& g, const std::string& idNo) {
    for (int r = 0; r < g.Rows; ++r)
      if (g.TextMatrix(r, 7) == idNo) return r;
    return -1;
  }
};

TEST_F(SearchPicker, TheNameSearchMatchesTheTypedBeginningAsPlainTextInThaiOrder) {
  const char* names[] = {"ทดขา", "ทดเก", "ทด'คำ", "ทด%ลด", "ทดXลด", "ทด_ก", "ทดAก", "ทด ขาว"};
  int code = 60;
  // The rows take codes 60 to 67 and go only into FDBMIX, the table the name search reads.
  for (const char* n : names) AddChartRow("FDBMIX", "03", std::to_string(code), code, n), ++code;
  // The names with X, A, a quote and a space are decoys: were % or _ treated as SQL wildcards,
  // "ทด%" and "ทด_" would list more than one name. Outer blanks are dropped, so "ทด " searches for
  // "ทด" and finds all eight, while the inner blank of "ทด ข" counts and leaves one.
  struct Case {
    std::string typed;
    std::vector<std::string> listed;
    // Expected background: 2 while the text is too short to search and the list stays hidden, 3
    // when nothing matches, 4 when names are listed.
    int picture;
  } cases[] = {
      {"ท", {}, 2},
      {"ทด'", {"ทด'คำ"}, 4},
      {"ทด%", {"ทด%ลด"}, 4},
      {"ทด_", {"ทด_ก"}, 4},
      {"  ทดเ  ", {"ทดเก"}, 4},
      {"ทด ", {"ทด ขาว", "ทด%ลด", "ทด'คำ", "ทดAก", "ทดXลด", "ทด_ก", "ทดเก", "ทดขา"}, 4},
      {"ทด ข", {"ทด ขาว"}, 4},
      {"ไม่มีรายการนี้", {}, 3},
  };
  Use("RubJaiJai", [&](class frmSearchVorn& s) {
    s.lblSelectOpt[0].Click();
    EXPECT_TRUE(s.txtSeek.HasFocus());
    for (const Case& c : cases) {
      SCOPED_TRACE(c.typed);
      s.txtSeek.Text = c.typed;
      EXPECT_EQ(s.BackgroundIndex(), c.picture);
      if (c.picture == 2) {
        EXPECT_FALSE(s.lstVornName.Visible.get());
        continue;
      }
      auto listed = Listed(s);
      // For the full list just the count and the relative place of one pair are checked; the other
      // rows compare the whole list in order.
      if (c.typed == "ทด ") {
        // Thai dictionary order: "ทดเก" sorts by its consonant, before "ทดขา".
        auto pos = [&](const std::string& n) { return std::find(listed.begin(), listed.end(), n) - listed.begin(); };
        EXPECT_EQ(listed.size(), 8u);
        EXPECT_LT(pos("ทดเก"), pos("ทดขา"));
      } else {
        EXPECT_EQ(listed, c.listed);
      }
    }
    s.imgBtnCancel.Click();
  });
}

// The category chooser holds its six names whole and its heading clear of its buttons.
TEST_F(SearchPicker, TheCategoryChooserKeepsItsNamesAndHeadingInView) {
  Use("RubJaiJai", [&](class frmSearchVorn& s) {
    s.lblSelectOpt[1].Click();
    ASSERT_TRUE(s.picSelectGroup.Visible.get());
    // Comparing with an empty vector, rather than testing a flag, makes a failure print the faults
    // found.
    EXPECT_EQ(testsupport::LayoutFaults(s), std::vector<std::string>{});
    s.imgBtnCancel.Click();
  });
}

TEST_F(SearchPicker, AFoundNameIsReadFromTheChartByItsCode) {
  // The search copy still holds an old name; the chart has the current one.
  AddChartRow("FDB", "03", "61", 61, "ทุนพระราชทาน");
  // Both tables hold Id_No 020361, but under different names. Typing the old name can match only
  // this copy, while the picked name must come from FDB.
  AddChartRow("FDBMIX", "03", "61", 61, "ทุนหลวงเดิม", "INCM", "BORIN");
  // This FinType exists only in the FDB row, so finding it in SelFinType later proves that the
  // chart row was read, not the search copy.
  Exec("UPDATE FDB SET RKN = 'BORIN', FinType = 'ประเภทในผัง' WHERE Id_No = '020361'");
  // A marker value: the pick must leave SelFName as it was.
  mdMain::SelFName = "ไม่แตะ";
  Use("RubJaiJai", [](class frmSearchVorn& s) {
    s.lblSelectOpt[0].Click();
    s.txtSeek.Type("ทุนหลวง");
    ASSERT_EQ(s.lstVornName.ListCount(), 1);
    EXPECT_EQ(s.lstVornName.List(0), FoundNameEntry("ทุนหลวงเดิม", "020361"));
    s.lstVornName.Choose(0);
  });
  // Choosing an entry closes the picker by itself; the script never cancels.
  EXPECT_FALSE(frmSearchVorn().Loaded());
  EXPECT_EQ(mdMain::SelFID, "020361");
  EXPECT_EQ(mdMain::SelItemCode, "61");
  EXPECT_EQ(mdMain::SelName, "ทุนพระราชทาน");
  EXPECT_EQ(mdMain::SelFinType, "ประเภทในผัง");
  EXPECT_EQ(mdMain::SelFinGrp, "เงินนอกงบประมาณ");
  EXPECT_EQ(mdMain::SelRKN, "BORIN");
  EXPECT_EQ(mdMain::SelFName, "ไม่แตะ");
  EXPECT_EQ(mdMain::PickResult, "Y");
  EXPECT_EQ(mdMain::CallerTag, "");
  Deliver();
  EXPECT_EQ(fired, std::vector<std::string>{"frmMain_RubJai.tmrSelectVornItemJai"});
}

TEST_F(SearchPicker, AChoiceAndACancelEachReachTheOpenerThatTheCallerTagNames) {
  // An empty onChoice or onCancel means that no opener timer fires. The tag columns give CallerTag
  // afterwards: some openers get it cleared, others such as "Budget" keep it. For "RubJai" the
  // side in SubMenuCode picks the timer, and with an empty side none fires although the tag is
  // still cleared.
  struct Case {
    std::string tag, side, onChoice, tagAfterChoice, onCancel, tagAfterCancel;
  } cases[] = {
      {"RubJaiJai", "", "frmMain_RubJai.tmrSelectVornItemJai", "", "", "RubJaiJai"},
      {"EDIT_YokMa", "", "frmEDIT_YokMa.tmrSelectVornItem", "", "frmEDIT_YokMa.tmrNotSelectVornType", ""},
      {"YokMa", "", "frmYokMa.tmrSelectVornItem", "", "frmYokMa.tmrNotSelectVornType", ""},
      {"RubJai", "Rub", "frmMain_RubJai.tmrSelectVornItemRub", "", "frmMain_RubJai.tmrNoActionRub", ""},
      {"RubJai", "Jai", "frmMain_RubJai.tmrSelectVornItemJai", "", "frmMain_RubJai.tmrNoActionJai", ""},
      {"RubJai", "", "", "", "", ""},
      {"frmYuum", "", "frmYuum.tmrSelectVornItem", "", "frmYuum.tmrSelectVornItem", ""},
      {"frmEDIT_Yuum", "", "frmEDIT_Yuum.tmrSelectVornItem", "", "frmEDIT_Yuum.tmrSelectVornItem", ""},
      {"frmEDIT_Kuun", "", "", "", "", "frmEDIT_Kuun"},
      {"BankTransferTo", "", "frmBankTrans.tmrBNKTransferTo", "BankTransferTo", "", "BankTransferTo"},
      {"Budget", "", "", "Budget", "", "Budget"},
  };
  // Turns the table's single timer name into the list that fired should equal, with an empty name
  // becoming an empty list.
  auto one = [](const std::string& t) { return t.empty() ? std::vector<std::string>{} : std::vector<std::string>{t}; };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tag + "/" + c.side);
    mdMain::SubMenuCode = c.side;
    fired.clear();
    Use(c.tag, [this](class frmSearchVorn& s) {
      s.lblSelectOpt[1].Click();
      s.lblSelectVornType[4].Click();
      s.mfgFDataName.ClickCell(RowOf(s.mfgFDataName, "030105"), 4);
    });
    EXPECT_EQ(mdMain::SelFID, "030105");
    EXPECT_EQ(mdMain::SelName, "ดอกเบี้ยเงินทดรอง");
    EXPECT_EQ(mdMain::PickResult, "Y");
    EXPECT_EQ(mdMain::CallerTag, c.tagAfterChoice);
    Deliver();
    EXPECT_EQ(fired, one(c.onChoice));

    // Clearing here keeps the timer of the choice above from being counted as the cancel's.
    fired.clear();
    Use(c.tag, [](class frmSearchVorn& s) { s.imgBtnCancel.Click(); });
    EXPECT_EQ(mdMain::CallerTag, c.tagAfterCancel);
    // A cancel does not wipe the earlier selection; PickResult is what tells the opener that
    // nothing was chosen.
    EXPECT_EQ(mdMain::SelFID, "030105");
    Deliver();
    EXPECT_EQ(fired, one(c.onCancel));
    // "frmYuum" gets the same timer for a choice and a cancel, so its "No" is the only difference
    // it sees. The other tags get "N".
    EXPECT_EQ(mdMain::PickResult, c.tag == "frmYuum" ? "No" : "N");
  }
}

TEST_F(SearchPicker, TheCategoryListMarksLunchItemsAndHeadsEachSubGroupOnce) {
  Use("RubJaiJai", [this](class frmSearchVorn& s) {
    s.lblSelectOpt[1].Click();
    EXPECT_EQ(s.BackgroundIndex(), 5);
    s.lblSelectVornType[0].Click();
    EXPECT_EQ(s.BackgroundIndex(), 6);
    auto& g = s.mfgFDataName;
    // 020100 and 020101 share a sub-group, so the heading in column 3 stands on the first and is
    // blank on the second; 020201 begins the next sub-group and has its own heading.
    const int first01 = RowOf(g, "020100"), next01 = RowOf(g, "020101"), first02 = RowOf(g, "020201");
    ASSERT_GE(first01, 0);
    EXPECT_EQ(g.TextMatrix(first01, 3), "เงินอุดหนุนทั่วไป");
    EXPECT_EQ(g.TextMatrix(next01, 3), "");
    EXPECT_EQ(g.TextMatrix(first02, 3), "เงินอุดหนุนจากองค์การปกครองส่วนท้องถิ่น");
    const int lunch = RowOf(g, "020109");
    // The grid text ends with a blank after the suffix, which the pick trims off.
    EXPECT_EQ(g.TextMatrix(lunch, 4), "เงินอุดหนุนโครงการอาหารกลางวัน (รัฐจ่ายผ่าน อปท.) ");
    EXPECT_EQ(g.Format(lunch, 4).foreColor, chart::kNameBlue);
    EXPECT_EQ(g.Format(RowOf(g, "020110"), 4).foreColor, chart::kNameGreen);
    EXPECT_EQ(g.Format(first02, 4).foreColor, chart::kNamePurple);
    EXPECT_EQ(g.Format(next01, 4).foreColor, forms::vbBlack);
    s.lblSelectVornType[1].Click();
    EXPECT_TRUE(s.imgCreateNewINCM.Visible.get());
    // The income category ends with an extra bold row for a new donation. It shows the next free
    // code, 020319, and is marked "NEW" in column 11.
    const int last = g.Rows - 1;
    EXPECT_EQ(g.TextMatrix(last, 4), "เงินบริจาค ที่ระบุชื่อผู้มอบไว้");
    EXPECT_EQ(g.TextMatrix(last, 7), "020319");
    EXPECT_EQ(g.TextMatrix(last, 11), "NEW");
    EXPECT_TRUE(g.Format(last, 4).fontBold);
    s.mfgFDataName.ClickCell(0, 4);
  });
  // From the subsidy list the lunch item comes back with its suffix, trimmed.
  Use("RubJaiJai", [this](class frmSearchVorn& s) {
    s.lblSelectOpt[1].Click();
    s.lblSelectVornType[0].Click();
    s.mfgFDataName.ClickCell(RowOf(s.mfgFDataName, "020109"), 4);
  });
  EXPECT_EQ(mdMain::SelName, "เงินอุดหนุนโครงการอาหารกลางวัน (รัฐจ่ายผ่าน อปท.)");
  EXPECT_EQ(mdMain::SelCATR, "SSDY");
}

TEST_F(SearchPicker, TheNewDonationRowCreatesTheItemOrHandsBackNoChoice) {
  struct Case {
    std::string tag, opener;
    std::string how;  // "confirm", "cancel", "close box"
  } cases[] = {
      {"YokMa", "frmYokMa", "confirm"},
      {"EDIT_YokMa", "frmEDIT_YokMa", "cancel"},
      {"YokMa", "frmYokMa", "close box"},
  };
  // Order matters: the confirm pass uses up 020319, so the two later passes are offered 020320 and
  // can show that it stays unwritten.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tag + " " + c.how);
    fired.clear();
    // The name dialog opens from inside the picker's own script, when its last row is clicked, so
    // its script has to be registered before Use.
    h.OnModal("frmGetNewVornName", [&](forms::Form&) {
      auto& d = frmGetNewVornName();
      // Both names are typed in every pass, so the cancel and close box passes show that entered
      // text is discarded.
      d.textBoriJakNm.Type("ทุนคุณครูสมศรี");
      d.txtShortNm.Type("ทุนสมศรี");
      if (c.how == "confirm") d.imgBtnConf.Click();
      else if (c.how == "cancel") d.imgBtnCancel.Click();
      else d.RequestClose();
    });
    Use(c.tag, [this](class frmSearchVorn& s) {
      s.lblSelectOpt[1].Click();
      s.lblSelectVornType[1].Click();
      s.mfgFDataName.ClickCell(s.mfgFDataName.Rows - 1, 4);
    });
    Deliver();
    EXPECT_EQ(mdMain::CallerTag, "");
    if (c.how == "confirm") {
      EXPECT_EQ(fired, std::vector<std::string>{c.opener + ".tmrSelectVornItem"});
      EXPECT_EQ(mdMain::SelName, "ทุนคุณครูสมศรี");
      EXPECT_EQ(mdMain::SelShortName, "ทุนสมศรี");
      EXPECT_EQ(mdMain::SelFID, "020319");
      EXPECT_EQ(mdMain::SelRKN, "NEW");
      EXPECT_EQ(ChartField("020319", "Name"), "ทุนคุณครูสมศรี");
      // The new item is written to both tables: the chart, and the FDBMIX copy that the name
      // search uses.
      EXPECT_EQ(ChartField("020319", "sName", "FDBMIX"), "ทุนสมศรี");
    } else {
      EXPECT_EQ(fired, std::vector<std::string>{c.opener + ".tmrNotSelectVornType"});
      // The joined string is empty only if all three parts are, so one check covers main group,
      // sub-group and item code.
      EXPECT_EQ(mdMain::SelMainGrp + mdMain::SelSubGrp + mdMain::SelItemCode, "");
      EXPECT_EQ(mdMain::SelFID, "");
      EXPECT_EQ(mdMain::PickResult, "N");
      // Nothing new was written: the next proposal is the same code again.
      EXPECT_EQ(ChartField("020320", "Name"), "<none>");
    }
  }
}

TEST_F(SearchPicker, TheIncomeCodeEditorsSaveReloadsTheIncomeListASecondLater) {
  h.OnModal("frmCreateNewINCM_Code", [](forms::Form&) {
    auto& e = ChartCodeEditorNamed("frmCreateNewINCM_Code");
    e.imgBtnAddNew.Click();
    e.txtDataEntry.Type("ค่าบำรุงห้องคอมพิวเตอร์");
    e.imgRecNewINCM.Click();
  });
  Use("RubJaiJai", [this](class frmSearchVorn& s) {
    s.lblSelectOpt[1].Click();
    s.lblSelectVornType[1].Click();
    s.imgCreateNewINCM.Click();
    // The button stays hidden from the editor's closing until the delayed reload has run.
    EXPECT_FALSE(s.imgCreateNewINCM.Visible.get());
    h.Advance(900);
    // After 900 ms the old list is still shown, with 020319 as the new-donation row. The next 200
    // ms bring the total to 1100, past the one-second delay, and the reload then shows the saved
    // item there.
    EXPECT_EQ(s.mfgFDataName.TextMatrix(RowOf(s.mfgFDataName, "020319"), 4), "เงินบริจาค ที่ระบุชื่อผู้มอบไว้");
    h.Advance(200);
    EXPECT_TRUE(s.imgCreateNewINCM.Visible.get());
    const int row = RowOf(s.mfgFDataName, "020319");
    ASSERT_GE(row, 0);
    EXPECT_EQ(s.mfgFDataName.TextMatrix(row, 4), "ค่าบำรุงห้องคอมพิวเตอร์");
    // With 020319 taken, the new-donation row moves on to the next code.
    EXPECT_EQ(s.mfgFDataName.TextMatrix(s.mfgFDataName.Rows - 1, 7), "020320");
    s.imgBtnCancel.Click();
  });
  // The editor's save leaves this text behind, and cancelling the picker afterwards does not clear
  // it.
  EXPECT_EQ(mdMain::SelItemText, "รับ ค่าบำรุงห้องคอมพิวเตอร์");
}

TEST_F(SearchPicker, TheDialogOffersConfirmOnlyForANameOfMoreThanTwoCharacters) {
  h.OnModal("frmGetNewVornName", [](forms::Form&) {
    auto& d = frmGetNewVornName();
    struct Case {
      std::string text;
      // Length is counted in characters after trimming, not in bytes: "กข" takes six bytes in
      // UTF-8 yet is two characters, so confirm stays hidden, and "กขค" with three shows it.
      bool confirm;
    } cases[] = {{"กข", false}, {"  กข  ", false}, {"กขค", true}, {"ab", false}, {"abc", true}};
    for (const Case& c : cases) {
      d.textBoriJakNm.Text = c.text;
      EXPECT_EQ(d.imgBtnConf.Visible.get(), c.confirm) << c.text;
    }
    d.textBoriJakNm.Text = "";
    d.textBoriJakNm.Type("ทุน");
    // Return moves on to the short name without adding a line break to the text.
    d.textBoriJakNm.PressKey(forms::vbKeyReturn);
    EXPECT_EQ(d.textBoriJakNm.Text.get(), "ทุน");
    EXPECT_TRUE(d.txtShortNm.HasFocus());
    // Set while the dialog is open, this stands for the row picked beforehand; closing without
    // confirming must not overwrite it.
    mdMain::SelName = "แถวที่เลือก";
    d.RequestClose();
  });
  frmGetNewVornName().Show(forms::vbModal);
  EXPECT_FALSE(frmGetNewVornName().ItemCreated());
  EXPECT_EQ(mdMain::SelName, "แถวที่เลือก");
  EXPECT_EQ(CountRows("FDB", "Id_No = '020319'"), 0);
}

class GridPicker : public charttest::ChartTest {};

TEST_F(GridPicker, AChoiceReachesTheAdvanceEditorAndClosingWithoutOneLeavesItAlone) {
  mdMain::CallerTag = "frmEDIT_Yuum";
  h.OnModal("frmVornTypeSelect", [this](forms::Form&) {
    auto& g = frmVornTypeSelect();
    // The grid is empty on opening and fills from a timer, so a script must advance the clock
    // before it clicks a row.
    EXPECT_EQ(g.mfgFDataName.Rows.get(), 0);
    h.Advance(500);
    ASSERT_GT(g.mfgFDataName.Rows.get(), 0);
    // Without a preset the list opens on the subsidy category; column 9 holds the value that a
    // pick copies to SelCATR.
    EXPECT_EQ(g.mfgFDataName.TextMatrix(0, 9), "SSDY");
    g.lblSelectVornType[2].Click();
    g.mfgFDataName.ClickCell(0, 4);
  });
  frmVornTypeSelect().Show(forms::vbModal);
  EXPECT_EQ(mdMain::SelFID, "020701");
  EXPECT_EQ(mdMain::SelName, "ภาษีเงินได้หัก ณ ที่จ่าย");
  EXPECT_EQ(mdMain::SelCATR, "TAX");
  EXPECT_EQ(mdMain::PickResult, "Y");
  EXPECT_EQ(mdMain::CallerTag, "");
  Deliver();
  EXPECT_EQ(fired, std::vector<std::string>{"frmEDIT_Yuum.tmrSelectVornItem"});

  // Closed by its close box, or after an empty category: nothing is handed back.
  for (bool emptyList : {false, true}) {
    fired.clear();
    mdMain::CallerTag = "frmEDIT_Yuum";
    mdMain::PresetMainGrp = "03";  // a preset left by another screen: the list starts empty
    h.OnModal("frmVornTypeSelect", [this, emptyList](forms::Form&) {
      auto& g = frmVornTypeSelect();
      h.Advance(600);
      EXPECT_EQ(g.mfgFDataName.Rows.get(), 0);
      if (emptyList) {
        g.lblSelectVornType[5].Click();  // no activity money in a fresh chart
        // An empty grid has no cell to click, so the handler is called directly. It must close the
        // form without reporting a choice.
        g.mfgFDataName.onClick();
      } else {
        g.RequestClose();
      }
    });
    frmVornTypeSelect().Show(forms::vbModal);
    EXPECT_FALSE(frmVornTypeSelect().Loaded());
    // The earlier choice left "Y" here, so "N" shows that closing resets the result, while SelName
    // keeps its value. Unlike a cancel in the search picker under this tag, no timer fires.
    EXPECT_EQ(mdMain::PickResult, "N");
    EXPECT_EQ(mdMain::SelName, "ภาษีเงินได้หัก ณ ที่จ่าย");
    Deliver();
    EXPECT_TRUE(fired.empty());
  }
}

TEST_F(GridPicker, TheJournalSidesHearAChoiceOrNoAction) {
  for (std::string side : {"Rub", "Jai"}) {
    for (bool choose : {true, false}) {
      fired.clear();
      // Set again in each pass, because a choice clears the tag.
      mdMain::CallerTag = "RubJai";
      mdMain::SubMenuCode = side;
      h.OnModal("frmVornTypeSelect", [this, choose](forms::Form&) {
        h.Advance(500);
        if (choose) frmVornTypeSelect().mfgFDataName.ClickCell(0, 4);
        else frmVornTypeSelect().RequestClose();
      });
      frmVornTypeSelect().Show(forms::vbModal);
      Deliver();
      // The expected timer is built from outcome and side: closing without a choice on "Jai" gives
      // frmMain_RubJai.tmrNoActionJai.
      EXPECT_EQ(fired, std::vector<std::string>{"frmMain_RubJai." +
                                                std::string(choose ? "tmrSelectVornItem" : "tmrNoAction") + side});
    }
  }
}

}  // namespace
