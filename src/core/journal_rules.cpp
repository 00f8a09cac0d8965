/*
 * Holds the rules by which VORN02 rows move a stage forward and back, with the amount checks and
 * the group and fund sums beside them. MarkSourceRow moves a row on and keeps earlier state in
 * numbered slots; UndoJournalStep and UndoGuaranteeStep read those slots back, so a change to what
 * one writes must be matched in the other. Rows of one money group share WG, and the group's sums
 * decide when a row is settled. The queries written here use mdMain::CurVornYear, except
 * NextDayOrder's, which takes its year as a parameter.
 */
#include "core/journal_rules.h"

#include <algorithm>
#include <optional>

#include "core/database.h"
#include "core/mdMain.h"
#include "platform/db/connection.h"
#include "platform/db/recordset.h"

namespace {

// One row of the current year, opened for writing; the caller tests Eof.
void OpenRow(db::Connection& cn, db::Recordset& rs, int64_t idNo, const std::string& workCode = "") {
  std::string sql = "SELECT * FROM VORN02 WHERE VORN02.FYear = ? AND VORN02.Id_No = ?";
  std::vector<db::Value> params = {mdMain::CurVornYear, idNo};
  // An empty work code means no filter. The values are bound in the order of the question marks,
  // so the code has to be added last.
  if (!workCode.empty()) {
    sql += " AND VORN02.WRKCode = ?";
    params.push_back(workCode);
  }
  OpenWriteConnection(cn);
  rs.Open(sql, cn, db::adOpenDynamic, db::adLockOptimistic, params);
}

std::string Slot(const char* column, int stage) { return column + std::to_string(stage); }

// SPAP stays, so the row still tells its form of money. A settled cash row no longer has SIT
// "HND", and SettleCashRowWithoutGroupCash will not pick it again.
void Settle(db::Recordset& rs) {
  rs.Set("SIT", "-");
  rs.Set("Status", "-");
}

// The state before the action into slot k.
void KeepStateInSlot(db::Recordset& rs, int k) {
  // Has to run before Settle or any change of Rem, or the slot would keep the new state instead of
  // the one to go back to.
  rs.Set(Slot("SPAP", k), rs["SPAP"]);
  rs.Set(Slot("SIT", k), rs["SIT"]);
  rs.Set(Slot("Status", k), rs["Status"]);
  rs.Set(Slot("Rem", k), rs["Rem"]);
}

void CopyStage2Data(db::Recordset& rs, const StepAction& a) {
  rs.Set("TrnDate2", a.DateText);
  rs.Set("Ref2", a.Voucher);
  rs.Set("Amt2", a.Amount);
}

// The slot itself keeps its values; a caller that wants it empty clears it afterwards.
void RestoreStateFromSlot(db::Recordset& rs, int k) {
  rs.Set("SPAP", rs[Slot("SPAP", k)]);
  rs.Set("SIT", rs[Slot("SIT", k)]);
  rs.Set("Status", rs[Slot("Status", k)]);
  rs.Set("Rem", rs[Slot("Rem", k)]);
}

// Empties the same five columns that StampGuaranteeReturn fills, Rem among them because the remark
// of the return is written there. The amount becomes zero, not an empty text.
void ClearReturnData(db::Recordset& rs) {
  rs.Set("TrnDate3", "");
  rs.Set("KNNDate", "");
  rs.Set("Ref3", "");
  rs.Set("Rem", "");
  rs.Set("Amt3", Money());
}

// What a guarantee deposit copied into the receipt it continued.
void ClearStepData(db::Recordset& rs, int k) {
  for (const char* col : {"TrnDate", "Ref", "SIT", "Status", "Rem"}) rs.Set(col + std::to_string(k), "");
  rs.Set("Amt" + std::to_string(k), Money());
  // DUE is written by the guarantee deposit, which is stage 2, so it is cleared with that stage
  // only.
  if (k == 2) rs.Set("DUE", "");
}

}  // namespace

bool AmountWithinLimits(const std::string& text) {
  const std::optional<Money> m = Money::Parse(text);
  if (!m) return false;
  const size_t point = text.find('.');
  if (point != std::string::npos) {
    // Looks for the last non-zero digit, so trailing zeros do not count as extra decimals.
    // "12.500" passes with its 5 one place after the point, "12.345" fails with its 5 three places
    // after, and in "100.00" the last such digit lies before the point.
    const size_t last = text.find_last_of("123456789");
    if (last != std::string::npos && last > point && last - point > 2) return false;
  }
  // In satang, hundredths of a baht: the limit is 9,999,999,999.99, allowed itself and with either
  // sign.
  constexpr Money kLimit = Money::FromSatang(999999999999);
  return *m <= kLimit && *m >= -kLimit;
}

namespace {

// Money::Parse's own syntax, at any length.
bool WrittenAsAmount(const std::string& text) {
  // From here b is the first character and e one past the last, with blanks trimmed and a single
  // sign skipped.
  size_t b = text.find_first_not_of(" \t"), e = text.find_last_not_of(" \t");
  if (b == std::string::npos) return false;
  ++e;
  if (text[b] == '-' || text[b] == '+') ++b;
  const auto digit = [&](size_t i) { return i < e && text[i] >= '0' && text[i] <= '9'; };
  bool any = false;
  size_t i = b;
  for (; i < e && text[i] != '.'; ++i) {
    if (text[i] == ',') {
      // A comma needs a digit on both sides, so "1,234" passes while ",5" and "1,,2" fail; groups
      // of three are not demanded. The i == b test comes first because i - 1 would otherwise step
      // outside the number, or wrap at index 0.
      if (i == b || !digit(i - 1) || !digit(i + 1)) return false;
    } else if (digit(i)) {
      any = true;
    } else {
      return false;
    }
  }
  // After the point only digits may follow, so a second point or a comma fails. "5." and ".5" are
  // amounts; "." is not, as no digit was seen.
  if (i < e)
    for (++i; i < e; ++i) {
      if (!digit(i)) return false;
      any = true;
    }
  return any;
}

}  // namespace

// Separates an amount that is too large or too fine from text that is no amount at all: "12.345"
// answers true, "abc" and "12.34" answer false.
bool AmountPastLimits(const std::string& text) { return WrittenAsAmount(text) && !AmountWithinLimits(text); }

int64_t NextDayOrder(const std::string& fiscalYear, int64_t d8601) {
  db::Connection cn;
  OpenReadConnection(cn);
  db::Recordset rs;
  rs.Open("SELECT Max(VORN02.Odr) AS MaxOfOdr FROM VORN02 WHERE VORN02.FYear = ? AND VORN02.D8601 = ?", cn,
          {fiscalYear, d8601});
  int64_t next = 1;
  // Max over no rows still yields one row, holding null, so the null test is what keeps 1 for the
  // first row of a day. With orders up to 4 the answer is 5.
  if (!(rs.Bof() && rs.Eof()) && !rs["MaxOfOdr"].IsNull()) next = rs["MaxOfOdr"].Int() + 1;
  rs.Close();
  cn.Close();
  return next;
}

// The first row of a chain is its own link and its own money group.
RowLinks ChainStartLinks(int64_t newIdNo) { return RowLinks{newIdNo, newIdNo, kNoSourceRow}; }

std::optional<RowLinks> ContinuingLinks(int64_t sourceIdNo) {
  db::Connection cn;
  OpenReadConnection(cn);
  db::Recordset rs;
  rs.Open("SELECT VORN02.LinkID, VORN02.WG FROM VORN02 WHERE VORN02.FYear = ? AND VORN02.Id_No = ?", cn,
          {mdMain::CurVornYear, sourceIdNo});
  std::optional<RowLinks> links;
  // The new row joins the source's chain and group and points back at the source: from row 12 with
  // LinkID 5 and WG 5 it gets 5, 5 and 12. With no such row in the year the answer stays empty.
  if (!rs.Eof()) links = RowLinks{rs["LinkID"].Int(), rs["WG"].Int(), sourceIdNo};
  rs.Close();
  cn.Close();
  return links;
}

void AssignLinks(db::Recordset& rs, const RowLinks& links) {
  rs.Set("LinkID", links.LinkID);
  rs.Set("WG", links.WG);
  rs.Set("CBQID", links.CBQID);
}

int StageOf(FollowUp kind) {
  switch (kind) {
    case FollowUp::GuaranteeReturn:
    case FollowUp::GuaranteeReturnJournal:
    case FollowUp::AdvanceReturn: return 3;
    // Any kind not listed above counts as stage 2, so a new kind of stage 3 has to be added to the
    // cases.
    default: return 2;
  }
}

Money GroupCashLeft(int64_t wg) {
  db::Connection cn;
  OpenReadConnection(cn);
  db::Recordset rs;
  rs.Open("SELECT Sum(HNDBal) AS S FROM VORN02 WHERE FYear = ? AND WG = ?", cn, {mdMain::CurVornYear, wg});
  // A Sum over no rows is null, not zero, hence the test before reading it as money.
  const Money left = rs.Eof() || rs["S"].IsNull() ? Money() : rs["S"].Cur();
  rs.Close();
  cn.Close();
  return left;
}

Money GroupOwnCash(int64_t wg) {
  db::Connection cn;
  OpenReadConnection(cn);
  db::Recordset rs;
  // The sum is the same SQL expression that GroupOwnCashFrom uses, so both count a group's own
  // cash alike.
  rs.Open(std::string("SELECT ") + kOwnCashSum + " AS S FROM VORN02 WHERE FYear = ? AND WG = ?", cn,
          {mdMain::CurVornYear, wg});
  const Money left = rs.Eof() || rs["S"].IsNull() ? Money() : rs["S"].Cur();
  rs.Close();
  cn.Close();
  return left;
}

// Finds the lowest balance the group's own cash reaches from the end of the given day onward,
// which is the most that can leave on that day without a later day falling short. With +100 on day
// 5, -30 on day 10, -50 on day 12 and +40 on day 15, asking for day 10 sees balances of 70, 20 and
// 60 and answers 20.
Money GroupOwnCashFrom(int64_t wg, int64_t day) {
  db::Connection cn;
  OpenReadConnection(cn);
  db::Recordset rs;
  // Rows without a date count as day 0 and so come first in the running balance.
  rs.Open(std::string("SELECT IFNULL(D8601, 0) AS D, ") + kOwnCashSum +
              " AS S FROM VORN02 WHERE FYear = ? AND WG = ? GROUP BY IFNULL(D8601, 0) ORDER BY D",
          cn, {mdMain::CurVornYear, wg});
  Money held;
  std::optional<Money> least;
  for (; !rs.Eof(); rs.MoveNext()) {
    const int64_t d = rs["D"].Int();
    // The day's own end first: cash counted up to the day.
    if (d > day && !least) least = held;
    // In that example, asking for day 11, which has no rows, takes the 70 held before day 12 as
    // the first low point, and day 12 then lowers it to 20.
    held += rs["S"].IsNull() ? Money() : rs["S"].Cur();
    if (d >= day) least = least ? std::min(*least, held) : held;
  }
  rs.Close();
  cn.Close();
  // If no row falls on or after the day, no low point was set and the whole balance stands. A
  // negative result is answered as zero.
  const Money from = least ? *least : held;
  return from > Money() ? from : Money();
}

bool FundHeldForOthers(const std::string& fid) { return HeldForOthersCatr(LookupFdbCatr(fid)); }

// Compares the codes exactly, with no trimming or change of case.
bool HeldForOthersCatr(const std::string& catr) { return catr == "TAX" || catr == "PUB" || catr == "PKN"; }

// A balance of exactly zero counts as no cash: 500 held and 500 going out answers true.
bool GroupLeftWithoutCash(int64_t wg, Money goingOut) { return GroupOwnCash(wg) - goingOut <= Money(); }

// Answers false both when the row is not cash in hand and when its group still holds cash; neither
// case writes anything.
bool SettleCashRowWithoutGroupCash(int64_t idNo) {
  db::Connection cn;
  OpenWriteConnection(cn);
  db::Recordset rs;
  rs.Open("SELECT * FROM VORN02 WHERE FYear = ? AND Id_No = ? AND SPAP = 'CSH' AND SIT = 'HND'", cn, db::adOpenDynamic,
          db::adLockOptimistic, {mdMain::CurVornYear, idNo});
  const bool settles = !rs.Eof() && GroupLeftWithoutCash(rs["WG"].IsNull() ? 0 : rs["WG"].Int());
  if (settles) {
    Settle(rs);
    rs.Update();
  }
  rs.Close();
  cn.Close();
  return settles;
}

namespace {

// Whether the row's money group is left without cash once `goingOut` leaves it; a
// row without a group stands alone.
bool RowGroupLeftWithoutCash(const db::Recordset& row, Money goingOut) {
  // Without a group to sum, the row's own HNDBal is measured against the amount, a null balance
  // counting as zero.
  if (row["WG"].IsNull()) return (row["HNDBal"].IsNull() ? Money() : row["HNDBal"].Cur()) - goingOut <= Money();
  return GroupLeftWithoutCash(row["WG"].Int(), goingOut);
}

}  // namespace

Money GroupBankMoney(int64_t wg) {
  db::Connection cn;
  OpenReadConnection(cn);
  db::Recordset rs;
  rs.Open("SELECT Sum(BNK) AS S FROM VORN02 WHERE FYear = ? AND WG = ?", cn, {mdMain::CurVornYear, wg});
  const Money left = rs.Eof() || rs["S"].IsNull() ? Money() : rs["S"].Cur();
  rs.Close();
  cn.Close();
  return left;
}

// Leaves out only the rows that name a different account; a row with an empty or null BB_Id is
// counted for whichever account is asked about. IFNULL makes a null account read as empty, and
// both sides are trimmed so that stored blanks do not matter.
Money GroupBankMoneyIn(int64_t wg, const std::string& bbId) {
  db::Connection cn;
  OpenReadConnection(cn);
  db::Recordset rs;
  rs.Open(
      "SELECT Sum(BNK) AS S FROM VORN02 WHERE FYear = ? AND WG = ? AND NOT (IFNULL(TRIM(BB_Id), '') <> '' "
      "AND TRIM(BB_Id) <> ?)",
      cn, {mdMain::CurVornYear, wg, TrimStoredText(bbId)});
  const Money in = rs.Eof() || rs["S"].IsNull() ? Money() : rs["S"].Cur();
  rs.Close();
  cn.Close();
  return in;
}

// Adds up over all money groups of the fund, unlike GroupBankMoney, which follows one WG.
Money FundBankMoney(const std::string& fid) {
  db::Connection cn;
  OpenReadConnection(cn);
  db::Recordset rs;
  rs.Open("SELECT Sum(BNK) AS S FROM VORN02 WHERE FYear = ? AND FID = ?", cn, {mdMain::CurVornYear, fid});
  const Money held = rs.Eof() || rs["S"].IsNull() ? Money() : rs["S"].Cur();
  rs.Close();
  cn.Close();
  return held;
}

// A row without an account counts for every account, so these answers may add up to more than
// FundBankMoney. With 100 unassigned, 50 in A and 30 in B, A gives 150 and B gives 130, while the
// fund holds 180.
Money FundBankMoneyIn(const std::string& fid, const std::string& bbId) {
  db::Connection cn;
  OpenReadConnection(cn);
  db::Recordset rs;
  rs.Open(
      "SELECT Sum(BNK) AS S FROM VORN02 WHERE FYear = ? AND FID = ? AND NOT (IFNULL(TRIM(BB_Id), '') <> '' "
      "AND TRIM(BB_Id) <> ?)",
      cn, {mdMain::CurVornYear, fid, TrimStoredText(bbId)});
  const Money in = rs.Eof() || rs["S"].IsNull() ? Money() : rs["S"].Cur();
  rs.Close();
  cn.Close();
  return in;
}

// The answer tells whether the row was found, not whether it changed: a partial withdrawal answers
// true and writes nothing. The work code narrows the search for the three guarantee kinds only and
// is ignored for the others.
bool MarkSourceRow(int64_t idNo, FollowUp kind, const StepAction& a, const std::string& workCode) {
  const bool byWorkCode = kind == FollowUp::GuaranteeDeposit || kind == FollowUp::GuaranteeReturn ||
                          kind == FollowUp::GuaranteeReturnJournal;
  db::Connection cn;
  db::Recordset rs;
  OpenRow(cn, rs, idNo, byWorkCode ? workCode : "");
  const bool found = !rs.Eof();
  // Part of a row's bank money may be withdrawn: the row moves on only with the
  // last of it, so that its step-2 slot keeps the state from before the first.
  const bool partialWithdrawal = found && kind == FollowUp::Withdrawal && !a.WholeRow &&
                                 GroupBankMoney(rs["WG"].IsNull() ? 0 : rs["WG"].Int()) - a.Amount > Money();
  // The amount is taken off the group's sum here, so the sum must not yet include this withdrawal.
  // With 1000 in the bank, withdrawing 400 leaves 600 and the row stays as it is; withdrawing
  // those 600 later leaves nothing and the row moves on.
  if (found && !partialWithdrawal) {
    const int k = StageOf(kind);
    // Both undo functions choose their branch by this value, so it is written for every kind.
    rs.Set("STEPNOW", std::to_string(k));
    switch (kind) {
      case FollowUp::CashDeposit:
      case FollowUp::ChequeDeposit:
        // Withdrawn cash is at its own stage 2: its slot keeps what it was written
        // with, which the deposit's deletion puts back.
        if (TrimStoredText(rs["FTran"].Text()) != "W") {
          rs.Set("SPAP2", "BNK");
          rs.Set("SIT2", "-");
          rs.Set("Status2", "-");
          rs.Set("Rem2", rs["Rem"]);
        }
        // Part of a cash batch may be deposited; the rest stays in hand. A row whose
        // group is left without cash (the rest was paid out) leaves the hand too.
        if (kind == FollowUp::ChequeDeposit || rs["HNDBal"].Cur() == a.Amount || RowGroupLeftWithoutCash(rs, a.Amount))
          Settle(rs);
        break;
      case FollowUp::Withdrawal:
        // The slot may be 3 although STEPNOW becomes 2. UndoJournalStep recognises that case by
        // STEPCODE "WDW" together with the same WithdrawalSlot answer, so these have to change
        // together.
        KeepStateInSlot(rs, WithdrawalSlot(rs));
        Settle(rs);
        rs.Set("STEPCODE", "WDW");
        break;
      case FollowUp::TaxBatchRemittance:
      case FollowUp::PubBatchRemittance:
        // Comes first because the steps below overwrite SIT, Status and Rem.
        KeepStateInSlot(rs, k);
        Settle(rs);
        // A row listed without an amount keeps the Amt2 it had.
        if (a.Amount == Money()) {
          rs.Set("TrnDate2", a.DateText);
          rs.Set("Ref2", a.Voucher);
        } else {
          CopyStage2Data(rs, a);
        }
        rs.Set("Rem", "");
        rs.Set("TrnOUT", "CSH");
        if (kind == FollowUp::PubBatchRemittance) rs.Set("CSHT", "Y");
        // Without batch values the row keeps the chain and group it had.
        if (a.BatchLinkID) rs.Set("LinkID", *a.BatchLinkID);
        if (a.BatchWG) rs.Set("WG", *a.BatchWG);
        break;
      case FollowUp::TaxSingleRemittance:
        KeepStateInSlot(rs, k);
        Settle(rs);
        CopyStage2Data(rs, a);
        rs.Set("Rem", "");
        break;
      case FollowUp::PubSingleRemittance:
        KeepStateInSlot(rs, k);
        Settle(rs);
        rs.Set("TrnDate2", a.DateText);
        rs.Set("TrnOUT", "CSH");
        break;
      case FollowUp::GuaranteeDeposit:
        // Slot 2 describes the deposited money, and UndoGuaranteeStep returns to it from stage 3.
        // Status has to be copied before it is emptied below. Slot 1 is left alone, as the undo of
        // this step reads it.
        rs.Set("SIT2", "FZN");
        rs.Set("Status2", rs["Status"]);
        rs.Set("Rem2", "ฝาก");
        rs.Set("SIT", "");
        rs.Set("Status", "");
        rs.Set("Rem", "");
        CopyStage2Data(rs, a);
        rs.Set("DUE", a.Due);
        break;
      case FollowUp::GuaranteeReturn:
        rs.Set("SIT3", rs["SIT"]);
        rs.Set("Status3", rs["Status"]);
        // A null remark leaves Rem3 as it was.
        if (!rs["Rem"].IsNull()) rs.Set("Rem3", TrimStoredText(rs["Rem"].Text()));
        rs.Set("TrnDate3", a.DateText);
        rs.Set("Ref3", a.Voucher);
        rs.Set("Amt3", a.Amount);
        rs.Set("SIT", "-");
        rs.Set("Status", "");
        break;
      case FollowUp::GuaranteeReturnJournal:
        // Here slot 3 is filled from slot 2, not from the current state as for GuaranteeReturn.
        rs.Set("SPAP3", rs["SPAP2"]);
        rs.Set("SIT3", rs["SIT2"]);
        rs.Set("Status3", rs["Status2"]);
        rs.Set("SIT", "-");
        rs.Set("Status", "");
        break;
      case FollowUp::AdvanceReturn:
        KeepStateInSlot(rs, k);
        Settle(rs);
        CopyStage2Data(rs, a);
        break;
    }
    rs.Update();
  }
  rs.Close();
  cn.Close();
  return found;
}

// Writes only the details of the return; STEPNOW, SIT, Status and the slots stay.
// ClearGuaranteeReturn takes the same details away.
bool StampGuaranteeReturn(int64_t receiptIdNo, const StepAction& a, const std::string& remark) {
  db::Connection cn;
  db::Recordset rs;
  OpenRow(cn, rs, receiptIdNo);
  const bool found = !rs.Eof();
  if (found) {
    rs.Set("TrnDate3", a.DateText);
    rs.Set("Ref3", a.Voucher);
    rs.Set("Amt3", a.Amount);
    rs.Set("KNNDate", a.DateText);
    rs.Set("Rem", remark);
    rs.Update();
  }
  rs.Close();
  cn.Close();
  return found;
}

bool AddToSourceJCsh(int64_t cashIdNo, Money amount) {
  db::Connection cn;
  db::Recordset rs;
  OpenRow(cn, rs, cashIdNo);
  const bool found = !rs.Eof();
  if (found) {
    // JCsh gathers what has been taken from the cash row so far. With Amt 1000 and JCsh 600,
    // another 300 makes 900 and the row stays open, while another 400 reaches 1000 and settles it.
    const Money taken = rs["JCsh"].Cur() + amount;
    rs.Set("JCsh", taken);
    if (taken >= rs["Amt"].Cur()) Settle(rs);
    rs.Update();
  }
  rs.Close();
  cn.Close();
  return found;
}

// A row written at stage 2 already has its own state in slot 2, so its withdrawal uses the next
// one. This reads STEP, which MarkSourceRow leaves alone, so the answer is the same at the undo.
int WithdrawalSlot(const db::Recordset& rs) { return TrimStoredText(rs["STEP"].Text()) == "2" ? 3 : 2; }

// The order of the tests decides: FTran "S" wins over RKN, and RKN over the interest test. A row
// with FTran "S" and SPAP "CHQ" gives "SVCHQ" whatever its other columns hold.
std::string OwnBankStepCode(const db::Recordset& rs) {
  const std::string spap = TrimStoredText(rs["SPAP"].Text());
  if (TrimStoredText(rs["FTran"].Text()) == "S") return spap == "CHQ" ? "SVCHQ" : "SVCSH";
  if (TrimStoredText(rs["RKN"].Text()) == "RTNF") return "ACCTF";
  if (TrimStoredText(rs["TrnIN"].Text()) == "INT" || (TrimStoredText(rs["SPAP1"].Text()) == "INT" && spap == "BNK"))
    return "INT";
  return "SAV";
}

bool UndoJournalStep(int64_t idNo) {
  db::Connection cn;
  db::Recordset rs;
  OpenRow(cn, rs, idNo);
  const bool found = !rs.Eof();
  if (found) {
    const std::string now = TrimStoredText(rs["STEPNOW"].Text());
    // STEPNOW is not lowered in this branch, since stage 2 is where the row began; only the state
    // and STEPCODE go back.
    if (now == "2" && TrimStoredText(rs["STEPCODE"].Text()) == "WDW" && WithdrawalSlot(rs) == 3) {
      // Withdrawn from its own stage: the state comes back from the next slot.
      RestoreStateFromSlot(rs, 3);
      for (const char* c : {"SPAP3", "SIT3", "Status3", "Rem3"}) rs.Set(c, "");
      // Comes after the restore, so that the code is judged by the SPAP that was put back.
      rs.Set("STEPCODE", OwnBankStepCode(rs));
      rs.Update();
    } else if (now == "2" || now == "3" || now == "4") {
      // Turns the digit into a number: from "3" the row goes to STEPNOW "2" with the state of slot
      // 3, the slot of the step being undone. A row at any other stage is left unchanged, yet
      // still answers true.
      const int k = now[0] - '0';
      rs.Set("STEPNOW", std::to_string(k - 1));
      RestoreStateFromSlot(rs, k);
      rs.Update();
    }
  }
  rs.Close();
  cn.Close();
  return found;
}

// Works with other slots than UndoJournalStep: it restores from the slot of the stage returned to,
// slot 1 from stage 2 and slot 2 from stage 3. A row at another stage is not written.
bool UndoGuaranteeStep(const std::string& workCode, int64_t idNo) {
  db::Connection cn;
  db::Recordset rs;
  OpenRow(cn, rs, idNo, workCode);
  const bool found = !rs.Eof();
  if (found) {
    const std::string now = TrimStoredText(rs["STEPNOW"].Text());
    if (now == "2") {
      rs.Set("STEPNOW", "1");
      // A receipt's slot 1 holds its money form; the money is back in hand (cash)
      // or among the cheques held (cheque, letter), where its marker looks for it.
      const std::string held = TrimStoredText(rs["SIT1"].Text());
      if (held == "CSH") rs.Set("SIT", "HND");
      else if (held == "CHQ" || held == "GRT") rs.Set("SIT", "CHQ");
      else rs.Set("SIT", rs["SIT1"]);
      rs.Set("Status", rs["Status1"]);
      // A letter's remark names it; slot 1 keeps only that it waits.
      if (held == "GRT") rs.Set("Rem", "หนังสือค้ำประกัน");
      else rs.Set("Rem", rs["Rem1"]);
      ClearStepData(rs, 2);
      rs.Update();
    } else if (now == "3") {
      rs.Set("STEPNOW", "2");
      rs.Set("SIT", rs["SIT2"]);
      rs.Set("Status", rs["Status2"]);
      // Also empties Rem, which matches the empty remark that the guarantee deposit left at stage
      // 2.
      ClearReturnData(rs);
      for (const char* col : {"SPAP3", "SIT3", "Status3", "Rem3"}) rs.Set(col, "");
      rs.Update();
    }
  }
  rs.Close();
  cn.Close();
  return found;
}

// Removes the details of a return without moving the stage or touching the slots. An empty work
// code finds the row by its number alone.
bool ClearGuaranteeReturn(const std::string& workCode, int64_t idNo) {
  db::Connection cn;
  db::Recordset rs;
  OpenRow(cn, rs, idNo, workCode);
  const bool found = !rs.Eof();
  if (found) {
    ClearReturnData(rs);
    rs.Update();
  }
  rs.Close();
  cn.Close();
  return found;
}
