/*
 * Builds and drives the entry panel shared by the opening-balances screen and the row editor; a
 * YokMaPanelTwin supplies what differs between them. An entry runs through kind of money, form of
 * holding, account or medium where the form needs one, and amount, with the background picture
 * showing the next step. Pickers are modal and their answers are taken from mdMain's Sel fields in
 * one-shot timer handlers. The choices gather in the YM fields and text boxes; EntryAcceptable
 * checks them, and only then should Entry pack them for the writer. ListBroughtForward fills the
 * list for both forms, and its column numbers are relied on by the row click.
 */
#include "openbal/yokma_panel.h"

#include <cstring>

#include "core/journal_rules.h"
#include "core/amount_typing.h"
#include "core/lookups.h"
#include "core/mdMain.h"
#include "core/mdMyFunction.h"
#include "core/screen_pictures.h"
#include "core/textcodec.h"
#include "openbal/yokma_rules.h"
#include "platform/forms/runtime.h"

namespace openbal {

namespace {

constexpr const char* kLunchViaLocal = "เงินอุดหนุนโครงการอาหารกลางวัน (รัฐจ่ายผ่าน อปท.)";
constexpr const char* kLunchDebtor = "เงินอุดหนุนโครงการอาหารกลางวัน (ลูกหนี้เงินยืม)";
constexpr const char* kWaitPub = "รอนำส่ง รายได้แผ่นดิน";
constexpr const char* kDebtorPrefix = "ลูกหนี้เงินยืม : ";

// Each twin's visible columns add up to 12350 twips, inside the list's 12420. The editor gives the
// item text 6300 and the amount 1100, this screen 5955 and 1445; zero-width columns carry data for
// the row click.
const YokMaPanelTwin kScreen{
    "frmYokMa",
    "frmListRaiKanRubYokMa",
    "YokMa",
    3,
    false,
    true,
    Writer::ScreenChange,
    {0, 1100, 1100, 5955, 1445, 2750, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}};
const YokMaPanelTwin kEditor{
    "frmEDIT_YokMa",
    "frmSearchVorn",
    "EDIT_YokMa",
    4,
    true,
    false,
    Writer::EditorChange,
    {0, 1100, 1100, 6300, 1100, 2750, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}};

// Where the panel's controls stand (twips, on the form).
constexpr int kPanelLeft = 12700, kPanelWidth = 7100;
constexpr int kChoiceWidth = 3400, kChoiceHeight = 360, kBoxSize = 360;
// Two columns of choices: the second starts at 16300, 200 twips after the first ends at 16100. The
// order of the four is the index lblMoneyFlow_Click switches on.
constexpr int kChoiceLeft[4] = {kPanelLeft, kPanelLeft + 3600, kPanelLeft, kPanelLeft + 3600};
constexpr int kChoiceTop[4] = {2950, 2950, 3400, 3400};
constexpr const char* kChoiceFaces[4] = {"เงินสดในมือ", "เงินฝากธนาคาร", "ลูกหนี้ตามสัญญายืมเงิน", "ฝากส่วนราชการผู้เบิก (สพท.)"};
// Measured from the left edge of picPraKanWith, which contains these options, not from the form.
constexpr int kOptionLeft[3] = {120, 1500, 2880};
constexpr int kOptionWidth[3] = {1300, 1300, 2400};
constexpr const char* kOptionFaces[3] = {"เงินสด", "เช็ค", "หนังสือค้ำประกัน"};

forms::Picture Background(int n) {
  // The hint of the next step stands under the panel, clear of the list's headings.
  static const char* const hints[6] = {
      "",
      "ขั้นต่อไป: เลือกลักษณะที่เงินคงเหลือ",
      "ขั้นต่อไป: ป้อนจำนวนเงินที่คงเหลือ",
      "ขั้นต่อไป: คลิกปุ่ม \"บันทึก\" ด้านบน",
      "ขั้นต่อไป: เลือกว่าฝาก สพท. เป็นเงินสด เช็ค หรือหนังสือค้ำประกัน",
      "แก้ไขข้อมูลที่ต้องการ แล้วคลิกปุ่ม \"บันทึก\" ด้านบน",
  };
  forms::Picture p =
      ScreenPicture("openbal.background." + std::to_string(n), "background", "รายการเงินคงเหลือยกมา ณ วันที่ 1 ตุลาคม");
  p.captions = {{150, 720, "วันที่", 0},
                {1300, 720, "เลขที่", 0},
                {2500, 720, "รายการยกมา", 0},
                {8350, 720, "จำนวนเงิน", 0},
                {9800, 720, "หมายเหตุ", 0},
                {kPanelLeft, 900, "วันที่ยกมา", 0},
                {kPanelLeft, 1400, "รายการ (ประเภทเงิน)", 0},
                {kPanelLeft, 2600, "ลักษณะที่คงเหลือ", 0},
                {kPanelLeft, 3900, "หมายเหตุ", 0},
                {kPanelLeft, 5100, "จำนวนเงินคงเหลือ", 0},
                {15450, 5560, "บาท", 0}};
  // Background 1 has an empty hint and so serves as the neutral picture between steps.
  if (*hints[n - 1]) p.captions.push_back({kPanelLeft, 7420, hints[n - 1], 10});
  return p;
}

void AsChoice(forms::Label& l, int left, int top, int width, const char* face) {
  l.Move(left, top, width, kChoiceHeight);
  l.BackStyle = 0;
  l.ButtonFace = face;
}

void AsBox(forms::Label& b, int left, int top) {
  b.Move(left, top, kBoxSize, kChoiceHeight);
  b.BackStyle = 0;
  b.BorderStyle = 1;
}

// The ticks are 320 twips square and the boxes 360, so an offset of 20 centres them.
void PlaceOn(forms::Image& tick, const forms::Control& box) { tick.Move(box.Left + 20, box.Top + 20); }

void SwitchOnJournalRefresh() { forms::FormByName("frmMain_RubJai").TimerNamed("tmrRefreshRaiKan").Enabled = true; }

// A missing value and an empty one both come out as empty text.
std::string TrimmedCell(const Field& v) { return v ? TrimStoredText(*v) : std::string(); }

}  // namespace

const YokMaPanelTwin& ScreenTwin() { return kScreen; }
const YokMaPanelTwin& EditorTwin() { return kEditor; }

std::string MissingEntryMessage() {
  return "เกิดความผิดพลาด... ท่านไม่ได้ป้อนจำนวนเงิน " + forms::vbCrLf + "หรือไม่ได้ระบุลักษณะที่คงเหลือ";
}

YokMaPanelForm::YokMaPanelForm(const YokMaPanelTwin& twin) : forms::Form(twin.formName), twin_(twin) {
  BorderStyle = forms::vbFixedSingle;
  MinButton = false;
  MaxButton = false;
  Width = kFormWidth;
  Height = kFormHeight;
  // Added in order 1 to 6, the numbers SetBackground is called with.
  for (int n = 1; n <= 6; ++n) imgListBG.Add(Background(n));
  Picture = imgListBG.ListImages(1).Picture;
  for (int n = 1; n <= 12; ++n) {
    // Gives badges for the years 2563 to 2574.
    const std::string year = std::to_string(2562 + n);
    imgListVornYr.Add(ScreenPicture("openbal.year." + year, "year badge", "ปีงบประมาณ " + year));
  }
  LayOutPanel();

  tmrStart.Interval = 400;
  tmrSelectVornItem.Interval = 1000;
  tmrBankName.Interval = 600;
  tmrNoAction.Interval = 800;
  tmrNotSelectVornType.Interval = 300;
  tmrStart.onTimer = [this] { tmrStart_Timer(); };
  tmrSelectVornItem.onTimer = [this] { tmrSelectVornItem_Timer(); };
  tmrBankName.onTimer = [this] { tmrBankName_Timer(); };
  tmrNoAction.onTimer = [this] { tmrNoAction_Timer(); };
  tmrNotSelectVornType.onTimer = [this] { tmrNotSelectVornType_Timer(); };

  imgCallVornTypeList.onClick = [this] { OpenKindPicker(); };
  // The index is captured by value, so each control's handler keeps its own number after the loop
  // has ended.
  lblMoneyFlow.ForEach([this](forms::Label& l, int i) { l.onClick = [this, i] { lblMoneyFlow_Click(i); }; });
  lblOption.ForEach([this](forms::Label& l, int i) { l.onClick = [this, i] { lblOption_Click(i); }; });
  txtDataEntry.ForEach([this](forms::TextBox& t, int i) {
    t.onKeyPress = [this, i](int& k) { txtDataEntry_KeyPress(i, k); };
    t.onGotFocus = [this, i] { txtDataEntry_GotFocus(i); };
  });
  // Runs on changes made by code as well as by typing, which is why ShowLoadedAmount sets the
  // point flag before the text.
  txtDataEntry[2].onChange = [this] { FormatAmountWhileTyping(txtDataEntry[2], AmountPointTyped); };
  txtStandBy.onGotFocus = [this] { txtStandBy_GotFocus(); };
  imgBtnRecd.onClick = [this] { imgBtnRecd_Click(); };
  imgBtnExit.onClick = [this] { imgBtnExit_Click(); };
}

void YokMaPanelForm::LayOutPanel() {
  txtStandBy.Move(-2000, -2000, 100, 100);  // holds the focus out of sight
  txtGetIN2Bank.Move(-3000, -3000, 100, 100);
  txtDataEntry[4].Move(-4000, -4000, 100, 100);
  txtDataEntry[4].Visible = false;

  forms::TextBox& date = txtDataEntry[0];
  date.Move(14200, 850, 1800, 405);
  forms::TextBox& item = txtDataEntry[1];
  // The box ends at 19100 and the picker button starts at 19200, which leaves a gap of 100 twips.
  item.Move(kPanelLeft, 1750, kPanelWidth - 700, 405);
  MakePictureButton(imgCallVornTypeList, "openbal.kind", "เลือก", kPanelLeft + kPanelWidth - 600, 1750, 600, 405);
  lblVornType.Move(kPanelLeft, 2200, kPanelWidth, 300);
  lblVornType.BackStyle = 0;
  for (int i = 0; i < 4; ++i) {
    // The box sits at the left end of its caption, at the same position, so the caption's area
    // spans both.
    AsBox(lblBoxYMStatus[i], kChoiceLeft[i], kChoiceTop[i]);
    AsChoice(lblMoneyFlow[i], kChoiceLeft[i], kChoiceTop[i], kChoiceWidth, kChoiceFaces[i]);
  }
  imgChkYokMaStatus.Picture = ScreenPicture("openbal.tick", "icon", "✓");
  imgChkYokMaStatus.Move(0, 0, 320, 320);
  imgChkYokMaStatus.Visible = false;
  PlaceOn(imgChkYokMaStatus, lblBoxYMStatus[0]);
  imgBorrow.Picture = ScreenPicture("openbal.borrower", "badge", "ชื่อผู้ยืม");
  imgBorrow.Move(kPanelLeft + 1400, 3850, 1600, 330);
  imgBorrow.Visible = false;
  forms::TextBox& remark = txtDataEntry[3];
  remark.Move(kPanelLeft, 4250, kPanelWidth, 405);
  forms::TextBox& amount = txtDataEntry[2];
  amount.Move(12600, 5520, 2700, 405);
  amount.Alignment = 1;  // right
  for (forms::TextBox* t : {&date, &item, &remark, &amount}) {
    t->BackColor = 0xC0FFFF;
    t->FontName = "Tahoma";
    t->FontSize = 10;
  }

  picHideAmt.Picture = ScreenPicture("openbal.amount.cover", "panel", "");
  // Spans 12450 to 15450 across and 5480 to 5960 down, enough to hide the whole amount box at
  // 12600, 5520.
  picHideAmt.Move(12450, 5480, 3000, 480);
  picHideAmt.Visible = false;
  picPraKanWith.Picture = ScreenPicture("openbal.medium", "panel", "ฝาก สพท. เป็น");
  picPraKanWith.Move(14280, 6360, 5500, 1000);
  picPraKanWith.Visible = false;
  for (int i = 0; i < 3; ++i) {
    // Boxes, captions and tick share one container, so PlaceOn can copy a box's position to the
    // tick without converting it.
    lblBoxOption[i].SetContainer(picPraKanWith);
    lblOption[i].SetContainer(picPraKanWith);
    AsBox(lblBoxOption[i], kOptionLeft[i], 480);
    AsChoice(lblOption[i], kOptionLeft[i], 480, kOptionWidth[i], kOptionFaces[i]);
  }
  imgChkFakBy.SetContainer(picPraKanWith);
  imgChkFakBy.Picture = ScreenPicture("openbal.medium.tick", "icon", "✓");
  imgChkFakBy.Move(0, 0, 320, 320);
  imgChkFakBy.Visible = false;

  // The year belongs to the title's "1 October": the badge follows it at once.
  picVornYear.Move(5450, 150, 1900, 450);
  mfgVornTrans.Move(120, 1000, 12420, 6700);
  // As the other lists read: left to the grid's own default it was far smaller.
  mfgVornTrans.FontName = "Tahoma";
  mfgVornTrans.FontSize = 9.75;
  mfgVornTrans.Rows = 0;
  mfgVornTrans.FixedRows = 0;
  mfgVornTrans.FixedCols = 0;

  MakePictureButton(imgBtnRecd, "openbal.record", "บันทึก", 16740, 190, 1300, 450);
  MakePictureButton(imgBtnExit, "openbal.exit", "ออก", 18420, 190, 1300, 450);
  // Both forms move this up to 190 when they load, which puts it on the same spot as the exit
  // button.
  MakePictureButton(imgBtnCancel, "openbal.cancel", "ยกเลิก", 18420, 700, 1300, 450);
  imgBtnRecd.Visible = false;
  imgBtnCancel.Visible = false;

  // Enter leads from the item text to the amount, on to the list, and from the
  // remark to the box out of sight.
  int tab = 0;
  for (forms::Control* c : std::initializer_list<forms::Control*>{&txtStandBy, &item, &amount, &mfgVornTrans, &remark,
                                                                  &txtGetIN2Bank, &txtDataEntry[4], &date})
    c->TabIndex = tab++;
}

void YokMaPanelForm::SetBackground(int n) {
  bg_ = n;
  Picture = imgListBG.ListImages(n).Picture;
}

void YokMaPanelForm::ShowYear() {
  const std::string& year = mdMain::CurVornYear;
  const int n = YearPictureNumber(year);
  // A year without a prepared badge gets one made on the spot, so the panel also works outside the
  // prepared range.
  picVornYear.Picture = n > 0 ? imgListVornYr.ListImages(n).Picture
                              : ScreenPicture("openbal.year." + year, "year badge", "ปีงบประมาณ " + year);
  // The date text and its numeric form are set together; Entry sends both to the writer and they
  // must name the same day.
  txtDataEntry[0].Text = OpeningDateText(year);
  YMD8601 = OpeningD8601(year);
}

void YokMaPanelForm::SetUpGrid() {
  forms::FlexGrid& g = mfgVornTrans;
  g.Clear();
  g.Rows = 0;
  // The number of widths fixes the number of columns, which ListBroughtForward later reads back
  // from the grid.
  g.Cols = static_cast<int>(twin_.gridWidths.size());
  for (int c = 0; c < g.Cols; ++c) g.ColWidth(c) = twin_.gridWidths[c];
  g.MergeCells = 1;
  // Neighbouring rows with the same text in column 5 are drawn as one cell.
  g.MergeCol(5) = true;
}

int ListBroughtForward(forms::FlexGrid& g, const std::string& fiscalYear, std::optional<int64_t> idNo,
                       bool editorList) {
  // SetUpGrid must have run: a grid without columns would take none of the texts.
  const int cols = g.Cols;
  std::string lastDate, amount;
  bool first = true;
  // Each row's texts side by side, written once into the grid's row.
  std::vector<forms::RowTexts> texts;
  ForEachBroughtForwardRow(fiscalYear, idNo, [&](const BroughtForwardRow& row) {
    forms::RowTexts& t = texts.emplace_back();
    t.Reserve(static_cast<size_t>(cols), 256);
    int at = 0;  // the cell being written
    // Columns must be put in rising order, as `at` only moves forward. After column 11 `at` is 12;
    // putting 13 first closes 12 as an empty cell. Columns beyond the grid's last are ignored.
    auto put = [&](int c, std::string_view text) {
      if (c >= cols) return;
      for (; at < c; ++at) t.EndCell();
      t.Add(text);
      ++at;
    };
    auto view = [](const Field& v) { return v ? std::string_view(*v) : std::string_view(); };
    auto trimmed = [&](const Field& v) { return TrimStoredView(view(v)); };
    const std::string_view d8601 = trimmed(row.D8601Text);
    put(0, d8601);
    // The screen's list shows a date once for a run of rows with the same date; the editor's shows
    // it always. `first` makes the first row show its date even if its D8601 is empty and so
    // equals the initial lastDate.
    if (editorList || first || d8601 != lastDate) {
      put(1, view(row.TrnDate));
      lastDate.assign(d8601);
      first = false;
    }
    put(2, " " + std::string(trimmed(row.Ref)));
    put(3, trimmed(row.Item));
    if (row.Amt) {
      // The list's amount text ("#,###,###.#0" shows as "#,###,###.00"), written straight from the amount.
      amount.clear();
      AppendAmountText(*row.Amt, amount);
      put(4, amount);
    }
    // The editor shows the stored remark, the screen a text worked out from where the money is
    // held.
    put(5, editorList ? TrimmedCell(row.Rem) : WhereMoneyRemains(row.SPAP1, row.SIT1, row.Rem));
    put(6, trimmed(row.Id_No));
    put(7, trimmed(row.Mnth));
    put(8, trimmed(row.MainGrp));
    put(9, trimmed(row.SubGrp));
    put(10, trimmed(row.ItemCode));
    put(11, trimmed(row.TrnIN));
    put(13, trimmed(row.Ref2));
    put(14, view(row.FTran));
    put(16, trimmed(row.CHQ_No));
    put(17, view(row.BB_Nm));
    put(18, view(row.BB_Id));
    put(19, view(row.OPRT8601));
    put(20, trimmed(row.OPRTDate));
    // The date again, this time on each row, so a click can read it where column 1 was left blank.
    put(21, view(row.TrnDate));
    put(22, view(row.CATR));
    put(23, trimmed(row.WRKCode));
    put(24, view(row.SPAP));
    put(25, view(row.SPAP2));
    put(26, view(row.SIT));
    put(27, view(row.CATR));
    put(28, view(row.SBCATR));
    put(29, view(row.RKN));
    // Closes the remaining cells, which gives each row exactly `cols` of them, also when the
    // amount was missing.
    for (; at < cols; ++at) t.EndCell();
  });
  // The grid is touched only after the reading is done; its row count then comes from the rows
  // gathered, zero included.
  g.Clear();
  g.Rows = static_cast<int>(texts.size());
  for (size_t r = 0; r < texts.size(); ++r) g.SetRowTexts(static_cast<int>(r), texts[r]);
  return g.Rows;
}

// --- The kind of money ------------------------------------------------------------

void YokMaPanelForm::OpenKindPicker() {
  // The focus is parked first: left on an empty item box, its GotFocus could open the picker again
  // when the focus comes back.
  txtStandBy.SetFocus();
  SetBackground(1);
  mdMain::CallerTag = twin_.pickerTag;
  forms::Form& picker = forms::FormByName(twin_.kindPicker);
  picker.Load();
  picker.Show(forms::vbModal);
}

void YokMaPanelForm::tmrSelectVornItem_Timer() {
  tmrSelectVornItem.Enabled = false;
  txtDataEntry[1].Visible = true;
  // Money for the lunch project that comes through the local authority is entered here under its
  // debtor heading; other kinds keep their own name.
  txtDataEntry[1].Text = mdMain::SelName == kLunchViaLocal ? std::string(kLunchDebtor) : mdMain::SelName;
  // State revenue gets its fixed remark now, and tmrBankName_Timer keeps it when an account is
  // chosen.
  if (mdMain::SelCATR == "PUB") txtDataEntry[3].Text = kWaitPub;
  SetBackground(2);
  imgBtnCancel.Visible = true;
  txtStandBy.SetFocus();
}

void YokMaPanelForm::tmrNoAction_Timer() {
  tmrNoAction.Enabled = false;
  imgBtnCancel.Visible = true;
}

void YokMaPanelForm::tmrNotSelectVornType_Timer() {
  tmrNotSelectVornType.Enabled = false;
  // The screen answers by dropping the add; the editor overrides this with nothing, so its loaded
  // row stays.
  NoKindChosen();
}

void YokMaPanelForm::tmrStart_Timer() {
  tmrStart.Enabled = false;
  txtDataEntry[1].SetFocus();
}

// --- The form of holding ----------------------------------------------------------

void YokMaPanelForm::TickHolding(int box) {
  // One tick image serves the four boxes, so moving it to the new choice also takes it off the old
  // one.
  PlaceOn(imgChkYokMaStatus, lblBoxYMStatus[box]);
  imgChkYokMaStatus.Visible = true;
}

void YokMaPanelForm::TickMedium(int box) {
  PlaceOn(imgChkFakBy, lblBoxOption[box]);
  imgChkFakBy.Visible = true;
}

void YokMaPanelForm::lblMoneyFlow_Click(int i) {
  // Done before the switch, because several of the cases below put their own remark into this box.
  if (twin_.formEmptiesRemark) txtDataEntry[3].Text = "";
  TickHolding(i);
  // The medium's tick, the borrower badge and the amount cover are reset for each choice; the
  // cases below show again only what they need.
  imgChkFakBy.Visible = false;
  imgBorrow.Visible = false;
  picHideAmt.Visible = false;
  auto focusAmount = [this] {
    // In edit mode the amount is already filled in, so the focus goes out of sight and not into
    // that box.
    if (EntryMode == "Edit") txtStandBy.SetFocus();
    else txtDataEntry[2].SetFocus();
  };
  switch (i) {
    case 0:
      YMTFNo = "1";
      YMStatus = "CSH";
      picPraKanWith.Visible = false;
      focusAmount();
      // A remark left from another form of holding would no longer fit cash; only the cash wording
      // itself is kept.
      if (EntryMode == "Edit" && Trim(txtDataEntry[3].Text) != "เป็นเงินสด") txtDataEntry[3].Text = "";
      SetBackground(3);
      if (EntryMode == "AddNew" || EntryMode == "Edit") imgBtnRecd.Visible = true;
      break;
    case 1: {
      YMTFNo = "2";
      YMStatus = "BNK";
      picPraKanWith.Visible = false;
      // No hint yet: the next one is set by tmrBankName_Timer once the account picker is done.
      SetBackground(1);
      mdMain::CallerTag = twin_.pickerTag;
      // Only an account handed back by this opening of the picker counts.
      mdMain::SelBB_Id.clear();
      forms::Form& picker = forms::FormByName("frmBookBankList");
      picker.Load();
      picker.Show(forms::vbModal);
      break;
    }
    case 2:
      YMTFNo = "3";
      YMStatus = "DBT";
      txtDataEntry[1].Text = kDebtorPrefix + Trim(txtDataEntry[1].Text);
      // The badge marks the remark box as holding the borrower's name, which starts out as
      // CurFoodOfficer and can be typed over.
      imgBorrow.Visible = true;
      focusAmount();
      picPraKanWith.Visible = false;
      txtDataEntry[3].Text = mdMain::CurFoodOfficer;
      SetBackground(3);
      break;
    case 3:
      YMTFNo = "4";
      YMStatus = "FZN";
      focusAmount();
      txtDataEntry[3].Text = "ฝาก สพท.";
      SetBackground(3);
      // This form needs one more choice; EntryAcceptable refuses "FZN" until YMMedium is a known
      // medium.
      picPraKanWith.Visible = true;
      break;
    default: break;
  }
  // Changing the form alone is a complete edit, so recording is offered whichever form was
  // clicked.
  if (EntryMode == "Edit") imgBtnRecd.Visible = true;
}

void YokMaPanelForm::tmrBankName_Timer() {
  tmrBankName.Enabled = false;
  const std::string& id = mdMain::SelBB_Id;
  // An empty id means the picker gave no account: YMBankId and the remark stay as they were, and a
  // "BNK" entry without an id is refused on recording.
  if (!id.empty()) {
    const std::string& bank = mdMain::SelBank;
    // The word "ธนาคาร" is six characters, so the name is taken from the seventh on: "ธนาคารก"
    // becomes "ก", followed by the account text and the id. A name without that prefix is kept
    // whole.
    YMBankName = Utf8Left(bank, 6) == "ธนาคาร" ? Utf8Mid(bank, 7) + " " + mdMain::SelAcc + " " + id : bank;
    YMBankId = id;
    txtDataEntry[3].Text = mdMain::SelCATR == "PUB" ? std::string(kWaitPub) : "เงินฝาก บ/ช ที่ " + id;
  }
  txtDataEntry[2].SetFocus();
  SetBackground(twin_.accountPicture);
}

void YokMaPanelForm::lblOption_Click(int i) {
  TickMedium(i);
  // In the same order as kOptionFaces, since the clicked index picks from both.
  static const char* const media[3] = {"CSH", "CHQ", "GRT"};
  YMMedium = media[i];
  SetBackground(4);
  imgBtnRecd.Visible = true;
}

// --- Keys and focus -----------------------------------------------------------------

void YokMaPanelForm::txtDataEntry_KeyPress(int i, int& KeyAscii) {
  const int k = KeyAscii;
  if (k == 13) {
    // Enter is consumed here and used to move to the next control.
    KeyAscii = 0;
    FocusNext();
    if (EntryMode == "Edit" && i >= 1 && i <= 3) {
      imgBtnCancel.Visible = false;
      imgBtnRecd.Visible = true;
    }
    return;
  }
  // The date cannot be typed over; keys other than Enter are swallowed.
  if (i == 0) {
    KeyAscii = 0;
    return;
  }
  if (i == 2) {
    if (!AmountKeyAllowed(k)) KeyAscii = 0;
    // Codes below 27, such as Backspace (8), leave the hint alone. An accepted character moves it
    // on to "record", or for "FZN" to the choice of medium, which is still needed.
    if (KeyAscii != 0 && k >= 27) SetBackground(YMStatus == "FZN" ? 5 : 4);
    imgBtnRecd.Visible = true;
    imgBtnCancel.Visible = true;
  }
}

void YokMaPanelForm::txtDataEntry_GotFocus(int i) {
  const bool addOrEdit = EntryMode == "AddNew" || EntryMode == "Edit";
  switch (i) {
    case 0:
    case 2:
      // Layout 00000409 is US English, for digits; the remark box below switches to 0000041e,
      // Thai.
      forms::LoadKeyboardLayout("00000409");
      if (addOrEdit) imgBtnCancel.Visible = false;
      if (EntryMode == "Edit") imgBtnRecd.Visible = true;
      break;
    case 1:
      // True only for an untouched entry. Once a kind, an amount or a form is there, the item box
      // takes the focus normally and its text can be edited.
      if (Trim(txtDataEntry[2].Text).empty() && Trim(txtDataEntry[1].Text).empty() && YMTFNo.empty()) {
        txtStandBy.SetFocus();
        mdMain::CallerTag = twin_.pickerTag;
        forms::Form& picker = forms::FormByName(twin_.kindPicker);
        picker.Load();
        picker.Show(forms::vbModal);
      }
      if (EntryMode == "Edit") imgBtnRecd.Visible = true;
      break;
    case 3:
      forms::LoadKeyboardLayout("0000041e");
      imgBtnRecd.Visible = true;
      break;
    default: break;
  }
}

void YokMaPanelForm::txtStandBy_GotFocus() {}

// --- Loading and recording ------------------------------------------------------------

void YokMaPanelForm::ShowLoadedAmount(const std::string& text) {
  // A loaded amount keeps its satang: the typing rule leaves a text with a point alone.
  AmountPointTyped = text.find('.') != std::string::npos ? "Y" : "";
  txtDataEntry[2].Text = text;
}

void YokMaPanelForm::EmptyBoxes() {
  // Clears the date as well, so a caller that goes on with an entry must fill it in again.
  for (int i = 0; i <= 4; ++i) txtDataEntry[i].Text = "";
  lblVornType.Caption = "";
}

bool YokMaPanelForm::EntryAcceptable(bool change) {
  const std::string amount = Trim(txtDataEntry[2].Text);
  auto refuse = [](const std::string& text) {
    forms::MsgBox(text, forms::vbOKOnly, kAlertTitle);
    return false;
  };
  if (amount.empty() || YMStatus.empty()) return refuse(MissingEntryMessage());
  // Comes before parsing, so an amount past the limits gets the limit message whatever Parse would
  // make of it.
  if (AmountPastLimits(amount)) return refuse(kAmountLimitMessage);
  const std::optional<Money> m = Money::Parse(amount);
  // Zero and negative amounts are refused together with text that is no number.
  if (!m || *m <= Money()) return refuse(kBadAmountMessage);
  if (!AmountWithinLimits(amount)) return refuse(kAmountLimitMessage);
  if (YMStatus == "FZN" && !MediumBox(YMMedium)) return refuse(kNoMediumMessage);
  if (YMStatus == "BNK" && YMBankId.empty()) return refuse(kNoAccountMessage);
  // Asked last, after the checks on the typed values. The editor's row is SelectedIdNo and the
  // screen's is YMIdNo, so the twin's writer decides which id is asked about.
  if (change &&
      MoneyMovedOn(mdMain::CurVornYear, twin_.changeWriter == Writer::EditorChange ? mdMain::SelectedIdNo : YMIdNo))
    return refuse(kMovedOnChangeMessage);
  return true;
}

YokMaEntry YokMaPanelForm::Entry(int64_t idNo) const {
  YokMaEntry e;
  e.fiscalYear = mdMain::CurVornYear;
  e.idNo = idNo;
  e.d8601 = YMD8601;
  e.dateText = Trim(txtDataEntry[0].Text);
  e.itemText = Trim(txtDataEntry[1].Text);
  // The remark box travels in this field for each form of holding, not just for debtors.
  e.borrower = Trim(txtDataEntry[3].Text);
  // Text that does not parse would become zero here, so EntryAcceptable must have passed first.
  e.amount = Money::Parse(Trim(txtDataEntry[2].Text)).value_or(Money());
  e.form = YMStatus;
  e.tfNo = YMTFNo;
  e.bankName = YMBankName;
  e.bankId = YMBankId;
  e.medium = YMMedium;
  // The kind's codes come from mdMain and not from the panel, so they must still belong to this
  // entry when it is recorded.
  e.catr = mdMain::SelCATR;
  e.sbcatr = mdMain::SelSBCATR;
  e.rkn = mdMain::SelRKN;
  e.mainGrp = mdMain::SelMainGrp;
  e.subGrp = mdMain::SelSubGrp;
  e.itemCode = mdMain::SelItemCode;
  return e;
}

void YokMaPanelForm::YokMaUnload() {
  // A reference, so clearing it clears the shared tag and the next screen does not take this
  // caller for its own.
  std::string& tag = mdMain::CallerTag;
  if (tag == "RubJai") {
    tag.clear();
    forms::LoadKeyboardLayout("00000409");
    SwitchOnJournalRefresh();
  } else if (tag == "frmMenuMain") {
    tag.clear();
    forms::LoadKeyboardLayout("00000409");
    // Opened from the main menu, the form starts that menu's tmrCash on leaving; with a tag other
    // than these two, nothing is started or cleared.
    forms::FormByName("frmMAIN").TimerNamed("tmrCash").Enabled = true;
  }
}

}  // namespace openbal
