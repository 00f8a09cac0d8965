/*
 * Records a new guarantee step from a menu of five. Choosing a step sets StepCode, hands the
 * matching item to mdMain and loads the rows the step can work on. A receipt goes straight to the
 * entry boxes, while a deposit or return first needs a click on a grid row, which supplies the
 * amount, the medium and the ids of the row it continues. Recording checks the entry, passes those
 * ids on and closes the form; cancelling returns to the menu instead. StepCode steers every stage,
 * and while it is empty clicks on the grid do nothing.
 */
#include "guarantee/frmPraKun.h"

#include "core/hand_over.h"
#include "core/lookups.h"
#include "core/mdCloseX.h"
#include "core/mdMain.h"
#include "core/mdMyFunction.h"
#include "core/screen_pictures.h"
#include "core/textcodec.h"
#include "guarantee/guarantee_list.h"
#include "journal/row_editor_frame.h"
#include "journal/rowactions_click.h"
#include "platform/forms/runtime.h"

MT_SCREEN_INSTANCE(frmPraKun)

namespace guarantee {

namespace {

// Index i here is also index i of kMenuTops, kMenuWidths, kMenuFaces and the two label arrays, so
// the five lists must keep one order. Index 3, for example, is RB2, drawn at top 2640. The menu
// has no FK2: a bid guarantee goes from receipt to return here.
const MenuStep kMenu[5] = {
    {"RB1", "02", "08", "01", "เงินประกันสัญญา"}, {"FK1", "02", "08", "01", "เงินประกันสัญญา"},
    {"KN1", "02", "08", "01", "เงินประกันสัญญา"}, {"RB2", "02", "09", "01", "เงินประกันซอง"},
    {"KN2", "02", "09", "01", "เงินประกันซอง"},
};

}  // namespace

// An index outside 0 to 4 gives the first step, RB1, so the reference is valid for any argument.
const MenuStep& MenuStepAt(int index) { return kMenu[index < 0 || index > 4 ? 0 : index]; }

// Puts fixed words around the name: RB1 with "เงินประกันสัญญา" gives "รับเงินประกันสัญญา". A code
// that is not in the menu, FK2 included, gives an empty text.
std::string StepItemText(const std::string& code, const std::string& name) {
  if (code == "RB1") return "รับ" + name;
  if (code == "FK1") return "นำเงิน" + name + " ฝาก";
  if (code == "KN1") return "จ่ายคืน" + name + " ให้แก่";
  if (code == "RB2") return "รับเงิน" + name + " จาก";
  if (code == "KN2") return "คืนเงิน" + name + " ให้กับ";
  return "";
}

// The match is exact, so untrimmed or lower-case text counts as no medium. Callers take 2 off the
// result to get the index for MarkMedium: CHQ gives picture 3 and medium 1.
int MediaPictureOf(const std::string& form) {
  if (form == "CSH") return 2;
  if (form == "CHQ") return 3;
  if (form == "GRT") return 4;
  return 1;
}

}  // namespace guarantee

namespace {

constexpr forms::Color kWindowColour = 0x80000005;
constexpr forms::Color kPickedColour = 0xC0FFC0;
// Rows are 360 apart, except for the 840 between the third and fourth, which parts the contract
// steps from the bid steps.
const int kMenuTops[5] = {1080, 1440, 1800, 2640, 3000};
const int kMenuWidths[5] = {3615, 3015, 2775, 2775, 2175};
const char* const kMenuFaces[5] = {"รับเงินประกันสัญญาจากผู้ขาย/ผู้รับจ้าง", "นำเงินประกันสัญญาฝาก สพท.", "ถอนเงินประกันสัญญาจ่ายคืน",
                                   "รับเงินประกันซอง", "จ่ายคืนเงินประกันซอง"};

}  // namespace

frmPraKun::frmPraKun()
    : guarantee::GuaranteePanelScreen("frmPraKun", guarantee::Host::Transaction, "บันทึกรายการเงินประกันสัญญา/ประกันซอง") {
  imgTopic.Move(0, 0, 4950, 585);
  Image1.Move(0, 5640, 17955, 990);

  imgListMenu.Add(ScreenPicture("frmPraKun.menu:1", "panel", "เลือกงานที่จะทำ", {"คลิกเลือกงานที่ต้องการทำ"}));
  imgListMenu.Add(ScreenPicture("frmPraKun.menu:2", "panel", "เลือกงานที่จะทำ", {"คลิกเลือกรายการในตารางด้านซ้ายที่จะทำงาน"}));
  picSelectMenu2Work.Move(10260, 0, 7695, 5670);
  picSelectMenu2Work.BorderStyle = 0;
  picSelectMenu2Work.Picture = imgListMenu.ListImages(1).Picture;
  for (int i = 0; i < 5; ++i) {
    lblSelectTrans[i].SetContainer(picSelectMenu2Work);
    lblSelectTrans[i].Move(3840, kMenuTops[i], kMenuWidths[i], 255);
    lblSelectTrans[i].BackStyle = 0;
    lblSelectTrans[i].ButtonFace = kMenuFaces[i];
    lblSelectTrans[i].onClick = [this, i] { lblSelectTrans_Click(i); };
    lblTrans[i].SetContainer(picSelectMenu2Work);
    lblTrans[i].Move(3820, kMenuTops[i], 270, 255);
    lblTrans[i].BorderStyle = 1;
    lblTrans[i].Alignment = forms::vbCenter;
    lblTrans[i].FontName = "CordiaUPC";
    lblTrans[i].FontSize = 14.25;
    lblTrans[i].ZOrder(0);
    forms::AnswerAs(lblTrans[i], lblSelectTrans[i]);
  }
  imgChk.SetContainer(picSelectMenu2Work);
  imgChk.Picture = ScreenPicture("Guarantee.tick", "icon", "✓");
  imgChk.Move(0, 0, 225, 210);
  imgChk.Visible = false;
  imgChk.ZOrder(0);
  imgExit.SetContainer(picSelectMenu2Work);
  MakePictureButton(imgExit, "frmPraKun.exit", "ออก", 5880, 120, 1635, 345);
  imgExit.onClick = [this] { imgExit_Click(); };
  picSelectMenu2Work.ZOrder(0);

  guarantee::PlaceMediumCheck(picChkPraKanWith, imgListMedia, "frmPraKun.media");

  mfgVornTrans.onClick = [this] { mfgVornTrans_Click(); };
  imgBtnRecd.onClick = [this] { imgBtnRecd_Click(); };
  imgBtnCancel.onClick = [this] { imgBtnCancel_Click(); };
  tmrStart.onTimer = [this] { tmrStart_Timer(); };
  tmrBillRubNo.Interval = 500;
  tmrBillRubNo.onTimer = [this] { tmrBillRubNo_Timer(); };
}

void frmPraKun::Form_Load() {
  Move(2200, 1000, 18080, 7030);
  DisableCloseBox(*this);
  CalendarTarget = "0";
  guarantee::LayOutList(mfgVornTrans, guarantee::kListColumns);
  PrepareCalendar();
  StepCode.clear();
  MediumNo.clear();
  MoneyForm.clear();
  DepositedFlag.clear();
  AmountDotFlag.clear();
  StepD8601 = SourceD8601 = 0;
  // Ids of an earlier guarantee must not survive into a new opening, since recording passes them
  // on as the rows being continued.
  ReceiptIdNo = DepositIdNo = PickedIdNo = PickedLinkID = PickedWG = 0;
  DayPicked = false;
  stepChosen_ = false;
  picSelectMenu2Work.Move(10260, 0);
  picChkPraKanWith.Move(12080, 3920);
  picChkPraKanWith.Visible = false;
  CoverMediumChoices(false);
  picRefKuun.Move(10320, 5040);
  tmrStart.Enabled = true;
}

void frmPraKun::Form_Unload(int&) { journal::RefreshJournalLater(); }

void frmPraKun::tmrStart_Timer() {
  // Switched off first, so the tick runs once for each opening. The code 99 belongs to no menu
  // step, and rows listed under it cannot be picked while StepCode is empty.
  tmrStart.Enabled = false;
  // A step chosen before the tick keeps its own list.
  if (!stepChosen_) guarantee::LoadGuaranteeCandidates(mfgVornTrans, "99");
}

// Choosing again is allowed, so what the previous choice left behind goes first: the medium
// picture, the voucher number in SelRef and the picked row. The flag is set at once because the
// start tick would otherwise replace this step's list.
void frmPraKun::lblSelectTrans_Click(int index) {
  if (index < 0 || index > 4) return;
  stepChosen_ = true;
  imgChk.Move(lblTrans[index].Left + 10, lblTrans[index].Top + 20);
  imgChk.Visible = true;
  picChkPraKanWith.Visible = false;
  CoverMediumChoices(false);
  picRefKuun.Visible = false;
  fraAmt.Enabled = true;
  DepositedFlag.clear();
  mdMain::SelRef.clear();
  PickedIdNo = 0;
  PickedWG = 0;

  const guarantee::MenuStep& s = guarantee::MenuStepAt(index);
  StepCode = s.code;
  mdMain::ChosenItem fund = mdMain::ItemOfCodes(s.mainGrp, s.subGrp, s.itemCode);
  // The menu's own name replaces the looked-up one before the hand-over, as the item text is built
  // from mdMain::SelName afterwards.
  fund.Name = s.name;
  mdMain::HandOver(fund);
  txtDataEntry[2].Text = guarantee::StepItemText(StepCode, mdMain::SelName);
  // A receipt continues no earlier row, so the menu panel goes away at once and the date box gets
  // the focus. The other steps keep the panel up, now with the picture asking for a row, and lock
  // the amount because it comes from that row.
  if (guarantee::KindOf(StepCode) == guarantee::StepKind::Receipt) {
    txtDataEntry[1].Text = "บร." + GetBillLot(mdMain::CurVornYear) + "/";
    picSelectMenu2Work.Visible = false;
    ShowGuideOf(imgListBGRub, 2);
    txtDataEntry[0].SetFocus();
  } else {
    const bool deposit = StepCode == "FK1";
    txtDataEntry[1].Text = deposit ? "บฝ." : guarantee::kReturnBook;
    picSelectMenu2Work.Picture = imgListMenu.ListImages(2).Picture;
    fraAmt.Enabled = false;
    picRefKuun.Picture = imgListDueAndKuun.ListImages(deposit ? 1 : 2).Picture;
    picRefKuun.Visible = true;
  }
  guarantee::LoadGuaranteeCandidates(mfgVornTrans, StepCode);
}

void frmPraKun::mfgVornTrans_Click() {
  forms::FlexGrid& g = mfgVornTrans;
  if (g.Rows.get() <= 0) return;
  if (StepCode != "FK1" && StepCode != "KN1" && StepCode != "KN2") return;
  // CellBackColor works on the grid's current cell, so the loop has to move Row and Col. The
  // clicked row is kept first and restored afterwards: with row 1 of 4 clicked, the loop would
  // otherwise leave the grid on row 3.
  const int row = g.Row;
  imgMark02.Visible = false;
  ShowGuideOf(StepCode == "FK1" ? imgListBGFak : imgListBGKuun, 2);
  for (int r = 0; r < g.Rows.get(); ++r) {
    g.Row = r;
    for (int c = 0; c <= 4; ++c) {
      g.Col = c;
      g.CellBackColor = r == row ? kPickedColour : kWindowColour;
    }
  }
  g.Row = row;
  auto cell = [&](int c) { return Trim(g.TextMatrix(row, c)); };
  auto number = [&](int c) { return journal::CellNumber(cell(c)); };
  if (!cell(guarantee::kColD8601).empty()) StepD8601 = SourceD8601 = number(guarantee::kColD8601);
  txtDataEntry[2].Text = StepCode == "FK1" ? "นำเงินประกันสัญญาฝาก สพท." : "คืนเงินประกันสัญญา";
  txtDataEntry[3].Text = cell(guarantee::kColAmt);
  // The three ids change together or not at all, so a row without a number cannot mix its link
  // with the ids of another.
  if (!cell(guarantee::kColIdNo).empty()) {
    PickedIdNo = number(guarantee::kColIdNo);
    PickedLinkID = number(guarantee::kColLinkID);
    PickedWG = number(guarantee::kColWG);
    // A deposit continues a receipt; both returns use DepositIdNo, KN2 included, although the menu
    // offers no deposit for a bid guarantee.
    if (StepCode == "FK1") ReceiptIdNo = PickedIdNo;
    else DepositIdNo = PickedIdNo;
  }
  StepMnth = cell(guarantee::kColMnth);
  // These designated initialisers must follow the order in which ChosenItem declares its members,
  // or the code does not compile.
  mdMain::HandOver(mdMain::ChosenItem{.CATR = cell(guarantee::kColCATR),
                                      .SBCATR = cell(guarantee::kColSBCATR),
                                      .WRKCode = cell(guarantee::kColWRKCode),
                                      .RKN = cell(guarantee::kColRKN),
                                      .MainGrp = cell(guarantee::kColMainGrp),
                                      .SubGrp = cell(guarantee::kColSubGrp),
                                      .ItemCode = cell(guarantee::kColItemCode)});
  MediumNo = cell(guarantee::kColTFNo);
  MoneyForm = cell(guarantee::kColSPAP);
  // GRT gives picture 4 and medium 2. Text that is none of the three forms gives 1, and the medium
  // is then neither marked nor covered.
  const int picture = guarantee::MediaPictureOf(MoneyForm);
  if (picture > 1) {
    MarkMedium(picture - 2);
    picChkPraKanWith.Picture = imgListMedia.ListImages(picture).Picture;
    picChkPraKanWith.Visible = true;
    CoverMediumChoices(true);
  }
  picSelectMenu2Work.Visible = false;
  txtDataEntry[0].SetFocus();
}

// The caller tag and book code are set before Show because a modal form holds this method until it
// closes. For a receipt, guide 7 is therefore up while the list is open and guide 3 follows; the
// other steps show guide 3 beforehand.
void frmPraKun::OpenVoucherList() {
  if (guarantee::KindOf(StepCode) == guarantee::StepKind::Receipt) {
    mdMain::CallerTag = "PraKun_Rub";
    mdMain::BillBookCode = "BR";
    ShowGuide(7);
    forms::FormByName("frmShwBillRub").Show(forms::vbModal);
    ShowGuide(3);
  } else {
    ShowGuide(3);
    if (mdMain::SelRef.empty()) imgBtnRecd.Visible = false;
    mdMain::CallerTag = "PraKun_Kuun";
    mdMain::BillBookCode = "BK";
    forms::FormByName("frmShwBillJai").Show(forms::vbModal);
  }
}

void frmPraKun::tmrBillRubNo_Timer() {
  tmrBillRubNo.Enabled = false;
  // The list closed without a number leaves the book's prefix to type the number after.
  if (!mdMain::SelRef.empty()) txtDataEntry[1].Text = mdMain::SelRef;
  else if (guarantee::KindOf(StepCode) == guarantee::StepKind::Return && Trim(txtDataEntry[1].Text).empty())
    txtDataEntry[1].Text = guarantee::kReturnBook;
  // Focus goes to the next box still to be filled: the amount for a receipt, box 4 for a return
  // that has its number, the voucher box for a return without one. A deposit gets the number but
  // no change of focus.
  if (guarantee::KindOf(StepCode) == guarantee::StepKind::Receipt) {
    txtDataEntry[3].SetFocus();
    ShowGuideOf(imgListBGRub, 4);
  } else if (guarantee::KindOf(StepCode) == guarantee::StepKind::Return && mdMain::SelRef.empty()) {
    // The caret position counts characters, while the size of a std::string counts bytes, which is
    // larger for Thai text in UTF-8; CharCount puts the caret just after the prefix.
    txtDataEntry[1].SelStart = static_cast<int>(forms::CharCount(txtDataEntry[1].Text));
    txtDataEntry[1].SetFocus();
  } else if (guarantee::KindOf(StepCode) == guarantee::StepKind::Return) {
    ShowGuide(4);
    txtDataEntry[4].SetFocus();
  }
}

void frmPraKun::imgBtnRecd_Click() {
  guarantee::StepEntry e = EntryOfPanel();
  // Set before the check, so RecordAcceptable sees the WG of the row being continued; a receipt
  // keeps what EntryOfPanel gave.
  if (guarantee::KindOf(StepCode) != guarantee::StepKind::Receipt) e.wg = PickedWG;
  if (!RecordAcceptable(e)) return;
  switch (guarantee::KindOf(StepCode)) {
    case guarantee::StepKind::Receipt: guarantee::RecordGuaranteeStep(e, 0, 0, 0); break;
    case guarantee::StepKind::Deposit:
      e.linkId = PickedLinkID;
      e.wg = PickedWG;
      e.cbqid = ReceiptIdNo;
      // The row being continued goes in a different place for each step: a deposit passes the
      // receipt's number second, a return passes DepositIdNo third and its link fourth, and a
      // receipt passes zeros.
      guarantee::RecordGuaranteeStep(e, ReceiptIdNo, 0, 0);
      break;
    case guarantee::StepKind::Return:
      e.linkId = PickedLinkID;
      e.wg = PickedWG;
      e.cbqid = DepositIdNo;
      guarantee::RecordGuaranteeStep(e, 0, DepositIdNo, PickedLinkID);
      break;
    case guarantee::StepKind::None: break;
  }
  for (int i = 0; i < 5; ++i) txtDataEntry[i].Text = "";
  forms::LoadKeyboardLayout("00000409");
  Unload();
}

void frmPraKun::imgBtnCancel_Click() {
  // Tested before StepCode is cleared below. The form stays open, and the empty code makes the
  // grid ignore clicks until a step is chosen again.
  if (!StepCode.empty()) ShowGuide(1);
  picSelectMenu2Work.Picture = imgListMenu.ListImages(1).Picture;
  for (int i = 0; i < 5; ++i) txtDataEntry[i].Text = "";
  imgMark02.Visible = false;
  imgChk.Visible = false;
  imgBtnRecd.Visible = false;
  StepCode.clear();
  DayPicked = false;
  picChkPraKanWith.Visible = false;
  CoverMediumChoices(false);
  picRefKuun.Visible = false;
  picSelectMenu2Work.Visible = true;
}

void frmPraKun::imgExit_Click() {
  forms::LoadKeyboardLayout("00000409");
  Unload();
}
