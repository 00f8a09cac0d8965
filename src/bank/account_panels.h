#pragma once
// The account panels of the bank screens: the list without balances, whose choice
// goes into the shared state, and the list with balances, whose choice the screen
// keeps. What a click does besides differs by screen and is read from a table.
#include <string>

#include "bank/bank_frame.h"
#include "platform/forms/forms.h"

namespace bank {

// The accounts without balances, in BB_No order.
void FillBookBankGridNoBalance(forms::FlexGrid& grid);

// A click on the list without balances: SelBank, SelBB_Nm, SelAcc, SelBB_Id and
// SelRef from the row, then the screen's own steps; the panel hides. False when
// the grid has no row.
bool BankGridClick(BankScreen& screen, forms::FlexGrid& grid, forms::PictureBox& picBankList);

// The account a list with balances was clicked on.
struct ChosenAccount {
  std::string BB_Id, Bank, Name;
};
// A click on the list with balances: the row highlighted, the account name into
// the account box, the boxes and the calendar shown, then the screen's own steps.
// False when the grid has no row.
bool BalanceGridClick(BankScreen& screen, forms::FlexGrid& grid, forms::PictureBox& piGetAccNo,
                      const forms::Picture& chosenPanelPicture, ChosenAccount& out);

}  // namespace bank
