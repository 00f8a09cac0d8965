/*
 * Withdraws cash from a fund's bank money in steps: pick a fund, the row to draw on if there are
 * several, the account, a day and an amount. Loading clears the choices and starts a timer that
 * fills the fund and account grids. The clicks gather FundFID, SourceRows, Source and Account, and
 * build the journal text in box 3 piece by piece, fund first and account after. imgBtnRecd_Click
 * tests the amount against the account, the fund and the chosen row before it records and unloads.
 */
#include "bank/frmBank_WDW.h"

#include "bank/bank_shared.h"
#include "core/database.h"
#include "core/journal_rules.h"
#include "core/lookups.h"
#include "core/mdMain.h"
#include "core/mdMyFunction.h"
#include "journal/balances.h"

MT_SCREEN_INSTANCE(frmBank_WDW)

namespace {

constexpr const char* kTitle = "ถอนเงินสดจากธนาคาร";
constexpr const char* kError = "เกิดความผิดพลาดในการทำงาน...";

const std::vector<std::pair<int, std::string>> kAccountHeadings = {
    {1440, "ธนาคาร"}, {3590, "ชื่อบัญชี"}, {1200, "ประเภท"}, {1570, "บัญชีเลขที่"}, {1210, "ยอดคงเหลือ"}};

std::vector<forms::PictureCaption> FundHeadings() {
  return bank::GridHeadings(195, 900, {{4860, "รายการเงินฝากธนาคาร"}, {1030, "ยอดเงินคงเหลือ"}});
}

// An empty bubble gives no lines at all instead of one blank line.
forms::Picture Background(const std::string& id, const std::string& bubble) {
  return bank::Pic(id, kTitle, bubble.empty() ? std::vector<std::string>{} : std::vector<std::string>{bubble},
                   FundHeadings());
}

const std::vector<forms::PictureCaption> kEntryLabels = {
    {120, 60, "ว.ด.ป.", 9}, {120, 450, "ชื่อบัญชี", 9}, {120, 840, "เงินที่ถอน", 9}, {120, 1230, "จำนวนเงิน", 9}};

// The account step covers the fund list: it names the fund chosen.
forms::Picture AccountsPicture(const std::string& fid, const std::string& fund) {
  std::vector<std::string> lines = {"ถอน จาก บัญชี ใด คะ"};
  if (!fund.empty()) lines.push_back("เงินที่ถอน : " + fund);
  // The fund's code becomes part of the picture's id because the text differs by fund: for 020301
  // the id ends in accounts.020301.
  return bank::Pic(fid.empty() ? "frmBank_WDW.accounts" : "frmBank_WDW.accounts." + fid, kTitle, lines,
                   bank::GridHeadings(270, 2000, kAccountHeadings), "panel");
}

}  // namespace

frmBank_WDW::frmBank_WDW() : bank::BankScreen("frmBank_WDW", 5) {
  tmrStart.Interval = 80;
  Picture = Background("frmBank_WDW.bg", "");
  // The order of adding gives the numbers passed to ShowBackground: 1 once funds are read, 3 once
  // a day is taken.
  imgListBG.Add(Background("frmBank_WDW.bg1", "เงินอะไร ที่ถอน ค่ะ.."));
  imgListBG.Add(Background("frmBank_WDW.bg2", "คลิก ว.ด.ป. ที่ถอน เงินสด จากธนาคาร ค่ะ.."));
  imgListBG.Add(Background("frmBank_WDW.bg3", "ป้อน จำนวนเงิน แล้ว บันทึก ค่ะ.."));

  mfgCashDetail.Move(195, 1200, 6120, 3045);

  piGetAccNo.Move(0, 0, 11190, 4605);
  piGetAccNo.Visible = false;
  piGetAccNo.Picture = AccountsPicture("", "");
  // Picture 1 is for the account panel after a choice, picture 2 for the entry panel;
  // mfgBankWDW_Click asks for them by these numbers.
  imgWDWFromBNK.Add(
      bank::Pic("frmBank_WDW.accounts.chosen", kTitle, {}, bank::GridHeadings(270, 2000, kAccountHeadings), "panel"));
  imgWDWFromBNK.Add(bank::Pic("frmBank_WDW.entry.pale", "", {}, kEntryLabels, "panel"));
  mfgBankWDW.SetContainer(piGetAccNo);
  mfgBankWDW.Move(270, 2300, 9015, 1620);
  // Designed below the panel's visible area; they do nothing.
  imgBtnConfAccNo.SetContainer(piGetAccNo);
  imgBtnConfAccNo.Move(270, 4700, 1635, 345);
  imgBtnCancelAccNo.SetContainer(piGetAccNo);
  imgBtnCancelAccNo.Move(2000, 4700, 1635, 345);

  picSelectItem.Move(10, 720, 7695, 3315);
  picSelectItem.Visible = false;
  picSelectItem.Picture =
      bank::Pic("frmBank_WDW.rows", "เลือกรายการเงินฝากที่จะถอน", {},
                bank::GridHeadings(120, 680, {{1020, "รายการเงินสดในมือ"}, {5400, ""}, {1000, "จำนวนเงิน"}}), "panel");
  mfgShowRecordID.SetContainer(picSelectItem);
  mfgShowRecordID.Move(120, 960, 7470, 1815);
  lblCloseCashDetail02.SetContainer(picSelectItem);
  bank::MakeButton(lblCloseCashDetail02, "ปิด", 7200, 0, 495, 495);

  picDataEntry.Move(11200, 2220, 7335, 2400);
  picDataEntry.BorderStyle = 0;
  picDataEntry.Picture = bank::Pic("frmBank_WDW.entry", "", {}, kEntryLabels, "panel");
  // Left, top and width by box number, which is not the order on screen: box 3, the journal text,
  // sits at 780 above box 2, the amount, at 1170. The tab order set below follows the screen.
  const int place[5][3] = {
      {1880, 0, 1275}, {1880, 390, 5100}, {1880, 1170, 1275}, {1880, 780, 5100}, {3960, 1180, 1275}};
  for (int i = 0; i < 5; ++i) {
    txtDataEntry[i].SetContainer(picDataEntry);
    txtDataEntry[i].Move(place[i][0], place[i][1], place[i][2], 375);
    txtDataEntry[i].BackColor = 0x80000018;
  }
  txtDataEntry[0].TabIndex = 1;
  txtDataEntry[1].TabIndex = 2;
  txtDataEntry[3].TabIndex = 3;
  txtDataEntry[2].TabIndex = 4;
  txtDataEntry[4].Alignment = forms::vbRightJustify;
  // Holds the chosen account's balance, copied from the grid, without showing it.
  txtDataEntry[4].Visible = false;
  imgBtnRecd.SetContainer(picDataEntry);
  imgBtnCancel.SetContainer(picDataEntry);
  bank::MakeButton(imgBtnRecd, "frmBank_WDW.record", "บันทึก", 3540, 1800, 1635, 345);
  bank::MakeButton(imgBtnCancel, "frmBank_WDW.cancel", "ยกเลิก", 5340, 1800, 1635, 345);
  imgBtnRecd.Visible = false;
  cal.Box().Move(11900, 40);

  // Escape closes the row list first, then leaves as the cancel button does.
  CancelControls = {&lblCloseCashDetail02, &imgBtnCancel};
  tmrStart.onTimer = [this] { DepositStartTimer(); };
  mfgCashDetail.onClick = [this] { mfgCashDetail_Click(); };
  mfgShowRecordID.onClick = [this] { mfgShowRecordID_Click(); };
  lblCloseCashDetail02.onClick = [this] { CloseCashDetail(); };
  mfgBankWDW.onClick = [this] { mfgBankWDW_Click(); };
  txtDataEntry.ForEach([this](forms::TextBox& t, int i) { t.onChange = [this, i] { BankAmountChange(i, true); }; });
  imgBtnRecd.onClick = [this] { imgBtnRecd_Click(); };
  // Taking a day reveals the record button, so recording starts only after a date is chosen.
  cal.Taken = [this](const core::PickedDate& d) {
    DateMonth = d.MonthCode;
    imgBtnRecd.Visible = true;
    imgBtnCancel.Visible = true;
    ShowBackground(3);
    txtDataEntry[2].SetFocus();
  };
}

// Account must be emptied along with the rest: mfgCashDetail_Click draws the fund's name on the
// account panel only while no account is chosen.
void frmBank_WDW::Form_Load() {
  FundFID.clear();
  FundShortName.clear();
  SourceRows.clear();
  Source = -1;
  Account = {};
  Move((forms::Screen().Width - 18620) / 2, (forms::Screen().Height - 4980) / 2, 18620, 4980);
  SetupCashGrid();
  piGetAccNo.Move(0, 0);
  picSelectItem.Move(10, 720);
  picDataEntry.Move(11200, 2220);
  CalendarStart();
  for (int i = 0; i < 4; ++i) txtDataEntry[i].Visible = false;
  tmrStart.Enabled = true;
}

// Zero-width columns still carry data: columns 3 and 4 of the fund grid hold the fund's code and
// short name for the click handler.
void frmBank_WDW::SetupCashGrid() {
  bank::LayOutGrid(mfgCashDetail, {4860, 1030, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
  bank::LayOutGrid(mfgBankWDW, {1440, 3590, 1200, 1570, 1210});
  bank::LayOutGrid(mfgShowRecordID, {0, 0, 0, 1020, 5400, 1000, 0, 0, 0, 0, 0, 0});
}

// Switches itself off, so the grids are filled once per load and not again at each tick.
void frmBank_WDW::DepositStartTimer() {
  LoadBankFunds();
  bank::FillBookBankGrid(mfgBankWDW, {}, false);
  tmrStart.Enabled = false;
}

void frmBank_WDW::LoadBankFunds() {
  std::vector<bank::FundBankSum> funds = bank::ReadBankSumsByFund();
  if (!funds.empty()) ShowBackground(1);
  // A fund is offered only where a row can carry the withdrawal: money drawn on no
  // row would start a group of its own below zero.
  std::erase_if(funds, [](const bank::FundBankSum& f) { return !f.sum || *f.sum == Money() || !f.drawable; });
  mfgCashDetail.Rows = static_cast<int>(funds.size());
  for (int i = 0; i < static_cast<int>(funds.size()); ++i) {
    mfgCashDetail.TextMatrix(i, 0) = funds[i].name;
    // The sum can be dereferenced because funds without one were removed above; loosening that
    // filter would break this line.
    mfgCashDetail.TextMatrix(i, 1) = journal::MoneyText(*funds[i].sum, "#,###,###.00");
    mfgCashDetail.TextMatrix(i, 3) = funds[i].fid;
    mfgCashDetail.TextMatrix(i, 4) = funds[i].shortName;
  }
}

void frmBank_WDW::mfgCashDetail_Click() {
  const int r = mfgCashDetail.Row;
  if (mfgCashDetail.Rows.get() == 0 || r < 0 || r >= mfgCashDetail.Rows.get()) return;
  FundShortName = TrimStoredText(mfgCashDetail.TextMatrix(r, 4));
  FundFID = TrimStoredText(mfgCashDetail.TextMatrix(r, 3));
  txtDataEntry[3].Text = "ถอน " + FundShortName;
  // Each fund chooses its source afresh: a row of another fund is never drawn on.
  SourceRows = bank::ReadFundBankRows(FundFID);
  // A single row is chosen without asking. None or several give -1, and the record step then
  // refuses or shows the list.
  Source = SourceRows.size() == 1 ? 0 : -1;
  // Empties the list of the fund clicked before; it opens again only when this fund has more than
  // one row.
  CloseCashDetail();
  if (SourceRows.size() > 1) ShowSourceRows();
  if (Account.BB_Id.empty())
    piGetAccNo.Picture = AccountsPicture(FundFID, TrimStoredText(mfgCashDetail.TextMatrix(r, 0)) + "  ยอดเงิน " +
                                                      TrimStoredText(mfgCashDetail.TextMatrix(r, 1)) + " บาท");
  piGetAccNo.Visible = true;
  // The account panel covers the area where the row list lies, so the list is brought to the front
  // once more after the panel appears.
  if (picSelectItem.Visible.get()) picSelectItem.ZOrder(0);
}

// Grid row k must stay SourceRows[k], because mfgShowRecordID_Click uses the clicked row directly
// as the index.
void frmBank_WDW::ShowSourceRows() {
  forms::FlexGrid& g = mfgShowRecordID;
  g.Rows = static_cast<int>(SourceRows.size());
  for (int k = 0; k < static_cast<int>(SourceRows.size()); ++k) {
    journal::PutListedCashRow(g, k, SourceRows[k]);
  }
  picSelectItem.ZOrder(0);
  picSelectItem.Visible = true;
}

// The range is tested against SourceRows, which Source will index. A click outside it leaves the
// earlier choice as it was.
void frmBank_WDW::mfgShowRecordID_Click() {
  const int r = mfgShowRecordID.Row;
  if (mfgShowRecordID.Rows.get() == 0 || r < 0 || r >= static_cast<int>(SourceRows.size())) return;
  Source = r;
  picSelectItem.Visible = false;
}

// Closing the list does not touch Source, so with several rows and none picked it stays -1 and the
// record step asks again.
void frmBank_WDW::CloseCashDetail() {
  mfgShowRecordID.Clear();
  mfgShowRecordID.Rows = 0;
  picSelectItem.Visible = false;
}

void frmBank_WDW::mfgBankWDW_Click() {
  // When the helper returns false nothing further changes here, neither text nor picture.
  if (!bank::BalanceGridClick(*this, mfgBankWDW, piGetAccNo, imgWDWFromBNK.ListImages(1).Picture, Account)) return;
  const int r = mfgBankWDW.Row;
  // Adds the account to the fund part written by mfgCashDetail_Click, giving fund first and
  // account after.
  txtDataEntry[3].Text = TrimStoredText(txtDataEntry[3].Text) + " จาก บ/ช " + Account.Name;
  txtDataEntry[4].Text = mfgBankWDW.TextMatrix(r, 4);
  txtDataEntry[3].Visible = true;
  picDataEntry.Picture = imgWDWFromBNK.ListImages(2).Picture;
}

bool frmBank_WDW::Refuse(const std::string& why) {
  forms::MsgBox(kError + forms::vbCrLf + why, forms::vbOKOnly, bank::kRecordCheckTitle);
  return false;
}

// Each failed check returns before anything is written and leaves the buttons in place for another
// try. Required boxes and choices come first, then the day and amount, and the balances last, as
// they need a valid amount.
void frmBank_WDW::imgBtnRecd_Click() {
  if (!RecordButtonCheck({2, 1, 0})) return;
  if (FundFID.empty() || Account.BB_Id.empty()) {
    Refuse("เนื่องจากท่านป้อนข้อมูลที่สำคัญไม่ครบถ้วย...");
    return;
  }
  if (!DayWithinYear()) return;
  const std::optional<Money> amount = EntryAmount();
  if (!amount) return;
  // Balances are counted afresh: what the screen showed may be out of date.
  if (*amount > GetBookBankBalance(Account.BB_Id)) {
    Refuse("ยอดเงินที่ถอน  มากกว่าเงินที่มีอยู่ในบัญชี...");
    return;
  }
  // The account may hold money of several funds, so having enough in the account does not yet mean
  // this fund has it.
  if (*amount > bank::FundBankMoney(FundFID)) {
    Refuse("ยอดเงินที่ถอน  มากกว่าเงินฝากธนาคารของเงินประเภทนี้...");
    return;
  }
  bank::WithdrawalEntry e;
  if (SourceRows.empty()) {
    Refuse("เงินประเภทนี้ไม่มีรายการเงินฝากธนาคารที่จะถอนได้...");
    return;
  }
  {
    if (Source < 0) {
      Refuse("โปรดเลือกรายการเงินฝากที่จะถอน จากรายการที่แสดง...");
      // Several rows and none picked: the list is rebuilt and shown, and the user presses record
      // again after choosing.
      CloseCashDetail();
      ShowSourceRows();
      return;
    }
    const bank::BankSourceRow& s = SourceRows[Source];
    // The whole group first, then its share in this account. If the group has 800.00 but only
    // 500.00 of it here, 600.00 passes this test and fails the next.
    if (*amount > GroupBankMoney(s.WG)) {
      Refuse("ยอดเงินที่ถอน  มากกว่าเงินฝากที่เหลือของรายการที่เลือก...");
      return;
    }
    // The money leaves the account it lies in, not another fund's.
    if (*amount > GroupBankMoneyIn(s.WG, Account.BB_Id)) {
      Refuse("ยอดเงินที่ถอน  มากกว่าเงินฝากของรายการที่เลือกในบัญชีนี้...");
      return;
    }
    e.SourceIdNo = s.IdNo;
    e.SourceLinkID = s.LinkID;
    e.SourceWG = s.WG;
  }
  // From here on no check returns early; hiding the buttons keeps a second click from recording
  // again.
  imgBtnRecd.Visible = false;
  imgBtnCancel.Visible = false;
  e.Origin = bank::WithdrawalOrigin::BankMenu;
  e.D8601 = D8601;
  e.Mnth = DateMonth;
  e.DateText = TrimStoredText(txtDataEntry[0].Text);
  e.Item = TrimStoredText(txtDataEntry[3].Text);
  e.Amount = *amount;
  e.BB_Id = Account.BB_Id;
  e.Bank = Account.Bank;
  e.FID = FundFID;
  // The fund code is cut in pairs: 020301 gives 02, 03 and 01, while 0203 leaves ItemCode empty.
  // The length tests also keep substr from throwing when it would start past the end.
  e.MainGrp = FundFID.substr(0, 2);
  e.SubGrp = FundFID.size() >= 4 ? FundFID.substr(2, 2) : "";
  e.ItemCode = FundFID.size() >= 6 ? FundFID.substr(4, 2) : "";
  e.CATR = LookupFundName(FundFID, "CATR");
  bank::RecordWithdrawal(e);
  Unload();
}
