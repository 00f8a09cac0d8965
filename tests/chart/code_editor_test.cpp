// The five chart-code editors: modes, saves, deletes and whom they notify.
#include <gtest/gtest.h>

#include "core/mdMain.h"
#include "chart/frmChartCodeEditor.h"
#include "chart/frmListRaiKanRub.h"
#include "chart/frmSearchVorn.h"
#include "chart_test_support.h"

namespace {

// Drives the chart-code editors as a user would: a script is registered for the modal form, the
// form is shown, and the script clicks, types and closes it. An editor starts out browsing, goes
// into add, rename or delete mode, and leaves it by a save, a cancel, an answered question or the
// close box. Afterwards the tests compare the chart rows, the mdMain selection and the picker
// timers, since an editor reports to a picker by switching on one of its timers. Where the picker
// depends on CallerTag, the tag has to be set before the editor is used.
class CodeEditor : public charttest::ChartTest {
 protected:
  // The editor's run as a user, shown modally (from no picker in particular).
  void Use(const std::string& name, const std::function<void(ChartCodeEditor&)>& script) {
    // Registered before Show, because the script runs while the modal form is up; once Show
    // returns, the visit is over and its results can be checked.
    h.OnModal(name, [name, script](forms::Form&) { script(ChartCodeEditorNamed(name)); });
    ChartCodeEditorNamed(name).Show(forms::vbModal);
  }
  // Column 7 of the grid holds the Id_No. The result is -1 when the code is not listed, so callers
  // need to have added a row the editor lists.
  static int RowOf(forms::FlexGrid& g, const std::string& idNo) {
    for (int r = 0; r < g.Rows; ++r)
      if (g.TextMatrix(r, 7) == idNo) return r;
    return -1;
  }
  // Which picker timers are armed (switched on and not yet fired).
  std::vector<std::string> Armed() {
    std::vector<std::string> on;
    for (const char* f : {"frmSearchVorn", "frmListRaiKanRub", "frmListRaiKanRubYokMa"}) {
      // Passes over a picker that does not exist yet, so that looking for armed timers works on
      // existing forms alone.
      if (!forms::ExistingForm(f)) continue;
      for (const char* t : {"tmrRefresh", "tmrProjSupp", "tmrBoriJank", "tmrINCM_Other"}) {
        forms::Control* c = forms::FormByName(f).ControlNamed(t);
        if (c && static_cast<forms::Timer*>(c)->Armed()) on.push_back(std::string(f) + "." + t);
      }
    }
    return on;
  }
};

TEST_F(CodeEditor, AnAddLandsInTheEditorsKindAndNotifiesItsOpener) {
  // The cases share one database, so the codes run on from row to row: 020205 to 020207 and 020319
  // to 020323. For the project and donation editors the tag picks the picker, and "YokMa" or an
  // empty tag notifies none. The RubJai income editor reaches frmListRaiKanRub even with an empty
  // tag.
  struct Case {
    std::string editor, callerTag, idNo, rkn, notified;
  } cases[] = {
      {"frmCreateNewINCM_Code", "", "020319", "NEW", "frmSearchVorn.tmrRefresh"},
      {"frmCreateNew_ProjSupp", "frmListRaiKanRub", "020205", "PROJN", "frmListRaiKanRub.tmrProjSupp"},
      {"frmCreateNew_ProjSupp", "frmListRaiKanRubYokMa", "020206", "PROJN", "frmListRaiKanRubYokMa.tmrProjSupp"},
      {"frmCreateNew_ProjSupp", "YokMa", "020207", "PROJN", ""},
      {"frmCreateNew_BoriJak", "frmListRaiKanRubYokMa", "020320", "BORIN", "frmListRaiKanRubYokMa.tmrBoriJank"},
      {"frmCreateNew_BoriJak", "", "020321", "BORIN", ""},
      {"frmCreateNewINCM_YokMa", "frmListRaiKanRubYokMa", "020322", "INCMN", "frmListRaiKanRubYokMa.tmrINCM_Other"},
      {"frmCreateNewINCM_RubJai", "", "020323", "INCMN", "frmListRaiKanRub.tmrINCM_Other"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.editor + " from " + c.callerTag);
    forms::Runtime::Get().Reset();
    SetUp_Openers();
    mdMain::CallerTag = c.callerTag;
    Use(c.editor, [](ChartCodeEditor& e) {
      e.imgBtnAddNew.Click();
      EXPECT_EQ(e.CodeEditMode, "AddNew");
      EXPECT_EQ(e.BackgroundIndex(), 2);
      // The save button stays hidden until something is typed, so an empty name cannot be saved by
      // a click.
      EXPECT_FALSE(e.imgRecNewINCM.Visible.get());
      e.txtDataEntry.Type("  รายการใหม่ ");
      e.imgRecNewINCM.Click();
    });
    EXPECT_FALSE(ChartCodeEditorNamed(c.editor).Loaded());
    EXPECT_EQ(ChartField(c.idNo, "Name"), "รายการใหม่");
    EXPECT_EQ(ChartField(c.idNo, "RKN"), c.rkn);
    // The saved code can still be read from the editor after it has closed.
    EXPECT_EQ(ChartCodeEditorNamed(c.editor).CodeEditIdNo, c.idNo);
    EXPECT_EQ(mdMain::SelRKN, c.rkn);
    EXPECT_EQ(mdMain::CallerTag, c.callerTag);  // the saves leave the tag to the pickers
    // Compared before the clock moves, because a timer that has fired no longer counts as armed.
    EXPECT_EQ(Armed(), c.notified.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.notified});
  }
}

TEST_F(CodeEditor, RenameLoadsTheClickedRowAndRewritesOnlyItsNames) {
  AddChartRow("FDB", "03", "30", 30, "ค่าเช่าเดิม");
  const int64_t rows = CountRows("FDB");
  Use("frmCreateNewINCM_RubJai", [this](ChartCodeEditor& e) {
    e.imgEditNewCode.Click();
    EXPECT_FALSE(e.imgBtnAddNew.Visible.get());
    EXPECT_EQ(e.BackgroundIndex(), 3);
    e.mfgFDataName.ClickCell(RowOf(e.mfgFDataName, "020330"), 4);
    EXPECT_EQ(e.CodeEditIdNo, "020330");
    EXPECT_EQ(e.txtDataEntry.Text.get(), "ค่าเช่าเดิม");
    EXPECT_TRUE(e.picDataEntry.Visible.get());
    // Empties the loaded name first, so that what is typed is the whole new name.
    e.txtDataEntry.Text = "";
    e.txtDataEntry.Type("ค่าเช่าใหม่");
    e.imgRecNewINCM.Click();
  });
  EXPECT_EQ(ChartField("020330", "Name"), "ค่าเช่าใหม่");
  EXPECT_EQ(ChartField("020330", "Odr"), "30");
  // An unchanged row count, with order 30 kept, shows the row was updated in place and not added
  // anew.
  EXPECT_EQ(CountRows("FDB"), rows);
  EXPECT_EQ(mdMain::SelItemText, "ค่าเช่าใหม่");
}

TEST_F(CodeEditor, DeleteAsksThenDeletesOrRefusesAndAlwaysClosesAndNotifies) {
  AddChartRow("FDB", "03", "30", 30, "ทุนที่จะลบ", "INCM", "BORIN");
  AddChartRow("FDB", "03", "31", 31, "ทุนที่ใช้แล้ว", "INCM", "BORIN");
  Exec("INSERT INTO VORN02 (FYear, Id_No, FID) VALUES ('2563', 1, '020331')");
  // 020330 is declined first and must survive that, because the last case deletes it. 020331 is
  // refused on account of its VORN02 row, even though the user says yes.
  struct Case {
    std::string idNo;
    int answer;
    bool gone;
    std::string refusal;
  } cases[] = {
      {"020330", forms::vbNo, false, ""},
      {"020331", forms::vbYes, false, "ไม่สามารถลบรหัสนี้ได้ เนื่องจากมีรายการรับ-จ่ายเงินที่ใช้รหัสนี้อยู่"},
      {"020330", forms::vbYes, true, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.idNo);
    h.ClearBoxes();
    mdMain::CallerTag = "frmListRaiKanRub";
    // Given before the editor is shown, because the question comes up inside the click on the row.
    h.Answer(c.answer);
    Use("frmCreateNew_BoriJak", [&](ChartCodeEditor& e) {
      e.imgDelNewCode.Click();
      EXPECT_EQ(e.BackgroundIndex(), 4);
      e.mfgFDataName.ClickCell(RowOf(e.mfgFDataName, c.idNo), 4);
    });
    ASSERT_GE(h.Boxes().size(), 1u);
    EXPECT_EQ(h.Boxes()[0].prompt, "ท่านต้องการที่จะลบรหัส นี้  ใช่หรือไม่? ...");
    EXPECT_EQ(h.Boxes()[0].title, "การลบข้อมูล");
    EXPECT_EQ(h.Boxes()[0].buttons, forms::vbYesNo);
    EXPECT_EQ(ChartField(c.idNo, "Id_No") == "<none>", c.gone);
    if (!c.refusal.empty()) {
      EXPECT_EQ(h.Boxes().back().prompt, c.refusal);
    }
    // The picker is notified after a No and after a refusal too, not just after a delete.
    EXPECT_EQ(Armed(), std::vector<std::string>{"frmListRaiKanRub.tmrBoriJank"});
    // Lets the armed timer run, so that the next case does not find it still armed.
    h.Advance(1000);
  }
}

TEST_F(CodeEditor, EveryVisitOpensBrowsingWhateverTheLastOneEndedIn) {
  AddChartRow("FDB", "03", "30", 30, "ทุนหนึ่ง", "INCM", "BORIN");
  h.Answer(forms::vbNo);
  Use("frmCreateNew_BoriJak", [this](ChartCodeEditor& e) {
    // Ends the first visit in delete mode with a No, the state that must not carry over into the
    // next visit.
    e.imgDelNewCode.Click();
    e.mfgFDataName.ClickCell(RowOf(e.mfgFDataName, "020330"), 4);
  });
  // A rename left by the close box, then a visit that only clicks the list.
  Use("frmCreateNew_BoriJak", [](ChartCodeEditor& e) {
    EXPECT_EQ(e.CodeEditMode, "");
    EXPECT_EQ(e.BackgroundIndex(), 1);
    EXPECT_TRUE(e.imgBtnAddNew.Visible.get());
    e.mfgFDataName.ClickCell(0, 4);  // browsing: nothing happens
    EXPECT_TRUE(e.Loaded());
    // Leaves by the close box in rename mode, so the third visit would open the entry panel on a
    // click if the mode were kept.
    e.imgEditNewCode.Click();
    e.RequestClose();
  });
  // Counted before the last visit: a delete mode left over would ask its question and raise the
  // number.
  const size_t boxes = h.Boxes().size();
  Use("frmCreateNew_BoriJak", [](ChartCodeEditor& e) {
    EXPECT_EQ(e.CodeEditMode, "");
    e.mfgFDataName.ClickCell(0, 4);
    EXPECT_FALSE(e.picDataEntry.Visible.get());
    e.RequestClose();
  });
  EXPECT_EQ(h.Boxes().size(), boxes);
  EXPECT_EQ(ChartField("020330", "Name"), "ทุนหนึ่ง");
}

TEST_F(CodeEditor, CancelReturnsToBrowsingAndTheCloseBoxSavesAndSignalsNothing) {
  mdMain::CallerTag = "frmListRaiKanRub";
  Use("frmCreateNew_ProjSupp", [](ChartCodeEditor& e) {
    e.imgBtnAddNew.Click();
    e.txtDataEntry.Type("โครงการค้าง");
    // Cancelling clears the typed text along with the mode; otherwise the next add would begin
    // with the abandoned name.
    e.CancelAddNewCode();
    EXPECT_EQ(e.CodeEditMode, "");
    EXPECT_EQ(e.txtDataEntry.Text.get(), "");
    EXPECT_FALSE(e.picDataEntry.Visible.get());
    EXPECT_TRUE(e.imgDelNewCode.Visible.get());
    e.imgBtnAddNew.Click();
    e.txtDataEntry.Type("โครงการปิดหน้าต่าง");
    e.RequestClose();
  });
  // Zero shows that neither typed name was saved, the cancelled one or the one left by the close
  // box.
  EXPECT_EQ(CountRows("FDB", "RKN = 'PROJN'"), 0);
  // The tag names a picker that a save would have notified, so an empty list means the close box
  // itself stayed silent.
  EXPECT_TRUE(Armed().empty());
}

TEST_F(CodeEditor, RenameAndDeleteCanBeGivenUpBeforeARowIsClicked) {
  AddChartRow("FDB", "03", "30", 30, "ทุนหนึ่ง", "INCM", "BORIN");
  Use("frmCreateNew_BoriJak", [](ChartCodeEditor& e) {
    EXPECT_FALSE(e.imgCancelSetNewCode.Visible.get());
    for (forms::Image* mode : {&e.imgEditNewCode, &e.imgDelNewCode}) {
      SCOPED_TRACE(mode->Name());
      mode->Click();
      // Before a row is clicked there is no entry panel with a cancel of its own, so this button
      // is the way back to browsing.
      ASSERT_TRUE(e.imgCancelSetNewCode.Visible.get());
      e.imgCancelSetNewCode.Click();
      EXPECT_EQ(e.CodeEditMode, "");
      EXPECT_EQ(e.BackgroundIndex(), 1);
      EXPECT_TRUE(e.imgBtnAddNew.Visible.get());
      EXPECT_FALSE(e.imgCancelSetNewCode.Visible.get());
      e.mfgFDataName.ClickCell(0, 4);  // browsing again: a click opens nothing
      EXPECT_FALSE(e.picDataEntry.Visible.get());
    }
    // Once a row is taken for a rename, the entry panel's own cancel is the one shown.
    e.imgEditNewCode.Click();
    e.mfgFDataName.ClickCell(0, 4);
    EXPECT_TRUE(e.picDataEntry.Visible.get());
    EXPECT_FALSE(e.imgCancelSetNewCode.Visible.get());
    e.imgCancelAddNewCode.Click();
    EXPECT_EQ(e.CodeEditMode, "");
    e.RequestClose();
  });
  EXPECT_EQ(ChartField("020330", "Name"), "ทุนหนึ่ง");
  // Delete mode was entered and given up as well, so the row must still be there.
  EXPECT_EQ(CountRows("FDB", "RKN = 'BORIN'"), 1);
}

}  // namespace
