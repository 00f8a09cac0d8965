/*
 * Finds one item of the money chart, either by typing the start of its name or by picking from one
 * of six category grids, and hands it to the screen that asked. The choice travels through mdMain:
 * the selected codes and PickResult are written first, then a timer is switched on in the opener
 * that CallerTag names, and that timer's handler does the rest. Cancelling takes a separate path
 * with its own timers. The name view and the category view share the form and take turns by
 * visibility, each with its own numbered background. Form_Load has to run before each use, since
 * it resets PickResult to "N".
 */
#include "chart/frmSearchVorn.h"

#include <algorithm>

#include "core/hand_over.h"
#include "core/lookups.h"
#include "core/mdMain.h"
#include "chart/chart_grid.h"
#include "chart/frmGetNewVornName.h"
#include "chart/frmListRaiKanRub.h"
#include "chart/frmVornTypeSelect.h"
#include "chart/pictures.h"
#include "platform/forms/runtime.h"

MT_SCREEN_INSTANCE(frmSearchVorn)

namespace {

// Parallel to kCategoryWords, kTabPlaces and kBoxPlaces: position i names the same category in all
// four, so a reordering has to be made in each. Tab 1, for example, pairs with "INCM", and
// lblSelectVornType_Click relies on that.
const char* const kTabFaces[6] = {"เงินอุดหนุน",      "เงินรายได้สถานศึกษา", "ภาษีหัก ณ ที่จ่าย", "เงินประกันสัญญาและเงินฝาก",
                                  "เงินรายได้แผ่นดิน", "เงินกิจกรรม"};
constexpr int kGroupWidth = 10950;  // the category chooser
struct Place {
  int left, top, width, height;
};
const Place kTabPlaces[6] = {{4680, 75, 1620, 300}, {4680, 560, 2460, 300}, {4800, 1035, 2460, 300},
                             {7560, 75, 3660, 300}, {7560, 555, 2220, 300}, {7680, 1040, 1260, 300}};
const Place kBoxPlaces[6] = {{4740, 80, 270, 255}, {4740, 585, 270, 255}, {4740, 1065, 270, 255},
                             {7620, 80, 270, 255}, {7620, 585, 270, 255}, {7620, 1065, 270, 255}};

// Position i is background number i + 1. ShowBackground(5), for example, shows entry 4, the prompt
// to choose a category.
const char* const kBackgrounds[6] = {
    "เลือกรายการแล้ว",  "พิมพ์ชื่อรายการอย่างน้อย 2 ตัวอักษร", "ไม่พบชื่อรายการที่ขึ้นต้นด้วยข้อความนี้", "คลิกชื่อรายการที่ต้องการ",
    "เลือกหมวดของเงิน", "คลิกชื่อรายการในตาราง",
};

// Openers are reached by form and timer name, not by a direct call. The choice must therefore be
// stored in mdMain before this runs, because the opener's handler reads it from there.
void SwitchOn(const char* form, const char* timer) { forms::FormByName(form).TimerNamed(timer).Enabled = true; }

}  // namespace

// The code has to stay last and six characters long: lstVornName_Click recovers it by cutting the
// final six characters off the entry.
std::string FoundNameEntry(const std::string& name, const std::string& idNo) {
  return TrimStoredText(name) + std::string(120, ' ') + TrimStoredText(idNo);
}

// Sets what holds for the form's whole life: layout, faces and handlers. Whatever depends on the
// opener or has to be fresh at each opening is left to Form_Load.
frmSearchVorn::frmSearchVorn() : forms::Form("frmSearchVorn") {
  BorderStyle = forms::vbFixedSingle;
  ControlBox = false;
  MinButton = false;
  MaxButton = false;
  Caption = "ค้นหารายการประเภทเงิน";
  FontName = "Tahoma";
  FontSize = 9.75;
  Width = 12945;
  Height = 11415;
  Picture = chart::Pic("chart.search.start", "ค้นหารายการประเภทเงิน", {"ค้นหาจากชื่อ หรือ เลือกจากหมวดของเงิน"});
  for (int i = 0; i < 6; ++i)
    imgListBG.Add(chart::Pic("chart.search." + std::to_string(i + 1), "ค้นหารายการประเภทเงิน", {kBackgrounds[i]}));

  lblSelectOpt[0].Move(1440, 2280, 2295, 350);
  lblSelectOpt[0].ButtonFace = "ค้นหาจากชื่อ";
  lblSelectOpt[1].Move(1440, 2760, 2535, 345);
  lblSelectOpt[1].ButtonFace = "เลือกจากหมวดของเงิน";
  txtSeek.Move(3840, 2320, 2265, 360);
  txtSeek.BorderStyle = 0;
  txtSeek.FontName = "Tahoma";
  txtSeek.FontSize = 11.25;
  txtSeek.Visible = false;
  Frame1.Move(3720, 2600, 2655, 135);
  Frame1.BorderStyle = 0;
  Frame1.BackColor = forms::vbWhite;
  // The strip widens the box's white below it; over the box it would cut off
  // the vowels written below the line.
  txtSeek.ZOrder(0);
  lstVornName.Move(5640, 3720, 4935, 5430);
  lstVornName.FontName = "Tahoma";
  lstVornName.FontSize = 11.25;
  lstVornName.Visible = false;
  picSelectGroup.Move(0, 2000, kGroupWidth, 1365);
  picSelectGroup.Visible = false;
  // The categories start at the chooser's top edge: a title band there would lie
  // under them and under the way back, so the heading stands in the free corner.
  forms::Picture group = chart::Pic("chart.search.group", "", {}, "panel");
  group.captions = {{1440, 760, "หมวดของเงิน", 11}};
  picSelectGroup.Picture = group;
  // The container is set before Move because the coordinates that follow count from the chooser's
  // corner, not from the form's.
  lblSelectOpt[2].SetContainer(picSelectGroup);
  lblSelectOpt[2].Move(1440, 240, 2295, 345);
  lblSelectOpt[2].ButtonFace = "ค้นหาจากชื่อ";
  for (int i = 0; i < 3; ++i) {
    lblSelectOpt[i].BackStyle = 0;
    lblSelectOpt[i].onClick = [this, i] { lblSelectOpt_Click(i); };
  }
  for (int i = 0; i < 6; ++i) {
    lblSelectVornType[i].SetContainer(picSelectGroup);
    lblTrans[i].SetContainer(picSelectGroup);
    const Place& t = kTabPlaces[i];
    const Place& b = kBoxPlaces[i];
    lblTrans[i].Move(b.left, b.top, b.width, b.height);
    lblTrans[i].BorderStyle = 1;
    lblTrans[i].FontName = "CordiaUPC";
    lblTrans[i].FontSize = 14.25;
    // Clear of the tick box, and inside the chooser: the longest name would run past its edge.
    const int faceLeft = t.left + 360;
    // Tab 3 starts at 7560 + 360 = 7920, which leaves 10950 - 60 - 7920 = 2970, so its listed
    // width of 3660 is cut to 2970. Tab 0 keeps its 1620.
    lblSelectVornType[i].Move(faceLeft, t.top, std::min(t.width, kGroupWidth - 60 - faceLeft), t.height);
    lblSelectVornType[i].BackStyle = 0;
    lblSelectVornType[i].ButtonFace = kTabFaces[i];
    lblSelectVornType[i].onClick = [this, i] { lblSelectVornType_Click(i); };
    forms::AnswerAs(lblTrans[i], lblSelectVornType[i]);
  }
  imgChk.SetContainer(picSelectGroup);
  imgChk.Move(0, 0, 225, 210);
  imgChk.Visible = false;
  imgChk.Picture = chart::Pic("chart.check", "", {}, "marker");
  fraGrid.Move(100, 3480, 10740, 7875);
  fraGrid.BorderStyle = 0;
  fraGrid.BackColor = forms::vbWhite;
  fraGrid.Visible = false;
  Image1.SetContainer(fraGrid);
  Image1.Move(0, 0, 10740, 420);
  Image1.Picture = chart::Pic("chart.search.strip", "รายการประเภทเงิน", {}, "panel");
  mfgFDataName.SetContainer(fraGrid);
  mfgFDataName.Move(0, 360, 10740, 7455);
  lblClose.SetContainer(fraGrid);
  lblClose.Move(10320, 0, 375, 495);
  lblClose.BackStyle = 0;
  lblClose.ButtonFace = "ปิด";
  imgCreateNewINCM.Move(9480, 120, 1635, 345);
  imgCreateNewINCM.ButtonFace = "เพิ่มรหัสเงินรายได้";
  // Stays hidden until the income category is shown, since it adds income codes only.
  imgCreateNewINCM.Visible = false;
  imgBtnCancel.Move(11160, 120, 1635, 345);
  imgBtnCancel.ButtonFace = "ยกเลิก";
  tmrRefresh.Interval = 1000;
  tmrStart.Interval = 500;

  txtSeek.onChange = [this] { txtSeek_Change(); };
  mfgFDataName.onClick = [this] { mfgFDataName_Click(); };
  lstVornName.onClick = [this] { lstVornName_Click(); };
  imgBtnCancel.onClick = [this] { imgBtnCancel_Click(); };
  lblClose.onClick = [this] { lblClose_Click(); };
  CancelControls = {&imgBtnCancel, &lblClose};
  imgCreateNewINCM.onClick = [this] { imgCreateNewINCM_Click(); };
  tmrRefresh.onTimer = [this] { tmrRefresh_Timer(); };
  tmrStart.onTimer = [this] { tmrStart_Timer(); };
}

// Numbers start at 1. Zero means the form's own picture and is set directly in Form_Load, not
// through here.
void frmSearchVorn::ShowBackground(int n) {
  bg_ = n;
  Picture = imgListBG.ListImages(n).Picture;
}

// Brings the form back to its opening state and places it to suit the opener. CallerTag must
// already be set by then; a tag not listed here keeps the default place.
void frmSearchVorn::Form_Load() {
  bg_ = 0;
  Move(720, 220);
  chart::SetupChartGrid(mfgFDataName);
  mfgFDataName.Rows = 0;
  const std::string& tag = mdMain::CallerTag;
  if (tag == "YokMa") Move(60, 20, 13080, 11460);
  else if (tag == "frmYuum") Left = 880;
  else if (tag == "BankTransferTo") Left = 180;
  else if (tag == "frmYuumChodCeuy") Left = 1040;
  fraGrid.Move(100, 3480);
  picSelectGroup.Move(0, 2000);
  // Until an item is really taken the result reads "N", so an opener that looks at PickResult does
  // not mistake a closed form for a choice.
  mdMain::PickResult = "N";
}

// Swaps the category side for the name side. It leaves the typed text and the found names alone; a
// caller that wants an empty list clears it first, as lblSelectOpt_Click does.
void frmSearchVorn::NameSearchView() {
  txtSeek.Visible = true;
  lstVornName.Visible = true;
  mfgFDataName.Clear();
  fraGrid.Visible = false;
  imgChk.Visible = false;
  picSelectGroup.Visible = false;
  // The Thai keyboard layout, for typing Thai names; the category view switches to US English
  // instead.
  forms::LoadKeyboardLayout("0000041e");
  ShowBackground(2);
}

// Options 0 and 2 do the same thing from two places: 0 sits on the form, 2 inside the chooser as
// the way back. Option 1 opens the chooser, with the grid hidden until a category is clicked.
void frmSearchVorn::lblSelectOpt_Click(int index) {
  if (index == 0 || index == 2) {
    lstVornName.Clear();
    NameSearchView();
    txtSeek.SetFocus();
  } else if (index == 1) {
    txtSeek.Visible = false;
    lstVornName.Visible = false;
    picSelectGroup.Visible = true;
    fraGrid.Visible = false;
    forms::LoadKeyboardLayout("00000409");
    ShowBackground(5);
  }
}

// Runs at each change of the typed text. Below two characters, counted after trimming, it asks the
// database nothing and hides the list, so names from a longer text do not linger on screen.
void frmSearchVorn::txtSeek_Change() {
  const std::string text = TrimStoredText(txtSeek.Text.get());
  if (forms::CharCount(text) < 2) {
    ShowBackground(2);
    lstVornName.Visible = false;
    return;
  }
  // The typed text is a bound parameter, its "%" and "_" plain characters.
  lstVornName.Clear();
  for (const ChartItem& item : SearchFdbmixByName(text)) lstVornName.AddItem(FoundNameEntry(item.Name, item.Id_No));
  lstVornName.Visible = true;
  // Without a match the empty list stays visible and the background tells the user that nothing
  // was found.
  ShowBackground(lstVornName.ListCount() > 0 ? 4 : 3);
}

// Fills the grid before its frame is shown, so the frame does not appear with the previous
// category's rows. The tick goes 20 units inside the tab's box: for tab 1 to 4760, 605.
void frmSearchVorn::lblSelectVornType_Click(int index) {
  if (index < 0 || index > 5) return;
  imgChk.Move(lblTrans[index].Left + 20, lblTrans[index].Top + 20);
  imgChk.Visible = true;
  // Hidden for each tab first and shown again for tab 1 alone, so it cannot stay behind when the
  // user moves from income to another category.
  imgCreateNewINCM.Visible = false;
  FillCategoryGrid(kCategoryWords[index]);
  if (index == 1) imgCreateNewINCM.Visible = true;
  fraGrid.Visible = true;
  ShowBackground(6);
}

void frmSearchVorn::FillCategoryGrid(const std::string& word) { chart::FillCategoryGrid(mfgFDataName, word, true); }

// Takes the clicked row, informs the opener, then closes. The row is copied first because
// ReturnToCaller looks at SelRKN. On an empty grid nothing is copied and PickResult stays "N", yet
// the opener is still called and the form closes.
void frmSearchVorn::mfgFDataName_Click() {
  const bool copied = mfgFDataName.Rows > 0;
  if (copied) {
    chart::CopyGridRowToChoice(mfgFDataName, mfgFDataName.Row);
    mdMain::PickResult = "Y";
  }
  // Only a row just taken can ask for the new-item dialog.
  ReturnToCaller(copied);
  Unload();
}

// Rebuilds the whole item from the code at the end of the list entry, with lookups for the name,
// type and category. The item and the "Y" are in mdMain before ReturnToCaller switches on the
// opener's timer.
void frmSearchVorn::lstVornName_Click() {
  const int index = lstVornName.ListIndex;
  if (index < 0) return;
  const std::string entry = TrimStoredText(lstVornName.List(index));
  const size_t n = forms::CharCount(entry);
  // For a one-letter name with code "020301" the entry has 1 + 120 + 6 = 127 characters, so the
  // cut starts at 121. The code then splits into "02", "03" and "01". An entry under six
  // characters is used whole.
  const std::string code = n >= 6 ? forms::CharMid(entry, n - 6) : entry;
  mdMain::ChosenItem item{.MainGrp = forms::CharMid(code, 0, 2),
                          .SubGrp = forms::CharMid(code, 2, 2),
                          .ItemCode = forms::CharMid(code, 4, 2),
                          .FID = code,
                          .FinType = LookupFundField(code, "FinType"),
                          .Name = GetFundName(code)};
  // Main groups other than "02" and "03" get no money group here.
  if (item.MainGrp == "02") item.FinGrp = "เงินนอกงบประมาณ";
  else if (item.MainGrp == "03") item.FinGrp = "เงินรายได้แผ่นดิน";
  item.CATR = LookupFundName(code, "CATR");
  item.SBCATR = LookupFundName(code, "SBCATR");
  item.RKN = LookupFundName(code, "RKN");
  mdMain::HandOver(item);
  mdMain::PickResult = "Y";
  txtSeek.Text = "";
  txtSeek.SetFocus();
  lstVornName.Clear();
  lstVornName.Visible = false;
  // Comes after the search box is emptied: if that raises onChange, txtSeek_Change shows
  // background 2, and this puts the final one in its place.
  ShowBackground(1);
  Unload();
  // False, because an item found by name already exists in the chart and must not lead to the
  // new-item dialog, whatever its SelRKN.
  ReturnToCaller(false);
}

// Chooses the timer by CallerTag and, for "RubJai", also by SubMenuCode, as one screen serves both
// sides. A tag that matches no branch switches nothing on and stays set.
void frmSearchVorn::ReturnToCaller(bool fromGrid) {
  using mdMain::CallerTag;
  const std::string tag = CallerTag;
  if (tag == "RubJaiJai") {
    CallerTag.clear();
    SwitchOn("frmMain_RubJai", "tmrSelectVornItemJai");
  } else if (tag == "YokMa" || tag == "EDIT_YokMa") {
    const char* opener = tag == "YokMa" ? "frmYokMa" : "frmEDIT_YokMa";
    if (fromGrid && mdMain::SelRKN == "NEW") {
      auto& dialog = frmGetNewVornName();
      dialog.Load();
      // Modal, so the next line runs only after the dialog has closed and ItemCreated can give the
      // outcome.
      dialog.Show(forms::vbModal);
      if (!dialog.ItemCreated()) {
        // No item was made: the opener hears that nothing was chosen, never
        // the codes of the proposed row.
        ClearChosenItem();
        mdMain::SelFID.clear();
        // mfgFDataName_Click has already set "Y" for the proposed row, so it has to be taken back
        // before the opener looks.
        mdMain::PickResult = "N";
        CallerTag.clear();
        SwitchOn(opener, "tmrNotSelectVornType");
        return;
      }
    }
    CallerTag.clear();
    SwitchOn(opener, "tmrSelectVornItem");
  } else if (tag == "RubJai") {
    CallerTag.clear();
    if (mdMain::SubMenuCode == "Rub") SwitchOn("frmMain_RubJai", "tmrSelectVornItemRub");
    else if (mdMain::SubMenuCode == "Jai") SwitchOn("frmMain_RubJai", "tmrSelectVornItemJai");
  } else if (tag == "frmYuum") {
    CallerTag.clear();
    SwitchOn("frmYuum", "tmrSelectVornItem");
  } else if (tag == "frmEDIT_Yuum") {
    CallerTag.clear();
    SwitchOn("frmEDIT_Yuum", "tmrSelectVornItem");
  } else if (tag == "frmEDIT_Kuun" || tag == "frmYuumChodCeuy") {
    CallerTag.clear();
  } else if (tag == "BankTransferTo") {
    SwitchOn("frmBankTrans", "tmrBNKTransferTo");
  }
}

void frmSearchVorn::imgBtnCancel_Click() {
  Unload();
  CancelToCaller();
}

// The cancel counterpart of ReturnToCaller. Several openers have a separate timer for no choice,
// and the tag is cleared before that timer is switched on.
void frmSearchVorn::CancelToCaller() {
  using mdMain::CallerTag;
  const std::string tag = CallerTag;
  if (tag == "EDIT_YokMa") {
    CallerTag.clear();
    SwitchOn("frmEDIT_YokMa", "tmrNotSelectVornType");
  } else if (tag == "YokMa") {
    CallerTag.clear();
    SwitchOn("frmYokMa", "tmrNotSelectVornType");
  } else if (tag == "RubJai") {
    CallerTag.clear();
    if (mdMain::SubMenuCode == "Rub") SwitchOn("frmMain_RubJai", "tmrNoActionRub");
    else if (mdMain::SubMenuCode == "Jai") SwitchOn("frmMain_RubJai", "tmrNoActionJai");
  } else if (tag == "frmYuum") {
    CallerTag.clear();
    // This opener hears a cancel through the same timer as a choice, so PickResult has to tell the
    // two apart: "No" here, "Y" after an item was taken.
    mdMain::PickResult = "No";
    SwitchOn("frmYuum", "tmrSelectVornItem");
  } else if (tag == "frmEDIT_Yuum") {
    CallerTag.clear();
    SwitchOn("frmEDIT_Yuum", "tmrSelectVornItem");
  }
}

// Closes only the grid and goes back to the name search; the form stays open and the opener hears
// nothing.
void frmSearchVorn::lblClose_Click() { NameSearchView(); }

// Hides the button before the modal editor opens; tmrRefresh_Timer brings it back along with a
// reloaded list.
void frmSearchVorn::imgCreateNewINCM_Click() {
  imgCreateNewINCM.Visible = false;
  forms::Form& editor = forms::FormByName("frmCreateNewINCM_Code");
  editor.Load();
  editor.Show(forms::vbModal);
}

// Reloads the income list, so codes added since the last fill appear. It switches itself off and
// so runs once per start.
void frmSearchVorn::tmrRefresh_Timer() {
  FillCategoryGrid("INCM");
  imgCreateNewINCM.Visible = true;
  tmrRefresh.Enabled = false;
}

// Preloads the subsidy list, but only when neither group is preset. The timer goes off in either
// case, and the grid's frame keeps its visibility.
void frmSearchVorn::tmrStart_Timer() {
  if (mdMain::PresetMainGrp.empty() && mdMain::PresetSubGrp.empty()) FillCategoryGrid("SSDY");
  tmrStart.Enabled = false;
}
