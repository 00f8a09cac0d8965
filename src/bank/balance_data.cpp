#include "bank/balance_data.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <tuple>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/database.h"
#include "core/lookups.h"
#include "core/mdMain.h"
#include "core/moved_bank.h"
#include "platform/db/connection.h"
#include "platform/db/row_reader.h"

namespace bank {

std::string CashInHandRowsQuery() {
  return "SELECT MainGrp, SubGrp, ItemCode, FID, CATR, Id_No, LinkID, WG, CBQID FROM VORN02 "
         "WHERE FYear = ? AND (SPAP = 'CSH' OR SPAP = 'DAC') AND SIT = 'HND' ORDER BY FID, Id_No";
}

std::string GroupCashQuery() { return "SELECT WG, Sum(HNDBal) AS Cash FROM VORN02 WHERE FYear = ? GROUP BY WG"; }

namespace {

// A field as the lists show it, trimmed: a view of the stored text itself, or of
// `buffer` holding the text of a number.
std::string_view TrimmedField(const db::RowReader& rd, int p, bool currency, std::string& buffer) {
  if (!currency) {
    const db::RowReader::Stored s = rd.StoredField(p);
    if (s.type == db::RowReader::Type::Null) return {};
    if (s.type == db::RowReader::Type::Text) return TrimStoredView(s.text);
    if (s.type == db::RowReader::Type::Integer) {
      buffer.resize(24);
      const auto end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), s.integer).ptr;
      buffer.resize(static_cast<size_t>(end - buffer.data()));
      return buffer;
    }
  }
  return TrimStoredView(rd.TextView(p, buffer));
}

int64_t IntField(const db::RowReader& rd, int p, bool currency) {
  if (!currency) {
    const db::RowReader::Stored s = rd.StoredField(p);
    if (s.type == db::RowReader::Type::Null) return 0;
    if (s.type == db::RowReader::Type::Integer) return s.integer;
  }
  return rd.IsNull(p) ? 0 : rd.Field(p).Int();
}

}  // namespace

void ForEachCashInHandRow(const std::function<void(const CashInHandRow&)>& take) {
  db::Connection cn;
  OpenReadConnection(cn);
  // Every group's cash in one pass over the group index, not a sum per row; only the
  // groups that still hold cash are kept, by group number, for a search per row.
  struct Group {
    int64_t wg;
    Money cash;
    bool listed;  // already on a line
  };
  std::vector<Group> groups;
  {
    db::RowReader sums(cn, GroupCashQuery(), {mdMain::CurVornYear});
    const int sWG = sums.Column("WG"), sCash = sums.Column("Cash");
    const bool wgCurrency = sums.Currency(sWG);
    std::vector<std::pair<int64_t, Money>> all;
    while (sums.Next())
      if (!sums.IsNull(sWG)) all.emplace_back(IntField(sums, sWG, wgCurrency), sums.Field(sCash).Cur());
    // Groups whose numbers read alike count as the last of them, as a map filled in
    // turn keeps it.
    std::stable_sort(all.begin(), all.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (size_t i = 0; i < all.size(); ++i)
      if ((i + 1 == all.size() || all[i + 1].first != all[i].first) && all[i].second > Money())
        groups.push_back({all[i].first, all[i].second, false});
  }
  std::unordered_map<std::string, std::string> names;
  {
    db::RowReader fdb(cn, "SELECT Id_No, Name FROM FDB ORDER BY rowid");
    const int fId = fdb.Column("Id_No"), fName = fdb.Column("Name");
    while (fdb.Next()) names.emplace(fdb.Text(fId), TrimStoredText(fdb.Text(fName)));
  }
  db::RowReader rd(cn, CashInHandRowsQuery(), {mdMain::CurVornYear});
  const char* const keys[9] = {"MainGrp", "SubGrp", "ItemCode", "FID", "CATR", "Id_No", "LinkID", "WG", "CBQID"};
  int at[9];
  bool currency[9];
  for (int k = 0; k < 9; ++k) {
    at[k] = rd.Column(keys[k]);
    currency[k] = rd.Currency(at[k]);
  }
  std::string_view CashInHandRow::*const fields[9] = {
      &CashInHandRow::MainGrp, &CashInHandRow::SubGrp, &CashInHandRow::ItemCode,
      &CashInHandRow::FID,     &CashInHandRow::CATR,   &CashInHandRow::Id_No,
      &CashInHandRow::LinkID,  &CashInHandRow::WG,     &CashInHandRow::CBQID};
  const int pWG = at[7];
  std::string buffers[9];
  // The rows come by fund: its name is looked up once a fund.
  std::string lastFid;
  std::string_view lastName;
  bool named = false;
  CashInHandRow row;
  while (rd.Next()) {
    const int64_t wg = IntField(rd, pWG, currency[7]);
    const auto g =
        std::lower_bound(groups.begin(), groups.end(), wg, [](const Group& e, int64_t w) { return e.wg < w; });
    // A group with several rows in hand (cash lent and returned to it) is handed
    // over once, with its first row, or its cash would count twice.
    if (g == groups.end() || g->wg != wg || g->listed) continue;
    g->listed = true;
    row.left = g->cash;
    for (int k = 0; k < 9; ++k) row.*fields[k] = TrimmedField(rd, at[k], currency[k], buffers[k]);
    if (!named || row.FID != lastFid) {
      lastFid.assign(row.FID);
      const auto name = names.find(lastFid);
      lastName = name == names.end() ? std::string_view() : std::string_view(name->second);
      named = true;
    }
    row.fundName = lastName;
    take(row);
  }
}

std::string StatementQuery() {
  return "SELECT VORN02.Id_No, VORN02.D8601, VORN02.TrnDate, VORN02.FTran, VORN02.YM, VORN02.BNK, FDB.Name "
         "FROM VORN02 LEFT JOIN FDB ON VORN02.FID = FDB.Id_No WHERE VORN02.FYear = ?1 AND VORN02.BB_Id = ?2 "
         "AND VORN02.BNK IS NOT NULL AND VORN02.BNK <> 0 ORDER BY VORN02.D8601, VORN02.Id_No";
}

std::string MovedFromAccountQuery() {
  // A transfer dated before the money came in moves it on the day it came.
  return "SELECT s.Id_No, s.D8601, s.TrnDate, s.FTran, s.YM, s.BNK, t.Id_No AS TId,"
         " CASE WHEN t.D8601 < s.D8601 THEN s.D8601 ELSE t.D8601 END AS TD8601,"
         " CASE WHEN t.D8601 < s.D8601 THEN s.TrnDate ELSE t.TrnDate END AS TTrnDate, t.Amt, FDB.Name"
         " FROM VORN02 AS t JOIN VORN02 AS s ON s.FYear = t.FYear"
         " AND s.Id_No = " +
         TransferSourceOf("t") +
         " AND s.Id_No <> t.Id_No LEFT JOIN FDB ON s.FID = FDB.Id_No"
         " WHERE t.FYear = ?1 AND t.RKN = 'RTNF' AND s.BB_Id = ?2";
}

void ForEachStatementLine(const std::string& bbId, const std::function<void(const StatementLine&)>& take) {
  db::Connection cn;
  OpenReadConnection(cn);
  auto number = [](const db::Value& v) { return v.IsNull() ? int64_t{0} : v.Int(); };
  auto money = [](const db::Value& v) { return v.IsNull() ? Money() : v.Cur(); };
  std::string scratch;
  auto trimmed = [&](const db::RowReader& rd, int p) { return std::string(TrimStoredView(rd.TextView(p, scratch))); };

  // The transfers that moved money on from the account's rows (few): each source
  // holds its money again, and a line of its own takes it out on the transfer's
  // day. A source all of whose money moved on is not among the rows below.
  struct Keyed {
    int64_t idNo;
    StatementRow row;
  };
  std::unordered_map<int64_t, Money> moved;
  std::vector<Keyed> more;
  std::vector<Keyed> emptied;
  {
    db::RowReader rd(cn, MovedFromAccountQuery(), {mdMain::CurVornYear, bbId});
    const int pId = rd.Column("Id_No"), pDay = rd.Column("D8601"), pDate = rd.Column("TrnDate"),
              pFTran = rd.Column("FTran"), pYM = rd.Column("YM"), pBNK = rd.Column("BNK"), pTId = rd.Column("TId"),
              pTDay = rd.Column("TD8601"), pTDate = rd.Column("TTrnDate"), pAmt = rd.Column("Amt"),
              pName = rd.Column("Name");
    while (rd.Next()) {
      const int64_t source = number(rd.Field(pId));
      const Money amount = money(rd.Field(pAmt));
      const std::string name = trimmed(rd, pName);
      if (!moved.contains(source) && money(rd.Field(pBNK)).IsZero())
        emptied.push_back(
            {source, {rd.Text(pDate), trimmed(rd, pFTran), trimmed(rd, pYM), name, Money(), number(rd.Field(pDay))}});
      moved[source] += amount;
      more.push_back({number(rd.Field(pTId)), {rd.Text(pTDate), "W", "N", name, -amount, number(rd.Field(pTDay))}});
    }
  }
  for (Keyed& e : emptied) {
    e.row.BNK = moved[e.idNo];
    more.push_back(std::move(e));
  }
  std::sort(more.begin(), more.end(), [](const Keyed& a, const Keyed& b) {
    return std::tie(a.row.D8601, a.idNo) < std::tie(b.row.D8601, b.idNo);
  });

  auto next = more.begin();
  auto upTo = [&](int64_t d8601, int64_t idNo) {
    for (; next != more.end() && std::tie(next->row.D8601, next->idNo) < std::tie(d8601, idNo); ++next)
      if (const StatementRow& m = next->row; !m.BNK.IsZero())
        take({m.TrnDate, m.FTran, m.YM, m.fundName, m.BNK, m.D8601});
  };
  db::RowReader rd(cn, StatementQuery(), {mdMain::CurVornYear, bbId});
  const int pId = rd.Column("Id_No"), pDay = rd.Column("D8601"), pDate = rd.Column("TrnDate"),
            pFTran = rd.Column("FTran"), pYM = rd.Column("YM"), pBNK = rd.Column("BNK"), pName = rd.Column("Name");
  std::string dateBuffer, fTranBuffer, ymBuffer, nameBuffer;
  while (rd.Next()) {
    const int64_t day = number(rd.Field(pDay));
    Money bnk = rd.Field(pBNK).Cur();
    if (!moved.empty()) {
      const int64_t id = number(rd.Field(pId));
      upTo(day, id);
      if (const auto it = moved.find(id); it != moved.end()) bnk += it->second;
      if (bnk.IsZero()) continue;
    }
    take({rd.TextView(pDate, dateBuffer), TrimStoredView(rd.TextView(pFTran, fTranBuffer)),
          TrimStoredView(rd.TextView(pYM, ymBuffer)), TrimStoredView(rd.TextView(pName, nameBuffer)), bnk, day});
  }
  upTo(INT64_MAX, INT64_MAX);
}

std::vector<StatementRow> ReadAccountStatement(const std::string& bbId) {
  std::vector<StatementRow> out;
  ForEachStatementLine(bbId, [&](const StatementLine& l) {
    out.push_back({std::string(l.TrnDate), std::string(l.FTran), std::string(l.YM), std::string(l.fundName), l.BNK,
                   l.D8601});
  });
  return out;
}


}  // namespace bank
