#pragma once
// What the remittance screens share: their list grid with a tick per row, the
// date / voucher / text / amount fields beside it and the ticked rows handed
// over for writing. The screens differ in their columns and their steps.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/db/money.h"
#include "platform/forms/form.h"
#include "remit/remit_rows.h"

namespace remit {

// The remittance screens' window: a tool window of 15500 x 5500 twips in Tahoma.
void SetUpRemitWindow(forms::Form& screen);
// The confirm button where the screen puts it, record and cancel at the foot;
// confirm and record hidden until there is something to confirm or record.
void MakeRemitButtons(forms::Image& confirm, int confirmLeft, int confirmTop, forms::Image& record,
                      forms::Image& cancel);

Money CellMoney(const std::string& text);
int64_t CellNum(const std::string& text);

// The list emptied to widths.size() columns of those widths (0 hides a column).
void ResetListGrid(forms::FlexGrid& g, const std::vector<int>& widths);

// The two tick pictures of the list, kept out of sight.
void SetUpTickBoxes(forms::PictureBox& checked, forms::PictureBox& unchecked);

// The sum of the ticked rows' amounts.
Money TickedTotal(const forms::FlexGrid& g, int flagCol, int amountCol);

// A state-revenue remittance's text from the listed rows' kind names.
std::string PubRemittanceText(const forms::FlexGrid& g, int kindCol);

// Where the entry fields stand and how they read.
struct EntryLayout {
  int left = 0;
  int tabs[4] = {1, 2, 3, 4};
  bool amountRight = false;  // the amount field right-aligned
  int amountTop = 0;         // the amount frame's top
  bool frameHidden = false;  // the frame hidden until there is a sum
  bool shaded = false;       // the amount on a tooltip-yellow ground, in red
};
void LayOutEntryFields(forms::ControlArray<forms::TextBox>& fields, forms::Frame& frame, forms::Label& amount,
                       const EntryLayout& layout, const std::function<void(int)>& gotFocus,
                       const std::function<void(int, int&)>& keyPress);

// Only digits and the point reach an amount field (control keys pass).
bool AmountKey(int key);

// Columns of a ticked row that a remittance writes; -1 for one the list lacks.
struct HeldColumns {
  int flag, idNo, linkID, wg, amount, mainGrp, subGrp, itemCode, fid, itemName;
};
std::vector<HeldRow> TickedHeldRows(const forms::FlexGrid& g, const HeldColumns& cols, const std::string& catr);

// A state-revenue remittance's day taken: the voucher started when empty, the
// item and the ticked sum filled in, the sum shown and the fields uncovered.
void FillPubEntry(forms::ControlArray<forms::TextBox>& fields, forms::Frame& amountFrame, forms::Label& amount,
                  forms::PictureBox& cover, Money ticked);

// The day and texts of the entry fields.
RemitDay EnteredDay(const forms::ControlArray<forms::TextBox>& fields, int64_t d8601, const std::string& month);

// A remittance is one document: a voucher number the year has used is refused
// with the message shown; true when refused.
bool RefuseUsedVoucher(const std::string& voucher);

// The entry fields' keys: Enter moves on (after the voucher or the text, `ready`
// runs); the date is picked, not typed; a key in the voucher runs `voucherTyped`;
// the amount takes digits and the point only.
void EntryKeyPress(forms::Form& screen, int index, int& KeyAscii, const std::function<void()>& ready,
                   const std::function<void()>& voucherTyped);

// Not enough cash: the user is told, the journal refreshed and the screen closed.
void CloseForNoCash(forms::Form& screen);

// Gives the remittance up: the choice is forgotten and the journal refreshed.
void CancelRemittance(forms::Form& screen);

// A click on a held row: its fund (main and sub group, named by fund), the text
// of its remittance and the row's chain.
void HandOverHeldRow(const std::string& mainGrp, const std::string& subGrp, const std::string& fund,
                     const std::string& remitText, int64_t linkID);
// The same for a state-revenue row.
void HandOverHeldStateRevenue(int64_t linkID);

}  // namespace remit
