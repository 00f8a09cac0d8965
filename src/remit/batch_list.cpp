/*
 * Holds the steps that remittance screens call: building the window, list and entry fields,
 * turning cell text into numbers, and starting or ending a remittance. Ticks live in the grid as
 * "Y" in a flag column, where TickedTotal and TickedHeldRows find them. A clicked row's fund and
 * chain go out through mdMain::HandOver, and the closing steps switch on the journal's timer
 * before they unload the screen.
 */
#include "remit/batch_list.h"

#include "core/amount_typing.h"
#include "core/frmErrorNoMoney.h"
#include "core/hand_over.h"
#include "core/lookups.h"
#include "core/mdMain.h"
#include "core/mdMyFunction.h"
#include "core/screen_pictures.h"
#include "core/tool_window.h"
#include "journal/rowactions_click.h"
#include "journal/sub_menu.h"
#include "journal/voucher_use.h"
#include "platform/forms/runtime.h"
#include "remit/frmPUBJai.h"

namespace remit {

void SetUpRemitWindow(forms::Form& screen) {
  MakeToolWindow(screen, 11.25);
  screen.Width = 15500;
  screen.Height = 5500;
}

void MakeRemitButtons(forms::Image& confirm, int confirmLeft, int confirmTop, forms::Image& record,
                      forms::Image& cancel) {
  MakePictureButton(confirm, "remit.confirm", "ยืนยัน", confirmLeft, confirmTop, 1275, 345);
  MakePictureButton(record, "remit.record", "บันทึก", 12600, 4440, 1635, 345);
  MakePictureButton(cancel, "remit.cancel", "ยกเลิก", 10900, 4440, 1635, 345);
  confirm.Visible = false;
  record.Visible = false;
}

// Text that does not parse counts as zero, so a blank cell adds nothing to a sum.
Money CellMoney(const std::string& text) { return Money::Parse(Trim(text)).value_or(Money()); }

int64_t CellNum(const std::string& text) { return journal::CellNumber(Trim(text)); }

// Fixed rows and columns are dropped first so that the row count can go to zero. A width's place
// in the vector is its column number.
void ResetListGrid(forms::FlexGrid& g, const std::vector<int>& widths) {
  g.Clear();
  g.FixedRows = 0;
  g.FixedCols = 0;
  g.Rows = 0;
  g.Cols = static_cast<int>(widths.size());
  for (int c = 0; c < g.Cols; ++c) g.ColWidth(c) = widths[static_cast<size_t>(c)];
}

void SetUpTickBoxes(forms::PictureBox& checked, forms::PictureBox& unchecked) {
  checked.Picture = journal::TickPicture(true);
  unchecked.Picture = journal::TickPicture(false);
  for (forms::PictureBox* p : {&checked, &unchecked}) {
    p->Move(0, 0, 180, 180);
    p->Visible = false;
  }
}

// Adds up from the grid each time, so the result does not depend on a sum kept while clicking.
Money TickedTotal(const forms::FlexGrid& g, int flagCol, int amountCol) {
  Money sum;
  for (int r = 0; r < g.Rows; ++r)
    if (g.TextMatrix(r, flagCol) == "Y" && !Trim(g.TextMatrix(r, amountCol)).empty())
      sum += CellMoney(g.TextMatrix(r, amountCol));
  return sum;
}

std::string PubRemittanceText(const forms::FlexGrid& g, int kindCol) {
  std::string text;
  for (int r = 0; r < g.Rows; ++r) {
    const std::string name = Trim(g.TextMatrix(r, kindCol));
    if (name.empty()) continue;
    // The heading and the short name belong to row 0; later names follow in full. Two rows A and B
    // give the heading, the short form of A, then " , B".
    if (r == 0) text = "นำส่งรายได้แผ่นดิน " + PubShortName(name);
    else text += " , " + name;
  }
  return text;
}

// The index fixes each field's role: 0 date, 1 voucher, 2 text, 3 amount. EnteredDay,
// EntryKeyPress and FillPubEntry rely on the same order.
void LayOutEntryFields(forms::ControlArray<forms::TextBox>& fields, forms::Frame& frame, forms::Label& amount,
                       const EntryLayout& layout, const std::function<void(int)>& gotFocus,
                       const std::function<void(int, int&)>& keyPress) {
  const int tops[4] = {2730, 3100, 3480, 3860};
  const int widths[4] = {1275, 1275, 5115, 1275};
  for (int i = 0; i < 4; ++i) {
    fields[i].Move(layout.left, tops[i], widths[i]);
    fields[i].TabIndex = layout.tabs[i];
    // The handler and i are captured by value because the fields call them long after this
    // function has returned.
    fields[i].onGotFocus = [gotFocus, i] { gotFocus(i); };
    fields[i].onKeyPress = [keyPress, i](int& k) { keyPress(i, k); };
  }
  if (layout.amountRight) fields[3].Alignment = forms::vbRightJustify;
  frame.BorderStyle = 0;
  frame.Enabled = false;
  frame.Move(layout.left, layout.amountTop, 1695, 375);
  if (layout.frameHidden) frame.Visible = false;
  // The label goes into the frame before it is moved, so that 0, 0 means the frame's corner and
  // not the form's.
  amount.SetContainer(frame);
  amount.Move(0, 0, 1695, 375);
  amount.Alignment = forms::vbRightJustify;
  if (layout.shaded) {
    amount.BackStyle = 1;
    amount.BackColor = 0x80000018;
    amount.ForeColor = 0x0000C0;
  }
}

bool AmountKey(int key) { return AmountKeyAllowed(key); }

std::vector<HeldRow> TickedHeldRows(const forms::FlexGrid& g, const HeldColumns& cols, const std::string& catr) {
  std::vector<HeldRow> rows;
  for (int r = 0; r < g.Rows; ++r) {
    if (Trim(g.TextMatrix(r, cols.flag)) != "Y") continue;
    // A column of -1 reads as empty text, so a list without that column still gives a complete
    // HeldRow with the field blank.
    auto text = [&](int c) { return c < 0 ? std::string() : Trim(g.TextMatrix(r, c)); };
    HeldRow h;
    h.IdNo = CellNum(text(cols.idNo));
    h.LinkID = CellNum(text(cols.linkID));
    // Without a WG column the struct's own default is kept.
    if (cols.wg >= 0) h.WG = CellNum(text(cols.wg));
    h.Amount = CellMoney(text(cols.amount));
    h.MainGrp = text(cols.mainGrp);
    h.SubGrp = text(cols.subGrp);
    h.ItemCode = text(cols.itemCode);
    h.FID = text(cols.fid);
    h.CATR = catr;
    h.ItemName = text(cols.itemName);
    rows.push_back(h);
  }
  return rows;
}

// The amount field is not part of the day; amounts travel in the HeldRow entries.
RemitDay EnteredDay(const forms::ControlArray<forms::TextBox>& fields, int64_t d8601, const std::string& month) {
  return RemitDay{d8601, month, Trim(fields[0].Text), Trim(fields[1].Text), Trim(fields[2].Text)};
}

// KeyAscii is a reference: setting it to 0 swallows the key. Enter is handled before the switch,
// so it does not count as typing in the voucher, and `ready` runs for fields 1 and 2 but not for
// the date or amount.
void EntryKeyPress(forms::Form& screen, int index, int& KeyAscii, const std::function<void()>& ready,
                   const std::function<void()>& voucherTyped) {
  if (KeyAscii == 13) {
    KeyAscii = 0;
    screen.FocusNext();
    if (index == 1 || index == 2) ready();
    return;
  }
  switch (index) {
    case 0: KeyAscii = 0; break;
    case 1: voucherTyped(); break;
    case 3:
      if (!AmountKey(KeyAscii)) KeyAscii = 0;
      break;
    default: break;
  }
}

void CloseForNoCash(forms::Form& screen) {
  // The message is modal, so the journal refresh and the unload wait until the user has closed it.
  frmErrorNoMoney().Show(forms::vbModal);
  journal::SwitchOnJournalTimer("tmrRefreshRaiKan");
  screen.Unload();
}

void FillPubEntry(forms::ControlArray<forms::TextBox>& fields, forms::Frame& amountFrame, forms::Label& amount,
                  forms::PictureBox& cover, Money ticked) {
  // A voucher already typed survives a second choice of day. Otherwise the prefix is put in and
  // the caret set after its three characters, ready for the number.
  if (Trim(fields[1].Text).empty()) {
    fields[1].Text = "บส.";
    fields[1].SelStart = 3;
  }
  fields[2].Text = mdMain::SelItemText;
  fields[3].Text = ticked.Text2();
  amount.Caption = ticked.Text2();
  amountFrame.Visible = true;
  cover.Visible = false;
}

// `fund` fills both FinGrp and FinType, and Name is handed over blank.
void HandOverHeldRow(const std::string& mainGrp, const std::string& subGrp, const std::string& fund,
                     const std::string& remitText, int64_t linkID) {
  mdMain::HandOver(mdMain::ChosenItem{
      .MainGrp = mainGrp, .SubGrp = subGrp, .FinGrp = fund, .FinType = fund, .Name = "", .ItemText = remitText});
  mdMain::HandOver(mdMain::ChosenRow{.LinkID = linkID});
}

void HandOverHeldStateRevenue(int64_t linkID) {
  HandOverHeldRow("03", "01", "เงินรายได้แผ่นดิน", "นำส่งเงินรายได้แผ่นดิน", linkID);
}

void CancelRemittance(forms::Form& screen) {
  mdMain::SelMainGrp.clear();
  mdMain::SelSubGrp.clear();
  mdMain::SelItemCode.clear();
  journal::SwitchOnJournalTimer("tmrRefreshRaiKan");
  screen.Unload();
}

// The caller must stop on true; the message has been shown by then. No text from VoucherRefusal
// means the number may be used.
bool RefuseUsedVoucher(const std::string& voucher) {
  const std::optional<std::string> used = journal::VoucherRefusal(voucher);
  if (used) forms::MsgBox(*used, forms::vbOKOnly, "การแจ้งเตือน");
  return used.has_value();
}

}  // namespace remit
