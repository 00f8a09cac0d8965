#pragma once
// The vouchers of one book of the fiscal year and the number proposed next.
// The proposal is the highest number of the book plus one, so it is never a
// number already in use, whatever order the vouchers were dated in.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/db/money.h"
#include "platform/forms/controls.h"
#include "platform/forms/grid.h"
#include "platform/forms/picture.h"

namespace journal {

struct BookVoucher {
  std::optional<int64_t> D8601;
  std::optional<std::string> TrnDate, Ref, Item;
  std::optional<Money> Amt;
};
// The year's rows with CodeJ = book, by D8601 then Id_No.
std::vector<BookVoucher> ReadBookVouchers(const std::string& book);

// The number a text begins with, blanks ignored, rounded half to even; 0 for none.
int64_t LeadingNumber(const std::string& text);

// "บร." + lot + "/" + n: the prefix of the last voucher (in date order) that has
// one, and one more than the highest number written after that prefix.
std::string ProposeReceiptVoucher(const std::vector<BookVoucher>& vouchers, const std::string& lot);
// " บจ." / " บค." / " บย." + one more than the highest number of the book; "" for
// another book.
std::string ProposePaymentVoucher(const std::vector<BookVoucher>& vouchers, const std::string& book);

// Fills a voucher list's grid: one row per voucher and the proposal row last.
// receiptStyle: numbers as stored (else with a leading blank, as the payment
// list shows them).
void FillVoucherGrid(forms::FlexGrid& grid, const std::vector<BookVoucher>& vouchers, const std::string& proposal,
                     const forms::Picture& newMark, bool receiptStyle);

// The pictures of the voucher lists: a background with the year's and the
// columns' headings, or the marker of the proposal row.
forms::Picture VoucherListPicture(const std::string& id, const std::string& style, const std::string& title,
                                  std::vector<std::string> lines = {});
// What both voucher lists lay out alike: the year label, the grid (7 columns of
// the given widths) and the hidden marker of the proposal row, named after `form`.
void LayOutVoucherList(const std::string& form, forms::Label& year, forms::FlexGrid& grid, forms::PictureBox& newNo);
void SetUpVoucherGrid(forms::FlexGrid& grid, const int (&widths)[7]);
// A click on a voucher list's grid: the proposal row hands its number (trimmed) to
// SelRef. True when the list is to close.
bool TakeVoucherProposal(const forms::FlexGrid& grid);

// The page a register's page combo names (its text read as LeadingNumber reads).
int64_t PageComboClick(const std::string& comboText);

inline constexpr int kBillColDate = 0, kBillColRef = 1, kBillColItem = 3, kBillColAmt = 4, kBillColNew = 6;
inline constexpr int kBillGridWidthFew = 11475, kBillGridWidthMany = 11745;
inline constexpr forms::Color kProposalColour = 0x0000C0;

}  // namespace journal
