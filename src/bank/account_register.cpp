/*
 * Reads and writes the bank accounts in BookBank and works out from the journal VORN02 and the
 * fund chart FDB which funds use an account. The functions keep no state between calls and depend
 * on mdMain::CurVornYear only for balances and for closing an account. The account lists run
 * through ForEachAccount, and the fund functions share one stepping query, whose rows become
 * labels through FundLabel. SaveBookBank and CloseAccount each hold a WriteScope around their
 * work.
 */
#include "bank/account_register.h"

#include <functional>
#include <map>

#include "core/database.h"
#include "core/lookups.h"
#include "core/mdMain.h"
#include "platform/db/connection.h"
#include "platform/db/recordset.h"
#include "platform/forms/controls.h"

namespace bank {

namespace {

// Null and blank text both come out as "", so use it only where the caller need not tell them
// apart.
std::string Text(const db::Recordset& rs, const char* col) {
  return rs[col].IsNull() ? std::string() : TrimStoredText(rs[col].Text());
}

// Each account the statement reads, in its order.
void ForEachAccount(const std::string& sql, const std::function<void(const db::Recordset&)>& take,
                    const std::vector<db::Value>& params = {}) {
  db::Connection cn;
  OpenReadConnection(cn);
  db::Recordset rs;
  rs.Open(sql, cn, params);
  // `take` runs while the recordset is open and must copy what it wants to keep, since the row
  // moves on after it returns.
  for (; !rs.Eof(); rs.MoveNext()) take(rs);
  rs.Close();
  cn.Close();
}

// Keys are whole short names, matched exactly after trimming; a name differing by one character
// falls through to the other rules of FundLabel.
const std::map<std::string, std::string>& LabelTable() {
  static const std::map<std::string, std::string> t = {
      {"เงินรายหัว(อ)", "รายหัว(อ)"},
      {"เงินรายหัว(ป)", "รายหัว(ป)"},
      {"เงินรายหัว(ม)", "รายหัว(ม)"},
      {"เงินปัจจัยพื้นฐาน(ป)", "พฐ.(ป)"},
      {"เงินปัจจัยพื้นฐาน(ม)", "พฐ.(ม)"},
      {"เงินปัจจัยพื้นฐาน(ปจ)", "พฐ.(ปจ)"},
      {"ค่าอาหาร นร.ประขำ", "อห.(ปจ)"},
      {"ค่าอาหาร นร.พักนอน(ป)", "อหพน..(ป)"},
      {"ค่าอาหาร นร.พักนอน(ม)", "อหพน..(ม)"},
      {"เงินอาหารกลางวัน", "อ.กลางวัน"},
      {"เงินเรียนฟรี(น)", "เรียนฟรี(น)"},
      {"เงินเรียนฟรี(อ)", "เรียนฟรี(อ)"},
      {"เงินเรียนฟรี(ค)", "เรียนฟรี(ค)"},
      {"เงินเรียนฟรี(ก)", "เรียนฟรี(ก)"},
      {"เงิน กสศ.(อ)", "กสศ.(อ)"},
      {"เงิน กสศ.(ป)", "กสศ.(ป)"},
      {"เงิน กสศ.(ม)", "กสศ.(ม)"},
      {"เงิน สอร.", "สอร."},
      {"เงิน[อ]สุขภาพ", "สุขภาพ"},
      {"เงินบริหาร กยศ.", "กยศ"},
      {"เงิน[อ]นร.พิการเรียนรวม", "พิการ"},
      {"เงินอุดหนุน อปท.", "อปท."},
      {"เงินบำรุง กศ.", "บกศ."},
  };
  return t;
}

}  // namespace

std::vector<BookBankRow> ReadAccountsByBank() {
  std::vector<BookBankRow> out;
  ForEachAccount("SELECT * FROM BookBank ORDER BY Bank, AType", [&](const db::Recordset& rs) {
    out.push_back({rs["BB_No"].IsNull() ? 0 : rs["BB_No"].Int(), Text(rs, "Bank"), Text(rs, "AType"), Text(rs, "Acc"),
                   Text(rs, "BB_Id"), Text(rs, "BB_Nm")});
  });
  return out;
}

std::string AccountBalancesByNumberQuery() {
  // Each balance from the account index alone.
  return "SELECT Bank, BB_Nm, Acc, BB_Id, (SELECT Sum(BNK) FROM VORN02 WHERE FYear = ?1 AND"
         " VORN02.BB_Id = trim(BookBank.BB_Id)) AS Balance FROM BookBank ORDER BY BB_No";
}

std::vector<ListedAccount> ReadAccountsByNumber(bool balances) {
  std::vector<ListedAccount> out;
  auto take = [&](const db::Recordset& rs) {
    // Keeps Null apart from empty text, unlike Text above.
    auto text = [&](const char* c) {
      return rs[c].IsNull() ? std::nullopt : std::optional(TrimStoredText(rs[c].Text()));
    };
    ListedAccount& a = out.emplace_back(ListedAccount{text("Bank"), text("BB_Nm"), text("Acc"), text("BB_Id"), {}});
    // `balances` is tested first because the plain statement has no Balance column. A Null sum,
    // from an account without rows in the year, leaves the balance at its default.
    if (balances && a.BB_Id && !rs["Balance"].IsNull()) a.balance = rs["Balance"].Cur();
  };
  if (balances) ForEachAccount(AccountBalancesByNumberQuery(), take, {mdMain::CurVornYear});
  else ForEachAccount("SELECT * FROM BookBank ORDER BY BB_No", take);
  return out;
}

std::string LookupBookBankName(const std::string& bbId) {
  db::Connection cn;
  OpenReadConnection(cn);
  db::Recordset rs;
  rs.Open("SELECT BB_Nm FROM BookBank WHERE BB_Id = ?", cn, {bbId});
  const std::string name = rs.Eof() || rs["BB_Nm"].IsNull() ? "" : TrimStoredText(rs["BB_Nm"].Text());
  rs.Close();
  cn.Close();
  return name;
}

std::string FundLabel(const std::string& shortName) {
  const std::string name = TrimStoredText(shortName);
  if (name.empty()) return "";
  // The table goes before the prefixes, so an entry there wins over the general label. For example
  // "เงินอาหารกลางวัน" gives "อ.กลางวัน", while a name starting with "ทุน" gives
  // "รายได้สถานศึกษา".
  const auto it = LabelTable().find(name);
  if (it != LabelTable().end()) return it->second;
  // The lengths count characters, vowel marks included, not bytes: "ทุน" is 3 and "เงินทุน" is 7.
  // A new prefix needs its own count.
  if (forms::CharLeft(shortName, 10) == "เงินบริจาค" || forms::CharLeft(shortName, 3) == "ทุน" ||
      forms::CharLeft(shortName, 7) == "เงินทุน")
    return "รายได้สถานศึกษา";
  return name;
}

namespace {

// The funds whose journal rows (of any year) carry the account number, in fund
// order, each with its chart column: one step through the account's index per
// fund, so that the years the file keeps cost nothing.
std::vector<std::pair<std::string, db::Value>> AccountFunds(const std::string& bbId, const char* column, bool inChart) {
  std::vector<std::pair<std::string, db::Value>> out;
  db::Connection cn;
  OpenReadConnection(cn);
  db::Recordset rs;
  rs.Open(AccountFundsQuery(column, inChart), cn, {bbId});
  // `column` is also the name the result is read by, so it must be a plain FDB column name.
  for (; !rs.Eof(); rs.MoveNext()) out.emplace_back(rs["FID"].Text(), rs[column]);
  rs.Close();
  cn.Close();
  return out;
}

}  // namespace

std::string AccountFundsQuery(const std::string& column, bool inChart) {
  // The seed is the account's lowest FID and each step seeks the next higher one, until Min finds
  // none and gives Null, which ends the recursion and is filtered out. With rows of funds A, A, A,
  // B it yields A, B, Null: three seeks, however many rows a fund has. DISTINCT drops repeats when
  // the chart holds a fund number twice.
  return "WITH RECURSIVE f(FID) AS (SELECT Min(FID) FROM VORN02 WHERE BB_Id = ?1 UNION ALL "
         "SELECT (SELECT Min(FID) FROM VORN02 WHERE BB_Id = ?1 AND FID > f.FID) FROM f WHERE f.FID IS NOT NULL) "
         "SELECT DISTINCT f.FID, FDB." +
         column + " FROM f " + (inChart ? "INNER" : "LEFT") +
         " JOIN FDB ON f.FID = FDB.Id_No WHERE f.FID IS NOT NULL ORDER BY f.FID, FDB." + column;
}

namespace {

// An empty label adds no blank either. Labels are not merged: two donation funds give
// "รายได้สถานศึกษา " twice.
void AppendFundLabel(std::string& labels, const db::Value& shortName) {
  const std::string label = FundLabel(shortName.IsNull() ? std::string() : shortName.Text());
  if (!label.empty()) labels += label + " ";
}

}  // namespace

std::string AccountFundLabels(const std::string& bbId) {
  std::string out;
  // The LEFT JOIN keeps a fund the chart lacks, but its Null short name then adds nothing to the
  // text.
  for (const auto& [fid, shortName] : AccountFunds(bbId, "sName", false)) AppendFundLabel(out, shortName);
  return out;
}

std::string AccountsFundsQuery() {
  // The account query's steps, taken for every account at once.
  return "WITH RECURSIVE a(BB_Id) AS (SELECT DISTINCT ifnull(trim(BB_Id), '') FROM BookBank),"
         " f(BB_Id, FID) AS (SELECT a.BB_Id, (SELECT Min(FID) FROM VORN02 WHERE VORN02.BB_Id = a.BB_Id) FROM a"
         " UNION ALL SELECT f.BB_Id, (SELECT Min(FID) FROM VORN02 WHERE VORN02.BB_Id = f.BB_Id AND FID > f.FID)"
         " FROM f WHERE f.FID IS NOT NULL)"
         " SELECT DISTINCT f.BB_Id, f.FID, FDB.sName FROM f LEFT JOIN FDB ON f.FID = FDB.Id_No"
         " WHERE f.FID IS NOT NULL ORDER BY f.BB_Id, f.FID, FDB.sName";
}

std::map<std::string, std::string> ReadAccountsFundLabels() {
  std::map<std::string, std::string> out;
  db::Connection cn;
  OpenReadConnection(cn);
  db::Recordset rs;
  rs.Open(AccountsFundsQuery(), cn);
  // Indexing creates the entry on an account's first fund, so an account whose funds all lack a
  // short name is present with "". The rows come by account and fund, which puts the labels in the
  // order AccountFundLabels gives.
  for (; !rs.Eof(); rs.MoveNext()) AppendFundLabel(out[rs["BB_Id"].Text()], rs["sName"]);
  rs.Close();
  cn.Close();
  return out;
}

std::vector<std::string> AccountFundNames(const std::string& bbId) {
  std::vector<std::string> out;
  // The INNER JOIN leaves out funds missing from the chart, but a charted fund with a Null name
  // still takes a place, as "".
  for (const auto& [fid, name] : AccountFunds(bbId, "Name", true))
    out.push_back(name.IsNull() ? std::string() : TrimStoredText(name.Text()));
  return out;
}

bool AccountHasJournalRows(const std::string& bbId) {
  return RowExists("SELECT Id_No FROM VORN02 WHERE BB_Id = ?", {bbId});
}

namespace {

// The order is part of the stored data: a type's code is its place plus 1, so "ฝากประจำ" at index
// 1 is stored as "2". Reordering would change the meaning of saved codes.
const char* const kTypes[4] = {"กระแสรายวัน", "ฝากประจำ", "เผื่อเรียก", "ออมทรัพย์"};

}  // namespace

const char* AccountTypeName(int index) { return index >= 0 && index < 4 ? kTypes[index] : ""; }

std::string AccountTypeCode(const std::string& typeText) {
  const std::string t = TrimStoredText(typeText);
  for (int i = 0; i < 4; ++i)
    if (t == kTypes[i]) return std::to_string(i + 1);
  return "5";
}

void SaveBookBank(int64_t no, const BookBankEntry& e) {
  db::WriteScope scope;
  db::Connection cn;
  OpenWriteConnection(cn);
  db::Recordset rs;
  rs.Open("SELECT * FROM BookBank WHERE BB_No = ?", cn, db::adOpenKeyset, db::adLockOptimistic, {no});
  // BB_No decides between adding and rewriting and is set only on a new row; the account number
  // BB_Id may change freely under it.
  if (rs.Eof()) {
    rs.AddNew();
    rs.Set("BB_No", no);
  }
  rs.Set("Bank", TrimStoredText(e.Bank));
  // Derived from the same text that goes into Acc, so code and type name stay in step.
  rs.Set("AType", AccountTypeCode(e.Acc));
  rs.Set("Acc", TrimStoredText(e.Acc));
  rs.Set("BB_Id", TrimStoredText(e.BB_Id));
  rs.Set("BB_Nm", TrimStoredText(e.BB_Nm));
  if (e.BAL) rs.Set("BAL", *e.BAL);
  rs.Update();
  rs.Close();
  cn.Close();
}

void DeleteBookBank(const std::string& bbId) {
  db::Connection cn;
  OpenWriteConnection(cn);
  db::Recordset rs;
  rs.Open("SELECT * FROM BookBank WHERE BB_Id = ?", cn, db::adOpenKeyset, db::adLockOptimistic, {bbId});
  if (!rs.Eof()) rs.Delete();
  rs.Close();
  cn.Close();
}

void CloseAccount(const std::string& oldBbId, const std::string& newBbId) {
  // Opened before either connection so that it spans both the journal update and the delete, which
  // DeleteBookBank makes on a connection of its own.
  db::WriteScope scope;
  {
    db::Connection cn;
    OpenWriteConnection(cn);
    // Only the current year's rows move; rows of other years keep the old number, so
    // AccountHasJournalRows can still find it afterwards.
    cn.Execute("UPDATE VORN02 SET BB_Id = ? WHERE FYear = ? AND BB_Id = ?", {newBbId, mdMain::CurVornYear, oldBbId});
    cn.Close();
  }
  DeleteBookBank(oldBbId);
}

int64_t NextBookBankNo() {
  db::Connection cn;
  OpenReadConnection(cn);
  db::Recordset rs;
  rs.Open("SELECT Max(BookBank.BB_No) AS MaxOfBB_No FROM BookBank", cn);
  // Max over an empty table still returns one row, holding Null, hence the second test. With a
  // highest number of 7 the result is 8; gaps lower down are not refilled.
  const int64_t next = rs.Eof() || rs["MaxOfBB_No"].IsNull() ? 1 : rs["MaxOfBB_No"].Int() + 1;
  rs.Close();
  cn.Close();
  return next;
}

// Excluding `no` lets an account keep its own number when it is edited. The stored number is
// trimmed but bbId is compared as given, so pass it trimmed.
bool NumberTakenByAnother(const std::string& bbId, int64_t no) {
  return RowExists("SELECT BB_No FROM BookBank WHERE Trim(BB_Id) = ? AND BB_No <> ?", {bbId, no});
}

}  // namespace bank
