/*
 * Takes the user through a bank transfer step by step, each click revealing the next control: the
 * source row, the account the money leaves, the account it goes to, the item, the calendar day,
 * the amount. The constructor draws and wires one class for both twins; loading resets the choices
 * and leaves the grids to tmrStart. The click handlers share SourceIdNo, Kept, ItemIndex and the
 * hidden account boxes, and pass the chosen item on through mdMain. TransferRecordClick checks
 * these, reads the balance afresh and only then calls its twin's record function.
 */
#include "bank/frmBank_Transfer.h"

#include "bank/bank_shared.h"
#include "core/amount_typing.h"
#include "core/hand_over.h"
#include "core/lookups.h"
#include "core/mdMain.h"
#include "journal/balances.h"
#include "platform/forms/runtime.h"

namespace {

// Both twins must live as long as the screens built from them: BankTransferScreen keeps a
// reference to its twin, not a copy, so a temporary here would leave it dangling.
const bank::TransferTwin kScreen{"frmBank_Transfer", "ถอนและโอนเงินผ่านบัญชี", false};
const bank::TransferTwin kEditor{"frmEDIT_BankTransfer", "แก้ไขการถอนและโอนเงินผ่านบัญชี", true};

// The registered names must match those DefaultInstance is asked for below, since the name is what
// ties the accessor to this factory.
const forms::FormRegistrar regScreen("frmBank_Transfer",
                                     [] { return std::unique_ptr<forms::Form>(new BankTransferScreen(kScreen)); });
const forms::FormRegistrar regEditor("frmEDIT_BankTransfer",
                                     [] { return std::unique_ptr<forms::Form>(new BankTransferScreen(kEditor)); });

constexpr int kWidth = 18620, kHeight = 9080;

const std::vector<std::pair<int, std::string>> kAccountHeadings = {
    {1440, "ธนาคาร"}, {3590, "ชื่อบัญชี"}, {1200, "ประเภท"}, {1570, "เลขที่บัญชี"}, {1210, "ยอดคงเหลือ"}};

// Gives -1 when the grid is empty or Row lies outside it, so callers can leave before touching
// cells. With 3 rows, Row 2 is returned and Row 3 gives -1.
int ClickedRow(const forms::FlexGrid& g) {
  const int r = g.Row;
  return g.Rows.get() == 0 || r < 0 || r >= g.Rows.get() ? -1 : r;
}

// Stage by stage, what the screen asks for next.
// Stage 4 for money that keeps its kind.
const char* const kKeptKindPrompt = "คลิกเลือกประเภทเงินที่จะโอนเข้า (เงินประเภทเดิมของรายการที่ถอน)";
// Indexed by stage less one: stage 1 reads kPrompts[0], stage 6 reads kPrompts[5].
const char* const kPrompts[6] = {
    "คลิกเลือกรายการที่มีเงินฝากธนาคาร ที่จะถอนโอน",  "คลิกเลือกบัญชีธนาคารที่ถอนเงินออก",         "คลิกเลือกบัญชีธนาคารที่จะโอนเงินเข้า",
    "คลิกเลือกประเภทเงินรายได้สถานศึกษาที่จะโอนเข้า", "คลิกวันที่โอนเงินจากปฏิทิน แล้วป้อนจำนวนเงิน", "ตรวจสอบจำนวนเงิน แล้วคลิกปุ่ม บันทึก",
};

}  // namespace

BankTransferScreen& frmBank_Transfer() { return forms::DefaultInstance<BankTransferScreen>("frmBank_Transfer"); }
BankTransferScreen& frmEDIT_BankTransfer() {
  return forms::DefaultInstance<BankTransferScreen>("frmEDIT_BankTransfer");
}

BankTransferScreen::BankTransferScreen(const bank::TransferTwin& twin) : bank::BankScreen(twin.name, 4), twin_(twin) {
  Width = kWidth;
  Height = kHeight;
  Caption = twin.title;
  tmrStart.Interval = 80;
  tmrCalendar.Interval = 300;

  // Pictures 1 to 6: the screen's stages; 7: the entry panel once an amount is typed.
  const std::string id = twin.name;
  // Builds the background of stage k, from 1 to 6. The heading over the target accounts is drawn
  // from stage 3 on, the stage at which TransferSourceGridClick reveals that panel.
  auto stage = [&](int k) {
    std::vector<forms::PictureCaption> caps =
        bank::GridHeadings(195, 1000, {{4980, "รายการที่มีเงินฝากธนาคาร"}, {1030, "เงินฝาก"}});
    if (k >= 3) caps.push_back({90, 3090, "บัญชีที่จะโอนเงินเข้า", 9});
    return bank::Pic(id + ".bg" + std::to_string(k), twin.title, {kPrompts[k - 1]}, caps);
  };
  Picture = stage(1);
  // The order of the Add calls sets the picture numbers used elsewhere: 1 to 6 follow the stages,
  // 7 goes into the entry panel and 8 replaces 4 for kept money. A picture inserted between them
  // would shift the later ones.
  for (int k = 1; k <= 6; ++k) imgListBG.Add(stage(k));
  const std::vector<forms::PictureCaption> entryCaps = {
      {240, 300, "วันที่โอน", 9}, {240, 700, "จำนวนเงิน", 9}, {3150, 700, "บาท", 9}};
  imgListBG.Add(bank::Pic(id + ".entry.typed", "", {"คลิกปุ่ม บันทึก เพื่อบันทึกการโอนเงิน"}, entryCaps, "panel"));
  std::vector<forms::PictureCaption> keptCaps =
      bank::GridHeadings(195, 1000, {{4980, "รายการที่มีเงินฝากธนาคาร"}, {1030, "เงินฝาก"}});
  keptCaps.push_back({90, 3090, "บัญชีที่จะโอนเงินเข้า", 9});
  imgListBG.Add(bank::Pic(id + ".bg4.kept", twin.title, {kKeptKindPrompt}, keptCaps));

  mfgCash_InBank.Move(195, 1200, 6180, 1725);

  piGetAccNo.Move(9320, 600, 9030, 2295);
  piGetAccNo.Visible = false;
  std::vector<forms::PictureCaption> fromCaps = bank::GridHeadings(0, 80, kAccountHeadings);
  fromCaps.push_back({60, 2030, "บัญชีที่ถอนเงินออก", 8});
  piGetAccNo.Picture = bank::Pic(id + ".from", "", {}, fromCaps, "panel");
  // The container is set before the move because the position is meant within the panel: 380
  // leaves room for the headings drawn at its top.
  mfgBankTrans01.SetContainer(piGetAccNo);
  mfgBankTrans01.Move(0, 380, 9015, 1620);

  picTranferToBank.Move(90, 3390, 9030, 1950);
  picTranferToBank.Visible = false;
  picTranferToBank.Picture = bank::Pic(id + ".to", "", {}, bank::GridHeadings(0, 80, kAccountHeadings), "panel");
  mfgBankTrans02.SetContainer(picTranferToBank);
  mfgBankTrans02.Move(0, 380, 9015, 1580);
  // These two are never seen. They carry the target's account number and bank name from the grid
  // click to the record.
  for (forms::TextBox* t : {&txtAccID02, &txtBankNm02}) {
    t->SetContainer(picTranferToBank);
    t->Move(0, 0, 100, 100);
    t->Visible = false;
  }

  // Items 0 to 6 fill the left column in steps of 300, the rest the right one in steps of 312.
  // Item 2 lands at 9600, 4080 and item 8 at 14400, 3712.
  for (int i = 0; i < bank::kTransferItems; ++i) {
    const bool left = i < 7;
    const int top = left ? 3480 + i * 300 : 3400 + (i - 7) * 312;
    const int x = left ? 9600 : 14400;
    const bank::TransferItem& item = bank::TransferItemAt(i);
    bank::MakeButton(lblVornItemNm[i], twin.editor ? item.editorText : item.screenText, x, top, left ? 4600 : 4000,
                     285);
    lblVornItemNm[i].Visible = false;
    // The index is captured by value, as the loop variable is gone by the time of the click.
    lblVornItemNm[i].onClick = [this, i] { lblVornItemNm_Click(i); };
    lblBoxItem[i].Move(x, top, 270, 255);
    lblBoxItem[i].BorderStyle = 1;
    lblBoxItem[i].BackStyle = 1;
    lblBoxItem[i].BackColor = forms::vbWindowBackground;
    lblBoxItem[i].Visible = false;
    forms::AnswerAs(lblBoxItem[i], lblVornItemNm[i]);
  }
  // The tick boxes and the tick stand in front of the items' click areas.
  for (int i = 0; i < bank::kTransferItems; ++i) lblBoxItem[i].ZOrder(0);
  imgChk.Move(0, 0, 225, 210);
  imgChk.Picture = bank::Pic(id + ".check", "", {}, {}, "marker");
  imgChk.Visible = false;
  imgChk.ZOrder(0);

  picDataEntry.Move(9040, 5880, 9375, 2790);
  picDataEntry.Picture = bank::Pic(id + ".entry", "", {}, entryCaps, "panel");
  // Box 0 holds the date, 2 the amount and 3 the journal text. Box 1 has a place but ShowEntry
  // leaves it hidden.
  for (int i = 0; i < 4; ++i) txtDataEntry[i].SetContainer(picDataEntry);
  txtDataEntry[0].Move(1760, 250, 1275, 360);
  txtDataEntry[1].Move(1760, 1050, 1275, 360);
  txtDataEntry[2].Move(1760, 650, 1275, 360);
  txtDataEntry[0].TabIndex = 1;
  txtDataEntry[2].TabIndex = 2;
  // The journal text is composed by the clicks and never typed.
  Frame1.SetContainer(picDataEntry);
  Frame1.Move(120, 2040, 9000, 600);
  Frame1.Visible = false;
  txtDataEntry[3].SetContainer(Frame1);
  txtDataEntry[3].Move(0, 0, 9000, 360);
  imgBtnRecd.SetContainer(picDataEntry);
  imgBtnCancel.SetContainer(picDataEntry);
  bank::MakeButton(imgBtnRecd, id + ".record", "บันทึก", 1800, 1560, 1500, 420);
  bank::MakeButton(imgBtnCancel, id + ".cancel", "ยกเลิก", 120, 1560, 1500, 420);
  // Stays hidden until a calendar day is taken, so the record step cannot be clicked before the
  // date is there.
  imgBtnRecd.Visible = false;
  // The calendar opens beside the entry panel, under the target accounts, where
  // it hides none of the items still to be ticked again nor the entry boxes.
  cal.Box().Move(6540, 5400);
  cal.Box().ZOrder(0);

  tmrStart.onTimer = [this] { TransferStartTimer(); };
  tmrCalendar.onTimer = [this] { tmrCalendar_Timer(); };
  mfgCash_InBank.onClick = [this] { mfgCash_InBank_Click(); };
  mfgBankTrans01.onClick = [this] { TransferSourceGridClick(); };
  mfgBankTrans02.onClick = [this] { TransferTargetGridClick(); };
  // One handler serves all the boxes, yet it always looks at box 2, the amount, to decide on the
  // stage.
  txtDataEntry.ForEach(
      [this](forms::TextBox& t, int i) { t.onKeyPress = [this, i](int& KeyAscii) { TransferKeyPress(i, KeyAscii); }; });
  // The edit twin keeps the amount as typed.
  if (!twin.editor) txtDataEntry[2].onChange = [this] { BankAmountChange(2, true); };
  imgBtnRecd.onClick = [this] { TransferRecordClick(); };
  // The transfer screens leave the clicked day as it is.
  cal.MarkClickedDay = nullptr;
  cal.Taken = [this](const core::PickedDate& d) { TransferCalendarDayClick(d); };
}

// Puts SourceIdNo at 0 and ItemIndex at -1, the two values TransferRecordClick refuses, so a
// reloaded screen cannot record an earlier choice.
void BankTransferScreen::TransferFormLoad() {
  SourceIdNo = 0;
  SourceName.clear();
  SourceBank = Money();
  SourceWG = 0;
  SourceCBQID = 0;
  ItemIndex = -1;
  Kept.reset();
  Move((forms::Screen().Width - kWidth) / 2, (forms::Screen().Height - kHeight) / 2, kWidth, kHeight);
  SetupTransferGrid();
  picDataEntry.Move(9040, 5880);
  CalendarStart();
  for (int i = 0; i < 4; ++i) txtDataEntry[i].Visible = false;
  // The database reads wait for the timer's first tick instead of running inside the load.
  tmrStart.Enabled = true;
}

// The first two widths match the headings drawn in the background pictures, so change both
// together. The zero-width columns still hold data: LoadTransferSources fills columns 2 to 5 for
// the click handler.
void BankTransferScreen::SetupTransferGrid() {
  bank::LayOutGrid(mfgCash_InBank, {4980, 1030, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
  bank::LayOutGrid(mfgBankTrans01, {1440, 3590, 1200, 1570, 1210});
  bank::LayOutGrid(mfgBankTrans02, {1440, 3590, 1200, 1570, 1210});
}

// Runs once per load: the timer switches itself off at the end, otherwise each tick would refill
// the grids under the user.
void BankTransferScreen::TransferStartTimer() {
  LoadTransferSources();
  bank::FillBookBankGrid(mfgBankTrans01, {}, false);
  bank::FillBookBankGrid(mfgBankTrans02, {}, true);
  tmrStart.Enabled = false;
}

// Columns 0 and 1 are for the eye; 2 to 5 hold IdNo, FID, WG and CBQID as text and are read back
// by position in mfgCash_InBank_Click. With no sources the grid has no rows and clicks on it do
// nothing.
void BankTransferScreen::LoadTransferSources() {
  const std::vector<bank::TransferSource> rows = bank::ReadTransferSources();
  mfgCash_InBank.Clear();
  mfgCash_InBank.Rows = static_cast<int>(rows.size());
  for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
    const bank::TransferSource& s = rows[r];
    mfgCash_InBank.TextMatrix(r, 0) = s.Name;
    mfgCash_InBank.TextMatrix(r, 1) = journal::MoneyText(s.Bank, "#,###,###.00");
    mfgCash_InBank.TextMatrix(r, 2) = std::to_string(s.IdNo);
    mfgCash_InBank.TextMatrix(r, 3) = s.FID;
    mfgCash_InBank.TextMatrix(r, 4) = std::to_string(s.WG);
    mfgCash_InBank.TextMatrix(r, 5) = std::to_string(s.CBQID);
  }
}

void BankTransferScreen::mfgCash_InBank_Click() {
  const int r = ClickedRow(mfgCash_InBank);
  if (r < 0) return;
  bank::HighlightRow(mfgCash_InBank, r, 4);
  // The leading zero keeps std::stoll from throwing on an empty cell: an empty text becomes 0, and
  // 57 is read as 057, still 57.
  SourceIdNo = std::stoll("0" + TrimStoredText(mfgCash_InBank.TextMatrix(r, 2)));
  SourceName = TrimStoredText(mfgCash_InBank.TextMatrix(r, 0));
  const std::string bank = TrimStoredText(mfgCash_InBank.TextMatrix(r, 1));
  if (!bank.empty()) SourceBank = Money::Parse(bank).value_or(Money());
  // Decides the rest of the path: with a value, one item of that kind is offered and its own codes
  // are used; without one, the school-income items are listed.
  Kept = bank::KeptKindOf(TrimStoredText(mfgCash_InBank.TextMatrix(r, 3)));
  // A kind ticked for the row clicked before is not this one's.
  ItemIndex = -1;
  imgChk.Visible = false;
  if (twin_.editor) {
    SourceWG = std::stoll("0" + TrimStoredText(mfgCash_InBank.TextMatrix(r, 4)));
    SourceCBQID = std::stoll("0" + TrimStoredText(mfgCash_InBank.TextMatrix(r, 5)));
    // A row without a CBQID stands for itself: IdNo 57 with CBQID 0 is recorded with 57.
    if (SourceCBQID == 0) SourceCBQID = SourceIdNo;
    txtDataEntry[3].Text = "ถอน " + SourceName;
  } else {
    // Only the start of the journal text. Choosing an item completes it, or builds it anew for
    // kept money.
    txtDataEntry[3].Text = "โอน " + bank::TransferFundShortName(SourceName);
  }
  piGetAccNo.Visible = true;
  ShowBackground(2);
}

// Opens the target step. The row clicked here is highlighted but not stored; the entry recorded
// later names the target account only.
void BankTransferScreen::TransferSourceGridClick() {
  const int r = ClickedRow(mfgBankTrans01);
  if (r < 0) return;
  bank::HighlightRow(mfgBankTrans01, r, 4);
  picTranferToBank.Visible = true;
  ShowBackground(3);
}

// A click that hits no row still offers the items but leaves the account boxes as they were;
// TransferRecordClick refuses an empty account.
void BankTransferScreen::TransferTargetGridClick() {
  const int r = ClickedRow(mfgBankTrans02);
  if (r >= 0) {
    txtAccID02.Text = TrimStoredText(mfgBankTrans02.TextMatrix(r, 3));
    txtBankNm02.Text = TrimStoredText(mfgBankTrans02.TextMatrix(r, 0));
    bank::HighlightRow(mfgBankTrans02, r, 4);
  }
  for (int i = 0; i < bank::kTransferItems; ++i) {
    const bank::TransferItem& item = bank::TransferItemAt(i);
    const bool shown = !Kept || i == 0;
    // The captions are set on every click, not just once, because an earlier source row may have
    // put its kept kind on them. For kept money item 0 alone is shown, under the kind's own name.
    lblVornItemNm[i].ButtonFace = Kept ? Kept->Name : (twin_.editor ? item.editorText : item.screenText);
    lblBoxItem[i].Visible = shown;
    lblVornItemNm[i].Visible = shown;
  }
  ShowBackground(Kept ? 8 : 4);
}

void BankTransferScreen::lblVornItemNm_Click(int index) {
  // The tick sits 20 units inside the box; a single image is moved about, so one item at most is
  // ticked.
  imgChk.Move(lblBoxItem[index].Left + 20, lblBoxItem[index].Top + 20);
  imgChk.Visible = true;
  ItemIndex = index;
  // Kept money passes on its own codes, with SBCATR serving as RKN too. Its text is rebuilt from
  // SourceName, so a second click replaces the first.
  if (Kept) {
    mdMain::HandOver(mdMain::ChosenItem{.CATR = Kept->CATR,
                                        .SBCATR = Kept->SBCATR,
                                        .WRKCode = Kept->WRKCode,
                                        .RKN = Kept->SBCATR,
                                        .MainGrp = Kept->MainGrp,
                                        .SubGrp = Kept->SubGrp,
                                        .ItemCode = Kept->ItemCode,
                                        .ItemText = Kept->Name});
    const std::string account = " เข้าบัญชี " + TrimStoredText(txtAccID02.Text);
    if (twin_.editor) {
      txtDataEntry[3].Text = "ถอน " + SourceName + account;
    } else {
      const std::string shortName = bank::TransferFundShortName(SourceName);
      // A fund without a short name appears under its full one.
      txtDataEntry[3].Text = "โอน " + (shortName.empty() ? SourceName : shortName) + account;
    }
    ShowEntry();
    return;
  }
  const bank::TransferItem& item = bank::TransferItemAt(index);
  mdMain::HandOver(mdMain::ChosenItem{.CATR = "INCM",
                                      .SBCATR = "",
                                      .WRKCode = item.workCode,
                                      .RKN = item.rkn,
                                      .MainGrp = "02",
                                      .SubGrp = "03",
                                      .ItemCode = item.itemCode,
                                      .ItemText = twin_.editor ? item.editorText : item.screenText});
  // Reads SelItemText after the hand-over above, so the two steps must stay in this order.
  if (twin_.editor) txtDataEntry[3].Text = TrimStoredText(txtDataEntry[3].Text) + " ไปเข้า " + mdMain::SelItemText;
  else txtDataEntry[3].Text = txtDataEntry[3].Text.get() + " เข้าเป็น  " + mdMain::SelItemText;
  ShowEntry();
}

// The common end of both item paths. Box 3 is made visible too, but its frame stays hidden, so the
// user sees only date and amount. The calendar follows on the timer.
void BankTransferScreen::ShowEntry() {
  txtDataEntry[0].Visible = true;
  txtDataEntry[2].Visible = true;
  txtDataEntry[3].Visible = true;
  picDataEntry.Visible = true;
  ShowBackground(5);
  tmrCalendar.Enabled = true;
}

// Switches itself off, so the calendar opens once for each item click.
void BankTransferScreen::tmrCalendar_Timer() {
  cal.Show();
  tmrCalendar.Enabled = false;
}

// The picker has written the date text and number; the month is the new row's.
void BankTransferScreen::TransferCalendarDayClick(const core::PickedDate& d) {
  DateMonth = d.MonthCode;
  imgBtnRecd.Visible = true;
  imgBtnCancel.Visible = true;
  txtDataEntry[2].SetFocus();
}

// Setting KeyAscii to 0 swallows a key that has no place in an amount. The text is tested before
// the key lands in the box: typing 50, the box is empty at the 5 and holds 5 at the 0, so stage 6
// appears with the second key.
void BankTransferScreen::TransferKeyPress(int /*index*/, int& KeyAscii) {
  if (!AmountKeyAllowed(KeyAscii)) KeyAscii = 0;
  if (!TrimStoredText(txtDataEntry[2].Text).empty()) {
    picDataEntry.Picture = imgListBG.ListImages(7).Picture;
    ShowBackground(6);
  }
}

// Only shows the message; the caller must return by itself.
void BankTransferScreen::Refuse(const std::string& text) {
  forms::MsgBox(text, forms::vbOKOnly + forms::vbExclamation, bank::kRecordCheckTitle);
}

void BankTransferScreen::TransferRecordClick() {
  if (!RecordButtonCheck({0, 2})) return;
  if (!DayWithinYear()) return;
  // Also catches a source row changed after an item was ticked, since that click sets ItemIndex
  // back to -1.
  if (SourceIdNo == 0 || ItemIndex < 0) {
    Refuse("เกิดความผิดพลาด... ท่านยังไม่ได้เลือกรายการที่จะถอนโอน หรือประเภทเงินที่จะโอนเข้า" + forms::vbCrLf +
           "โปรดเลือกให้ครบก่อนบันทึก");
    return;
  }
  if (TrimStoredText(txtAccID02.Text).empty()) {
    Refuse("เกิดความผิดพลาด... ท่านยังไม่ได้เลือกบัญชีที่จะโอนเงินเข้า" + forms::vbCrLf + "โปรดคลิกเลือกบัญชีก่อนบันทึก");
    return;
  }
  const std::optional<Money> amount = EntryAmount();
  if (!amount) return;
  // Read at this moment rather than taken from SourceBank, which dates from the click. With 500.00
  // left, 500.00 passes and 500.01 is refused.
  const Money left = bank::TransferableBank(SourceIdNo);
  auto tooMuch = [&] {
    Refuse("เกิดความผิดพลาด... จำนวนเงินที่โอนมากกว่าเงินฝากคงเหลือของรายการนี้" + forms::vbCrLf + "เงินฝากคงเหลือ " +
           journal::MoneyText(left, "##,###,###.00") + " บาท โปรดตรวจสอบอีกครั้ง");
  };
  if (*amount > left) return tooMuch();

  // Hidden before the write so that a second click cannot record the transfer twice.
  imgBtnRecd.Visible = false;
  imgBtnCancel.Visible = false;
  bank::TransferEntry e;
  e.SourceIdNo = SourceIdNo;
  e.D8601 = D8601;
  e.Mnth = DateMonth;
  e.DateText = txtDataEntry[0].Text;
  e.ItemText = txtDataEntry[3].Text;
  e.BB_Id = txtAccID02.Text;
  e.Bank = txtBankNm02.Text;
  // Completes the entry with the target item, so it has to run before either record call.
  bank::TakeTargetItem(e);
  const std::optional<int64_t> id =
      twin_.editor ? bank::RecordWithdrawTransfer(e, SourceWG, SourceCBQID, *amount) : bank::RecordTransfer(e, *amount);
  // No id means nothing to close on: the buttons come back and the user sees the too-much message,
  // with the balance read before the attempt. The screen unloads only after a record succeeded.
  if (!id) {
    imgBtnRecd.Visible = true;
    imgBtnCancel.Visible = true;
    return tooMuch();
  }
  Unload();
}
