/*
 * Asks for the name and short name of a new donation, adds it to the chart and leaves it in mdMain
 * as the chosen item. Form_Load resets the result, a long enough name reveals the confirm button,
 * and confirming writes to the chart before anything is handed over. Refusal and cancel both clear
 * the two shared names and close. The keyboard turns to Thai when a box gets the focus and back to
 * US English on closing.
 */
#include "chart/frmGetNewVornName.h"

#include "core/hand_over.h"
#include "core/lookups.h"
#include "core/mdMain.h"
#include "core/tool_window.h"
#include "chart/chart_codes.h"
#include "chart/pictures.h"
#include "platform/forms/runtime.h"

MT_SCREEN_INSTANCE(frmGetNewVornName)

frmGetNewVornName::frmGetNewVornName() : forms::Form("frmGetNewVornName") {
  MakeToolWindow(*this, 9.75);
  ControlBox = true;
  Caption = "เพิ่มรายการเงินบริจาค";
  Width = 8060;
  Height = 4260;
  {
    // Each caption beside its own box.
    forms::Picture p = chart::Pic("chart.newname", "เพิ่มรายการเงินบริจาค ที่ระบุชื่อผู้มอบ");
    p.captions = {{360, 1950, "ชื่อรายการ", 10}, {360, 2340, "ชื่อย่อ", 10}};
    Picture = p;
  }
  textBoriJakNm.Move(2160, 1890, 5415, 375);
  textBoriJakNm.TabIndex = 0;
  txtShortNm.Move(2160, 2280, 2175, 375);
  txtShortNm.TabIndex = 1;
  imgBtnCancel.Move(4240, 2880, 1635, 345);
  imgBtnCancel.ButtonFace = "ยกเลิก";
  imgBtnConf.Move(5930, 2880, 1635, 345);
  imgBtnConf.ButtonFace = "ตกลง";
  imgBtnConf.Visible = false;

  textBoriJakNm.onChange = [this] { textBoriJakNm_Change(); };
  textBoriJakNm.onKeyPress = [this](int& k) { textBoriJakNm_KeyPress(k); };
  textBoriJakNm.onGotFocus = [] { forms::LoadKeyboardLayout("0000041e"); };
  txtShortNm.onGotFocus = [] { forms::LoadKeyboardLayout("0000041e"); };
  imgBtnConf.onClick = [this] { imgBtnConf_Click(); };
  imgBtnCancel.onClick = [this] { imgBtnCancel_Click(); };
  CancelControls = {&imgBtnCancel};
}

void frmGetNewVornName::Form_Load() {
  // Cleared on each load, so ItemCreated() speaks for the latest opening only.
  created_ = false;
  const auto& screen = forms::Screen();
  Move((screen.Width - 8060) / 2, (screen.Height - 4260) / 2, 8060, 4260);
}

void frmGetNewVornName::textBoriJakNm_Change() {
  // Counted after trimming: two characters leave the button hidden, three show it.
  imgBtnConf.Visible = forms::CharCount(TrimStoredText(textBoriJakNm.Text.get())) > 2;
}

void frmGetNewVornName::textBoriJakNm_KeyPress(int& KeyAscii) {
  if (KeyAscii == forms::vbKeyReturn) {
    // Zeroing the key swallows the Enter, which here only moves the focus on.
    KeyAscii = 0;
    FocusNext();
  }
}

void frmGetNewVornName::imgBtnConf_Click() {
  const std::string name = TrimStoredText(textBoriJakNm.Text.get());
  const std::string shortName = TrimStoredText(txtShortNm.Text.get());
  std::string idNo;
  chart::ChartWrite result = chart::AddChartItem(chart::CodeKind::New, name, true, shortName, true, &idNo);
  if (result != chart::ChartWrite::Done) {
    forms::MsgBox(chart::RefusalText(result), forms::vbOKOnly | forms::vbExclamation, "เพิ่มรายการ");
    // A refusal closes the dialog through the cancel path, so what was typed is lost and created_
    // stays false.
    imgBtnCancel_Click();
    return;
  }
  // The item code is characters five and six of idNo: "020307" would give "07".
  chart::SetChosenAfterSave(chart::CodeKind::New, true, name);
  // The item made may not be the row the picker proposed: hand back its own code.
  mdMain::HandOver(
      mdMain::ChosenItem{.ItemCode = idNo.substr(4, 2), .FID = idNo, .Name = name, .ShortName = shortName});
  created_ = true;
  forms::LoadKeyboardLayout("00000409");
  Unload();
}

void frmGetNewVornName::imgBtnCancel_Click() {
  mdMain::SelName.clear();
  mdMain::SelShortName.clear();
  forms::LoadKeyboardLayout("00000409");
  Unload();
}

void frmGetNewVornName::Form_Unload(int& /*Cancel*/) { forms::LoadKeyboardLayout("00000409"); }
