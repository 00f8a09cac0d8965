/*
 * Reads one book's vouchers for the current fiscal year, works out the number to offer for the
 * next one and shows both in a grid. ReadBookVouchers supplies the list that the proposal
 * functions and FillVoucherGrid take; its date order decides the receipt prefix and the grouping
 * in the date column. The grid needs its seven columns from SetUpVoucherGrid before it is filled.
 * A click then goes to TakeVoucherProposal, which knows the last row by its "New" mark and passes
 * the number on through mdMain::SelRef.
 */
#include "journal/rowactions_vouchers.h"

#include <algorithm>
#include <cctype>

#include "core/database.h"
#include "core/lookups.h"
#include "core/mdMain.h"
#include "core/mdMyFunction.h"
#include "platform/db/connection.h"
#include "platform/db/recordset.h"

namespace journal {

namespace {

// Keeps Null apart from empty text, so a voucher with no Ref can be skipped when numbers are
// compared.
std::optional<std::string> TextField(const db::Value& v) {
  if (v.IsNull()) return std::nullopt;
  return v.Text();
}

// Position just after the receipt prefix ("บร.12/"), or npos.
size_t AfterSlash(const std::string& ref) {
  const size_t p = ref.find('/');
  return p == std::string::npos ? p : p + 1;
}

}  // namespace

// A book with no rows gives an empty list, from which the numbering starts at 1.
std::vector<BookVoucher> ReadBookVouchers(const std::string& book) {
  std::vector<BookVoucher> out;
  db::Connection cn;
  OpenReadConnection(cn);
  db::Recordset rs;
  rs.Open("SELECT D8601, TrnDate, Ref, Item, Amt FROM VORN02 WHERE FYear = ? AND CodeJ = ? ORDER BY D8601, Id_No", cn,
          {mdMain::CurVornYear, book});
  for (; !rs.Eof(); rs.MoveNext()) {
    BookVoucher v;
    if (!rs["D8601"].IsNull()) v.D8601 = rs["D8601"].Int();
    v.TrnDate = TextField(rs["TrnDate"]);
    v.Ref = TextField(rs["Ref"]);
    v.Item = TextField(rs["Item"]);
    if (!rs["Amt"].IsNull()) v.Amt = rs["Amt"].Cur();
    out.push_back(std::move(v));
  }
  rs.Close();
  cn.Close();
  return out;
}

// Blanks are dropped wherever they stand, then sign, digits and fraction are read until another
// character comes: "1 2/3" gives 12, "-2.5" gives -2.
int64_t LeadingNumber(const std::string& text) {
  std::string t;
  for (char c : text)
    if (c != ' ') t += c;
  size_t i = 0;
  bool neg = false;
  if (i < t.size() && (t[i] == '-' || t[i] == '+')) neg = t[i++] == '-';
  int64_t whole = 0;
  // Digits past the fifteenth are passed over without being added, which keeps whole within
  // int64_t.
  for (int digits = 0; i < t.size() && std::isdigit(static_cast<unsigned char>(t[i])); ++i)
    if (++digits <= 15) whole = whole * 10 + (t[i] - '0');
  if (i < t.size() && t[i] == '.') {
    ++i;
    const size_t first = i;
    while (i < t.size() && std::isdigit(static_cast<unsigned char>(t[i]))) ++i;
    const std::string frac = t.substr(first, i - first);
    if (!frac.empty()) {
      // The digits after the first tell whether a leading 5 is an exact half: 2.5 stays 2, 3.5
      // becomes 4, 2.51 becomes 3.
      const bool restZero = frac.find_first_not_of('0', 1) == std::string::npos;
      if (frac[0] > '5' || (frac[0] == '5' && !restZero) || (frac[0] == '5' && whole % 2 == 1)) ++whole;
    }
  }
  return neg ? -whole : whole;
}

int64_t PageComboClick(const std::string& comboText) { return LeadingNumber(comboText); }

// The first pass settles the prefix, the second counts only refs that start with exactly that
// prefix. บร.1/9, บร.2/3 and บร.2/4 in date order give บร.2/5; the 9 does not count. The lot is
// used only when no ref has a slash.
std::string ProposeReceiptVoucher(const std::vector<BookVoucher>& vouchers, const std::string& lot) {
  std::string prefix;
  for (const BookVoucher& v : vouchers) {
    if (!v.Ref) continue;
    const std::string ref = TrimStoredText(*v.Ref);
    const size_t p = AfterSlash(ref);
    if (p != std::string::npos) prefix = ref.substr(0, p);
  }
  if (prefix.empty()) return "บร." + lot + "/1";
  int64_t highest = 0;
  for (const BookVoucher& v : vouchers) {
    if (!v.Ref) continue;
    const std::string ref = TrimStoredText(*v.Ref);
    if (ref.compare(0, prefix.size(), prefix) == 0)
      highest = std::max(highest, LeadingNumber(ref.substr(prefix.size())));
  }
  return prefix + std::to_string(std::max<int64_t>(highest + 1, 1));
}

std::string ProposePaymentVoucher(const std::vector<BookVoucher>& vouchers, const std::string& book) {
  std::string prefix;
  if (book == "BJ") prefix = " บจ.";
  else if (book == "BK") prefix = " บค.";
  else if (book == "BY") prefix = " บย.";
  else return "";
  int64_t highest = 0;
  for (const BookVoucher& v : vouchers) {
    if (!v.Ref) continue;
    const std::string ref = TrimStoredText(*v.Ref);
    size_t p = ref.find('/');
    // With no slash the number follows the first dot, and with neither it starts the text:
    // "บจ.7/12" counts as 12, "บจ.15" as 15, "8" as 8.
    if (p == std::string::npos) p = ref.find('.');
    highest = std::max(highest, LeadingNumber(p == std::string::npos ? ref : ref.substr(p + 1)));
  }
  return prefix + std::to_string(std::max<int64_t>(highest + 1, 1));
}

forms::Picture VoucherListPicture(const std::string& id, const std::string& style, const std::string& title,
                                  std::vector<std::string> lines) {
  forms::Picture p;
  p.id = id;
  p.style = style;
  p.title = title;
  p.lines = std::move(lines);
  if (style == "background")
    // The year beside lblFYear, and the headings of the grid's columns.
    p.captions = {{7900, 680, "ปีงบประมาณ", 12},
                  {450, 1180, "วันที่", 10},
                  {1775, 1180, "เลขที่", 10},
                  {3555, 1180, "รายการ", 10},
                  {10505, 1180, "จำนวนเงิน", 10}};
  return p;
}

void LayOutVoucherList(const std::string& form, forms::Label& year, forms::FlexGrid& grid, forms::PictureBox& newNo) {
  year.Move(10000, 620, 1800, 450);
  year.FontSize = 14;
  year.BackStyle = 0;
  grid.Move(350, 1620, kBillGridWidthFew, 3735);
  // The headings are drawn in the background picture, so grid row 0 is already a voucher row.
  grid.FixedRows = 0;
  grid.FixedCols = 0;
  grid.FontName = "Tahoma";
  grid.FontSize = 9.75;
  newNo.Visible = false;
  newNo.Picture = VoucherListPicture(form + ".new", "marker", "ใหม่");
}

// The array reference makes the compiler insist on exactly seven widths.
void SetUpVoucherGrid(forms::FlexGrid& grid, const int (&widths)[7]) {
  grid.Clear();
  grid.Cols = 7;
  for (int c = 0; c < 7; ++c) grid.ColWidth(c) = widths[c];
}

bool TakeVoucherProposal(const forms::FlexGrid& g) {
  const int r = g.Row;
  if (std::string(g.TextMatrix(r, kBillColNew)) != "New") return false;
  // SelRef is set even when the answer turns out false; the list closes only if the amount cell is
  // empty, as FillVoucherGrid leaves it on the proposal row.
  mdMain::SelRef = TrimStoredText(std::string(g.TextMatrix(r, kBillColRef)));
  return std::string(g.TextMatrix(r, kBillColAmt)).empty();
}

void FillVoucherGrid(forms::FlexGrid& g, const std::vector<BookVoucher>& vouchers, const std::string& proposal,
                     const forms::Picture& newMark, bool receiptStyle) {
  const int c = static_cast<int>(vouchers.size());
  g.Width = c > 13 ? kBillGridWidthMany : kBillGridWidthFew;
  g.Clear();
  // Rows 0 to c-1 hold the vouchers and row c the proposal, so an empty book still shows one row.
  g.Rows = c + 1;
  std::string lastDate;
  for (int i = 0; i < c; ++i) {
    const BookVoucher& v = vouchers[static_cast<size_t>(i)];
    if (v.D8601) {
      const std::string d = std::to_string(*v.D8601);
      // Only the first of consecutive vouchers with the same D8601 shows the date; one without
      // D8601 shows none and leaves lastDate as it was.
      if (d != lastDate) {
        g.SetTextMatrix(i, kBillColDate, " " + TrimStoredText(v.TrnDate.value_or("")));
        lastDate = d;
      }
    }
    if (v.Ref) g.SetTextMatrix(i, kBillColRef, (receiptStyle ? "" : " ") + TrimStoredText(*v.Ref));
    if (v.Item) g.SetTextMatrix(i, kBillColItem, *v.Item);
    if (v.Amt && !v.Amt->IsZero())
      g.SetTextMatrix(i, kBillColAmt, FormatMoneyText(FormatNumberPattern(*v.Amt, "#,###,###.00")));
  }
  // Text and the Cell properties act on the cell at Row and Col, so each Col has to be set before
  // the lines that fill and format it.
  g.Row = c;
  g.Col = kBillColRef;
  g.Text = proposal;
  g.CellFontSize = 10;
  g.CellForeColor = kProposalColour;
  g.Col = kBillColDate;
  g.CellPicture = newMark;
  g.CellAlignment = forms::vbCenter;
  g.Col = kBillColItem;
  g.Text = std::string("<--  เลขที่ใบสำคัญใหม่");
  g.CellFontSize = 10;
  g.CellForeColor = kProposalColour;
  g.SetTextMatrix(c, kBillColNew, "New");
  if (c > 0) g.TopRow = c;
}

}  // namespace journal
