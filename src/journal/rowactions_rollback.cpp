#include "journal/rowactions_rollback.h"

#include "core/database.h"
#include "core/journal_rules.h"
#include "core/lookups.h"
#include "core/mdMain.h"
#include "platform/db/connection.h"
#include "platform/db/recordset.h"

namespace journal {

namespace {

// Opens the row for writing, runs change on it when found, saves.
template <typename F>
bool Change(int64_t idNo, const std::string& workCode, const std::string& spap, F&& change) {
  std::string sql = "SELECT * FROM VORN02 WHERE VORN02.FYear = ? AND VORN02.Id_No = ?";
  std::vector<db::Value> params = {mdMain::CurVornYear, idNo};
  if (!workCode.empty()) {
    sql += " AND VORN02.WRKCode = ?";
    params.push_back(workCode);
  }
  if (!spap.empty()) {
    sql += " AND VORN02.SPAP = ?";
    params.push_back(spap);
  }
  db::Connection cn;
  OpenWriteConnection(cn);
  db::Recordset rs;
  rs.Open(sql, cn, db::adOpenDynamic, db::adLockOptimistic, params);
  const bool found = !rs.Eof();
  if (found) {
    change(rs);
    rs.Update();
  }
  rs.Close();
  cn.Close();
  return found;
}

std::string Slot(const char* column, int k) { return column + std::to_string(k); }

int StageNow(const db::Recordset& rs) {
  const std::string s = TrimStoredText(rs["STEPNOW"].Text());
  return s == "2" || s == "3" || s == "4" ? s[0] - '0' : 0;
}

void StateFromSlot(db::Recordset& rs, int k, bool withSpap = true) {
  if (withSpap) rs.Set("SPAP", rs[Slot("SPAP", k)]);
  rs.Set("SIT", rs[Slot("SIT", k)]);
  rs.Set("Status", rs[Slot("Status", k)]);
  rs.Set("Rem", rs[Slot("Rem", k)]);
}

// In hand: the status the row was written with, kept in the slot of its own stage
// (slot 1 for a receipt, slot 2 for a withdrawal); "HND" when none is kept. The
// bank menu's withdrawal writes no STEP, only STEPNOW.
void InHand(db::Recordset& rs) {
  rs.Set("SIT", "HND");
  // An advance's return is written in hand with its Status settled.
  if (TrimStoredText(rs["WRKCode"].Text()) == "KNN") {
    rs.Set("Status", "-");
    return;
  }
  std::string received = TrimStoredText(rs["Status1"].Text());
  std::string own = TrimStoredText(rs["STEP"].Text());
  if (own.empty()) own = TrimStoredText(rs["STEPNOW"].Text());
  if (received.empty() && (own == "2" || own == "3" || own == "4")) {
    // A slot that was written keeps the status as written, an empty one too.
    const int k = own[0] - '0';
    if (!TrimStoredText(rs[Slot("SPAP", k)].Text()).empty()) {
      rs.Set("Status", rs[Slot("Status", k)]);
      return;
    }
    received = TrimStoredText(rs[Slot("Status", k)].Text());
  }
  rs.Set("Status", received.empty() || received == "-" ? std::string("HND") : received);
}

// A remitted row back in its own chain and group: a tax row withheld from a
// payment in the payment's, any other row its own (a batch moved it to its first
// row's). A withdrawn row keeps the chain of the row it was drawn from.
void OwnLinks(db::Recordset& rs) {
  const int64_t self = rs["Id_No"].Int();
  const int64_t cbqid = rs["CBQID"].IsNull() ? 0 : rs["CBQID"].Int();
  if (TrimStoredText(rs["FTran"].Text()) == "W") return;
  int64_t link = self, wg = self;
  if (cbqid != 0 && cbqid != kNoSourceRow && cbqid != self) {
    db::Connection cn;
    OpenReadConnection(cn);
    db::Recordset src;
    src.Open("SELECT LinkID, WG FROM VORN02 WHERE FYear = ? AND Id_No = ?", cn, {mdMain::CurVornYear, cbqid});
    const bool found = !src.Eof();
    if (found) {
      link = src["LinkID"].IsNull() ? self : src["LinkID"].Int();
      wg = src["WG"].IsNull() ? self : src["WG"].Int();
    }
    src.Close();
    cn.Close();
    if (!found) return;
  }
  rs.Set("LinkID", link);
  rs.Set("WG", wg);
}

// Slot k held the state from before stage k: with the stage undone it holds nothing.
void EmptySlot(db::Recordset& rs, int k) {
  for (const char* c : {"SPAP", "SIT", "Status", "Rem"}) rs.Set(Slot(c, k), "");
}

// What a remittance wrote on the row it paid out besides its state: its date,
// voucher and amount, and that the money left in cash.
void EmptyRemittanceData(db::Recordset& rs) {
  rs.Set("TrnDate2", "");
  rs.Set("Ref2", "");
  rs.Set("Amt2", Money());
  rs.Set("TrnOUT", "");
}

}  // namespace

bool RollbackLastStep(int64_t idNo) {
  return Change(idNo, "", "", [](db::Recordset& rs) {
    if (const int k = StageNow(rs)) {
      const bool withdrawn = k == 2 && TrimStoredText(rs["STEPCODE"].Text()) == "WDW";
      // A row born at the stage a withdrawal moves it to stays there, its state
      // kept in the next slot.
      const int slot = withdrawn ? WithdrawalSlot(rs) : k;
      if (slot == k) rs.Set("STEPNOW", std::to_string(k - 1));
      StateFromSlot(rs, slot);
      EmptySlot(rs, slot);
      // Bank money no longer withdrawn: the withdrawal's step code goes too.
      if (withdrawn) rs.Set("STEPCODE", OwnBankStepCode(rs));
    }
  });
}

bool RollbackStepFields(int64_t idNo) {
  return Change(idNo, "", "", [](db::Recordset& rs) {
    if (const int k = StageNow(rs)) StateFromSlot(rs, k);
  });
}

bool RollbackTaxStep(int64_t idNo) {
  if (Change(idNo, "TAXR", "", [](db::Recordset& rs) {
        rs.Set("STEPNOW", "1");
        StateFromSlot(rs, 2, false);
        EmptySlot(rs, 2);
        EmptyRemittanceData(rs);
        OwnLinks(rs);
      }))
    return true;
  // A withdrawal of withheld tax waits for remittance at its own stage 2: the slot
  // keeps what the withdrawal put there.
  return Change(idNo, "WDW", "", [](db::Recordset& rs) {
    if (!rs["FID"].IsNull() && TrimStoredText(rs["FID"].Text()) == "020701") {
      StateFromSlot(rs, 2, false);
      EmptyRemittanceData(rs);
    }
  });
}

bool RollbackRemittedStep(int64_t idNo) {
  if (Change(idNo, "WDW", "", [](db::Recordset& rs) {
        StateFromSlot(rs, 2);
        EmptyRemittanceData(rs);
      }))
    return true;
  return Change(idNo, "", "", [](db::Recordset& rs) {
    if (const int k = StageNow(rs)) {
      rs.Set("STEPNOW", std::to_string(k - 1));
      StateFromSlot(rs, k);
      EmptySlot(rs, k);
      if (k == 2) {
        EmptyRemittanceData(rs);
        OwnLinks(rs);
      }
    }
  });
}

bool UndoTransferOutStep(int64_t idNo) {
  return Change(idNo, "", "", [](db::Recordset& rs) {
    if (StageNow(rs) != 4 || TrimStoredText(rs["STEPCODE"].Text()) != "TNFJ") return;
    // The transfer wrote slot 4 with fixed values: the row's own state is the one
    // it was received with, in slot 1.
    const bool received = !TrimStoredText(rs["SIT1"].Text()).empty();
    rs.Set("SIT", rs[received ? "SIT1" : "SIT4"]);
    rs.Set("Status", rs[received ? "Status1" : "Status4"]);
    rs.Set("Rem", rs["Rem4"]);
    EmptySlot(rs, 4);
    const std::string own = TrimStoredText(rs["STEP"].Text());
    rs.Set("STEPNOW", own.empty() ? std::string("1") : own);
    rs.Set("STEPCODE", OwnBankStepCode(rs));
  });
}

bool RollbackGuaranteeStep(const std::string& workCode, int64_t idNo) { return UndoGuaranteeStep(workCode, idNo); }

bool ClearGuaranteeReturnData(const std::string& workCode, int64_t idNo) {
  return ClearGuaranteeReturn(workCode, idNo);
}

bool RollbackAdvanceStep(int64_t idNo) {
  return Change(idNo, "YMM", "", [](db::Recordset& rs) {
    StateFromSlot(rs, 3);
    // The advance is written with its state in slot 3 but no remark there: the
    // remark the return kept goes.
    rs.Set("Rem3", "");
    // The return's date, voucher and amount go; Ref2 keeps the advance's own key
    // (its date and number), as the advance was written with.
    rs.Set("TrnDate2", "");
    rs.Set("Amt2", Money());
    rs.Set("Ref2", rs["D8601"].IsNull() ? std::string() : rs["D8601"].Text() + rs["Id_No"].Text());
  });
}

bool RestoreReceivedState(const std::string& workCode, int64_t wg) {
  // The first row of the group: found by number, as the other operations are.
  std::vector<db::Value> params = {mdMain::CurVornYear, workCode, wg};
  db::Connection cn;
  OpenReadConnection(cn);
  db::Recordset rs;
  rs.Open("SELECT Id_No FROM VORN02 WHERE FYear = ? AND WRKCode = ? AND WG = ? ORDER BY Id_No", cn, params);
  const bool found = !rs.Eof();
  const int64_t id = found ? rs["Id_No"].Int() : 0;
  rs.Close();
  cn.Close();
  if (!found) return false;
  return Change(id, workCode, "", [](db::Recordset& r) { StateFromSlot(r, 1); });
}

bool UndoDepositStep(int64_t idNo) {
  // Another deposit of the same row keeps the step.
  if (RowExists("SELECT Id_No FROM VORN02 WHERE FYear = ? AND FTran = 'S' AND CSHMJ = ? AND Id_No <> ?",
                {mdMain::CurVornYear, idNo, idNo}))
    return false;
  return Change(idNo, "", "", [](db::Recordset& rs) {
    if (StageNow(rs) != 2 || TrimStoredText(rs["SPAP2"].Text()) != "BNK") return;
    EmptySlot(rs, 2);
    const std::string own = TrimStoredText(rs["STEP"].Text());
    rs.Set("STEPNOW", own.empty() ? std::string("1") : own);
  });
}

bool ReopenCashRow(int64_t idNo) {
  return Change(idNo, "", "CSH", [](db::Recordset& rs) { InHand(rs); });
}

bool ReturnCashTaken(int64_t idNo, Money amount) {
  return Change(idNo, "", "", [&](db::Recordset& rs) {
    const Money used = rs["JCsh"].Cur() - amount;
    rs.Set("JCsh", used);
    if (!rs["Amt"].IsNull() && used < rs["Amt"].Cur()) InHand(rs);
  });
}

bool ReturnBankTransferred(int64_t idNo, Money amount, int64_t transferIdNo) {
  return Change(idNo, "", "", [&](db::Recordset& rs) {
    for (const char* col : {"BNK", "FLWBNK", "AMTR"}) rs.Set(col, rs[col].Cur() + amount);
    // A transfer marks its source as continuing itself; with no transfer of it left
    // the source continues nothing again.
    const int64_t self = rs["Id_No"].Int();
    if (!rs["CBQID"].IsNull() && rs["CBQID"].Int() == self &&
        !RowExists("SELECT Id_No FROM VORN02 WHERE FYear = ? AND RKN = 'RTNF' AND Id_No <> ? AND Id_No <> ? AND "
                   "(CBQID = ? OR (WRKCode = 'WDWTF' AND LinkID = ?))",
                   {mdMain::CurVornYear, self, transferIdNo, self, self}))
      rs.Set("CBQID", kNoSourceRow);
  });
}

}  // namespace journal
