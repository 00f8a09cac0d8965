#pragma once
// What the bank screens share: the account grid with balances, the chosen-account
// hand-over, the unload notification and the pictures they are drawn with.
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "platform/forms/forms.h"

namespace bank {

// --- Pictures -------------------------------------------------------------------

forms::Picture Pic(const std::string& id, const std::string& title, std::vector<std::string> lines = {},
                   std::vector<forms::PictureCaption> captions = {}, const std::string& style = "background");

// Column headings painted on a picture above a grid: each heading starts at its
// column's left edge, the grid standing at gridLeft.
std::vector<forms::PictureCaption> GridHeadings(int gridLeft, int top,
                                                const std::vector<std::pair<int, std::string>>& columns);

// A transparent label or image that acts as a button with a Thai face.
void MakeButton(forms::Label& lbl, const std::string& face, int left, int top, int width, int height);
void MakeButton(forms::Image& img, const std::string& id, const std::string& face, int left, int top, int width,
                int height);

// The hidden account list a deposit screen pops up beside its entry boxes: its grid
// under the headings bank, name, type and number; id + ".accounts" names its picture.
void PlaceAccountList(forms::PictureBox& pic, forms::FlexGrid& grid, const std::string& id);
// Its place: the columns take 8600, and a little left of the boxes' captions the
// list ends inside the screens' client area.
inline constexpr int kAccountListLeft = 9720, kAccountListTop = 2160, kAccountListWidth = 8700;

// A dialog's frame: border style, no minimise or maximise, not in the taskbar,
// Tahoma, the size in twips.
void DialogFrame(forms::Form& f, int borderStyle, const std::string& caption, int width, int height);

// A grid cleared, with no fixed rows or columns and no rows, its columns given
// by their widths, in Tahoma 9.75.
void LayOutGrid(forms::FlexGrid& g, std::initializer_list<int> widths);

// --- Account grid -----------------------------------------------------------------

// The columns of an account grid: bank, name, type, number and, with balances,
// the balance in the fiscal year. The number column is 1680 twips wide, 1670 in
// the one-click picker and in the grids without balances.
struct AccountColumns {
  int numberWidth = 1680;
  bool balances = true;
};
inline constexpr AccountColumns kPickerColumns{1670, true};
inline constexpr AccountColumns kNoBalanceColumns{1670, false};

// Clears the grid and lays out its columns.
void SetupAccountGrid(forms::FlexGrid& grid, AccountColumns columns = {});
// One row per account in BB_No order: bank, " " + name, type, " " + number and,
// with balances, the account's balance (empty when zero). clear = false keeps the
// cell formats the grid had.
void FillBookBankGrid(forms::FlexGrid& grid, AccountColumns columns = {}, bool clear = true);

// The chosen-account values (SelBank, SelBB_Nm, SelAcc, SelBB_Id) from a grid row.
void TakeAccountRow(const forms::FlexGrid& grid, int row);

// Light green over columns 0..lastCol of one row, the window colour elsewhere;
// row -1 takes the highlight away.
inline constexpr forms::Color kChosenRowColor = 0xC0FFC0;
inline constexpr forms::Color kWindowColor = 0x80000005;
void HighlightRow(forms::FlexGrid& grid, int row, int lastCol);

// --- Closing ----------------------------------------------------------------------

// A closing screen's only work: switch on one notification timer of another screen.
void UnloadSignalsCaller(const std::string& form, const std::string& timer);

}  // namespace bank
