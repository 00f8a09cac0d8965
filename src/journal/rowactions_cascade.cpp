#include "journal/rowactions_cascade.h"

#include <algorithm>
#include <functional>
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
#include "platform/db/row_reader.h"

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

// A row of the year as a chain is followed: the rows it points at.
struct RowLinks {
  int64_t Id_No = 0, CBQID = 0, CSHMJ = 0, WDJ = 0;
  bool broughtForward = false;
};

// Lists of keys go into a statement a few hundred at a time.
constexpr size_t kListed = 300;

template <typename K>
std::vector<std::vector<db::Value>> InChunks(const std::vector<K>& keys) {
  std::vector<std::vector<db::Value>> out;
  for (size_t i = 0; i < keys.size(); i += kListed)
    out.emplace_back(keys.begin() + static_cast<std::ptrdiff_t>(i),
                     keys.begin() + static_cast<std::ptrdiff_t>(std::min(keys.size(), i + kListed)));
  return out;
}

std::string Marks(size_t n) {
  std::string m;
  for (size_t i = 0; i < n; ++i) m += i ? ", ?" : "?";
  return m;
}

// Of `ids`, the numbers no row of the year has any more.
std::set<int64_t> NoLongerThere(const std::vector<int64_t>& ids) {
  std::set<int64_t> gone(ids.begin(), ids.end());
  const std::vector<int64_t> listed(gone.begin(), gone.end());
  db::Connection cn;
  OpenReadConnection(cn);
  for (std::vector<db::Value>& chunk : InChunks(listed)) {
    const std::string in = Marks(chunk.size());
    chunk.insert(chunk.begin(), mdMain::CurVornYear);
    db::RowReader rd(cn, "SELECT Id_No FROM VORN02 WHERE FYear = ? AND Id_No IN (" + in + ")", chunk);
    while (rd.Next()) gone.erase(IntOf(rd.Field(0)));
  }
  return gone;
}

// The rows of the year that name one of `ids` as the row they continue, whose
// cash they used or whose bank money they drew, by Id_No.
std::vector<RowLinks> RowsPointingAt(const std::set<int64_t>& ids) {
  std::map<int64_t, RowLinks> byRowid;
  const std::vector<int64_t> listed(ids.begin(), ids.end());
  db::Connection cn;
  OpenReadConnection(cn);
  for (const std::vector<db::Value>& chunk : InChunks(listed)) {
    const std::string in = "(" + Marks(chunk.size()) + ")";
    std::vector<db::Value> params = {mdMain::CurVornYear};
    for (int i = 0; i < 3; ++i) params.insert(params.end(), chunk.begin(), chunk.end());
    db::RowReader rd(cn,
                     "SELECT rowid, Id_No, CBQID, CSHMJ, WDJ, YM FROM VORN02 WHERE FYear = ? AND (CBQID IN " + in +
                         " OR CSHMJ IN " + in + " OR WDJ IN " + in + ")",
                     params);
    while (rd.Next())
      byRowid[rd.StoredField(0).integer] = {IntOf(rd.Field(1)), IntOf(rd.Field(2)), IntOf(rd.Field(3)),
                                            IntOf(rd.Field(4)), TextOf(rd.Field(5)) == "Y"};
  }
  std::vector<RowLinks> out;
  for (const auto& [rowid, r] : byRowid) out.push_back(r);
  std::stable_sort(out.begin(), out.end(), [](const RowLinks& a, const RowLinks& b) { return a.Id_No < b.Id_No; });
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
// goes, and so on to the end of every chain. Only the rows pointing at what
// went are looked up, not the year.
void FollowChains(const DeletedRowsNote& deleted, CascadeResult& total) {
  std::set<int64_t> handled;
  for (;;) {
    const std::set<int64_t> gone = NoLongerThere(deleted.ids());
    std::vector<int64_t> next;
    for (const RowLinks& r : RowsPointingAt(gone))
      if (!handled.count(r.Id_No) && PointsAtAny(r, gone)) next.push_back(r.Id_No);
    if (next.empty()) return;
    for (int64_t id : next) {
      handled.insert(id);
      StoredRow row;
      if (ReadStoredRow(id, row)) RunBranch(row, total);
    }
  }
}

// The deletion of a row read already.
CascadeResult DeleteStoredRow(const StoredRow& row) {
  const CascadeBranch* b = BranchFor(row);
  if (!b) return {};
  DeletedRowsNote deleted;
  Runner run(row);
  for (CascadeStep s : b->steps) run.Run(s);
  CascadeResult total = run.result;
  FollowChains(deleted, total);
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
  return DeleteStoredRow(row);
}

namespace {

struct DryRun {};

// A journal row as the plan weighs it: what the confirmation shows of it, its
// money group and account, and the money it holds there.
struct PlanRow {
  ListedRow shown;
  int64_t WG = 0;
  std::string BB_Id, storedBB_Id;  // trimmed; as stored
  Money HNDBal, BNK, DBT;
  bool TakesOut() const { return HNDBal < Money() || BNK < Money() || DBT > Money(); }
};
using PlanRows = std::map<int64_t, PlanRow>;  // by rowid

// The rows of the year that meet `where` (with its parameters) into out.
void ReadPlanRows(const std::string& where, std::vector<db::Value> params, PlanRows& out) {
  params.insert(params.begin(), mdMain::CurVornYear);
  db::Connection cn;
  OpenReadConnection(cn);
  db::RowReader rd(cn,
                   "SELECT rowid, Id_No, D8601, TrnDate, Ref, Item, Amt, WG, BB_Id, HNDBal, BNK, DBT FROM VORN02"
                   " WHERE FYear = ?" +
                       where,
                   params);
  while (rd.Next()) {
    PlanRow r;
    r.shown.Id_No = IntOf(rd.Field(1));
    r.shown.D8601 = IntOf(rd.Field(2));
    r.shown.TrnDate = TextOf(rd.Field(3));
    r.shown.Ref = TextOf(rd.Field(4));
    r.shown.Item = TextOf(rd.Field(5));
    r.shown.Amt = rd.Field(6).Cur();
    r.WG = IntOf(rd.Field(7));
    const db::Value account = rd.Field(8);
    r.storedBB_Id = account.IsNull() ? "" : account.Text();
    r.BB_Id = TrimStoredText(r.storedBB_Id);
    r.HNDBal = rd.Field(9).Cur();
    r.BNK = rd.Field(10).Cur();
    r.DBT = rd.Field(11).Cur();
    out[rd.StoredField(0).integer] = std::move(r);
  }
}

// The rows whose column is one of keys, with Id_No above `after` when given.
template <typename K>
void ReadPlanRowsIn(const std::string& column, const std::set<K>& keys, std::optional<int64_t> after, PlanRows& out) {
  for (std::vector<db::Value>& chunk : InChunks(std::vector<K>(keys.begin(), keys.end()))) {
    std::string where = " AND " + column + " IN (" + Marks(chunk.size()) + ")";
    if (after) {
      where += " AND Id_No > ?";
      chunk.push_back(*after);
    }
    ReadPlanRows(where, chunk, out);
  }
}

// The rows of the money groups `groups` (a row without one is of group 0), and
// of the accounts `accounts` (trimmed) whatever spaces they were stored with
// among `stored`, with Id_No above `after`.
void ReadLaterRows(const std::set<int64_t>& groups, const std::set<std::string>& accounts, std::set<std::string> stored,
                   int64_t after, PlanRows& out) {
  ReadPlanRowsIn("WG", groups, after, out);
  if (groups.count(0)) ReadPlanRows(" AND WG IS NULL AND Id_No > ?", {after}, out);
  stored.insert(accounts.begin(), accounts.end());
  ReadPlanRowsIn("BB_Id", stored, after, out);
}

// What a figure stood at: a money group's cash, bank money and debtors, or an
// account's balance.
struct Figures {
  std::map<int64_t, Money> cash, bank, debtors;
  std::map<std::string, Money> accounts;
  void Add(const PlanRow& r, int sign) {
    cash[r.WG] += r.HNDBal * sign;
    bank[r.WG] += r.BNK * sign;
    debtors[r.WG] += r.DBT * sign;
    if (!r.BB_Id.empty()) accounts[r.BB_Id] += r.BNK * sign;
  }
};

template <typename K>
std::set<K> FellBelowZero(const std::map<K, Money>& before, const std::map<K, Money>& after) {
  std::set<K> fell;
  for (const auto& [k, v] : after) {
    const auto was = before.find(k);
    if (v < Money() && (was == before.end() || !(was->second < Money()))) fell.insert(k);
  }
  return fell;
}

// The figures of the money groups and accounts as the file holds them, summed
// through the indexes that lead with them.
Figures FiguresOfFile(const std::set<int64_t>& groups, const std::set<std::string>& accounts,
                      std::set<std::string> stored) {
  Figures f;
  db::Connection cn;
  OpenReadConnection(cn);
  auto read = [&](const std::string& select, const std::string& where, std::vector<db::Value> params,
                  const std::function<void(const db::RowReader&)>& take) {
    params.insert(params.begin(), mdMain::CurVornYear);
    db::RowReader rd(cn, select + " FROM VORN02 WHERE FYear = ?" + where, params);
    while (rd.Next()) take(rd);
  };
  const auto group = [&](const db::RowReader& rd) {
    const int64_t wg = IntOf(rd.Field(0));
    if (!groups.count(wg)) return;
    f.cash[wg] += rd.Field(1).Cur();
    f.bank[wg] += rd.Field(2).Cur();
    f.debtors[wg] += rd.Field(3).Cur();
  };
  const std::string groupColumns = "SELECT WG, HNDBal, BNK, DBT";
  for (const std::vector<db::Value>& chunk : InChunks(std::vector<int64_t>(groups.begin(), groups.end())))
    read(groupColumns, " AND WG IN (" + Marks(chunk.size()) + ")", chunk, group);
  if (groups.count(0)) read(groupColumns, " AND WG IS NULL", {}, group);
  stored.insert(accounts.begin(), accounts.end());
  for (const std::vector<db::Value>& chunk : InChunks(std::vector<std::string>(stored.begin(), stored.end())))
    read("SELECT BB_Id, BNK", " AND BB_Id IN (" + Marks(chunk.size()) + ")", chunk, [&](const db::RowReader& rd) {
      const std::string account = TextOf(rd.Field(0));
      if (accounts.count(account)) f.accounts[account] += rd.Field(1).Cur();
    });
  return f;
}

// The rows of the year written since `stamp`, as they stand; the whole year when
// the file's log cannot tell which.
bool ReadWrittenRows(const std::optional<std::vector<int64_t>>& written, PlanRows& out) {
  if (!written) {
    ReadPlanRows("", {}, out);
    return false;
  }
  ReadPlanRowsIn("rowid", std::set<int64_t>(written->begin(), written->end()), std::nullopt, out);
  return true;
}

// The plan from the rows the dry run wrote, as they stood before it and after:
// the figures of the groups and accounts those rows are of, and the later rows
// standing on those that fell. `whole`: before and after hold the whole year.
void PlanFrom(int64_t idNo, const PlanRows& before, const PlanRows& after, bool whole, DeletionPlan& plan) {
  std::vector<ListedRow> gone;
  for (const auto& [rowid, r] : before)
    if (!after.count(rowid) && r.shown.Id_No != idNo) gone.push_back(r.shown);
  std::stable_sort(gone.begin(), gone.end(), [](const ListedRow& a, const ListedRow& b) { return a.Id_No < b.Id_No; });
  plan.withIt = std::move(gone);

  std::set<int64_t> groups;
  std::set<std::string> accounts, stored;
  for (const PlanRows* rows : {&before, &after})
    for (const auto& [rowid, r] : *rows) {
      groups.insert(r.WG);
      if (!r.BB_Id.empty()) {
        accounts.insert(r.BB_Id);
        stored.insert(r.storedBB_Id);
      }
    }
  // Only the rows written differ between before and after.
  Figures was;
  if (whole) {
    for (const auto& [rowid, r] : before) was.Add(r, 1);
  } else {
    was = FiguresOfFile(groups, accounts, stored);
  }
  Figures now = was;
  for (const auto& [rowid, r] : before) now.Add(r, -1);
  for (const auto& [rowid, r] : after) now.Add(r, 1);

  std::set<int64_t> fellGroups;
  for (const auto& m :
       {FellBelowZero(was.cash, now.cash), FellBelowZero(was.bank, now.bank), FellBelowZero(was.debtors, now.debtors)})
    fellGroups.insert(m.begin(), m.end());
  const std::set<std::string> fellAccounts = FellBelowZero(was.accounts, now.accounts);
  if (fellGroups.empty() && fellAccounts.empty()) return;
  plan.leavesBelowZero = true;

  // The later rows of those groups and accounts as they would stand.
  PlanRows later;
  if (!whole) {
    std::set<std::string> fellStored;
    for (const PlanRows* rows : {&before, &after})
      for (const auto& [rowid, r] : *rows)
        if (fellAccounts.count(r.BB_Id)) fellStored.insert(r.storedBB_Id);
    ReadLaterRows(fellGroups, fellAccounts, fellStored, idNo, later);
    for (const auto& [rowid, r] : before) later.erase(rowid);
  }
  for (const auto& [rowid, r] : after) later[rowid] = r;
  std::vector<ListedRow> standing;
  for (const auto& [rowid, r] : later)
    if (r.shown.Id_No > idNo && r.TakesOut() &&
        (fellGroups.count(r.WG) || (!r.BB_Id.empty() && fellAccounts.count(r.BB_Id))))
      standing.push_back(r.shown);
  std::stable_sort(standing.begin(), standing.end(),
                   [](const ListedRow& a, const ListedRow& b) { return a.Id_No < b.Id_No; });
  plan.standingOn = std::move(standing);
}

}  // namespace

DeletionPlan PlanRowDeletion(int64_t idNo) {
  DeletionPlan plan;
  try {
    db::WriteScope scope;
    StoredRow row;
    if (!ReadStoredRow(idNo, row) || !BranchFor(row)) throw DryRun{};
    plan.found = true;
    // The deletion is run in a scope of its own and undone there: the rows it
    // wrote, named by the file's log of written rows, are read as they stand
    // after it and then as they stood, the file held all along.
    db::Connection cn;
    OpenReadConnection(cn);
    const db::ChangeStamp stamp = cn.Stamp();
    std::optional<std::vector<int64_t>> written;
    PlanRows before, after;
    bool touched = false;
    try {
      db::WriteScope dryRun;
      DeleteStoredRow(row);
      written = cn.RowsWrittenSince(stamp, "VORN02");
      touched = ReadWrittenRows(written, after);
      throw DryRun{};
    } catch (const DryRun&) {}
    ReadWrittenRows(written, before);
    PlanFrom(idNo, before, after, !touched, plan);
    throw DryRun{};
  } catch (const DryRun&) {}
  return plan;
}

}  // namespace journal
