/*
 * Lists the bank accounts and drives adding, editing, deleting and closing them as a small state
 * machine whose state is the shared string mdMain::BookBankEditMode, empty when idle. A mode
 * button sets the mode, and the next click on the list hands the row's account to the mdMain Sel
 * fields and branches on it. Adding and editing go on in the modal frmBookBankDataEntry, which
 * names tmrBack or tmrAfterCloseAcc of this form as it unloads; those handlers reload the list.
 * Closing runs in the panel picVorn_InAcct, with OldBB_Id and NewBB_Id holding the two account
 * numbers until CloseAccount gets them.
 */
#include "bank/frmBookBank.h"

#include "bank/account_register.h"
#include "bank/bank_shared.h"
#include "core/hand_over.h"
#include "core/lookups.h"
#include "core/mdMain.h"

MT_SCREEN_INSTANCE(frmBookBank)

namespace {

constexpr const char* kTitle = "บัญชีเงินฝากธนาคารของสถานศึกษา";
constexpr const char* kInfoTitle = "ระบบแจ้งการทำงาน";

// Column width and heading together: LayOut sizes the grid from the widths and GridHeadings gets
// the same list for the drawn headings. The widths add up to 18960, within the grid's 19020. The
// sixth width, 5830, is passed to LayOut separately, so change it in both places.
const std::vector<std::pair<int, std::string>> kListColumns = {{490, "ที่"},        {3940, "ธนาคาร"}, {2100, "ประเภทบัญชี"},
                                                               {1800, "เลขที่บัญชี"}, {4800, "ชื่อบัญชี"},  {5830, "หมายเหตุ"}};
const std::vector<std::pair<int, std::string>> kTargetColumns = {
    {490, "ที่"}, {3940, "ธนาคาร"}, {2100, "ประเภทบัญชี"}, {1800, "เลขที่บัญชี"}, {4880, "ชื่อบัญชี"}};

// Indexed by background number minus one: ShowBackground(3) shows kGuidance[2]. An empty entry
// gives a picture without a guidance line.
const char* const kGuidance[9] = {
    "คลิกปุ่มคำสั่งด้านบนตาราง เพื่อทำงาน",
    "",
    "คลิกบัญชีที่ต้องการแก้ไข",
    "คลิกบัญชีที่ต้องการลบ",
    "คลิกบัญชีเดิมที่จะปิดบัญชี",
    "คลิกปุ่ม ปิดบัญชีเงินฝาก เพื่อปิดบัญชีนี้",
    "เงินของบัญชีที่ปิดจะย้ายไปเข้าบัญชีใด ถ้ายังไม่มีบัญชีใหม่ คลิกปุ่มเพิ่มบัญชีใหม่ก่อน",
    "เงินจะย้ายไปเข้าบัญชีที่เปิดใหม่บัญชีใด",
    "คลิกปุ่ม ยืนยัน",
};

// Fills columns 0 to 4 and leaves column 5 to the caller. The space put before the account number
// is for display, so code that reads the cell back has to trim it before using it as a key.
void SetRow(forms::FlexGrid& g, int row, const bank::BookBankRow& a, int position) {
  g.TextMatrix(row, 0) = " " + std::to_string(position);
  g.TextMatrix(row, 1) = a.Bank;
  g.TextMatrix(row, 2) = a.Acc;
  g.TextMatrix(row, 3) = a.BB_Id.empty() ? std::string() : " " + a.BB_Id;
  g.TextMatrix(row, 4) = a.BB_Nm;
}

// Reads cols[0] to cols[4] unchecked, so the list needs at least five entries. The sixth column
// exists in both account grids; a width5 of 0 keeps it out of sight in the target grid.
void LayOut(forms::FlexGrid& g, const std::vector<std::pair<int, std::string>>& cols, int width5) {
  g.Clear();
  g.FixedRows = 0;
  g.FixedCols = 0;
  g.Rows = 0;
  g.Cols = 6;
  for (int c = 0; c < 5; ++c) g.ColWidth(c) = cols[c].first;
  g.ColWidth(5) = width5;
  g.FontName = "Tahoma";
  g.FontSize = 11.25;
}

}  // namespace

// Builds pictures, positions and event wiring once. What must be fresh at an opening is set again
// in Form_Load.
frmBookBank::frmBookBank() : forms::Form("frmBookBank") {
  bank::DialogFrame(*this, forms::vbFixedToolWindow, "บัญชีเงินฝากธนาคาร", 19500, 8400);
  for (int i = 0; i < 9; ++i) {
    std::vector<std::string> lines;
    if (*kGuidance[i]) lines.push_back(kGuidance[i]);
    imgListBG.Add(bank::Pic("frmBookBank.bg" + std::to_string(i + 1), kTitle, lines,
                            bank::GridHeadings(210, 2650, kListColumns)));
  }
  Picture = imgListBG.ListImages(1).Picture;
  // The closing panel's two faces: the target grid's headings and two notes beside it.
  auto panel = [](const std::string& id, int upperTop, const char* upper, const char* lower) {
    auto caps = bank::GridHeadings(210, 250, kTargetColumns);
    caps.push_back({13680, upperTop, upper, 0});
    caps.push_back({13680, 1750, lower, 0});
    return bank::Pic(id, "", {}, caps, "panel");
  };
  // The order of these two calls fixes the numbers ShowPanelPicture takes: 1 goes with the account
  // being closed and its funds, 2 with the choice of the account that receives the money.
  imgListClossAcc.Add(panel("frmBookBank.panel1", 930, "ชื่อบัญชี", "เงินที่ฝากไว้ในบัญชีนี้"));
  imgListClossAcc.Add(panel("frmBookBank.panel2", 850, "เงินฝากที่แสดงนี้ จะย้ายจากบัญชีที่ปิด", "ไปเข้าบัญชีใหม่  <<<"));

  // The headings are drawn at 2650, 350 above the grid's top. The panel keeps the same gap, with
  // headings at 250 and its grid at 600.
  mfgBankList.Move(210, 3000, 19020, 4815);
  bank::MakeButton(imgBtnAddNew, "frmBookBank.add", "เพิ่มบัญชีเงินฝาก", 210, 2130, 2400, 420);
  bank::MakeButton(imgBtnEdit, "frmBookBank.edit", "แก้ไข", 2760, 2130, 1400, 420);
  bank::MakeButton(imgBtnDel, "frmBookBank.del", "ลบ", 4310, 2130, 1400, 420);
  bank::MakeButton(imgBtnCloseAcc, "frmBookBank.close", "ปิดบัญชีเงินฝาก", 5860, 2130, 2400, 420);
  bank::MakeButton(imgBtnExit, "frmBookBank.exit", "กลับเมนูหลัก", 16830, 2130, 2400, 420);
  imgBtnEdit.Visible = false;
  imgBtnDel.Visible = false;
  imgBtnCloseAcc.Visible = false;

  picVorn_InAcct.Move(0, 2370, 19425, 5445);
  picVorn_InAcct.Visible = false;
  picVorn_InAcct.Picture = imgListClossAcc.ListImages(1).Picture;
  // Once inside the panel these controls are placed in its coordinates and come and go with it.
  // That is how imgBtnCancel appears and disappears, as its own Visible is not changed here.
  for (forms::Control* c : std::initializer_list<forms::Control*>{
           &mfgBankList02, &mfgVornOfAcc, &lblVornNm, &imgConfCloseAcc, &imgBtnNewAcc, &imgBtnConfirm, &imgBtnCancel})
    c->SetContainer(picVorn_InAcct);
  mfgBankList02.Move(210, 600, 13275, 4815);
  mfgVornOfAcc.Move(13680, 2100, 5550, 3300);
  lblVornNm.Move(13680, 1250, 5550, 420);
  lblVornNm.FontName = "Tahoma";
  lblVornNm.FontSize = 11.25;
  lblVornNm.BackStyle = 0;
  lblVornNm.Caption = "-";
  bank::MakeButton(imgConfCloseAcc, "frmBookBank.confclose", "ปิดบัญชีเงินฝาก", 13770, 450, 1600, 420);
  bank::MakeButton(imgBtnNewAcc, "frmBookBank.newacc", "เพิ่มบัญชีใหม่", 15470, 450, 1800, 420);
  bank::MakeButton(imgBtnConfirm, "frmBookBank.confirm", "ยืนยัน", 13770, 450, 1600, 420);
  bank::MakeButton(imgBtnCancel, "frmBookBank.cancel", "ยกเลิก", 17390, 450, 1600, 420);
  imgConfCloseAcc.Visible = false;
  imgBtnNewAcc.Visible = false;
  imgBtnConfirm.Visible = false;

  // Milliseconds. The handlers switch their timer off first, so one start gives one run.
  tmrDel.Interval = 300;
  tmrAfterCloseAcc.Interval = 500;
  tmrBack.Interval = 800;

  imgBtnAddNew.onClick = [this] { imgBtnAddNew_Click(); };
  imgBtnEdit.onClick = [this] { BookBankModeButton("Edit", 3); };
  imgBtnDel.onClick = [this] { BookBankModeButton("Del", 4); };
  imgBtnCloseAcc.onClick = [this] { BookBankModeButton("CloseAcc", 5); };
  mfgBankList.onClick = [this] { mfgBankList_Click(); };
  imgConfCloseAcc.onClick = [this] { imgConfCloseAcc_Click(); };
  imgBtnNewAcc.onClick = [this] { imgBtnNewAcc_Click(); };
  mfgBankList02.onClick = [this] { mfgBankList02_Click(); };
  imgBtnConfirm.onClick = [this] { imgBtnConfirm_Click(); };
  imgBtnCancel.onClick = [this] { imgBtnCancel_Click(); };
  imgBtnExit.onClick = [this] { imgBtnExit_Click(); };
  tmrDel.onTimer = [this] { tmrDel_Timer(); };
  tmrBack.onTimer = [this] { tmrBack_Timer(); };
  tmrAfterCloseAcc.onTimer = [this] { tmrAfterCloseAcc_Timer(); };
}

void frmBookBank::ShowBackground(int n) {
  bg_ = n;
  Picture = imgListBG.ListImages(n).Picture;
}

void frmBookBank::ShowPanelPicture(int n) {
  panelPic_ = n;
  picVorn_InAcct.Picture = imgListClossAcc.ListImages(n).Picture;
}

void frmBookBank::ShowModeButtons(bool shown) {
  imgBtnAddNew.Visible = shown;
  imgBtnEdit.Visible = shown;
  imgBtnDel.Visible = shown;
  imgBtnCloseAcc.Visible = shown;
}

// Resets the shared selection but leaves BookBankEditMode, OldBB_Id and NewBB_Id alone. A closing
// in progress relies on that when a new account is added halfway.
void frmBookBank::ClearChosenAccount() {
  mdMain::SelBB_No = 0;
  mdMain::SelBank.clear();
  mdMain::SelAcc.clear();
  mdMain::SelBB_Id.clear();
  mdMain::SelBB_Nm.clear();
}

void frmBookBank::Form_Load() {
  bg_ = 1;
  panelPic_ = 1;
  OldBB_Id.clear();
  NewBB_Id.clear();
  mfgBankList.Move(210, 3000);
  imgBtnConfirm.Move(13770, 450);
  Move((forms::Screen().Width - 19500) / 2, (forms::Screen().Height - 8400) / 2, 19500, 8400);
  picVorn_InAcct.Move(0, 2370);
  // The grids need their columns before LoadAccountList writes cells, and LayOut sets Rows to 0,
  // so the reverse order would empty the list again.
  SetupAccountGrids();
  LoadAccountList();
}

void frmBookBank::SetupAccountGrids() {
  LayOut(mfgBankList, kListColumns, 5830);
  LayOut(mfgBankList02, kTargetColumns, 0);
  mfgVornOfAcc.Clear();
  mfgVornOfAcc.FixedRows = 0;
  mfgVornOfAcc.FixedCols = 0;
  mfgVornOfAcc.Rows = 0;
  mfgVornOfAcc.Cols = 2;
  mfgVornOfAcc.ColWidth(0) = 300;
  mfgVornOfAcc.ColWidth(1) = 5050;
  mfgVornOfAcc.FontName = "Tahoma";
  mfgVornOfAcc.FontSize = 9.75;
}

// Fills both account grids and rowNo_ in one pass, so one row index means the same account in all
// three. Click handlers depend on this, so keep the three in step.
void frmBookBank::LoadAccountList() {
  const std::vector<bank::BookBankRow> accounts = bank::ReadAccountsByBank();
  const std::map<std::string, std::string> labels = bank::ReadAccountsFundLabels();
  // With an empty register there is nothing to edit, delete or close, so the add button alone is
  // offered. Otherwise the buttons return, except in "CloseAcc" mode, where the list is reloaded
  // in the middle of a closing.
  if (accounts.empty()) {
    ShowModeButtons(false);
    imgBtnAddNew.Visible = true;
  } else {
    ShowModeButtons(mdMain::BookBankEditMode != "CloseAcc");
  }
  mfgBankList.Clear();
  mfgBankList02.Clear();
  const int n = static_cast<int>(accounts.size());
  mfgBankList.Rows = n;
  mfgBankList02.Rows = n;
  rowNo_.clear();
  for (int i = 0; i < n; ++i) {
    const bank::BookBankRow& a = accounts[i];
    SetRow(mfgBankList, i, a, i + 1);
    SetRow(mfgBankList02, i, a, i + 1);
    // Funds are looked up by account number; an account without an entry gets an empty cell.
    const auto it = labels.find(a.BB_Id);
    mfgBankList.TextMatrix(i, 5) = it == labels.end() ? std::string() : it->second;
    // CellFontSize acts on the current cell, so Row and Col must be set first. This moves the
    // grid's current row, which is put back to 0 after the loop.
    mfgBankList.Row = i;
    mfgBankList.Col = 5;
    mfgBankList.CellFontSize = 10.0;
    rowNo_.push_back(a.BB_No);
  }
  for (forms::FlexGrid* g : {&mfgBankList, &mfgBankList02}) {
    // Neighbouring rows with the same bank or account type are drawn as one merged cell, while
    // TextMatrix still holds the text of the separate rows.
    g->MergeCells = 1;
    g->MergeCol(1) = true;
    g->MergeCol(2) = true;
    if (n > 0) {
      g->Row = 0;
      g->Col = 0;
    }
  }
}

// Lists the funds of the account to be closed. The button that goes on with the closing shows when
// there is at least one fund; the new-account button waits for imgConfCloseAcc_Click.
void frmBookBank::LoadAccountFunds(const std::string& bbId) {
  const std::vector<std::string> names = bank::AccountFundNames(bbId);
  mfgVornOfAcc.Clear();
  mfgVornOfAcc.Rows = static_cast<int>(names.size());
  for (int i = 0; i < static_cast<int>(names.size()); ++i) {
    mfgVornOfAcc.TextMatrix(i, 0) = " " + std::to_string(i + 1);
    mfgVornOfAcc.TextMatrix(i, 1) = names[i];
  }
  imgConfCloseAcc.Visible = !names.empty();
  imgBtnNewAcc.Visible = false;
}

void frmBookBank::imgBtnAddNew_Click() {
  // The mode must be set before the dialog opens, because its Form_Load copies it.
  mdMain::BookBankEditMode = "AddNew";
  ShowModeButtons(false);
  ClearChosenAccount();
  // Must follow ClearChosenAccount, which sets the number to 0. The dialog reads SelBB_No in
  // "Edit" mode only; a new account gets its number from NextBookBankNo when saved.
  mdMain::SelBB_No = 999;
  ShowBackground(2);
  forms::FormByName("frmBookBankDataEntry").Show(forms::vbModal);
}

// Arms a mode and does nothing to an account yet; that waits for a click on the list. Hiding the
// buttons keeps the user from switching mode in between.
void frmBookBank::BookBankModeButton(const std::string& mode, int background) {
  ShowModeButtons(false);
  mdMain::BookBankEditMode = mode;
  ShowBackground(background);
}

void frmBookBank::mfgBankList_Click() {
  const int row = mfgBankList.Row;
  // An empty mode means no button was pressed, so a click on the idle list is ignored.
  if (mfgBankList.Rows.get() == 0 || mdMain::BookBankEditMode.empty()) return;
  if (row < 0 || row >= mfgBankList.Rows.get()) return;
  bank::HighlightRow(mfgBankList, row, 4);
  // The grid does not show BB_No, so it comes from rowNo_ by row index, with 0 if the row has no
  // entry.
  mdMain::HandOver(mdMain::ChosenAccount{.No = row < static_cast<int>(rowNo_.size()) ? rowNo_[row] : 0,
                                         .Bank = TrimStoredText(mfgBankList.TextMatrix(row, 1)),
                                         .Acc = TrimStoredText(mfgBankList.TextMatrix(row, 2)),
                                         .BB_Id = TrimStoredText(mfgBankList.TextMatrix(row, 3)),
                                         .BB_Nm = TrimStoredText(mfgBankList.TextMatrix(row, 4))});
  lblVornNm.Caption = mdMain::SelBB_Nm;
  const std::string& mode = mdMain::BookBankEditMode;
  if (mode == "Edit") {
    ShowBackground(2);
    forms::FormByName("frmBookBankDataEntry").Show(forms::vbModal);
  } else if (mode == "Del") {
    ShowBackground(2);
    // The question is asked by tmrDel_Timer 300 ms later, after this handler has returned.
    tmrDel.Enabled = true;
  } else if (mode == "CloseAcc") {
    // Kept apart from SelBB_Id, which imgBtnNewAcc_Click clears when a new account is entered
    // during the closing.
    OldBB_Id = mdMain::SelBB_Id;
    imgBtnExit.Visible = false;
    bank::HighlightRow(mfgBankList, -1, 4);
    bank::HighlightRow(mfgBankList02, row, 4);
    LoadAccountFunds(OldBB_Id);
    picVorn_InAcct.Visible = true;
    ShowBackground(6);
  }
}

// Closes nothing yet: it moves the panel on to choosing the receiving account. Data changes in
// imgBtnConfirm_Click.
void frmBookBank::imgConfCloseAcc_Click() {
  imgBtnExit.Visible = false;
  imgBtnNewAcc.Visible = true;
  bank::HighlightRow(mfgBankList02, -1, 4);
  ShowBackground(7);
  imgConfCloseAcc.Visible = false;
  lblVornNm.Caption = "";
  ShowPanelPicture(2);
}

void frmBookBank::imgBtnNewAcc_Click() {
  bank::HighlightRow(mfgBankList02, -1, 4);
  imgBtnExit.Visible = false;
  imgBtnNewAcc.Visible = false;
  // In this mode the dialog names tmrAfterCloseAcc as it unloads, so the closing resumes with the
  // reloaded list.
  mdMain::BookBankEditMode = "CloseAcc";
  ShowModeButtons(false);
  ClearChosenAccount();
  mdMain::SelBB_No = 999;
  ShowBackground(2);
  forms::FormByName("frmBookBankDataEntry").Show(forms::vbModal);
}

void frmBookBank::mfgBankList02_Click() {
  const int row = mfgBankList02.Row;
  if (mfgBankList02.Rows.get() == 0 || row < 0 || row >= mfgBankList02.Rows.get()) return;
  const std::string target = TrimStoredText(mfgBankList02.TextMatrix(row, 3));
  // Closing an account into itself would only delete it, its rows left behind.
  if (target == OldBB_Id) {
    forms::MsgBox("บัญชีที่รับเงินต้องเป็นบัญชีอื่น ไม่ใช่บัญชีที่กำลังปิด" + std::string(forms::vbCrLf) + "โปรดคลิกเลือกบัญชีใหม่ อีกครั้ง ค่ะ",
                  forms::vbOKOnly + forms::vbExclamation, kInfoTitle);
    return;
  }
  bank::HighlightRow(mfgBankList02, row, 4);
  // Only remembered here. Clicking another row before confirming replaces it.
  NewBB_Id = target;
  lblVornNm.Caption = "";
  imgBtnConfirm.Visible = true;
  ShowBackground(9);
}

void frmBookBank::imgBtnConfirm_Click() {
  // Also stops a confirm with neither account chosen, since two empty numbers are equal.
  if (NewBB_Id == OldBB_Id) return;
  imgBtnConfirm.Visible = false;
  picVorn_InAcct.Visible = false;
  ShowBackground(2);
  bank::CloseAccount(OldBB_Id, NewBB_Id);
  forms::MsgBox("การปิดบัญชี  และย้ายเงินไปยังบัญชีที่เปิดใหม่  เสร็จเรียบร้อย ค่ะ...", forms::vbOKOnly, kInfoTitle);
  // Cleared before the reload, because LoadAccountList hides the mode buttons while the mode is
  // "CloseAcc".
  mdMain::BookBankEditMode.clear();
  LoadAccountList();
  ShowModeButtons(true);
  imgBtnExit.Visible = true;
  ShowPanelPicture(1);
  OldBB_Id.clear();
  NewBB_Id.clear();
  ClearChosenAccount();
  ShowBackground(1);
}

// Gives up a closing without calling CloseAccount. The list is not reloaded, so the empty-register
// rule of LoadAccountList is applied again below.
void frmBookBank::imgBtnCancel_Click() {
  mdMain::BookBankEditMode.clear();
  OldBB_Id.clear();
  NewBB_Id.clear();
  imgBtnExit.Visible = true;
  imgBtnConfirm.Visible = false;
  ShowModeButtons(true);
  if (mfgBankList.Rows.get() == 0) ShowModeButtons(false), imgBtnAddNew.Visible = true;
  picVorn_InAcct.Visible = false;
  ShowPanelPicture(1);
  imgConfCloseAcc.Visible = false;
  imgBtnNewAcc.Visible = false;
  ShowBackground(1);
}

void frmBookBank::imgBtnExit_Click() {
  // The mode is shared and outlives the form, and Form_Load does not reset it; left set, it would
  // still be armed at the next opening.
  mdMain::BookBankEditMode.clear();
  Unload();
}

void frmBookBank::BackToIdle() {
  mdMain::BookBankEditMode.clear();
  ClearChosenAccount();
  LoadAccountList();
  ShowBackground(1);
}

void frmBookBank::tmrDel_Timer() {
  // Switched off before the message boxes, which could otherwise stay open past another interval.
  tmrDel.Enabled = false;
  // An account that journal rows carry keeps them counted only while it exists.
  if (bank::AccountHasJournalRows(mdMain::SelBB_Id)) {
    forms::MsgBox("บัญชีนี้มีรายการรับจ่ายเงินบันทึกไว้แล้ว จึงลบไม่ได้ค่ะ" + std::string(forms::vbCrLf) +
                      "หากจะเลิกใช้บัญชีนี้ โปรดใช้ปุ่ม ปิดบัญชีเงินฝาก เพื่อย้ายรายการไปยังบัญชีอื่น",
                  forms::vbOKOnly + forms::vbExclamation, kInfoTitle);
  } else if (forms::MsgBox("ท่านต้องการจะลบบัญชีธนาคาร นี้   ใช่หรือไม่", forms::vbYesNo + forms::vbQuestion, kInfoTitle) ==
             forms::vbYes) {
    bank::DeleteBookBank(mdMain::SelBB_Id);
  }
  // Reached after a refusal, a "no" and a deletion alike, so the delete mode ends in each case.
  BackToIdle();
}

void frmBookBank::tmrBack_Timer() {
  tmrBack.Enabled = false;
  ClearChosenAccount();
  ShowBackground(1);
  LoadAccountList();
}

// Resumes a closing after the entry dialog: the reload brings a newly saved account into the
// target grid, and background 8 asks which account takes the money. OldBB_Id still names the
// account being closed.
void frmBookBank::tmrAfterCloseAcc_Timer() {
  tmrAfterCloseAcc.Enabled = false;
  lblVornNm.Caption = "";
  LoadAccountList();
  ShowModeButtons(false);
  ShowPanelPicture(2);
  ShowBackground(8);
}
