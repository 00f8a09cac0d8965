#include "bank/withdrawal.h"

#include "bank/cheque_deposit.h"
#include "core/database.h"
#include "core/journal_row.h"
#include "core/journal_rules.h"
#include "core/lookups.h"
#include "core/mdMain.h"
#include "core/mdMyFunction.h"
#include "platform/db/connection.h"
#include "platform/db/recordset.h"

namespace bank {

namespace {

constexpr const char* kWaitPub = "รอนำส่งรายได้แผ่นดิน";

struct RowLinksRead {
  bool found = false;
  int64_t WG = 0, CSHMJ = 0, WDJ = 0;
  std::string STEPCODE, SIT, BB_Id;
  Money Amt;
  // Moved on by a withdrawal and not moved back since.
  bool Withdrawn() const { return STEPCODE == "WDW" && SIT == "-"; }
};

RowLinksRead ReadLinks(int64_t idNo, const std::string& condition = "1 = 1") {
  RowLinksRead out;
  db::Connection cn;
  OpenReadConnection(cn);
  db::Recordset rs;
  rs.Open("SELECT WG, CSHMJ, WDJ, STEPCODE, SIT, BB_Id, Amt FROM VORN02 WHERE FYear = ? AND Id_No = ? AND " + condition,
          cn, {mdMain::CurVornYear, idNo});
  if (!rs.Eof()) {
    out.found = true;
    auto num = [&](const char* c) { return rs[c].IsNull() ? int64_t{0} : rs[c].Int(); };
    out.WG = num("WG");
    out.CSHMJ = num("CSHMJ");
    out.WDJ = num("WDJ");
    auto text = [&](const char* c) { return rs[c].IsNull() ? std::string() : TrimStoredText(rs[c].Text()); };
    out.STEPCODE = text("STEPCODE");
    out.SIT = text("SIT");
    out.BB_Id = text("BB_Id");
    out.Amt = rs["Amt"].IsNull() ? Money() : rs["Amt"].Cur();
  }
  rs.Close();
  cn.Close();
  return out;
}

using Columns = std::vector<std::pair<std::string, db::Value>>;

// The columns a withdrawal row takes from what it says, written alike by both
// screens and by the editor.
Columns RowDataColumns(const WithdrawalRowData& e) {
  const Money a = e.Amount;
  Columns c = DayColumns({e.D8601, e.Mnth, TrimStoredText(e.DateText)});
  AppendColumns(c, {
                       {"CATR", e.CATR},
                       {"FTran", "W"},
                       {"TrnType", "1"},
                       {"RKN", "BNK"},
                       {"Ref", "บ/ช " + e.BB_Id},
                       {"BB_Nm", e.Bank},
                       {"BB_Id", e.BB_Id},
                       {"WRKGrp", LookupFundName(e.FID, "SBCATR")},
                       {"WRKCode", "WDW"},
                       {"JBLev", "W"},
                       {"SBRKN", ""},
                       {"TFNo", "3"},
                       {"TrnIN", ""},
                       {"Item", TrimStoredText(e.Item)},
                       {"Amt", a},
                       {"CSH", a},
                       {"FLWCSH", a},
                       {"HNDBal", a},
                       {"BNK", -a},
                       {"FLWBNK", -a},
                   });
  AppendColumns(c, ItemColumns(e.MainGrp, e.SubGrp, e.ItemCode, e.FID));
  return c;
}

}  // namespace

Columns WithdrawalColumns(int64_t idNo, const WithdrawalEntry& e) {
  const bool menu = e.Origin == WithdrawalOrigin::BankMenu;
  const bool pub = e.MainGrp == "03";
  const bool tax = !pub && e.FID == "020701";
  // Without a source the withdrawal starts a chain of its own: group 0 or another
  // fund's group would join it to rows it has nothing to do with. With one it takes
  // the money out of the source's group, where it lies (a deposit's is its
  // receipt's, not the deposit's own number).
  const int64_t linkID = e.HasSource() ? e.SourceLinkID : idNo;
  int64_t wg = !e.HasSource() ? idNo : menu ? e.SourceWG : e.SourceIdNo;
  if (!menu && e.HasSource())
    if (const std::optional<RowLinks> src = ContinuingLinks(e.SourceIdNo); src && src->WG != 0) wg = src->WG;
  Columns c = RowDataColumns(e);
  AppendColumns(c, KeyColumns({idNo, {linkID, wg, kNoSourceRow}, 0}));
  AppendColumns(c, {
                       {"CSHT", "Y"},
                       // The bank screen's row keeps the fund's sub-category; the follow-up's leaves it empty.
                       {"SBCATR", menu ? LookupFundName(e.FID, "SBCATR") : std::string()},
                       {"STEPNOW", "2"},
                       {"STEPCODE", "WDW"},
                   });
  AppendColumns(c, StateColumns({"CSH", "HND", pub || tax ? "ROR" : "", std::nullopt}));
  AppendColumns(c, SlotColumns(2, {"CSH", "HND", pub ? "ROR" : "", pub ? kWaitPub : ""}));
  if (menu) {
    c.emplace_back("BT", "Y");
    if (e.HasSource()) {
      c.emplace_back("CSHMJ", e.SourceIdNo);
      c.emplace_back("WDJ", e.SourceLinkID);
    }
  } else {
    c.emplace_back("STEP", "2");
    if (e.HasSource()) c.emplace_back("WDJ", e.SourceIdNo);
  }
  if (pub) {
    c.emplace_back("PUB", "Y");
    c.emplace_back("Rem", kWaitPub);
  }
  return c;
}

void MarkWithdrawnStep(int64_t sourceIdNo, Money amount, WithdrawalOrigin origin) {
  StepAction a{"", "", amount};
  a.WholeRow = origin == WithdrawalOrigin::FollowUp;
  MarkSourceRow(sourceIdNo, FollowUp::Withdrawal, a);
}

void SaveWithdrawal(int64_t idNo, const WithdrawalEntry& e) { AddJournalRow(WithdrawalColumns(idNo, e)); }

int64_t RecordWithdrawal(const WithdrawalEntry& e) {
  db::WriteScope scope;
  if (e.HasSource()) MarkWithdrawnStep(e.SourceIdNo, e.Amount, e.Origin);
  const int64_t id = NextJournalId();
  SaveWithdrawal(id, e);
  return id;
}

int64_t WithdrawalSource(int64_t withdrawalIdNo) {
  const RowLinksRead w = ReadLinks(withdrawalIdNo, "FTran = 'W'");
  if (!w.found) return 0;
  return w.CSHMJ != 0 ? w.CSHMJ : w.WDJ;
}

Money SourceBankMoney(int64_t sourceIdNo) {
  const RowLinksRead src = ReadLinks(sourceIdNo);
  return src.found ? GroupBankMoney(src.WG) : Money();
}

Money RewriteCeiling(int64_t idNo) {
  const RowLinksRead self = ReadLinks(idNo, "FTran = 'W'");
  if (!self.found) return Money();
  const int64_t source = self.CSHMJ != 0 ? self.CSHMJ : self.WDJ;
  const RowLinksRead src = source != 0 && source != idNo ? ReadLinks(source) : RowLinksRead{};
  if (!src.found) return GetBookBankBalance(self.BB_Id) + self.Amt;
  return GroupBankMoney(src.WG) + (self.WG == src.WG ? self.Amt : Money());
}

bool RewriteWithdrawalRow(int64_t idNo, const WithdrawalEdit& e) {
  db::WriteScope scope;
  const Money a = e.Amount;
  {
    db::Connection cn;
    OpenWriteConnection(cn);
    db::Recordset rs;
    rs.Open("SELECT * FROM VORN02 WHERE FTran = 'W' AND FYear = ? AND Id_No = ?", cn, db::adOpenKeyset,
            db::adLockOptimistic, {mdMain::CurVornYear, idNo});
    if (rs.Eof()) {
      rs.Close();
      cn.Close();
      return false;
    }
    // The fund's sub-category and the stage-2 slot stay as the withdrawal wrote them.
    Columns cols = RowDataColumns(e);
    cols.emplace_back("POUT", Money());
    for (const auto& [c, v] : cols) rs.Set(c, v);
    rs.Update();
    rs.Close();
    cn.Close();
  }
  // The row drawn on follows what its group's bank money now is: settled with the
  // last of it, waiting again when the new amount leaves some.
  const int64_t source = WithdrawalSource(idNo);
  if (source == 0 || source == idNo) return true;
  const RowLinksRead src = ReadLinks(source);
  if (!src.found) return true;
  const RowLinksRead self = ReadLinks(idNo);
  // A follow-up's row may stand outside the group of the row it drew on.
  const Money left = GroupBankMoney(src.WG) - (self.WG == src.WG ? Money() : a);
  const bool marked = src.Withdrawn();
  if (left <= Money() && !marked) {
    StepAction whole{"", "", a};
    whole.WholeRow = true;
    MarkSourceRow(source, FollowUp::Withdrawal, whole);
  } else if (left > Money() && marked) {
    UndoJournalStep(source);
  }
  return true;
}

}  // namespace bank
