/*
 * Checks whether a voucher number is still free in the current fiscal year and stores the year's
 * receipt-book number. A text is first reduced to a comparison key; an empty key means the
 * uniqueness rule does not apply, so the text passes. Any other key is looked up in VORN02, and a
 * hit outside the excepted rows becomes a refusal message. The database functions open and close
 * their own connection and filter by mdMain::CurVornYear, which must be set before they are
 * called.
 */
#include "journal/voucher_use.h"

#include <algorithm>
#include <cctype>
#include <iterator>

#include "core/database.h"
#include "core/mdMain.h"
#include "core/mdMyFunction.h"
#include "core/textcodec.h"
#include "platform/db/connection.h"
#include "platform/db/recordset.h"

namespace journal {

std::string VoucherKey(const std::string& voucher) {
  std::string s;
  for (char c : voucher)
    if (c != ' ' && c != '\t') s += c;
  // Only the numbered books: a form's name ("บก.28") or an account's reference
  // ("บช." + account) is written on many rows of the year.
  static const char* const kBooks[] = {"บร", "บจ", "บค", "บย", "บส"};
  // Utf8Left and Utf8Mid count characters, not bytes, so "บค.12" splits into "บค", "." and "12"
  // although a Thai letter takes three bytes.
  const std::string book = Utf8Left(s, 2);
  if (std::none_of(std::begin(kBooks), std::end(kBooks), [&](const char* b) { return book == b; }) ||
      Utf8Mid(s, 3, 1) != ".")
    return "";
  const std::string rest = Utf8Mid(s, 4);
  // One digit anywhere after the dot is enough: "บค.12/3" keeps its key, "บค." alone gives none.
  if (std::none_of(rest.begin(), rest.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)); }))
    return "";
  return s;
}

std::string InBook(const std::string& typed, const std::string& book) {
  const std::string text = Trim(typed);
  std::string s;
  for (char c : text)
    if (c != ' ' && c != '\t') s += c;
  const auto digits = [](const std::string& t) {
    return !t.empty() && std::all_of(t.begin(), t.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)); });
  };
  if (digits(s)) return book + s;
  // With book "บค.", "บค1" loses "บค" and becomes "บค.1". A typed "บค.1" leaves ".1", which is not
  // all digits, and so falls through to be returned as it stands.
  const std::string bare = book.size() > 1 && book.back() == '.' ? book.substr(0, book.size() - 1) : book;
  if (s.rfind(bare, 0) == 0 && digits(s.substr(bare.size()))) return book + s.substr(bare.size());
  return text;
}

bool VoucherUsed(const std::string& voucher, const std::vector<int64_t>& except) {
  const std::string key = VoucherKey(voucher);
  if (key.empty()) return false;
  db::Connection cn;
  OpenReadConnection(cn);
  db::Recordset rs;
  rs.Open("SELECT Id_No FROM VORN02 WHERE FYear = ? AND REPLACE(Ref, ' ', '') = ?", cn, {mdMain::CurVornYear, key});
  bool used = false;
  // Stops at the first row outside `except`; when the hits are all excepted rows the number counts
  // as free.
  for (; !rs.Eof() && !used; rs.MoveNext())
    used = std::find(except.begin(), except.end(), rs["Id_No"].Int()) == except.end();
  rs.Close();
  cn.Close();
  return used;
}

std::optional<std::string> VoucherRefusal(const std::string& voucher, const std::vector<int64_t>& except) {
  if (!VoucherUsed(voucher, except)) return std::nullopt;
  return "เกิดความผิดพลาด... เลขที่เอกสาร " + Trim(voucher) + " ถูกใช้ไปแล้วในปีงบประมาณนี้" + std::string("\r\n") +
         "เลขที่เอกสารหนึ่งใช้ได้กับเอกสารเดียว โปรดใช้เลขที่อื่น";
}

std::optional<std::string> ChangedVoucherRefusal(int64_t idNo, const std::string& voucher) {
  std::string stored;
  {
    db::Connection cn;
    OpenReadConnection(cn);
    db::Recordset rs;
    rs.Open("SELECT Ref FROM VORN02 WHERE FYear = ? AND Id_No = ?", cn, {mdMain::CurVornYear, idNo});
    if (!rs.Eof() && !rs["Ref"].IsNull()) stored = rs["Ref"].Text();
    rs.Close();
    cn.Close();
  }
  // Keys are compared, so a change of spacing alone is no change of number.
  if (VoucherKey(voucher) == VoucherKey(stored)) return std::nullopt;
  return VoucherRefusal(voucher, {idNo});
}

void SaveBillLot(const std::string& lot) {
  db::Connection cn;
  OpenWriteConnection(cn);
  db::Recordset rs;
  rs.Open("SELECT * FROM BILL WHERE BILL.FYear = ?", cn, db::adOpenDynamic, db::adLockOptimistic,
          {mdMain::CurVornYear});
  // The year's first save adds the row; later saves overwrite the LOT of the row found.
  if (rs.Eof()) rs.AddNew();
  rs.Set("FYear", mdMain::CurVornYear);
  rs.Set("LOT", lot);
  rs.Update();
  rs.Close();
  cn.Close();
}

}  // namespace journal
