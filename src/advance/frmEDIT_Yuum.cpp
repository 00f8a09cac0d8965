/*
 * Lets the user change one stored advance and writes it back. Form_Load clears the state of the
 * last opening and starts tmrStart, whose tick reads the row named by mdMain::SelectedIdNo into
 * the boxes and remembers its original amount and the row that paid it. Focus moving between boxes
 * drives the calendar, the fund picker, the keyboard layout and the guidance picture. The fund
 * codes travel through mdMain's shared selection, filled on loading and read back on saving.
 * imgBtnRecd_Click runs its checks first and writes only when they have passed.
 */
#include "advance/frmEDIT_Yuum.h"

#include "advance/advance_data.h"
#include "advance/advance_rows.h"
#include "advance/frmYuum.h"
#include "core/amount_typing.h"
#include "core/frmErrorNoMoney02.h"
#include "core/hand_over.h"
#include "core/journal_rules.h"
#include "core/lookups.h"
#include "core/mdCloseX.h"
#include "core/mdMain.h"
#include "core/mdMyFunction.h"
#include "core/screen_pictures.h"
#include "core/tool_window.h"
#include "journal/row_helpers.h"
#include "journal/rowactions_click.h"
#include "journal/rowactions_queries.h"
#include "journal/voucher_use.h"
#include "platform/forms/runtime.h"

MT_SCREEN_INSTANCE(frmEDIT_Yuum)

namespace {
std::string T(const std::optional<std::string>& field) { return field ? TrimStoredText(*field) : std::string(); }

// The cells of the advance that the year's list shows alike (the date column aside).
void FillAdvanceRow(forms::FlexGrid& g, int r, const advance::StoredRow& a) {
  auto set = [&](int c, const std::string& v) { g.TextMatrix(r, c) = v; };
  set(0, T(a.D8601));
  set(2, " " + T(a.Ref));
  set(3, T(a.Item));
  if (a.Amt) set(4, FormatMoneyText(FormatNumberPattern(*a.Amt, "#,###,###.00")));
  // Columns follow the order of this list: Id_No lands in 6, Mnth in 7 and so on to YKFStatus in
  // 12, just before Ref2 in 13. Inserting a field would shift the later ones.
  int c = 6;
  for (const auto* hidden : {&a.Id_No, &a.Mnth, &a.MainGrp, &a.SubGrp, &a.ItemCode, &a.TrnOUT, &a.YKFStatus})
    set(c++, T(*hidden));
  set(13, T(a.Ref2));
}

const char* const kSteps[8] = {"",
                               "คลิกเลือกวันที่จากปฏิทิน",
                               "แก้ไขเลขที่ใบยืม",
                               "แก้ไขรายการ",
                               "คลิกเลือกประเภทเงิน",
                               "แก้ไขจำนวนเงิน",
                               "คลิกปุ่ม บันทึก",
                               "แก้ไขข้อมูลที่ต้องการ แล้วคลิกปุ่ม บันทึก"};
}  // namespace

frmEDIT_Yuum::frmEDIT_Yuum() : forms::Form("frmEDIT_Yuum") {
  MakeToolWindow(*this, 9.75);
  Width = 19920;
  Height = 7480;
  // Pictures are numbered from 1 and kSteps from 0, so picture n shows kSteps[n - 1]:
  // SetBackground(6) gives the amount step, and picture 1 has no guidance.
  for (int i = 0; i < 8; ++i)
    imgListBG.Add(
        advance::AdvanceBackground("advance.edityuum." + std::to_string(i + 1), "แก้ไขรายการเงินยืม", kSteps[i]));
  Picture = imgListBG.ListImages(8).Picture;
  advance::LayOutAdvanceEntry(
      {mfgVornTrans, txtStandBy, txtDataEntry, imgCalendar01, cal, imgCallVornTypeList, picHideDataEntry, lblDetail},
      "advance.pickfund", [this](int i) { txtDataEntry_GotFocus(i); },
      [this](int i, int& k) { txtDataEntry_KeyPress(i, k); });
  imgCallVornTypeList.onClick = [this] { OpenFundPicker(6); };
  picEdYear.Move(5640, 160, 1500, 400);
  picEdYear.Visible = false;
  MakePictureButton(imgBtnRecd, "advance.edit.record", "บันทึก", 15960, 240, 1635, 345);
  MakePictureButton(imgBtnExit, "advance.edit.exit", "ออก", 18000, 240, 1635, 345);
  imgBtnRecd.Visible = false;
  picDisable.Move(14240, 5500, 5460, 900);
  picDisable.Picture = ScreenPicture("advance.edityuum.locked", "alert", "แก้ไขไม่ได้",
                                     {"แก้ไขจำนวนเงินไม่ได้ เพราะได้ส่งใช้เงินยืมนี้แล้ว "
                                      "หากต้องการแก้ไขให้ลบรายการส่งใช้เงินยืมก่อน"});
  picDisable.Visible = false;
  imgBtnRecd.onClick = [this] { imgBtnRecd_Click(); };
  imgBtnExit.onClick = [this] { imgBtnExit_Click(); };
  tmrStart.Interval = 500;
  tmrSelectVornItem.Interval = 500;
  tmrAmt.Interval = 150;
  tmrStart.onTimer = [this] { tmrStart_Timer(); };
  tmrSelectVornItem.onTimer = [this] { tmrSelectVornItem_Timer(); };
  tmrAmt.onTimer = [this] { tmrAmt_Timer(); };
  mfgVornTrans.onClick = [this] { journal::HighlightGridRow(mfgVornTrans); };
  cal.Armed = [this] { return CalendarTarget == "0"; };
  cal.ScreenDate = &EditD8601;
  cal.Taken = [this](const core::PickedDate& d) {
    EditMnth = d.MonthCode;
    // A blank voucher starts with the prefix; the focus change then puts the caret behind it,
    // ready for the number.
    if (Trim(txtDataEntry[1].Text).empty()) txtDataEntry[1].Text = "บย.";
    txtDataEntry[1].SetFocus();
  };
}

void frmEDIT_Yuum::SetBackground(int picture) { Picture = imgListBG.ListImages(picture).Picture; }

// State from an earlier opening is cleared here and not in LoadAdvanceForEdit, which returns early
// when the row is not found and fills payingFID_ only for some advances. Without this, an old
// amount lock or paying fund could carry over to the next advance.
void frmEDIT_Yuum::Form_Load() {
  Move((forms::Screen().Width - 19920) / 2, 180, 19920, 7480);
  DisableCloseBox(*this);
  lblDetail.ForEach([](forms::Label& l, int) { l.Caption = ""; });
  picHideDataEntry.Visible = false;
  advance::AdvanceGridLayout(mfgVornTrans);
  EditIdNo = 0;
  EditD8601 = 0;
  OrigAmt = Money();
  KuunExists.clear();
  AmountLocked = false;
  picDisable.Visible = false;
  txtDataEntry[4].Enabled = true;
  CalendarTarget.clear();
  payingRow_ = payingWG_ = 0;
  payingFID_.clear();
  cal.FillYearList(core::CurrentBEYear());
  cal.SetUp(mdMain::WorkingMonth);
  EditMnth = mdMain::WorkingMonth;
  txtStandBy.SetFocus();
  tmrStart.Enabled = true;
}

// Runs once, half a second after Form_Load: the timer switches itself off at the end, otherwise it
// would reload the row over the user's edits.
void frmEDIT_Yuum::tmrStart_Timer() {
  LoadAdvanceForEdit(mdMain::SelectedIdNo);
  SetBackground(8);
  txtStandBy.SetFocus();
  tmrStart.Enabled = false;
}

void frmEDIT_Yuum::LoadAdvanceForEdit(int64_t idNo) {
  const std::optional<advance::StoredRow> row = advance::ReadAdvanceRow(idNo);
  forms::FlexGrid& g = mfgVornTrans;
  g.Clear();
  g.Rows = row ? 1 : 0;
  if (!row) return;
  const advance::StoredRow& a = *row;
  FillAdvanceRow(g, 0, a);
  if (a.D8601) g.TextMatrix(0, 1) = a.TrnDate.value_or("");
  EditD8601 = a.D8601No.value_or(0);
  OrigAmt = a.Amt.value_or(Money());
  EditIdNo = a.IdNo.value_or(0);
  // Hands the stored fund codes to the shared selection before they are read back for the name in
  // box 3. Saving takes the codes from there too, so a fund the user never touches is kept.
  mdMain::HandOver(mdMain::ChosenItem{.MainGrp = T(a.MainGrp), .SubGrp = T(a.SubGrp), .ItemCode = T(a.ItemCode)});
  txtDataEntry[0].Text = T(a.TrnDate);
  txtDataEntry[1].Text = " " + T(a.Ref);
  txtDataEntry[2].Text = T(a.Item);
  txtDataEntry[3].Text = LookupFdbName(mdMain::SelMainGrp + mdMain::SelSubGrp + mdMain::SelItemCode);
  txtDataEntry[4].Text = g.TextMatrix(0, 4);
  txtDataEntry[5].Text = T(a.Rem);
  EditMnth = T(a.Mnth);
  const int64_t wg = a.WGNo.value_or(0);
  KuunExists = journal::JournalRowExistsByKey("KNN", wg);
  // A returned advance keeps its amount: a change would leave money owed on an
  // advance its return has closed.
  AmountLocked = KuunExists == "Y";
  txtDataEntry[4].Enabled = !AmountLocked;
  picDisable.Visible = AmountLocked;
  payingRow_ = a.CBQIDNo.value_or(0);
  payingWG_ = wg;
  // With zero or kNoSourceRow there is no paying row to read; payingFID_ then stays empty and the
  // fund check at saving is passed over.
  if (payingRow_ != 0 && payingRow_ != kNoSourceRow)
    payingFID_ = journal::FirstRowText({{"Id_No", payingRow_}}, "FID").value_or("");
}

// Focus is moved off the fund box before the modal picker opens, because that box opens the picker
// whenever it gains focus and could do so again when the picker closes. CallerTag is set first as
// well, since a modal Show does not return until the picker is closed.
void frmEDIT_Yuum::OpenFundPicker(int background) {
  SetBackground(background);
  txtStandBy.SetFocus();
  mdMain::CallerTag = "frmEDIT_Yuum";
  forms::FormByName("frmVornTypeSelect").Show(forms::vbModal);
}

// One step of a chain after the fund is chosen: it shows the chosen name, stops itself and starts
// tmrAmt, which 150 milliseconds later moves the focus to the amount and brings up the save
// button.
void frmEDIT_Yuum::tmrSelectVornItem_Timer() {
  txtDataEntry[3].Text = mdMain::SelName;
  tmrSelectVornItem.Enabled = false;
  tmrAmt.Enabled = true;
}

void frmEDIT_Yuum::tmrAmt_Timer() {
  txtDataEntry[4].SetFocus();
  SetBackground(7);
  imgBtnRecd.Visible = true;
  tmrAmt.Enabled = false;
}

void frmEDIT_Yuum::txtDataEntry_GotFocus(int index) {
  switch (index) {
    case 0:
      cal.Show();
      CalendarTarget = "0";
      forms::LoadKeyboardLayout("00000409");
      SetBackground(2);
      break;
    case 1:
      cal.Hide();
      forms::LoadKeyboardLayout("0000041e");
      SetBackground(3);
      // Counted in characters, not bytes: Thai letters take three bytes each in UTF-8, so "บย." is
      // 3 characters but 7 bytes.
      txtDataEntry[1].SelStart = static_cast<int>(forms::CharCount(txtDataEntry[1].Text));
      break;
    case 2:
      cal.Hide();
      SetBackground(4);
      break;
    case 3:
      cal.Hide();
      forms::LoadKeyboardLayout("00000409");
      OpenFundPicker(5);
      break;
    case 4:
      cal.Hide();
      CalendarTarget = "4";
      forms::LoadKeyboardLayout("00000409");
      SetBackground(6);
      break;
    default: break;
  }
}

// Setting KeyAscii to 0 swallows the key. Enter becomes a move to the next box, and the date and
// fund boxes refuse typing because the calendar and the picker fill them.
void frmEDIT_Yuum::txtDataEntry_KeyPress(int index, int& KeyAscii) {
  if (KeyAscii == 13) {
    KeyAscii = 0;
    FocusNext();
    return;
  }
  switch (index) {
    case 0:
    case 3: KeyAscii = 0; break;
    case 1:
    case 2:
      if (!Trim(txtDataEntry[index].Text).empty()) imgBtnRecd.Visible = true;
      break;
    case 4:
      if (!AmountKeyAllowed(KeyAscii)) {
        KeyAscii = 0;
        return;
      }
      if (!Trim(txtDataEntry[4].Text).empty()) {
        imgBtnRecd.Visible = true;
        SetBackground(7);
      }
      break;
    default: break;
  }
}

void frmEDIT_Yuum::imgBtnRecd_Click() {
  SetBackground(1);
  const auto refuse = advance::RefuseAdvance;
  if (!AmountLocked && AmountPastLimits(Trim(txtDataEntry[4].Text))) return refuse(kAmountLimitMessage);
  // A locked amount is taken from OrigAmt, not from the box, so the difference checked against the
  // lot below is exactly zero.
  const std::optional<Money> n =
      AmountLocked ? std::optional<Money>(OrigAmt) : Money::Parse(Trim(txtDataEntry[4].Text));
  if (!n || *n <= Money()) return refuse("จำนวนเงินต้องเป็นตัวเลขที่มากกว่า 0");
  if (!AmountWithinLimits(Trim(txtDataEntry[4].Text))) return refuse(kAmountLimitMessage);
  if (!journal::InFiscalYear(mdMain::CurVornYear, EditD8601))
    return refuse("วันที่ยืมเงินไม่อยู่ในปีงบประมาณ " + mdMain::CurVornYear);
  const std::string fid = mdMain::SelMainGrp + mdMain::SelSubGrp + mdMain::SelItemCode;
  // The cash lot that paid the advance stays with its own fund.
  if (!payingFID_.empty() && fid != payingFID_) return refuse("ประเภทเงินต้องเป็นประเภทเดียวกับเงินสดที่จ่ายเงินยืมนี้");
  if (const auto used = journal::ChangedVoucherRefusal(EditIdNo, txtDataEntry[1].Text)) return refuse(*used);
  // A raise is paid from the same lot, as a new advance would be.
  if (*n - OrigAmt > advance::LotCashLeft(payingWG_)) {
    frmErrorNoMoney02().Show(forms::vbModal);
    return;
  }
  advance::AdvanceEdit e;
  e.D8601 = EditD8601;
  e.Month = EditMnth;
  e.DateText = txtDataEntry[0].Text;
  e.Voucher = txtDataEntry[1].Text;
  e.Item = txtDataEntry[2].Text;
  e.Remark = txtDataEntry[5].Text;
  e.Amount = *n;
  e.OrigAmount = OrigAmt;
  e.CATR = mdMain::SelCATR;
  e.SBCATR = mdMain::SelSBCATR;
  e.MainGrp = mdMain::SelMainGrp;
  e.SubGrp = mdMain::SelSubGrp;
  e.ItemCode = mdMain::SelItemCode;
  e.ReturnExists = KuunExists == "Y";
  e.PayingRow = payingRow_;
  // The row is rewritten before the journal is refreshed, so that the refreshed journal can show
  // the change.
  advance::RewriteAdvanceRow(EditIdNo, e);
  for (int i = 0; i < 6; ++i) txtDataEntry[i].Text = "";
  picHideDataEntry.Visible = true;
  EditD8601 = 0;
  forms::LoadKeyboardLayout("00000409");
  advance::RefreshJournal();
  Unload();
}

void frmEDIT_Yuum::imgBtnExit_Click() {
  advance::RefreshJournal();
  Unload();
}
