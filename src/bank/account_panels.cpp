/*
 * Handles a click on an account row in the two kinds of account panel. Both handlers check the
 * row, take the account from the grid, then look up the calling screen's name in a small table for
 * the steps peculiar to it. A screen missing from the table still gets the common steps.
 * BankGridClick works through the selection in mdMain and hides its panel; BalanceGridClick hands
 * the account back through `out` and leaves its panel showing.
 */
#include "bank/account_panels.h"

#include <map>

#include "bank/bank_shared.h"
#include "core/lookups.h"
#include "core/mdMain.h"

namespace bank {

namespace {

struct ListStep {
  bool accountBox;    // the account box takes the account's name
  bool appendToItem;  // the item text (box 3) takes the account's name after it
  bool showCalendar;
  int background;
  bool recordNeedsDate;  // the record button only once a day is in the date box
};
const std::map<std::string, ListStep>& ListSteps() {
  static const std::map<std::string, ListStep> t = {
      {"frmUG_CHQSV", {true, true, false, 4, false}},
      {"frmEDIT_CHQSV", {true, true, false, 2, false}},
      {"frmBank_INTRUB", {false, false, true, 2, true}},
  };
  return t;
}

struct BalanceStep {
  bool movePanel;  // the panel moves to Left 0, Top 120
  bool swapPicture;
  int background;
};
const std::map<std::string, BalanceStep>& BalanceSteps() {
  static const std::map<std::string, BalanceStep> t = {
      {"frmEDIT_CSHSV", {true, false, 1}},
      {"frmBank_SaveCSH", {false, true, 3}},
      {"frmBank_WDW", {false, true, 2}},
  };
  return t;
}

// Gives -1 for an empty grid or a row outside it, and counts row 0 as a real row. With 3 rows, 0
// to 2 pass and 3 gives -1.
int ClickedRow(const forms::FlexGrid& g) {
  const int r = g.Row;
  return g.Rows.get() == 0 || r < 0 || r >= g.Rows.get() ? -1 : r;
}

}  // namespace

void FillBookBankGridNoBalance(forms::FlexGrid& grid) { FillBookBankGrid(grid, kNoBalanceColumns); }

bool BankGridClick(BankScreen& s, forms::FlexGrid& grid, forms::PictureBox& picBankList) {
  const int r = ClickedRow(grid);
  // A false return means nothing was changed: the selection, the boxes and the panel stay as they
  // were.
  if (r < 0) return false;
  TakeAccountRow(grid, r);
  mdMain::SelRef = "บ/ช " + mdMain::SelBB_Id;
  const auto it = ListSteps().find(s.Name());
  if (it != ListSteps().end()) {
    const ListStep& st = it->second;
    if (st.accountBox) s.txtDataEntry[1].Text = mdMain::SelBB_Nm;
    // The count is checked first because box 3 is reached only on screens with more than three
    // boxes.
    if (st.appendToItem && s.txtDataEntry.Count() > 3)
      s.txtDataEntry[3].Text = TrimStoredText(s.txtDataEntry[3].Text) + " " + mdMain::SelBB_Nm;
    if (st.showCalendar) s.cal.Show();
    s.ShowBackground(st.background);
    // Where a day is needed and box 0 is blank, the button is left as it was, not hidden.
    if (!st.recordNeedsDate || !TrimStoredText(s.txtDataEntry[0].Text).empty()) s.imgBtnRecd.Visible = true;
  }
  picBankList.Visible = false;
  return true;
}

bool BalanceGridClick(BankScreen& s, forms::FlexGrid& grid, forms::PictureBox& piGetAccNo,
                      const forms::Picture& chosenPanelPicture, ChosenAccount& out) {
  const int r = ClickedRow(grid);
  if (r < 0) return false;
  HighlightRow(grid, r, 4);
  // The account is read from columns 3, 0 and 1 of the row; `out` is written only once the row has
  // passed the check.
  out.BB_Id = TrimStoredText(grid.TextMatrix(r, 3));
  out.Bank = TrimStoredText(grid.TextMatrix(r, 0));
  out.Name = TrimStoredText(grid.TextMatrix(r, 1));
  s.txtDataEntry[1].Text = out.Name;
  // Boxes 0 to 2 are shown on whatever screen calls this, so the screen must have at least three.
  for (int i = 0; i < 3; ++i) s.txtDataEntry[i].Visible = true;
  s.cal.Show();
  const auto it = BalanceSteps().find(s.Name());
  if (it != BalanceSteps().end()) {
    if (it->second.movePanel) piGetAccNo.Move(0, 120);
    if (it->second.swapPicture) piGetAccNo.Picture = chosenPanelPicture;
    s.ShowBackground(it->second.background);
  }
  return true;
}

}  // namespace bank
