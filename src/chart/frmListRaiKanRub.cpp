/*
 * Lets the user pick the kind of money for a receipt or for a balance brought forward, with one
 * form class serving both screens. The constructor lays out the fixed menu and wires the clicks;
 * Form_Load resets it and fills three lists from the chart. A click on an item writes it to the
 * chosen-item values in mdMain at once, marks its box and shows a confirm button. Confirming adds
 * nothing to those values: HandBack closes the picker and starts a timer on the calling form.
 * Cancelling clears the values first but takes the same way back.
 */
#include "chart/frmListRaiKanRub.h"

#include <algorithm>

#include "chart/chart_data.h"
#include "core/hand_over.h"
#include "core/lookups.h"
#include "core/mdMain.h"
#include "chart/kind_items.h"
#include "chart/pictures.h"
#include "platform/forms/runtime.h"

namespace {

// Both screens run the same code and differ through these values: form name, opening-balance
// switch, the form and timer that take the choice back, the editor for income codes, and the left
// edge of entry 23.
const KindPickerTwin kReceipt{"frmListRaiKanRub",        false, "frmMain_RubJai", "tmrPrepairDataRub",
                              "frmCreateNewINCM_RubJai", 8640};
const KindPickerTwin kOpening{"frmListRaiKanRubYokMa",  true, "frmYokMa", "tmrSelectVornItem",
                              "frmCreateNewINCM_YokMa", 8400};

const forms::FormRegistrar regReceipt("frmListRaiKanRub",
                                      [] { return std::unique_ptr<forms::Form>(new KindOfMoneyPicker(kReceipt)); });
const forms::FormRegistrar regOpening("frmListRaiKanRubYokMa",
                                      [] { return std::unique_ptr<forms::Form>(new KindOfMoneyPicker(kOpening)); });

constexpr int kBoxSize = 240;
constexpr int kRow = 360;
constexpr int kLeftBox = 2820, kRightBox = 8400;
constexpr int kEntryWidth = 4800;

// Main-menu rows, top to bottom: left column and right column.
const int kLeftTop[] = {0, 1, 2, 3, 4, 32, 5, 6, 7, 8, 9};
// The numbers are control indexes, and their place in the list gives the row. Entry 33 is third in
// kRightTop, so it lands at 840 + 2 * 360 = 1560.
const int kLeftLower[] = {26, 27, 28, 29, 30, 31};
const int kRightTop[] = {10, 11, 33, 18, 19, 20, 21};
const int kRightLower[] = {23, 24, 25};
constexpr int kFirstTop = 840;

// Faces of the entries that open a panel or leave (the items show their name).
std::string EntryFace(int i, bool opening) {
  switch (i) {
    case 0: return "เงินอุดหนุนรายหัว";
    case 1: return "เงินอุดหนุนปัจจัยพื้นฐานนักเรียนยากจน";
    case 3: return "เงินอุดหนุนค่าอาหารนักเรียนประจำพักนอน";
    case 5: return "เงินอุดหนุนโครงการเรียนฟรี 15 ปี";
    case 8: return "เงินสนับสนุนโครงการจาก อปท.";
    case 33: return "เงินบริจาค";
    case 24: return opening ? "เงินฝากส่วนราชการผู้เบิก" : "เงินประกันสัญญา";
    case 25: return "เงินประกันซอง";
    case 26: return "ดอกเบี้ยเงินฝากออมทรัพย์เงินอุดหนุนทั่วไป";
    case 37: return "โครงการที่ได้รับการสนับสนุน";
    case 38: return "จาก องค์กรปกครองส่วนท้องถิ่น";
    case 39: return "(อปท.)";
    default: break;
  }
  // An index with neither a fixed face nor a chart item gets an empty face.
  if (const chart::KindItem* k = chart::MainEntryItem(i, opening)) return k->name;
  return "";
}

void AsEntry(forms::Label& l, int left, int top, int width, const std::string& face) {
  l.Move(left, top, width, 300);
  l.BackStyle = 0;
  l.ButtonFace = face;
}

// The box sits 30 lower than its entry, which centres its 240 in the entry's height of 300.
void AsBox(forms::Label& b, int left, int top) {
  b.Move(left, top + 30, kBoxSize, kBoxSize);
  b.BorderStyle = 1;
  b.BackStyle = 1;
  b.BackColor = forms::vbWhite;
}

void AsButton(forms::Image& img, int left, int top, int width, const std::string& face) {
  img.Move(left, top, width, 345);
  img.ButtonFace = face;
}

// ShowBackground picks these by position counted from 1, so their order is fixed: 1 is the plain
// menu, 2 an item marked, 3 the menu greyed, 4 to 7 an open panel. Inserting a row would shift
// each number after it.
const char* const kBackgrounds[7][2] = {
    {"chart.kind.menu", "เลือกประเภทเงินที่รับ: คลิกรายการที่ต้องการ"},
    {"chart.kind.marked", "เลือกรายการแล้ว คลิก \"ตกลง\" เพื่อยืนยัน"},
    {"chart.kind.greyed", "เลือกรายการย่อยในกรอบที่เปิดขึ้น"},
    {"chart.kind.sub", "เลือกประเภทเงินอุดหนุนย่อย แล้วคลิก \"ตกลง\""},
    {"chart.kind.free", "เลือกเงินอุดหนุนโครงการเรียนฟรี 15 ปี แล้วคลิก \"ตกลง\""},
    {"chart.kind.poor", "เลือกเงินอุดหนุนนักเรียนยากจนพิเศษ (กสศ.) แล้วคลิก \"ตกลง\""},
    {"chart.kind.proj", "เลือกโครงการที่ได้รับการสนับสนุนจาก อปท. แล้วคลิก \"ตกลง\""},
};

}  // namespace

const KindPickerTwin& ReceiptPickerTwin() { return kReceipt; }
const KindPickerTwin& OpeningBalancePickerTwin() { return kOpening; }

KindOfMoneyPicker& frmListRaiKanRub() { return forms::DefaultInstance<KindOfMoneyPicker>("frmListRaiKanRub"); }
KindOfMoneyPicker& frmListRaiKanRubYokMa() {
  return forms::DefaultInstance<KindOfMoneyPicker>("frmListRaiKanRubYokMa");
}

// Writes empty text over these seven fields, so an item marked before cancelling does not linger
// in them.
void ClearChosenItem() {
  mdMain::HandOver(mdMain::ChosenItem{
      .MainGrp = "", .SubGrp = "", .ItemCode = "", .FinGrp = "", .FinType = "", .Name = "", .ItemText = ""});
}

// Sets up what stays the same between openings; list contents and the visibility that depends on
// them are set again in Form_Load. Containers and sizes are assigned before the positions that
// rest on them.
KindOfMoneyPicker::KindOfMoneyPicker(const KindPickerTwin& twin) : forms::Form(twin.formName), twin_(twin) {
  BorderStyle = forms::vbFixedDialog;
  ControlBox = false;
  ShowInTaskbar = false;
  Caption = twin.openingBalance ? "เลือกประเภทเงินยกมา" : "เลือกประเภทเงินที่รับ";
  FontName = "Tahoma";
  // The guidance goes under the menu, where no entry stands.
  auto background = [&twin](const std::string& id, const std::string& guidance) {
    forms::Picture pic = chart::Pic(id, twin.openingBalance ? "ประเภทเงินยกมาจากปีก่อน" : "ประเภทเงินที่รับ");
    pic.captions.push_back({360, 10380, guidance, 12});
    return pic;
  };
  Picture = background("chart.kind.start", "คลิกรายการที่ต้องการ แล้วคลิก \"ตกลง\"");
  for (const auto& bg : kBackgrounds) imgListBG.Add(background(bg[0], bg[1]));

  const bool ob = twin.openingBalance;
  auto place = [&](const int* list, int n, int firstTop, int boxLeft) {
    for (int r = 0; r < n; ++r) {
      int i = list[r];
      const std::string face = EntryFace(i, ob);
      // A name too long for the entry takes room from the empty margin on the
      // left, where it was cut short with an ellipsis.
      const int more = boxLeft == kLeftBox && forms::CharCount(face) > 60 ? 1500 : 0;
      // The right edge holds still while the left one moves. A face of 61 characters gives more =
      // 1500, so the box goes to 1320 and the entry to 1680 with width 6300, ending at 7980 just
      // as 3180 + 4800 does.
      AsBox(lblBoxItem[i], boxLeft - more, firstTop + kRow * r);
      AsEntry(lblSelectItem[i], boxLeft + 360 - more, firstTop + kRow * r, kEntryWidth + more, face);
    }
  };
  // The counts must match the array lengths, since place() reads that many indexes. Eleven rows
  // from 840 put the last at 4440, which leaves 4800 as the first row for the new subsidies.
  place(kLeftTop, 11, kFirstTop, kLeftBox);
  place(kLeftLower, 6, 7560, kLeftBox);
  place(kRightTop, 7, kFirstTop, kRightBox);
  place(kRightLower, 3, 7320, kRightBox);
  // This has to follow place(), which put the entry at 8760; the receipt screen moves it to 8640
  // and the opening-balance screen to 8400.
  lblSelectItem[23].Left = twin.entry23Left;
  // Entry 22 lies beyond the screen's width; no user reaches it.
  AsEntry(lblSelectItem[22], 18000, 7320, kEntryWidth, EntryFace(22, ob));
  lblBoxItem[22].Visible = false;
  for (int i = 34; i <= 39; ++i) lblBoxItem[i].Visible = false;
  for (int i = 34; i <= 36; ++i) lblSelectItem[i].Visible = false;
  // Entries 8 and 33 share their row with the count of their panel's list.
  lblSelectItem[8].Width = 3000;
  lblSelectItem[33].Width = 3000;
  // Entry 8 is tenth in kLeftTop, hence row 9 and a top of 4080; entry 33 is third in kRightTop,
  // hence row 2 and 1560. Moving either in its list means changing the row here. Each count starts
  // 120 past the shortened entry.
  lblProjAmt.Move(kLeftBox + 3480, kFirstTop + kRow * 9, 1500, 300);
  lblScholarAmt.Move(kRightBox + 3480, kFirstTop + kRow * 2, 1500, 300);

  // New-subsidy rows under entry 9; rows 5..8 are never offered.
  const char* newFaces[5] = {"เงินอุดหนุนนักเรียนยากจนพิเศษ (กสศ.)", "เงินอุดหนุนประกอบอาชีพฯ (สอร.)",
                             "เงินอุดหนุนโครงการสุขภาพนักเรียน", "เงินบริหารกองทุน กยศ.", "เงินอุดหนุน นร.พิการเรียนรวม"};
  for (int r = 0; r < 9; ++r) {
    AsBox(lblBoxNewSSDY[r], kLeftBox, kFirstTop + kRow * (11 + r));
    AsEntry(lblAddNewSSDY[r], kLeftBox + 360, kFirstTop + kRow * (11 + r), kEntryWidth, r < 5 ? newFaces[r] : "");
    lblBoxNewSSDY[r].Visible = false;
    lblAddNewSSDY[r].Enabled = false;
    if (r >= 5) lblAddNewSSDY[r].Visible = false;
  }

  // Other-income list and the strip that follows it.
  for (int i = 0; i < 10; ++i) {
    AsBox(lblBoxAddNewCode[i], 8400, 3360 + kRow * i);
    AsEntry(lblAddNewCode[i], 8760, 3360 + kRow * i, kEntryWidth, "");
    lblBoxAddNewCode[i].Visible = false;
    lblAddNewCode[i].Visible = false;
  }
  picAddNewRaiDai.Move(8400, 6600, 5400, 360);
  picAddNewRaiDai.BorderStyle = 0;
  // Once the button is in the strip, its position counts from the strip's corner, so it travels
  // along when the list length moves the strip.
  imgBtnAddNewRaiDaiCode.SetContainer(picAddNewRaiDai);
  AsButton(imgBtnAddNewRaiDaiCode, 0, 0, 3600, "เพิ่ม/แก้ไข รหัสเงินรายได้สถานศึกษาอื่น");

  // Sub-panels, hidden until an entry opens one.
  const int panelSize[7][2] = {{5400, 2040}, {5400, 2040}, {5400, 1680}, {5400, 2400},
                               {5400, 2040}, {5400, 4560}, {5400, 4860}};
  const char* panelTitles[7] = {"เงินอุดหนุนรายหัว",
                                "เงินอุดหนุนปัจจัยพื้นฐานนักเรียนยากจน",
                                "เงินอุดหนุนค่าอาหารนักเรียนประจำพักนอน",
                                "เงินอุดหนุนโครงการเรียนฟรี 15 ปี",
                                "เงินอุดหนุนนักเรียนยากจนพิเศษ (กสศ.)",
                                "เงินบริจาค",
                                "เงินสนับสนุนโครงการจาก อปท."};
  for (int k = 0; k < 7; ++k) {
    forms::PictureBox& p = SubPanel(k);
    p.Width = panelSize[k][0];
    p.Height = panelSize[k][1];
    p.Visible = false;
    p.BorderStyle = 1;
    p.Picture = chart::Pic("chart.kind.panel" + std::to_string(k + 1), panelTitles[k], {}, "panel");
    // Each panel needs its own check mark, because a control lies in one container and the menu's
    // imgChk cannot appear inside a panel.
    imgCheckSub[k].SetContainer(p);
    imgCheckSub[k].Visible = false;
    imgCheckSub[k].Move(0, 0, 225, 210);
    imgCheckSub[k].Picture = chart::Pic("chart.check", "", {}, "marker");
    imgOK[k].SetContainer(p);
    imgOK[k].Visible = false;
    // Placed from the panel's lower right corner, so the size must be set first: a 5400 by 2040
    // panel puts the button at 4100, 1600.
    AsButton(imgOK[k], p.Width - 1300, p.Height - 440, 1140, "ตกลง");
    lblCloseSubMenu[k].SetContainer(p);
    AsEntry(lblCloseSubMenu[k], p.Width - 420, 0, 375, "ปิด");
  }
  const int panelPos[7][2] = {{2760, 1080}, {2760, 1440}, {2760, 2160}, {2760, 3240},
                              {2760, 5400}, {8400, 1800}, {2760, 4440}};
  for (int k = 0; k < 7; ++k) SubPanel(k).Move(panelPos[k][0], panelPos[k][1]);
  // Sub-kinds, each in its panel, top to bottom as the panels list them.
  const int order[5][4] = {{11, 0, 1, -1}, {2, 3, 4, -1}, {5, 6, -1, -1}, {7, 8, 9, 10}, {12, 13, 14, -1}};
  for (int k = 0; k < 5; ++k)
    for (int r = 0; r < 4 && order[k][r] >= 0; ++r) {
      // The panel k given to a sub-kind has to agree with chart::SubKindPanel, which SelectSubKind
      // asks for the mark and button to use. A mismatch would put the mark in a panel other than
      // the one clicked. The -1 ends a short row.
      int n = order[k][r];
      lblBoxSub[n].SetContainer(SubPanel(k));
      lblSubMenu[n].SetContainer(SubPanel(k));
      AsBox(lblBoxSub[n], 240, 420 + kRow * r);
      AsEntry(lblSubMenu[n], 600, 420 + kRow * r, 4600, chart::SubKindItem(n)->name);
    }
  // Donation panel: the six fixed donations, then the named ones.
  for (int i = 12; i <= 17; ++i) {
    lblBoxItem[i].SetContainer(picSub06);
    lblSelectItem[i].SetContainer(picSub06);
    // Entry 12 stands at 720 and entry 17 at 2520, so the named donations go on at 2880, the next
    // row.
    AsBox(lblBoxItem[i], 360, 720 + kRow * (i - 12));
    AsEntry(lblSelectItem[i], 600, 720 + kRow * (i - 12), 4400, EntryFace(i, ob));
  }
  for (int i = 0; i < 3; ++i) {
    lblBoxBRJnew[i].SetContainer(picSub06);
    lblRaiKanBRJNew[i].SetContainer(picSub06);
    AsBox(lblBoxBRJnew[i], 360, 2880 + kRow * i);
    AsEntry(lblRaiKanBRJNew[i], 600, 2880 + kRow * i, 4400, "");
    lblBoxBRJnew[i].Visible = false;
    lblRaiKanBRJNew[i].Visible = false;
  }
  imgOpenNewTabeanBoriJank.SetContainer(picSub06);
  AsButton(imgOpenNewTabeanBoriJank, 240, 4080, 2600, "เพิ่ม/แก้ไข รหัสเงินบริจาค");
  // Project-support panel.
  // 37 to 39 only caption the panel: they choose nothing, so they are no buttons.
  const int titleLeft[3] = {240, 1800, 4260}, titleWidth[3] = {1500, 2400, 600};
  for (int i = 37; i <= 39; ++i) {
    lblSelectItem[i].SetContainer(picSub07);
    lblSelectItem[i].Move(titleLeft[i - 37], 60, titleWidth[i - 37], 300);
    lblSelectItem[i].BackStyle = 0;
    lblSelectItem[i].Caption = EntryFace(i, ob);
  }
  for (int i = 0; i < 9; ++i) {
    lblBoxProjSup[i].SetContainer(picSub07);
    lblProjSupNew[i].SetContainer(picSub07);
    AsBox(lblBoxProjSup[i], 240, 420 + kRow * i);
    AsEntry(lblProjSupNew[i], 600, 420 + kRow * i, 4400, "");
    lblBoxProjSup[i].Visible = false;
  }
  imgOpenNewProjSupp.SetContainer(picSub07);
  AsButton(imgOpenNewProjSupp, 240, 4380, 2600, "เพิ่ม/แก้ไข รหัสโครงการ");

  // One mark serves the whole main menu and is moved from box to box, so no two items there can
  // look chosen at once.
  imgChk.Visible = false;
  imgChk.Move(0, 0, 225, 210);
  imgChk.Picture = chart::Pic("chart.check", "", {}, "marker");
  AsButton(imgBtnConf, 10560, 10320, 1635, "ตกลง");
  imgBtnConf.Visible = false;
  AsButton(imgBtnCancel, 12240, 10320, 1635, "ยกเลิก");
  AsButton(imgExit, 13440, 60, 420, "ปิด");
  // Each handler switches its own timer off, so one start gives one reload after 800 milliseconds.
  for (forms::Timer* t : {&tmrProjSupp, &tmrBoriJank, &tmrINCM_Other, &tmrNewRaiDaiCode}) t->Interval = 800;

  // Handlers.
  lblSelectItem.ForEach([this](forms::Label& l, int i) {
    if (i < 37) l.onClick = [this, i] { SelectChartItem(i); };
  });
  lblBoxItem.ForEach([this](forms::Label& b, int i) {
    if (i < 37) forms::AnswerAs(b, lblSelectItem[i]);
  });
  lblBoxSub.ForEach([this](forms::Label& b, int i) { forms::AnswerAs(b, lblSubMenu[i]); });
  lblBoxBRJnew.ForEach([this](forms::Label& b, int i) { forms::AnswerAs(b, lblRaiKanBRJNew[i]); });
  lblBoxProjSup.ForEach([this](forms::Label& b, int i) { forms::AnswerAs(b, lblProjSupNew[i]); });
  lblAddNewSSDY.ForEach([this](forms::Label& l, int i) { l.onClick = [this, i] { AddNewSubsidyClick(i); }; });
  // These boxes have their own handler instead of answering as their label, because row 0 differs:
  // the label opens a panel, the box chooses the item directly.
  lblBoxNewSSDY.ForEach([this](forms::Label& l, int i) { l.onClick = [this, i] { NewSubsidyBoxClick(i); }; });
  lblSubMenu.ForEach([this](forms::Label& l, int i) { l.onClick = [this, i] { SelectSubKind(i); }; });
  lblAddNewCode.ForEach([this](forms::Label& l, int i) { l.onClick = [this, i] { lblAddNewCode_Click(i); }; });
  lblBoxAddNewCode.ForEach([this](forms::Label& l, int i) { forms::AnswerAs(l, lblAddNewCode[i]); });
  lblRaiKanBRJNew.ForEach([this](forms::Label& l, int i) { l.onClick = [this, i] { lblRaiKanBRJNew_Click(i); }; });
  lblProjSupNew.ForEach([this](forms::Label& l, int i) { l.onClick = [this, i] { lblProjSupNew_Click(i); }; });
  imgOK.ForEach([this](forms::Image& img, int k) { img.onClick = [this, k] { imgOK_Click(k); }; });
  lblCloseSubMenu.ForEach([this](forms::Label& l, int k) { l.onClick = [this, k] { lblCloseSubMenu_Click(k); }; });
  imgBtnConf.onClick = [this] { imgBtnConf_Click(); };
  imgBtnCancel.onClick = [this] { imgBtnCancel_Click(); };
  imgExit.onClick = [this] { imgExit_Click(); };
  CancelControls = {&imgBtnCancel, &imgExit};
  imgOpenNewProjSupp.onClick = [this] { imgOpenNewProjSupp_Click(); };
  imgOpenNewTabeanBoriJank.onClick = [this] { imgOpenNewTabeanBoriJank_Click(); };
  imgBtnAddNewRaiDaiCode.onClick = [this] { imgBtnAddNewRaiDaiCode_Click(); };
  tmrProjSupp.onTimer = [this] { tmrProjSupp_Timer(); };
  tmrBoriJank.onTimer = [this] { tmrBoriJank_Timer(); };
  tmrINCM_Other.onTimer = [this] { tmrINCM_Other_Timer(); };
  tmrNewRaiDaiCode.onTimer = [this] { tmrINCM_Other_Timer(); };
}

// Maps k from 0 to 6 to picSub01 to picSub07; callers must stay in that range. The same k indexes
// imgCheckSub, imgOK and lblCloseSubMenu.
forms::PictureBox& KindOfMoneyPicker::SubPanel(int k) {
  forms::PictureBox* p[7] = {&picSub01, &picSub02, &picSub03, &picSub04, &picSub05, &picSub06, &picSub07};
  return *p[k];
}

void KindOfMoneyPicker::ShowBackground(int n) {
  bg_ = n;
  Picture = imgListBG.ListImages(n).Picture;
}

// Copies the box's coordinates as they are, so mark and box must share a container: imgChk goes
// with boxes on the form, imgCheckSub[k] with boxes in panel k.
void KindOfMoneyPicker::MarkAt(forms::Image& mark, const forms::Control& box, int dx, int dy) {
  mark.Move(box.Left + dx, box.Top + dy);
  mark.Visible = true;
}

void KindOfMoneyPicker::Form_Load() {
  bg_ = 0;
  Move(6480, 30, 14000, 11450);
  const int panelPos[7][2] = {{2760, 1080}, {2760, 1440}, {2760, 2160}, {2760, 3240},
                              {2760, 5400}, {8400, 1800}, {2760, 4440}};
  for (int k = 0; k < 7; ++k) SubPanel(k).Move(panelPos[k][0], panelPos[k][1]);
  // Set before the loop below and before LockMainMenu, which both use it as their limit.
  NewSubsidyCount = 5;
  lblProjAmt.Caption = "";
  lblScholarAmt.Caption = "";
  for (int i = 0; i <= 31; ++i) lblSelectItem[i].BackStyle = 0;
  for (int i = 0; i < 10; ++i) lblAddNewCode[i].BackStyle = 0;
  for (int r = 0; r < 9; ++r) {
    lblAddNewSSDY[r].BackStyle = 0;
    lblAddNewSSDY[r].Caption = "";
  }
  for (int r = 0; r < NewSubsidyCount; ++r) {
    lblBoxNewSSDY[r].Visible = true;
    lblAddNewSSDY[r].Enabled = true;
  }
  for (int i = 0; i < 9; ++i) {
    lblBoxProjSup[i].Visible = false;
    lblProjSupNew[i].Caption = "";
    lblProjSupNew[i].Visible = true;
  }
  // The tag holds the item code that NewSubsidyBoxClick stores in SelItemCode.
  for (int r = 0; r < 5; ++r) lblAddNewSSDY[r].Tag = chart::kNewSubsidyTags[r];
  LoadProjSuppList();
  LoadDonationList();
  LoadOtherIncomeList();
  imgBtnAddNewRaiDaiCode.Enabled = true;
  // Only the receipt screen obeys SubMenuCode. The lock has to come last: it needs
  // OtherIncomeCount from LoadOtherIncomeList, and that method would show the boxes again if it
  // ran afterwards.
  if (!twin_.openingBalance && mdMain::SubMenuCode == "PUBR") OfferStateRevenueOnly();
}

// Opened from the state-revenue menu: only the state-revenue kinds answer.
void KindOfMoneyPicker::OfferStateRevenueOnly() {
  // Locks everything first and then reopens what qualifies, so an index without an item, or with a
  // catr other than PUB, stays closed.
  LockMainMenu();
  for (int i = 0; i <= 33; ++i) {
    const chart::KindItem* it = chart::MainEntryItem(i, false);
    if (!it || std::string(it->catr) != "PUB") continue;
    lblSelectItem[i].Enabled = true;
    lblBoxItem[i].Visible = true;
  }
  // The school-income codes it edits are no state revenue.
  imgBtnAddNewRaiDaiCode.Enabled = false;
}

void KindOfMoneyPicker::LockMainMenu() {
  // The range takes in entries 12 to 17 inside the donation panel, so whoever opens that panel has
  // to enable them again afterwards.
  for (int i = 0; i <= 33; ++i) {
    lblSelectItem[i].Enabled = false;
    lblBoxItem[i].Visible = false;
  }
  for (int r = 0; r < NewSubsidyCount; ++r) {
    lblBoxNewSSDY[r].Visible = false;
    lblAddNewSSDY[r].Enabled = false;
    if (r >= 5) lblAddNewSSDY[r].Visible = false;
  }
  // Only the open panel answers: the listed other-income codes wait too.
  for (int i = 0; i <= std::min(OtherIncomeCount - 1, 9); ++i) {
    lblBoxAddNewCode[i].Visible = false;
    lblAddNewCode[i].Enabled = false;
  }
}

// The choice travels in mdMain, so it survives the unload; enabling the timer is what tells the
// calling form to go on. twin_ is read after Unload, so unloading must not destroy this object.
void KindOfMoneyPicker::HandBack() {
  Unload();
  forms::FormByName(twin_.handBackForm).TimerNamed(twin_.handBackTimer).Enabled = true;
}

// Sorts a clicked entry into one of four cases: leave for another screen, open a panel, choose a
// donation inside its panel, or mark a plain item for confirmation. Panels left open are closed
// first.
void KindOfMoneyPicker::SelectChartItem(int index) {
  for (int k = 0; k < 5; ++k) SubPanel(k).Visible = false;
  // A click on entries 12 to 17 comes from inside the donation panel, so that panel stays open for
  // them.
  if (index < 12 || index > 17) picSub06.Visible = false;
  picSub07.Visible = false;
  picAddNewRaiDai.Visible = false;

  const bool ob = twin_.openingBalance;
  // On the opening-balance screen these three fall through to the end and are chosen as plain
  // items.
  if ((index == 24 || index == 25 || index == 26) && !ob) {
    // Ways out: the guarantee screen or the bank screen's interest mode.
    Unload();
    // The tag is set before Load so the bank screen can already read it while loading. This way
    // out skips HandBack, so the calling form's timer is not started.
    if (index == 26) mdMain::CallerTag = "SSDY_INT";
    forms::Form& next = forms::FormByName(index == 26 ? "frmBankTrans" : "frmPraKun");
    next.Load();
    next.Show(forms::vbModal);
    return;
  }
  if (index == 0 || index == 1 || index == 3 || index == 5) {
    LockMainMenu();
    ShowBackground(3);
    imgBtnCancel.Visible = false;
    imgBtnConf.Visible = false;
    // Sets the opener's values already; choosing a sub-kind in the panel applies that item
    // afterwards.
    chart::ApplyKindItem(*chart::PanelOpenerValues(index), "SSDR");
    // Entries 0, 1, 3 and 5 use panels 0, 1, 2 and 3. Entry 3 thus opens picSub03 with background
    // 4, and entry 5 opens picSub04 with background 5.
    int k = index == 0 ? 0 : index == 1 ? 1 : index == 3 ? 2 : 3;
    if (index == 5) picSub04.Move(2760, 3240);
    SubPanel(k).Visible = true;
    ShowBackground(index == 5 ? 5 : 4);
    return;
  }
  if (index == 8) {
    LockMainMenu();
    imgCheckSub[6].Visible = false;
    chart::ApplyKindItem(*chart::PanelOpenerValues(8), "SSDR");
    picSub07.Visible = true;
    ShowBackground(7);
    return;
  }
  // Has to run after LockMainMenu, which disables these six entries and hides their boxes.
  auto openDonations = [this] {
    for (int i = 12; i <= 17; ++i) {
      lblSelectItem[i].Visible = true;
      lblSelectItem[i].Enabled = true;
      lblBoxItem[i].Visible = true;
    }
  };
  // Opens the panel without applying an item; that waits for a click on one of the donations in
  // it.
  if (index == 33) {
    picSub06.Move(8400, 1800);
    picSub06.Visible = true;
    imgCheckSub[5].Visible = false;
    ShowBackground(3);
    LockMainMenu();
    openDonations();
    return;
  }
  if (index >= 12 && index <= 17) {
    picSub06.Move(8400, 1800);
    picSub06.Visible = true;
    imgCheckSub[5].Visible = false;
    LockMainMenu();
    chart::ApplyKindItem(*chart::MainEntryItem(index, ob));
    // Fixed and named donations share this mark, so clicking one kind takes it off the other.
    MarkAt(imgCheckSub[5], lblBoxItem[index], 20, 20);
    imgOK[5].Visible = true;
    openDonations();
    return;
  }
  const chart::KindItem* item = chart::MainEntryItem(index, ob);
  if (!item) return;  // 37 to 39: captions of the project panel, no item
  MarkAt(imgChk, lblBoxItem[index], 10, 20);
  ShowBackground(2);
  imgBtnConf.Visible = true;
  // Only the opening-balance screen gets here with 24 or 25, and these pass a code of their own;
  // other items pass null.
  chart::ApplyKindItem(*item, index == 24 ? "RB1" : index == 25 ? "RB2" : nullptr);
}

void KindOfMoneyPicker::AddNewSubsidyClick(int index) {
  if (index < 0 || index > 4) return;
  MarkAt(imgChk, lblBoxNewSSDY[index], 20, 20);
  // Row 0 only opens a panel: it applies no item yet, and the confirm button is hidden so that the
  // choice is confirmed with the panel's own OK.
  if (index == 0) {
    imgCheckSub[4].Visible = false;
    picSub05.Top = 5400;
    picSub05.Visible = true;
    imgBtnConf.Visible = false;
    ShowBackground(6);
    return;
  }
  chart::ApplyKindItem(*chart::NewSubsidyEntryItem(index), "SSDR");
  imgBtnConf.Visible = true;
  ShowBackground(2);
}

void KindOfMoneyPicker::NewSubsidyBoxClick(int index) {
  if (index < 0 || index > 4) return;
  MarkAt(imgChk, lblBoxNewSSDY[index], 20, 20);
  chart::ApplyKindItem(*chart::NewSubsidyBoxItem(index), "SSDR");
  // Must follow ApplyKindItem, so that the row's tag has the last word on the item code.
  mdMain::SelItemCode = lblAddNewSSDY[index].Tag.get();
  imgBtnConf.Visible = true;
  ShowBackground(2);
}

// Applies the sub-kind at once; another click in the panel replaces it and moves the mark. An
// index without an item changes nothing.
void KindOfMoneyPicker::SelectSubKind(int index) {
  const chart::KindItem* item = chart::SubKindItem(index);
  if (!item) return;
  chart::ApplyKindItem(*item, "SSDR");
  int k = chart::SubKindPanel(index);
  MarkAt(imgCheckSub[k], lblBoxSub[index], 10, 20);
  imgOK[k].Visible = true;
}

namespace {

// The choice of an entry of the three lists loaded from the chart: every one
// is off-budget money of main group 02.
void ChooseListed(const char* catr, const char* sbcatr, const char* workCode, const char* rkn, const char* subGrp,
                  const std::string& itemCode, const char* finType, const std::string& name,
                  const std::string& itemText) {
  // The first five parameters have the same type, so swapped arguments still compile; the field
  // names here show which is which. FID and ShortName are not given.
  mdMain::HandOver(mdMain::ChosenItem{.CATR = catr,
                                      .SBCATR = sbcatr,
                                      .WRKCode = workCode,
                                      .RKN = rkn,
                                      .MainGrp = "02",
                                      .SubGrp = subGrp,
                                      .ItemCode = itemCode,
                                      .FinGrp = "เงินนอกงบประมาณ",
                                      .FinType = finType,
                                      .Name = name,
                                      .ItemText = itemText});
}

}  // namespace

void KindOfMoneyPicker::lblAddNewCode_Click(int i) {
  // An empty tag means a slot with no code behind it, so the click is ignored.
  if (lblAddNewCode[i].Tag.get().empty()) return;
  MarkAt(imgChk, lblBoxAddNewCode[i], 10, 20);
  ShowBackground(2);
  imgBtnConf.Visible = true;
  ChooseListed("INCM", "-", "INCMR", "NEW", "03", lblAddNewCode[i].Tag.get(), "เงินรายได้สถานศึกษา", "เงินรายได้สถานศึกษา",
               TrimStoredText(lblAddNewCode[i].Caption.get()));
}

void KindOfMoneyPicker::lblRaiKanBRJNew_Click(int i) {
  if (lblRaiKanBRJNew[i].Tag.get().empty()) return;
  MarkAt(imgCheckSub[5], lblBoxBRJnew[i], 20, 20);
  imgOK[5].Visible = true;
  const std::string caption = lblRaiKanBRJNew[i].Caption.get();
  // With the caption X, Name becomes "เงินรายได้สถานศึกษา(X)" while ItemText is X alone.
  ChooseListed("INCM", "INCM", "BORIN", "BORIN", "03", lblRaiKanBRJNew[i].Tag.get(), "เงินรายได้สถานศึกษา",
               "เงินรายได้สถานศึกษา(" + caption + ")", caption);
}

void KindOfMoneyPicker::lblProjSupNew_Click(int i) {
  // The placeholder shown for an empty list has a caption but no tag, so it is refused here.
  if (lblProjSupNew[i].Tag.get().empty() || lblProjSupNew[i].Caption.get().empty()) return;
  MarkAt(imgCheckSub[6], lblBoxProjSup[i], 20, 20);
  imgOK[6].Visible = true;
  ChooseListed("SSDY", "LOCAL", "SSDR", "PROJN", "02", lblProjSupNew[i].Tag.get(), "เงินอุดหนุนจากองค์กรปกครองส่วนท้องถิ่น",
               "เงินสนับสนุนโครงการจาก อปท.", "เงินสนับสนุน" + lblProjSupNew[i].Caption.get() + "(อปท)");
}

void KindOfMoneyPicker::imgBtnConf_Click() { HandBack(); }

// Which button was pressed does not matter: all seven panels are closed, and the item was stored
// when it was clicked.
void KindOfMoneyPicker::imgOK_Click(int /*k*/) {
  for (int k = 0; k < 7; ++k) {
    SubPanel(k).Visible = false;
    imgCheckSub[k].Visible = false;
    imgOK[k].Visible = false;
  }
  HandBack();
}

void KindOfMoneyPicker::imgBtnCancel_Click() {
  ClearChosenItem();
  HandBack();
}

void KindOfMoneyPicker::imgExit_Click() {
  ClearChosenItem();
  forms::LoadKeyboardLayout("00000409");
  HandBack();
}

// Undoes LockMainMenu and drops the values the opener set, so closing a panel counts as no choice.
// Panel numbers outside 0 to 6 are ignored.
void KindOfMoneyPicker::lblCloseSubMenu_Click(int k) {
  if (k < 0 || k > 6) return;
  SubPanel(k).Visible = false;
  for (int i = 0; i <= 33; ++i) {
    lblSelectItem[i].Enabled = true;
    if (i != 22) lblBoxItem[i].Visible = true;
  }
  imgChk.Visible = false;
  for (int j = 0; j < 4; ++j) imgCheckSub[j].Visible = false;
  for (int r = 0; r < NewSubsidyCount; ++r) {
    lblBoxNewSSDY[r].Visible = true;
    lblAddNewSSDY[r].Enabled = true;
  }
  // With no codes the limit is -1 and the loop is skipped; with 14 codes it is 9, the last slot.
  for (int i = 0; i <= std::min(OtherIncomeCount - 1, 9); ++i) {
    // A row without a name has a hidden label, and its box has to stay hidden with it.
    lblBoxAddNewCode[i].Visible = lblAddNewCode[i].Visible.get();
    lblAddNewCode[i].Enabled = true;
  }
  ClearChosenItem();
  picAddNewRaiDai.Visible = true;
  imgBtnCancel.Visible = true;
  imgBtnConf.Visible = false;
  ShowBackground(1);
}

void KindOfMoneyPicker::imgOpenNewProjSupp_Click() {
  // Tells the editor which of the two screens called it, and is in place before Load.
  // tmrProjSupp_Timer clears it again.
  mdMain::CallerTag = twin_.formName;
  imgCheckSub[6].Visible = false;
  forms::Form& editor = forms::FormByName("frmCreateNew_ProjSupp");
  editor.Load();
  editor.Show(forms::vbModal);
}

void KindOfMoneyPicker::imgOpenNewTabeanBoriJank_Click() {
  mdMain::CallerTag = twin_.formName;
  imgOK[5].Visible = false;
  forms::Form& editor = forms::FormByName("frmCreateNew_BoriJak");
  editor.Load();
  editor.Show(forms::vbModal);
}

// The editor is a different form for each screen, so no CallerTag is set here.
void KindOfMoneyPicker::imgBtnAddNewRaiDaiCode_Click() {
  forms::Form& editor = forms::FormByName(twin_.incomeEditor);
  editor.Load();
  editor.Show(forms::vbModal);
}

// An editor's save leaves its own item in the chosen-item values, all but the
// item code; confirming a mark made before it would hand back the marked
// item's code under the new item's name. The user clicks again instead.
void KindOfMoneyPicker::DropMarks() {
  imgChk.Visible = false;
  imgBtnConf.Visible = false;
  for (int k = 0; k < 7; ++k) {
    imgCheckSub[k].Visible = false;
    imgOK[k].Visible = false;
  }
}

void KindOfMoneyPicker::tmrProjSupp_Timer() {
  DropMarks();
  LoadProjSuppList();
  mdMain::CallerTag.clear();
  tmrProjSupp.Enabled = false;
}

void KindOfMoneyPicker::tmrBoriJank_Timer() {
  DropMarks();
  if (twin_.openingBalance) {
    for (int i = 0; i < 3; ++i) {
      lblBoxBRJnew[i].Visible = false;
      lblRaiKanBRJNew[i].Caption = "";
      lblRaiKanBRJNew[i].Visible = false;
    }
  }
  LoadDonationList();
  ShowBackground(1);
  mdMain::CallerTag.clear();
  tmrBoriJank.Enabled = false;
}

// Both income timers end here, and switching off both keeps a second reload from following.
void KindOfMoneyPicker::tmrINCM_Other_Timer() {
  DropMarks();
  LoadOtherIncomeList();
  tmrINCM_Other.Enabled = false;
  tmrNewRaiDaiCode.Enabled = false;
}

namespace {

// A list's rows as the picker shows them: the name (trimmed) where there is one,
// and the item code as stored.
struct ListRow {
  // Tells a row without a name from one whose name is empty; the name field is empty text in both
  // cases.
  bool hasName;
  std::string name, itemCode;
};
std::vector<ListRow> ReadList(chart::ItemList list) {
  std::vector<ListRow> rows;
  for (const chart::ListedItem& item : chart::ReadItemList(list))
    rows.push_back({item.Name.has_value(), TrimStoredText(item.Name.value_or("")), item.ItemCode.value_or("")});
  return rows;
}

}  // namespace

// Clears each slot before filling, so a shorter list leaves no old names or codes behind. Row i
// keeps slot i: a row without a name leaves a gap and still counts in n.
void KindOfMoneyPicker::LoadProjSuppList() {
  auto rows = ReadList(chart::ItemList::LocalProjects);
  const int n = static_cast<int>(rows.size());
  for (int i = 0; i < 9; ++i) {
    lblBoxProjSup[i].Visible = false;
    lblBoxProjSup[i].Enabled = true;
    lblProjSupNew[i].Caption = "";
    // An empty slot offers nothing to click.
    lblProjSupNew[i].Enabled = false;
    lblProjSupNew[i].Tag = "";
  }
  imgCheckSub[6].Visible = false;
  // The panel shows eight projects at most, while the count beside entry 8 gives them all: with 11
  // rows it reads 11.
  for (int i = 0; i < n && i < 8; ++i) {
    if (!rows[i].hasName) continue;
    lblBoxProjSup[i].Visible = true;
    lblProjSupNew[i].Caption = rows[i].name;
    lblProjSupNew[i].Tag = rows[i].itemCode;
    lblProjSupNew[i].Visible = true;
    lblProjSupNew[i].Enabled = true;
  }
  lblProjAmt.Caption = n > 0 ? "(" + std::to_string(n) + "  โครงการ)" : "(   -   โครงการ)";
  // An empty list shows a disabled sample row instead of a blank panel. The next load enables the
  // box again.
  if (n == 0) {
    lblBoxProjSup[0].Visible = true;
    lblBoxProjSup[0].Enabled = false;
    lblProjSupNew[0].Caption = "โครงการ.......";
    lblProjSupNew[0].Enabled = false;
  }
}

void KindOfMoneyPicker::LoadDonationList() {
  auto rows = ReadList(chart::ItemList::Donations);
  const int n = static_cast<int>(rows.size());
  for (int i = 0; i < 3; ++i) {
    lblBoxBRJnew[i].Visible = false;
    lblRaiKanBRJNew[i].Visible = false;
    lblRaiKanBRJNew[i].Caption = "";
    lblRaiKanBRJNew[i].Tag = "";
  }
  imgCheckSub[5].Visible = false;
  for (int i = 0; i < n && i < 3; ++i) {
    if (!rows[i].hasName) continue;
    lblBoxBRJnew[i].Visible = true;
    lblRaiKanBRJNew[i].Caption = rows[i].name;
    lblRaiKanBRJNew[i].Tag = rows[i].itemCode;
    lblRaiKanBRJNew[i].Visible = true;
  }
  // The 6 stands for the fixed donations, entries 12 to 17. Two named ones give 8, and five give
  // 11 although only three are shown.
  lblScholarAmt.Caption = "(" + std::to_string(n + 6) + " รายการ)";
}

void KindOfMoneyPicker::LoadOtherIncomeList() {
  auto rows = ReadList(chart::ItemList::OtherIncome);
  const int n = static_cast<int>(rows.size());
  for (int i = 0; i < 10; ++i) {
    lblBoxAddNewCode[i].Visible = false;
    lblAddNewCode[i].Visible = false;
    lblAddNewCode[i].Caption = "";
    lblAddNewCode[i].Tag = "";
  }
  for (int i = 0; i < n && i < 10; ++i) {
    if (!rows[i].hasName) continue;
    lblBoxAddNewCode[i].Visible = true;
    lblAddNewCode[i].Caption = rows[i].name;
    lblAddNewCode[i].Tag = rows[i].itemCode;
    lblAddNewCode[i].Visible = true;
  }
  // The full count is kept, even above ten; LockMainMenu and lblCloseSubMenu_Click cap it
  // themselves.
  OtherIncomeCount = n;
  // With no codes listed the strip takes the first code's row: higher up it would
  // cover the lower edge of the column's last item.
  const int tops[10] = {3360, 3720, 4080, 4440, 4800, 5160, 5520, 5880, 6240, 6600};
  // Puts the strip right below the last listed row: tops[n] is 3360 + 360 * n, so three codes give
  // 4440. The test keeps n inside the table; longer lists leave the strip where it stands.
  if (n < 10) picAddNewRaiDai.Move(8400, tops[n]);
  picAddNewRaiDai.Visible = true;
}

void KindOfMoneyPicker::LoadSubsidyList() {
  auto rows = ReadList(chart::ItemList::NewSubsidies);
  for (int r = 0; r < 9; ++r) {
    lblBoxNewSSDY[r].Visible = false;
    lblAddNewSSDY[r].Visible = false;
    lblAddNewSSDY[r].Caption = "";
  }
  for (int r = 0; r < static_cast<int>(rows.size()) && r < 7; ++r) {
    if (!rows[r].hasName) continue;
    lblBoxNewSSDY[r].Visible = true;
    lblAddNewSSDY[r].Visible = true;
    lblAddNewSSDY[r].Tag = rows[r].itemCode;
  }
}
