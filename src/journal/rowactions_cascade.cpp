#include "journal/rowactions_cascade.h"

#include <algorithm>
#include <map>
#include <set>

#include "core/database.h"
#include "core/journal_rules.h"
#include "core/lookups.h"
#include "core/mdMain.h"
#include "journal/rowactions_queries.h"
#include "journal/rowactions_rollback.h"
#include "platform/db/connection.h"
#include "platform/db/recordset.h"

namespace journal {

namespace {

using S = CascadeStep;
using C = CascadeCase;

int64_t IntOf(const db::Value& v) { return v.IsNull() ? 0 : v.Int(); }
std::string TextOf(const db::Value& v) { return v.IsNull() ? "" : TrimStoredText(v.Text()); }

bool CaseFits(C when, const StoredRow& r) {
  switch (when) {
    case C::Any: return true;
    case C::NoSource: return !r.ContinuesRow();
    case C::HasSource: return r.ContinuesRow();
    case C::BroughtForward: return r.YM == "Y";
    case C::ThisYear: return r.YM != "Y";
    case C::StateCashDeposit: return r.FTran == "S" && r.SPAP == "CSH";
    case C::StateChequeDeposit: return r.FTran == "S" && r.SPAP == "CHQ";
    case C::Transfer: return r.RKN == "RTNF";
    case C::Payment: return r.FTran == "J";
  }
  return false;
}

// "FK1" -> "RB1" and the like: the guarantee codes of one kind share their digit.
std::string Kin(const std::string& prefix, const std::string& code) { return prefix + code.substr(code.size() - 1); }

class Runner {
 public:
  explicit Runner(const StoredRow& r) : r_(r) {}
  CascadeResult result;

  void Run(CascadeStep s) {
    // What the group a withdrawal drew on held before anything went.
    if (!sourceBankKnown_ && r_.WRKCode == "WDW") {
      sourceBankKnown_ = true;
      if (const int64_t src = WithdrawalSourceOf()) sourceBankBefore_ = SourceBank(src);
    }
    const std::string& code = r_.WRKCode;
    switch (s) {
      case S::DeleteSelf: Deleted(DeleteRowById(mdMain::CurVornYear, r_.Id_No)); break;
      case S::DeleteTaxGroup: Deleted(DeleteJournalRowsWhere({{"CATR", "TAX"}, {"WG", r_.WG}})); break;
      case S::DeletePubGroup: Deleted(DeleteJournalRowsWhere({{"CATR", "PUB"}, {"WG", r_.WG}})); break;
      case S::DeleteGroup: Deleted(DeleteJournalRowsWhere({{"WG", r_.WG}})); break;
      case S::DeleteChain: Deleted(DeleteChainFrom(r_.LinkID, r_.Id_No)); break;
      case S::WithheldTaxOfPayment: WithheldTax(); break;
      case S::RollbackRemittedTax:
        if (!ReturnedCashOfPayment()) RolledBack(RollbackTaxStep(RemittedRow()));
        break;
      case S::RollbackRemittedPub:
        if (!ReturnedCashOfPayment()) RolledBack(RollbackRemittedStep(RemittedRow()));
        break;
      case S::DeleteOwnWithdrawals: DeleteOwnWithdrawalRows(); break;
      case S::DeletePubFollowUps:
        Deleted(DeleteJournalRowsWhere({{"WRKCode", "WDW"}, Continues(r_.Id_No)}));
        Deleted(DeleteJournalRowsWhere({{"WRKCode", "PUBJ"}, Continues(r_.Id_No)}));
        Deleted(DeleteJournalRowsWhere({{"WRKCode", "PUBJ"}, {"CSHMJ", r_.Id_No}}));
        break;
      case S::DeleteAdvanceReturns:
        Deleted(DeleteJournalRowsWhere({{"WRKCode", "KNN"}, Continues(r_.Id_No)}));
        Deleted(DeleteJournalRowsWhere({{"RKN", "KNN"}, Continues(r_.Id_No)}));
        break;
      case S::ReturnCashToSource:
        if (r_.CSHMJ != 0) RolledBack(ReturnCashTaken(r_.CSHMJ, r_.Amt));
        break;
      case S::RollbackAdvance:
        if (r_.ContinuesRow()) RolledBack(RollbackAdvanceStep(r_.CBQID));
        break;
      case S::RestoreCheque: RolledBack(RestoreReceivedState("RCHQ", r_.WG)); break;
      case S::ReopenDepositedCash:
        if (r_.CSHMJ != 0) RolledBack(ReopenCashRow(r_.CSHMJ));
        break;
      case S::UndoDepositStep: {
        const int64_t src = r_.CSHMJ != 0 ? r_.CSHMJ : r_.ContinuesRow() ? r_.CBQID : 0;
        if (src != 0 && src != r_.Id_No) RolledBack(UndoDepositStep(src));
        break;
      }
      case S::RollbackWithdrawalSource: {
        const int64_t src = WithdrawalSourceOf();
        // Only a row that a withdrawal moved on. The journal's follow-up withdraws a
        // waiting row whole: it moved it. The bank menu's moves it with the last of
        // its group's bank money, and the file does not say which withdrawal that
        // was: the row moves back only when this deletion brings money back into an
        // emptied group (a later withdrawal may have emptied it after this one's
        // cash came back through a deposit).
        if (src != 0 && src != r_.Id_No && FirstRowText({{"Id_No", src}}, "STEPCODE").value_or("") == "WDW" &&
            (r_.CSHMJ == 0 || (sourceBankBefore_ <= Money() && SourceBank(src) > Money())))
          RolledBack(RollbackLastStep(src));
        break;
      }
      case S::DeleteWithdrawalPayments: DeleteWithTax({{"FTran", "J"}, Continues(r_.Id_No)}); break;
      case S::DeleteOwnTax: DeleteTaxOfPayment(r_.Id_No); break;
      case S::DeleteCashUsers: DeleteWithTax({{"YM", "N"}, {"CSHMJ", r_.Id_No}}); break;
      case S::RollbackGuaranteeReceipt:
        if (r_.ContinuesRow()) RolledBack(RollbackGuaranteeStep(Kin("RB", code), r_.CBQID));
        break;
      case S::DeleteGuaranteeReturns:
        Deleted(DeleteJournalRowsWhere({{"WRKCode", Kin("KN", code)}, Continues(r_.Id_No)}));
        break;
      case S::RollbackGuaranteeDeposit:
        if (r_.ContinuesRow()) RolledBack(RollbackGuaranteeStep(Kin("FK", code), r_.CBQID));
        break;
      case S::ClearGuaranteeReceipt: RolledBack(ClearGuaranteeReturnData(Kin("RB", code), r_.LinkID)); break;
      case S::ClearReturnOfReceipt:
        // The guarantee screen stamps its return on the receipt as well as on the deposit.
        if (r_.ContinuesRow()) RolledBack(ClearGuaranteeReturnData(Kin("RB", code), r_.CBQID));
        break;
      case S::ReturnTransferredBank:
        if (const int64_t src = TransferSourceOf(r_)) {
          RolledBack(ReturnBankTransferred(src, r_.Amt, r_.Id_No));
          // The editor's transfer also moved its source to the transfer's stage.
          if (code == "WDWTF") RolledBack(UndoTransferOutStep(src));
        }
        break;
    }
  }

 private:
  void Deleted(int n) { result.deleted += n; }
  void RolledBack(bool changed) { result.rolledBack += changed ? 1 : 0; }

  // A remittance names the row it paid out in CSHMJ; older rows only in CBQID.
  int64_t RemittedRow() const {
    if (r_.CSHMJ != 0) return r_.CSHMJ;
    return r_.ContinuesRow() ? r_.CBQID : 0;
  }

  // A "TAXJ" or "PUBJ" row is also what the payment panel writes ("CSHJ") when it
  // pays out of a waiting tax or state-revenue cash row. That row was never moved
  // on a stage, so there is no step to undo (its unused slot would wipe its state):
  // the payment's cash goes back instead. True when the row was such a payment.
  bool ReturnedCashOfPayment() {
    if (r_.STEPCODE != "CSHJ") return false;  // a remittance ("SND") undoes its step
    if (r_.CSHMJ != 0) RolledBack(ReturnCashTaken(r_.CSHMJ, r_.Amt));
    return true;
  }

  // The tax written for payment `paymentId` (both links name it, HUGX "Y") and
  // each tax row's remittances. Other payments of the same cash row keep theirs.
  void DeleteTaxOfPayment(int64_t paymentId) {
    std::vector<int64_t> taxRows;
    ForEachRow({{"WRKCode", "TAXR"}, {"HUGX", "Y"}, Continues(paymentId), {"CSHMJ", paymentId}},
               [&](const db::Recordset& rs) { taxRows.push_back(rs["Id_No"].Int()); });
    for (int64_t t : taxRows) {
      Deleted(DeleteJournalRowsWhere({{"WRKCode", "TAXJ"}, {"CSHMJ", t}}));
      Deleted(DeleteRowById(mdMain::CurVornYear, t));
    }
  }

  // The withdrawals that took this row's bank money into hand, each with the rows
  // that used the withdrawn cash (its remittance among them).
  void DeleteOwnWithdrawalRows() {
    std::vector<int64_t> ids;
    for (const RowCondition& c :
         {RowCondition{{"WRKCode", "WDW"}, {"WDJ", r_.Id_No}}, RowCondition{{"WRKCode", "WDW"}, Continues(r_.Id_No)}})
      ForEachRow(c, [&](const db::Recordset& rs) {
        const int64_t id = rs["Id_No"].Int();
        if (id != r_.Id_No && std::find(ids.begin(), ids.end(), id) == ids.end()) ids.push_back(id);
      });
    for (int64_t w : ids) {
      DeleteWithTax({{"YM", "N"}, {"CSHMJ", w}});
      Deleted(DeleteRowById(mdMain::CurVornYear, w));
    }
  }

  // The journal's withdrawal names its source in WDJ; the bank menu's names it in
  // CSHMJ and the chain's first row in WDJ.
  int64_t WithdrawalSourceOf() const { return r_.ContinuesRow() ? r_.CBQID : r_.CSHMJ != 0 ? r_.CSHMJ : r_.WDJ; }
  static Money SourceBank(int64_t src) { return GroupBankMoney(FirstRowValue({{"Id_No", src}}, "WG")); }
  bool sourceBankKnown_ = false;
  Money sourceBankBefore_;

  // Every row that meets cond; a payment among them takes its withheld tax along.
  void DeleteWithTax(const RowCondition& cond) {
    std::vector<std::pair<int64_t, bool>> rows;
    ForEachRow(cond, [&](const db::Recordset& rs) {
      rows.emplace_back(rs["Id_No"].Int(), TextOf(rs["FTran"]) == "J" && TextOf(rs["HUGX"]) == "Y");
    });
    for (const auto& [id, withTax] : rows) {
      if (withTax) DeleteTaxOfPayment(id);
      Deleted(DeleteRowById(mdMain::CurVornYear, id));
    }
  }

  // A tax row written for a payment: deleting it deletes the payment, whose cash
  // goes back to the row it was paid from, and the tax's remittances.
  void WithheldTax() {
    if (r_.HUGX != "Y") return;
    StoredRow pay;
    if (ReadStoredRow(r_.CBQID, pay) && pay.HUGX == "Y") {
      if (pay.CSHMJ != 0 && pay.CSHMJ != pay.Id_No) RolledBack(ReturnCashTaken(pay.CSHMJ, pay.Amt));
      Deleted(DeleteHugxRow(pay.Id_No));
    }
    Deleted(DeleteJournalRowsWhere({{"WRKCode", "TAXJ"}, {"CSHMJ", r_.Id_No}}));
    Deleted(DeleteRowById(mdMain::CurVornYear, r_.Id_No));
  }

  const StoredRow& r_;
};

// The rows of the year as the deletion finds them: their links, money and what the
// confirmation shows of them.
struct YearRow {
  ListedRow shown;
  int64_t WG = 0, CBQID = 0, CSHMJ = 0, WDJ = 0;
  std::string YM, BB_Id;
  Money HNDBal, BNK, DBT;
};
using YearRows = std::map<int64_t, YearRow>;

YearRows ReadYearRows() {
  YearRows out;
  db::Connection cn;
  OpenReadConnection(cn);
  db::Recordset rs;
  rs.Open(
      "SELECT Id_No, D8601, TrnDate, Ref, Item, Amt, WG, CBQID, CSHMJ, WDJ, YM, BB_Id, HNDBal, BNK, DBT"
      " FROM VORN02 WHERE FYear = ? ORDER BY Id_No",
      cn, {mdMain::CurVornYear});
  for (; !rs.Eof(); rs.MoveNext()) {
    YearRow r;
    r.shown.Id_No = IntOf(rs["Id_No"]);
    r.shown.D8601 = IntOf(rs["D8601"]);
    r.shown.TrnDate = TextOf(rs["TrnDate"]);
    r.shown.Ref = TextOf(rs["Ref"]);
    r.shown.Item = TextOf(rs["Item"]);
    r.shown.Amt = rs["Amt"].Cur();
    r.WG = IntOf(rs["WG"]);
    r.CBQID = IntOf(rs["CBQID"]);
    r.CSHMJ = IntOf(rs["CSHMJ"]);
    r.WDJ = IntOf(rs["WDJ"]);
    r.YM = TextOf(rs["YM"]);
    r.BB_Id = TextOf(rs["BB_Id"]);
    r.HNDBal = rs["HNDBal"].Cur();
    r.BNK = rs["BNK"].Cur();
    r.DBT = rs["DBT"].Cur();
    out.emplace(r.shown.Id_No, std::move(r));
  }
  rs.Close();
  cn.Close();
  return out;
}

std::set<int64_t> YearIds() {
  std::set<int64_t> ids;
  ForEachRow({}, [&](const db::Recordset& rs) { ids.insert(rs["Id_No"].Int()); });
  return ids;
}

// A row of the year as a chain is followed: the rows it points at.
struct RowLinks {
  int64_t Id_No = 0, CBQID = 0, CSHMJ = 0, WDJ = 0;
  bool broughtForward = false;
};

std::vector<RowLinks> ReadYearLinks() {
  std::vector<RowLinks> out;
  db::Connection cn;
  OpenReadConnection(cn);
  db::Recordset rs;
  rs.Open("SELECT Id_No, CBQID, CSHMJ, WDJ, YM FROM VORN02 WHERE FYear = ? ORDER BY Id_No", cn, {mdMain::CurVornYear});
  for (; !rs.Eof(); rs.MoveNext())
    out.push_back(
        {IntOf(rs["Id_No"]), IntOf(rs["CBQID"]), IntOf(rs["CSHMJ"]), IntOf(rs["WDJ"]), TextOf(rs["YM"]) == "Y"});
  rs.Close();
  cn.Close();
  return out;
}

// Whether row r of this year names one of `gone` as the row it continues, used
// the cash of, or drew its bank money from. Rows brought forward keep last
// year's numbers.
bool PointsAtAny(const RowLinks& r, const std::set<int64_t>& gone) {
  if (r.broughtForward) return false;
  for (int64_t to : {r.CBQID, r.CSHMJ, r.WDJ})
    if (to != 0 && to != r.Id_No && to != kNoSourceRow && gone.count(to)) return true;
  return false;
}

void RunBranch(const StoredRow& row, CascadeResult& total) {
  Runner run(row);
  if (const CascadeBranch* b = BranchFor(row))
    for (CascadeStep s : b->steps) run.Run(s);
  // A row left pointing at a row that is gone has nothing to stand on.
  StoredRow still;
  if (ReadStoredRow(row.Id_No, still)) run.result.deleted += DeleteRowById(mdMain::CurVornYear, row.Id_No);
  total.deleted += run.result.deleted;
  total.rolledBack += run.result.rolledBack;
}

// Every row that pointed at a deleted row goes the way that row's own deletion
// goes, and so on to the end of every chain.
void FollowChains(const std::set<int64_t>& before, CascadeResult& total) {
  std::set<int64_t> handled;
  for (;;) {
    const std::vector<RowLinks> rows = ReadYearLinks();
    std::set<int64_t> gone = before;
    for (const RowLinks& r : rows) gone.erase(r.Id_No);
    std::vector<int64_t> next;
    for (const RowLinks& r : rows)
      if (!handled.count(r.Id_No) && PointsAtAny(r, gone)) next.push_back(r.Id_No);
    if (next.empty()) return;
    for (int64_t id : next) {
      handled.insert(id);
      StoredRow row;
      if (ReadStoredRow(id, row)) RunBranch(row, total);
    }
  }
}

// The deletion of a row read already; `before` the year's row numbers, read here
// when not given.
CascadeResult DeleteStoredRow(const StoredRow& row, std::optional<std::set<int64_t>> before) {
  const CascadeBranch* b = BranchFor(row);
  if (!b) return {};
  if (!before) before = YearIds();
  Runner run(row);
  for (CascadeStep s : b->steps) run.Run(s);
  CascadeResult total = run.result;
  FollowChains(*before, total);
  return total;
}

}  // namespace

// A transfer lowers its source and names it as the row it continues: a row that
// names itself continues nothing.
bool StoredRow::ContinuesRow() const { return CBQID != 0 && CBQID != kNoSourceRow && CBQID != Id_No; }

int64_t TransferSourceOf(const StoredRow& r) {
  if (r.RKN != "RTNF") return 0;
  // The editor's row keeps the source's own link in CBQID; the source is its chain.
  if (r.WRKCode == "WDWTF") return r.LinkID != r.Id_No ? r.LinkID : 0;
  return r.ContinuesRow() ? r.CBQID : 0;
}

bool ReadStoredRow(int64_t idNo, StoredRow& row) {
  db::Connection cn;
  OpenReadConnection(cn);
  db::Recordset rs;
  rs.Open("SELECT * FROM VORN02 WHERE FYear = ? AND Id_No = ?", cn, {mdMain::CurVornYear, idNo});
  const bool found = !rs.Eof();
  if (found) {
    row.Id_No = idNo;
    row.LinkID = IntOf(rs["LinkID"]);
    row.WG = IntOf(rs["WG"]);
    row.CBQID = IntOf(rs["CBQID"]);
    row.CSHMJ = IntOf(rs["CSHMJ"]);
    row.WDJ = IntOf(rs["WDJ"]);
    row.WRKCode = TextOf(rs["WRKCode"]);
    row.YM = TextOf(rs["YM"]);
    row.HUGX = TextOf(rs["HUGX"]);
    row.Mnth = TextOf(rs["Mnth"]);
    row.STEPCODE = TextOf(rs["STEPCODE"]);
    row.FTran = TextOf(rs["FTran"]);
    row.SPAP = TextOf(rs["SPAP"]);
    row.RKN = TextOf(rs["RKN"]);
    row.Amt = rs["Amt"].Cur();
    row.D8601 = IntOf(rs["D8601"]);
  }
  rs.Close();
  cn.Close();
  return found;
}

const std::vector<CascadeBranch>& CascadeBranches() {
  static const std::vector<CascadeBranch> table = {
      // A transfer gives the bank money back to the row it lowered; a receipt of
      // any code that was transferred in is one, money that kept its kind too.
      {{"INCMR", "INCMJ", "WDWTF", "SSDR", "TAXR", "PUBR", "BOYR"},
       C::Transfer,
       {S::ReturnTransferredBank, S::DeleteCashUsers, S::DeleteSelf}},
      // A batch gives every row it remits the first row's group: the group is not
      // this row's own. Its remittance and the payments from its cash go with it.
      {{"TAXR"}, C::NoSource, {S::DeleteCashUsers, S::DeleteSelf}},
      {{"TAXR"}, C::HasSource, {S::WithheldTaxOfPayment}},
      {{"TAXJ"}, C::Any, {S::RollbackRemittedTax, S::DeleteOwnTax, S::DeleteSelf}},
      // A deposit of state revenue's cash gives the cash back as any cash deposit does.
      {{"PUBR"}, C::StateCashDeposit, {S::ReopenDepositedCash, S::DeleteSelf, S::UndoDepositStep}},
      {{"PUBR"}, C::StateChequeDeposit, {S::RestoreCheque, S::DeleteSelf, S::UndoDepositStep}},
      // A batch gives its remittances the first row's group: the group is not this
      // row's own. What carried its own money on goes with it.
      {{"PUBR"}, C::NoSource, {S::DeleteOwnWithdrawals, S::DeleteCashUsers, S::DeleteSelf}},
      {{"PUBR"}, C::HasSource, {S::DeleteSelf, S::DeletePubFollowUps}},
      {{"PUBJ"}, C::Any, {S::RollbackRemittedPub, S::DeleteOwnTax, S::DeleteSelf}},
      {{"YMM"}, C::BroughtForward, {S::DeleteSelf, S::DeleteAdvanceReturns}},
      {{"YMM"}, C::ThisYear, {S::DeleteAdvanceReturns, S::ReturnCashToSource, S::DeleteSelf}},
      {{"KNN"}, C::Any, {S::RollbackAdvance, S::DeleteCashUsers, S::DeleteSelf}},
      {{"RCHQ"}, C::NoSource, {S::DeleteGroup}},
      {{"RCHQ"}, C::HasSource, {}},
      {{"SVCHQ"}, C::Any, {S::RestoreCheque, S::DeleteSelf, S::UndoDepositStep}},
      {{"SVCSH"}, C::Any, {S::ReopenDepositedCash, S::DeleteSelf, S::UndoDepositStep}},
      // A withdrawal shares the chain and group of the row it drew on, so neither
      // says what is its own: the rows that carried the withdrawn cash on go with it;
      // the row drawn on and its other withdrawals stay.
      {{"WDW"}, C::Any, {S::DeleteWithdrawalPayments, S::DeleteCashUsers, S::DeleteSelf, S::RollbackWithdrawalSource}},
      {{"SSDR"}, C::NoSource, {S::DeleteChain}},
      {{"SSDR"}, C::HasSource, {}},
      {{"SSDJ", "INCMJ"}, C::Any, {S::ReturnCashToSource, S::DeleteOwnTax, S::DeleteSelf}},
      {{"INCMR"}, C::Any, {S::DeleteCashUsers, S::DeleteSelf}},
      {{"RB1", "RB2"}, C::NoSource, {S::DeleteChain}},
      {{"RB1", "RB2"}, C::HasSource, {}},
      {{"FK1", "FK2"},
       C::Any,
       {S::ClearReturnOfReceipt, S::RollbackGuaranteeReceipt, S::DeleteSelf, S::DeleteGuaranteeReturns}},
      {{"KN1", "KN2"}, C::Any, {S::RollbackGuaranteeDeposit, S::ClearGuaranteeReceipt, S::DeleteSelf}},
      {{"INTR", "LNCHX"}, C::NoSource, {S::DeleteChain}},
      {{"INTR", "LNCHX"}, C::HasSource, {S::DeleteSelf}},
      // A payment of guarantee money is written without a work code.
      {{""}, C::Payment, {S::ReturnCashToSource, S::DeleteOwnTax, S::DeleteSelf}},
  };
  return table;
}

const CascadeBranch* BranchFor(const StoredRow& row) {
  for (const CascadeBranch& b : CascadeBranches()) {
    if (std::find(b.codes.begin(), b.codes.end(), row.WRKCode) == b.codes.end()) continue;
    if (!CaseFits(b.when, row)) continue;
    return b.steps.empty() ? nullptr : &b;
  }
  return nullptr;
}

bool CanDeleteRow(const StoredRow& row) {
  const CascadeBranch* b = BranchFor(row);
  if (!b) return false;
  // A tax row that continues a row but was not withheld from a payment is not
  // ours to unpick here.
  if (b->steps.front() == S::WithheldTaxOfPayment && row.HUGX != "Y") return false;
  // Bank money a transfer moved on would be counted twice, or from nowhere.
  if (TransfersCarryOn(row.Id_No)) return false;
  if (row.RKN == "RTNF" && RowExists("SELECT Id_No FROM VORN02 WHERE FYear = ? AND Id_No <> ? AND WRKCode = 'WDW' "
                                     "AND (WDJ = ? OR CSHMJ = ?)",
                                     {mdMain::CurVornYear, row.Id_No, row.Id_No, row.Id_No}))
    return false;
  // Deleting a deposit under its withdrawal would count the money twice.
  if (row.FTran == "S" && RowExists("SELECT Id_No FROM VORN02 WHERE FYear = ? AND WRKCode = 'WDW' AND "
                                    "(WDJ = ? OR CBQID = ?)",
                                    {mdMain::CurVornYear, row.Id_No, row.Id_No}))
    return false;
  return true;
}

CascadeResult DeleteRowCascade(int64_t idNo, const std::optional<RowAsShown>& shown) {
  db::WriteScope scope;
  StoredRow row;
  if (!ReadStoredRow(idNo, row)) return {};
  if (shown) {
    const RowAsShown& s = *shown;
    const bool same = (!s.LinkID || s.LinkID == row.LinkID) && (!s.WG || s.WG == row.WG) &&
                      (!s.D8601 || s.D8601 == row.D8601) && (s.WRKCode.empty() || s.WRKCode == row.WRKCode) &&
                      (!s.Amt || *s.Amt == row.Amt);
    if (!same) {
      CascadeResult r;
      r.changed = true;
      return r;
    }
  }
  return DeleteStoredRow(row, std::nullopt);
}

namespace {

struct DryRun {};

// What a figure stood at: a money group's cash, bank money and debtors, or an
// account's balance.
struct Figures {
  std::map<int64_t, Money> cash, bank, debtors;
  std::map<std::string, Money> accounts;
};
Figures FiguresOf(const YearRows& rows) {
  Figures f;
  for (const auto& [id, r] : rows) {
    f.cash[r.WG] += r.HNDBal;
    f.bank[r.WG] += r.BNK;
    f.debtors[r.WG] += r.DBT;
    if (!r.BB_Id.empty()) f.accounts[r.BB_Id] += r.BNK;
  }
  return f;
}

template <typename K>
std::set<K> FellBelowZero(const std::map<K, Money>& before, const std::map<K, Money>& after) {
  std::set<K> fell;
  for (const auto& [k, v] : after) {
    const auto was = before.find(k);
    if (v < Money() && (was == before.end() || !(was->second < Money()))) fell.insert(k);
  }
  return fell;
}

}  // namespace

DeletionPlan PlanRowDeletion(int64_t idNo) {
  DeletionPlan plan;
  try {
    db::WriteScope scope;
    StoredRow row;
    if (!ReadStoredRow(idNo, row) || !BranchFor(row)) throw DryRun{};
    plan.found = true;
    const YearRows before = ReadYearRows();
    std::set<int64_t> ids;
    for (const auto& [id, r] : before) ids.insert(id);
    DeleteStoredRow(row, std::move(ids));
    const YearRows after = ReadYearRows();
    for (const auto& [id, r] : before)
      if (id != idNo && !after.count(id)) plan.withIt.push_back(r.shown);
    // Figures the deletion would leave below zero, and the rows still standing on them.
    const Figures was = FiguresOf(before), now = FiguresOf(after);
    std::set<int64_t> groups;
    for (const auto& m : {FellBelowZero(was.cash, now.cash), FellBelowZero(was.bank, now.bank),
                          FellBelowZero(was.debtors, now.debtors)})
      groups.insert(m.begin(), m.end());
    const std::set<std::string> accounts = FellBelowZero(was.accounts, now.accounts);
    if (!groups.empty() || !accounts.empty()) {
      plan.leavesBelowZero = true;
      for (const auto& [id, r] : after) {
        const bool takesOut = r.HNDBal < Money() || r.BNK < Money() || r.DBT > Money();
        if (id > idNo && takesOut && (groups.count(r.WG) || (!r.BB_Id.empty() && accounts.count(r.BB_Id))))
          plan.standingOn.push_back(r.shown);
      }
    }
    throw DryRun{};
  } catch (const DryRun&) {}
  return plan;
}

}  // namespace journal
