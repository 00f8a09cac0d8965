/*
 * Edits one stored bank transaction, be it a cash or cheque deposit, a withdrawal or interest, in
 * a single form. The start timer turns mdMain::SubMenuCode into TransKind and loads the row
 * numbered SelectedIdNo into the fields and the grid. TransKind then decides the prompts, the
 * cheque rules and what SaveBankTransEdit is told to do. For a cheque deposit a list of other
 * cheques may be offered, and a click there swaps the cheque only for one of the same amount.
 * Saving and cancelling end by switching on different timers of frmMain_RubJai.
 */
#include "bank/frmBankTransEdit.h"

#include "bank/bank_data.h"
#include "bank/bank_edits.h"
#include "bank/bank_shared.h"
#include "bank/frmBankTrans.h"
#include "core/amount_typing.h"
#include "core/database.h"
#include "core/entry_grid.h"
#include "core/hand_over.h"
#include "core/journal_row.h"
#include "core/journal_rules.h"
#include "core/mdCloseX.h"
#include "core/mdMain.h"
#include "core/mdMyFunction.h"
#include "core/textcodec.h"
#include "journal/row_helpers.h"
#include "platform/forms/runtime.h"

MT_SCREEN_INSTANCE(frmBankTransEdit)

namespace {

constexpr const char* kAlertTitle = "การแจ้งเตือน";

// The one format for amounts in the entry field and both grids. mfgCHQ_Click and the record check
// parse such texts back, so it must remain a format that Money::Parse reads.
std::string AmountText(Money m) { return FormatMoneyText(FormatNumberPattern(m, "#,###,###.00")); }

// The three labels sit 55 below the tops of their fields (3400 against 3345, 3775 against 3720,
// 4150 against 4095), so moving a field means moving its label here.
forms::Picture Layout(int n, const std::string& prompt) {
  std::vector<forms::PictureCaption> caps = bank::GridHeadings(
      315, 640, {{1100, "วันที่"}, {1100, "ที่เอกสาร"}, {5250, "รายการ"}, {1100, "จำนวนเงิน"}, {1400, "หมายเหตุ"}});
  caps.push_back({10500, 3400, "วันที่", 10});
  caps.push_back({10500, 3775, "รายการ", 10});
  caps.push_back({10500, 4150, "จำนวนเงิน", 10});
  return bank::Pic("frmBankTransEdit.bg" + std::to_string(n), "แก้ไขรายการธนาคาร",
                   prompt.empty() ? std::vector<std::string>{} : std::vector<std::string>{prompt}, caps);
}

}  // namespace

frmBankTransEdit::frmBankTransEdit() : forms::Form("frmBankTransEdit") {
  bank::DialogFrame(*this, forms::vbFixedToolWindow, "", 18060, 6000);
  ControlBox = false;
  Picture = Layout(0, "");
  const char* prompts[6] = {"",
                            "",
                            "คลิกเลือกวันที่จากปฏิทิน",
                            "แก้ไขรายการนำเงินสดฝากธนาคาร แล้วคลิก \"บันทึก\"",
                            "แก้ไขรายการนำเช็คฝากธนาคาร แล้วคลิก \"บันทึก\"",
                            "แก้ไขรายการถอนเงินจากธนาคาร แล้วคลิก \"บันทึก\""};
  // Numbers start at 1 and the array at 0: ShowBackground(5) shows prompts[4], the cheque deposit.
  for (int n = 1; n <= 6; ++n) imgListBG.Add(Layout(n, prompts[n - 1]));
  const char* bands[5] = {"นำเงินสดฝากธนาคาร", "นำเช็คฝากธนาคาร", "ถอนเงินจากธนาคาร", "ดอกเบี้ยเงินฝากธนาคาร",
                          "ดอกเบี้ยเงินฝาก (รายได้แผ่นดิน)"};
  for (int n = 1; n <= 5; ++n)
    imgBandChoice.Add(bank::Pic("frmBankTransEdit.band" + std::to_string(n), bands[n - 1], {}, {}, "banner"));

  mfgVornTrans.Move(315, 945, 9940, 3900);
  mfgVornTrans.FontName = "Tahoma";
  // Stays hidden until LoadChequesToDeposit finds something to offer.
  mfgCHQ.Visible = false;
  mfgCHQ.onClick = [this] { mfgCHQ_Click(); };
  const int tops[3] = {3345, 3720, 4095};
  const int widths[3] = {1275, 5100, 1275};
  for (int i = 0; i < 3; ++i) {
    forms::TextBox& t = txtDataEntry[i];
    t.Move(11650, tops[i], widths[i], 360);
    t.BackColor = 0x80000018;
    t.TabIndex = i + 1;
    t.onGotFocus = [this, i] { BankTransGotFocus(i); };
    t.onKeyPress = [this, i](int& k) { txtDataEntry_KeyPress(i, k); };
  }
  txtDataEntry[2].Alignment = forms::vbRightJustify;
  // A loaded amount counts as well as a typed one, so the record button appears as soon as
  // LoadEditFields has filled the field.
  txtDataEntry[2].onChange = [this] {
    if (!Trim(txtDataEntry[2].Text).empty()) imgBtnRecd.Visible = true;
  };
  // Stands at 18120, beyond the form's width of 18060, and first in the tab order. The focus can
  // thus start there and not in the date field, which would open the calendar.
  txtStandBy.Move(18120, 0, 255, 285);
  txtStandBy.TabIndex = 0;
  picRecord.Visible = false;
  picRecord.Picture = bank::Pic("frmBankTransEdit.record", "ตรวจสอบแล้วคลิก \"บันทึก\"", {}, {}, "hint");
  picInterestType.Visible = false;
  bank::MakeButton(imgBtnRecd, "frmBankTransEdit.recd", "บันทึก", 15080, 4680, 1500, 450);
  bank::MakeButton(imgBtnCancel, "frmBankTransEdit.cancel", "ยกเลิก", 13400, 4680, 1500, 450);
  imgBtnRecd.onClick = [this] { imgBtnRecd_Click(); };
  imgBtnCancel.onClick = [this] { imgBtnCancel_Click(); };

  cal.DateField = &txtDataEntry[0];
  cal.ScreenDate = &EditD8601;
  cal.MonthRule = core::MonthYearRule::KeepYear;
  cal.Taken = [this](const core::PickedDate& d) { DayTaken(d); };

  tmrStart.Interval = 600;
  tmrStart.onTimer = [this] { tmrStart_Timer(); };
}

void frmBankTransEdit::ShowBackground(int n) {
  bg_ = n;
  Picture = imgListBG.ListImages(n).Picture;
}

void frmBankTransEdit::ShowBand(int n) {
  band_ = n;
  picTransBankChoice.Picture = imgBandChoice.ListImages(n).Picture;
}

void frmBankTransEdit::Form_Load() {
  Move((forms::Screen().Width - 18060) / 2, 1000, 18060, 6000);
  DisableCloseBox(*this);
  SetupEntryGrid(mfgVornTrans, EntryGrid::BankTransEdit);
  cal.Box().Move(10530, 780);
  picTransBankChoice.Move(10320, -80, 7600, 700);
  mfgCHQ.Move(7800, 3100, 6660, 1140);
  mfgCHQ.FixedRows = 0;
  mfgCHQ.FixedCols = 0;
  mfgCHQ.Cols = 8;
  picInterestType.Move(10920, 0);
  picRecord.Move(13440, 0, 4500, 600);
  // These are defaults for a row whose columns hold no value: the working month, no day, no
  // cheque. LoadEditFields replaces those the row does have, so they must be set before the timer
  // fires.
  bg_ = 0;
  band_ = 0;
  chequeRowId_ = 0;
  EditMnth = mdMain::WorkingMonth;
  EditD8601 = 0;
  OldAmount = NewAmount = Money();
  cal.SetUp(mdMain::WorkingMonth);
  TransKind.clear();
  TransMoneyForm.clear();
  ChequeListState = "N";
  for (int i = 0; i < 3; ++i) txtDataEntry[i].Text = "";
  imgBtnRecd.Visible = false;
  tmrStart.Enabled = true;
}

// Maps the menu code to a kind, a form of money and a band: "SVCSH" becomes "SaveCSH" with "CSH"
// and band 1. Three codes lead to "interest" and differ in their band, 4 or 5. A code not named
// here leaves TransKind empty, and DayTaken then changes no prompt.
void frmBankTransEdit::tmrStart_Timer() {
  cal.Hide();
  const std::string& code = mdMain::SubMenuCode;
  if (code == "SVCSH") {
    TransKind = "SaveCSH";
    TransMoneyForm = "CSH";
    ShowBand(1);
  } else if (code == "SVCHQ") {
    LoadChequesToDeposit();
    TransKind = "SaveCHQ";
    TransMoneyForm = "CHQ";
    ShowBand(2);
  } else if (code == "WDW") {
    TransKind = "Withdraw";
    TransMoneyForm.clear();
    picInterestType.Visible = false;
    ShowBand(3);
  } else if (code == "PUBR" || code == "LNCHX") {
    TransKind = "interest";
    TransMoneyForm.clear();
    ShowBand(4);
  } else if (code == "INT") {
    TransKind = "interest";
    TransMoneyForm.clear();
    ShowBackground(4);
    ShowBand(5);
  }
  // Without a row number the fields stay empty and OldAmount stays zero, which mfgCHQ_Click allows
  // for.
  if (mdMain::SelectedIdNo != 0) LoadEditFields(mdMain::SelectedIdNo);
  LoadEditRowGrid(mdMain::SelectedIdNo);
  tmrStart.Enabled = false;
}

// Copies the stored values into the fields, skipping columns that hold none. chequeRowId_
// remembers the cheque behind the deposit for DepositedChequeAmount.
void frmBankTransEdit::LoadEditFields(int64_t idNo) {
  const std::optional<bank::StoredRow> row = bank::ReadYearRow(idNo);
  if (!row) return;
  if (row->D8601No) EditD8601 = *row->D8601No;
  if (row->Mnth) EditMnth = Trim(*row->Mnth);
  if (row->TrnDate) txtDataEntry[0].Text = *row->TrnDate;
  if (row->Item) txtDataEntry[1].Text = Trim(*row->Item);
  if (row->CBQIDNo) chequeRowId_ = *row->CBQIDNo;
  if (row->Amt) {
    // Kept unrounded by any text and apart from the field, because the save needs the amount from
    // before the edit next to the new one.
    OldAmount = *row->Amt;
    txtDataEntry[2].Text = AmountText(OldAmount);
  }
}

void frmBankTransEdit::LoadEditRowGrid(int64_t idNo) {
  const std::vector<bank::StoredRow> rows = bank::ReadYearRows(idNo);
  mfgVornTrans.Clear();
  mfgVornTrans.Rows = static_cast<int>(rows.size());
  using R = bank::StoredRow;
  // One entry copies one text column of the row into one grid column. For example, {2, Ref, false,
  // " "} trims the value "12 " and puts " 12" in column 2. TrnDate appears twice, as stored in
  // column 1 and trimmed in column 22. Grid columns without an entry stay empty, except 4, which
  // is filled separately because the amount is not a text.
  struct Cell {
    int col;
    std::optional<std::string> R::*field;
    bool stored;  // as stored, not trimmed
    const char* prefix;
  };
  static const Cell cells[] = {
      {0, &R::D8601, false, ""},     {1, &R::TrnDate, true, ""},   {2, &R::Ref, false, " "},
      {3, &R::Item, false, ""},      {5, &R::Rem, false, ""},      {6, &R::Id_No, false, ""},
      {7, &R::Mnth, false, ""},      {8, &R::MainGrp, false, ""},  {9, &R::SubGrp, false, ""},
      {10, &R::ItemCode, false, ""}, {11, &R::TrnIN, false, ""},   {13, &R::Ref2, false, ""},
      {14, &R::FTran, true, ""},     {16, &R::CHQ_No, false, ""},  {17, &R::BB_Nm, true, ""},
      {18, &R::BB_Id, true, ""},     {19, &R::OPRT8601, true, ""}, {20, &R::OPRTDate, false, ""},
      {21, &R::FID, false, ""},      {22, &R::TrnDate, false, ""}, {27, &R::TFNo, false, ""},
  };
  for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
    const R& row = rows[r];
    // Sets the day that will be saved, so a record made without a new pick keeps the stored day.
    // With several rows the last one that has a day decides.
    if (row.D8601No) EditD8601 = *row.D8601No;
    for (const Cell& c : cells)
      if (const std::optional<std::string>& v = row.*c.field)
        mfgVornTrans.TextMatrix(r, c.col) = std::string(c.prefix) + (c.stored ? *v : Trim(*v));
    if (row.Amt) mfgVornTrans.TextMatrix(r, 4) = AmountText(*row.Amt);
  }
}

// Offers the cheques that can still be deposited. ChequeListState tells whether there were any and
// goes to SaveBankTransEdit as a flag; it does not tell whether one was picked, since mfgCHQ_Click
// leaves it alone.
void frmBankTransEdit::LoadChequesToDeposit() {
  const std::vector<bank::StoredRow> rows = bank::ReadChequesToDeposit();
  if (rows.empty()) {
    ChequeListState = "N";
    mfgCHQ.Visible = false;
    return;
  }
  ChequeListState = "Y";
  mfgCHQ.Clear();
  mfgCHQ.Rows = static_cast<int>(rows.size());
  for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
    const bank::StoredRow& row = rows[r];
    // A missing value leaves its cell empty. mfgCHQ_Click reads the amount back from column 3 and
    // the groups and item code from 5 to 7, so the column numbers must agree in both places.
    auto set = [&](int col, const std::optional<std::string>& v, const std::string& prefix, bool trim) {
      if (v) mfgCHQ.TextMatrix(r, col) = prefix + (trim ? Trim(*v) : *v);
    };
    set(0, row.Id_No, "", true);
    set(1, row.CHQ_No, " ", true);
    set(2, row.TrnDate, " ", false);
    if (row.Amt) mfgCHQ.TextMatrix(r, 3) = AmountText(*row.Amt);
    set(4, row.Item, "  ", true);
    set(5, row.MainGrp, "", true);
    set(6, row.SubGrp, "", true);
    set(7, row.ItemCode, "", true);
  }
  // The cheques to choose from stand over the layout: the date field's picture.
  ShowBackground(3);
  mfgCHQ.Visible = true;
}

void frmBankTransEdit::DayTaken(const core::PickedDate& d) {
  EditMnth = d.MonthCode;
  if (TransKind == "SaveCSH") ShowBackground(4);
  else if (TransKind == "SaveCHQ") ShowBackground(5);
  else if (TransKind == "Withdraw") ShowBackground(6);
  else if (TransKind == "interest") ShowBackground(4);
  // Moving the focus to the item field also closes the calendar, through BankTransGotFocus.
  txtDataEntry[1].SetFocus();
}

// Reads the amount of the cheque row behind the deposit anew at each call. It gives nothing when
// the deposit names no cheque, and the callers differ on that: mfgCHQ_Click falls back to
// OldAmount, while the record check skips its comparison.
std::optional<Money> frmBankTransEdit::DepositedChequeAmount() const {
  if (chequeRowId_ == 0 || chequeRowId_ == kNoSourceRow) return std::nullopt;
  return bank::StoredRowAmount(chequeRowId_);
}

void frmBankTransEdit::mfgCHQ_Click() {
  if (mfgCHQ.Rows.get() == 0 || TransMoneyForm != "CHQ") return;
  const int row = mfgCHQ.Row;
  if (row < 0 || row >= mfgCHQ.Rows.get()) return;
  // A cheque is deposited whole: another cheque may stand in only for the same amount.
  const std::optional<Money> picked = Money::Parse(mfgCHQ.TextMatrix(row, 3));
  const std::optional<Money> deposited = DepositedChequeAmount();
  const Money whole = deposited.value_or(OldAmount);
  // If the deposited cheque is 1,500.00, another of 1,500.00 is accepted and one of 1,500.01 is
  // refused. With no row selected there is nothing to match, and a cheque whose amount parses is
  // taken.
  if (!picked || (mdMain::SelectedIdNo != 0 && *picked != whole)) {
    forms::MsgBox(kWholeChequeMessage, forms::vbOKOnly, kAlertTitle);
    return;
  }
  txtDataEntry[2].Text = mfgCHQ.TextMatrix(row, 3);
  mdMain::HandOver(mdMain::ChosenItem{.MainGrp = Trim(mfgCHQ.TextMatrix(row, 5)),
                                      .SubGrp = Trim(mfgCHQ.TextMatrix(row, 6)),
                                      .ItemCode = Trim(mfgCHQ.TextMatrix(row, 7))});
  // Must follow the lines above, which still read the amount, the groups and the item code from
  // the clicked row.
  mfgCHQ.Clear();
  mfgCHQ.Visible = false;
  ShowBackground(3);
  cal.Show();
}

void frmBankTransEdit::BankTransGotFocus(int index) {
  if (index == 0) {
    cal.Show();
    ShowBackground(3);
  } else if (index == 1) {
    cal.Hide();
    // With no cheque list to click first, entering the item field is what brings up the prompt for
    // the cheque deposit.
    if (ChequeListState == "N" && TransKind == "SaveCHQ") ShowBackground(5);
  } else if (index == 2) {
    cal.Hide();
  }
}

// The date field drops typed keys, since its text comes from the calendar. The item text can be
// edited freely, and the amount takes the keys that AmountKeyAllowed lets through.
void frmBankTransEdit::txtDataEntry_KeyPress(int index, int& KeyAscii) {
  if (KeyAscii == forms::vbKeyReturn) {
    KeyAscii = 0;
    if (index == 1 || index == 2) imgBtnRecd.Visible = true;
    FocusNext();
    return;
  }
  if (index == 0) {
    KeyAscii = 0;
    return;
  }
  if (index == 2 && !AmountKeyAllowed(KeyAscii)) KeyAscii = 0;
  // The item text decides here, whichever of the two fields the key was meant for. Whether the
  // amount will do is settled at the record click.
  if (!Trim(txtDataEntry[1].Text).empty()) {
    picRecord.Visible = true;
    imgBtnRecd.Visible = true;
  }
}

void frmBankTransEdit::imgBtnRecd_Click() {
  auto refuse = [](const std::string& text) { forms::MsgBox(text, forms::vbOKOnly, kAlertTitle); };
  const std::string date = Trim(txtDataEntry[0].Text), item = Trim(txtDataEntry[1].Text),
                    amount = Trim(txtDataEntry[2].Text);
  if (date.empty() || item.empty() || amount.empty()) {
    refuse(kBankTransMissingMessage);
    return;
  }
  if (!journal::InFiscalYear(mdMain::CurVornYear, EditD8601)) {
    refuse("เกิดความผิดพลาด... วันที่ไม่อยู่ในปีงบประมาณ " + mdMain::CurVornYear + forms::vbCrLf + "โปรดเลือกวันที่อีกครั้ง");
    return;
  }
  // BankTransAmount has already shown its message when it returns nothing, so there is no second
  // one here.
  const std::optional<Money> m = BankTransAmount(amount);
  if (!m) return;
  // The amount field can still be typed in after a cheque was chosen, so the rule is tested again
  // at the save: for a cheque of 1,500.00 an entry of 1,400.00 is refused. A deposit that names no
  // cheque passes.
  if (TransKind == "SaveCHQ") {
    const std::optional<Money> whole = DepositedChequeAmount();
    if (whole && *m != *whole) {
      refuse(kWholeChequeMessage);
      return;
    }
  }
  NewAmount = *m;
  // Gets the old and the new amount together with the link number, the day, the item text and the
  // cheque flag. It runs before the main screen's timer is switched on, so what that timer starts
  // comes after the edit.
  bank::SaveBankTransEdit(mdMain::SelectedIdNo, mdMain::SelectedLinkID, OldAmount,
                          {TransKind, {EditD8601, EditMnth, date}, item, NewAmount, ChequeListState == "Y"});
  mfgCHQ.Visible = false;
  forms::FormByName("frmMain_RubJai").TimerNamed("tmrRefreshRaiKan").Enabled = true;
  Unload();
}

// Writes nothing and switches on tmrBankTrans, where a save switches on tmrRefreshRaiKan. Values
// that a cheque click handed over to mdMain are not taken back.
void frmBankTransEdit::imgBtnCancel_Click() {
  forms::FormByName("frmMain_RubJai").TimerNamed("tmrBankTrans").Enabled = true;
  Unload();
}
