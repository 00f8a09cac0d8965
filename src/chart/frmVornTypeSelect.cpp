/*
 * Lets the user pick a chart item from a grid that shows one of six categories at a time, and
 * reports the outcome to the opener named by CallerTag. A click on a tab refills the grid, and a
 * click on a row copies it into mdMain, hands back and closes. Closing by the close box also ends
 * in HandBack, through Form_Unload, and handedBack_ keeps the opener from being told twice.
 */
#include "chart/frmVornTypeSelect.h"

#include "core/mdMain.h"
#include "core/tool_window.h"
#include "chart/chart_grid.h"
#include "chart/pictures.h"
#include "platform/forms/runtime.h"

MT_SCREEN_INSTANCE(frmVornTypeSelect)

namespace {

const char* const kTabFaces[6] = {"เงินอุดหนุน",      "เงินรายได้สถานศึกษา", "ภาษีหัก ณ ที่จ่าย", "เงินประกันสัญญาและเงินฝาก",
                                  "เงินรายได้แผ่นดิน", "เงินกิจกรรม"};

void SwitchOn(const char* form, const char* timer) { forms::FormByName(form).TimerNamed(timer).Enabled = true; }

}  // namespace

frmVornTypeSelect::frmVornTypeSelect() : forms::Form("frmVornTypeSelect") {
  MakeToolWindow(*this);
  ControlBox = true;
  Caption = "เลือกรายการประเภทเงิน";
  Width = 11640;
  Height = 10830;
  Picture = chart::Pic("chart.typeselect", "เลือกรายการประเภทเงิน", {"คลิกหมวดของเงิน แล้วคลิกชื่อรายการในตาราง"});
  for (int i = 0; i < 6; ++i) {
    // Two columns of three: tab 4 gets left 6000 and top 600 + 480 * 1 = 1080.
    const int left = i < 3 ? 720 : 6000, top = 600 + 480 * (i % 3);
    lblTrans[i].Move(left, top, 270, 255);
    lblTrans[i].BorderStyle = 1;
    lblSelectVornType[i].Move(left + 360, top - 30, 4200, 300);
    lblSelectVornType[i].BackStyle = 0;
    lblSelectVornType[i].ButtonFace = kTabFaces[i];
    lblSelectVornType[i].onClick = [this, i] { lblSelectVornType_Click(i); };
    forms::AnswerAs(lblTrans[i], lblSelectVornType[i]);
  }
  imgChk.Move(lblTrans[0].Left + 20, lblTrans[0].Top + 20, 225, 210);
  imgChk.Picture = chart::Pic("chart.check", "", {}, "marker");
  mfgFDataName.Move(135, 2145, 11265, 8100);
  tmrStart.Interval = 500;
  tmrStart.onTimer = [this] { tmrStart_Timer(); };
  mfgFDataName.onClick = [this] { mfgFDataName_Click(); };
}

void frmVornTypeSelect::Form_Load() {
  // Has to be reset at each load; left true from an earlier use, it would make Form_Unload skip
  // the report of no choice.
  handedBack_ = false;
  mdMain::PickResult = "N";
  Move(720, 220);
  chart::SetupChartGrid(mfgFDataName);
  mfgFDataName.Rows = 0;
  tmrStart.Enabled = true;
}

// Runs once per load. With a preset main group or subgroup the grid stays empty until a tab is
// clicked.
void frmVornTypeSelect::tmrStart_Timer() {
  if (mdMain::PresetMainGrp.empty() && mdMain::PresetSubGrp.empty())
    chart::FillCategoryGrid(mfgFDataName, "SSDY", false);
  tmrStart.Enabled = false;
}

// The index is not checked, so it must be 0 to 5, as the constructor's handlers pass it.
void frmVornTypeSelect::lblSelectVornType_Click(int index) {
  imgChk.Move(lblTrans[index].Left + 20, lblTrans[index].Top + 20);
  imgChk.Visible = true;
  chart::FillCategoryGrid(mfgFDataName, kCategoryWords[index], false);
}

void frmVornTypeSelect::mfgFDataName_Click() {
  bool chosen = false;
  if (mfgFDataName.Rows > 0) {
    chart::CopyGridRowToChoice(mfgFDataName, mfgFDataName.Row);
    mdMain::PickResult = "Y";
    chosen = true;
  }
  // Comes before Unload: it sets handedBack_, without which Form_Unload would report no choice
  // right after a real one.
  HandBack(chosen);
  Unload();
}

void frmVornTypeSelect::Form_Unload(int& /*Cancel*/) {
  // Closed by its close box: no choice.
  if (!handedBack_) HandBack(false);
}

// For "RubJai" both outcomes have a timer, on the side SubMenuCode names. The flag is set first,
// so it holds even on the early return below, where CallerTag stays set.
void frmVornTypeSelect::HandBack(bool chosen) {
  handedBack_ = true;
  using mdMain::CallerTag;
  if (CallerTag == "frmEDIT_Yuum") {
    // Without a choice the advance editor is not told: its timer would put
    // an earlier choice into its field.
    if (!chosen) return;
    CallerTag.clear();
    SwitchOn("frmEDIT_Yuum", "tmrSelectVornItem");
  } else if (CallerTag == "RubJai") {
    CallerTag.clear();
    const std::string& side = mdMain::SubMenuCode;
    if (side == "Rub") SwitchOn("frmMain_RubJai", chosen ? "tmrSelectVornItemRub" : "tmrNoActionRub");
    if (side == "Jai") SwitchOn("frmMain_RubJai", chosen ? "tmrSelectVornItemJai" : "tmrNoActionJai");
  }
}
