/*
 * Writes edited bank movements back to their journal rows. Each save builds a list of columns
 * (day, text, and the amount with the sign its kind needs), hands it to RewriteJournalRow, and
 * holds one WriteScope over all it writes, including linked or source rows. Money entering the
 * bank is positive in BNK and negative in the cash or cheque column it leaves; a withdrawal turns
 * the signs round. DepositEditRefusal only reads, and the saves do not call it: a caller has to
 * ask it before saving.
 */
#include "bank/bank_edits.h"

#include "bank/bank_data.h"
#include "bank/interest.h"
#include "core/database.h"
#include "core/journal_rules.h"
#include "core/lookups.h"
#include "core/mdMain.h"
#include "journal/balances.h"
#include "journal/rowactions_rollback.h"
#include "platform/db/connection.h"
#include "platform/db/recordset.h"
#include "platform/forms/runtime.h"

namespace bank {

namespace {

using Columns = JournalColumns;

// The first row of the chain carrying "GVS" brought to the amount by the kind;
// another kind writes nothing.
void RewriteLinkedGvsRow(const std::string& kind, int64_t linkId, Money amount) {
  // Only the amount columns are touched. For "SaveCSH" and 500 the linked row gets Amt 500 and CSH
  // -500, while its day, item and flow columns stay as they were.
  Columns c;
  if (kind == "SaveCSH") c = {{"Amt", amount}, {"CSH", -amount}};
  else if (kind == "SaveCHQ") c = {{"Amt", amount}, {"CHQ", -amount}};
  else if (kind == "Withdraw") c = {{"Amt", amount}, {"CSH", amount}, {"BNK", -amount}};
  else if (kind == "interest") c = {{"Amt", amount}, {"BNK", amount}};
  else return;
  db::Connection cn;
  OpenWriteConnection(cn);
  db::Recordset rs;
  rs.Open("SELECT * FROM VORN02 WHERE FYear = ? AND LinkID = ? AND SBRKN = 'GVS' ORDER BY Id_No", cn, db::adOpenKeyset,
          db::adLockOptimistic, {mdMain::CurVornYear, linkId});
  // A chain without such a row is no error; nothing is written then.
  if (!rs.Eof()) {
    SetColumns(rs, c);
    rs.Update();
  }
  rs.Close();
  cn.Close();
}

}  // namespace

void SaveBankTransEdit(int64_t idNo, int64_t linkId, Money oldAmount, const BankTransEdit& e) {
  db::WriteScope scope;
  const Money n = e.Amount;
  Columns c = DayColumns(e.Day);
  if (e.Kind == "SaveCSH") {
    // A cash deposit of 500 takes 500 out of the hand (CSH, FLWCSH and HNDBal -500) and puts it
    // into the bank (BNK and FLWBNK 500).
    AppendColumns(
        c, {{"Amt", n}, {"CSH", -n}, {"BNK", n}, {"FLWCSH", -n}, {"FLWBNK", n}, {"HNDBal", -n}, {"Item", e.Item}});
  } else if (e.Kind == "SaveCHQ") {
    AppendColumns(c, {{"Item", e.Item}, {"Amt", n}});
    // Without this flag the row's stored CHQ is left as it is, even though the amount changes.
    if (e.ChequesListed) c.emplace_back("CHQ", -n);
    AppendColumns(c, {{"BNK", n}, {"FLWBNK", n}});
  } else if (e.Kind == "Withdraw") {
    AppendColumns(
        c, {{"Amt", n}, {"CSH", n}, {"BNK", -n}, {"FLWCSH", n}, {"FLWBNK", -n}, {"HNDBal", n}, {"Item", e.Item}});
  } else if (e.Kind == "interest") {
    // Interest has no cash or cheque side: the amount enters the bank from outside and also counts
    // in AMTR.
    AppendColumns(c, {{"Item", e.Item}, {"Amt", n}, {"BNK", n}, {"FLWBNK", n}, {"AMTR", n}});
  }
  RewriteJournalRow(idNo, c);
  // The linked row follows a changed amount only; a new day or item stays with the edited row. A
  // linkId of 0 means there is no chain.
  if (n != oldAmount && linkId != 0) RewriteLinkedGvsRow(e.Kind, linkId, n);
}

// Returns the message to show, or nothing when the edit may go on. A row that is gone also gives
// nothing.
std::optional<std::string> DepositEditRefusal(int64_t idNo, const std::string& bbId, Money amount) {
  const std::optional<DepositHolding> row = ReadDepositHolding(idNo);
  if (!row) return std::nullopt;
  const std::string& oldBBId = row->BB_Id;
  const Money held = row->BNK;
  // A figure the edit lowers below zero; one already below zero is not made worse.
  auto falls = [](Money before, Money after) { return after < Money() && after < before; };
  const std::string head = "เกิดความผิดพลาด... แก้ไขรายการนี้ไม่ได้" + std::string(forms::vbCrLf);
  const std::string tail = std::string(forms::vbCrLf) + "หากต้องการแก้ไข ให้ลบหรือแก้ไขรายการถอนเงินก่อน";
  // With 1,000 held and 600 entered the change is -400. An account balance of 300 would become
  // -100, and the message names the shortfall as 100.
  const Money change = amount - held;
  auto account = [&](const std::string& id, Money before, Money after) -> std::optional<std::string> {
    if (!falls(before, after)) return std::nullopt;
    return head + "เพราะเงินในบัญชี " + id + " ถูกถอนไปแล้ว ยอดคงเหลือจะติดลบ " + journal::MoneyText(-after, "##,###,###.00") +
           " บาท" + tail;
  };
  const Money oldBalance = GetBookBankBalance(oldBBId);
  if (bbId == oldBBId) {
    // In the same account only the difference counts. When the deposit moves, the old account
    // loses all that was held and the new one gains the new amount.
    if (auto m = account(oldBBId, oldBalance, oldBalance + change)) return m;
  } else {
    if (auto m = account(oldBBId, oldBalance, oldBalance - held)) return m;
    const Money newBalance = GetBookBankBalance(bbId);
    if (auto m = account(bbId, newBalance, newBalance + amount)) return m;
  }
  // Fund and group are tested with the difference even when the account changes, because the edit
  // moves the deposit between accounts but leaves it in its fund and group.
  std::vector<Money> holders = {FundBankMoney(row->FID)};
  if (row->WG != 0) holders.push_back(GroupBankMoney(row->WG));  // group 0 is no one's
  for (const Money before : holders)
    if (falls(before, before + change))
      return head + "เพราะเงินฝากธนาคารของรายการนี้ถูกถอนไปแล้ว เงินฝากจะติดลบ " +
             journal::MoneyText(-(before + change), "##,###,###.00") + " บาท" + tail;
  return std::nullopt;
}

void RewriteCashDepositRow(int64_t idNo, const CashDepositEdit& e) {
  db::WriteScope scope;
  const DepositSource source = ReadDepositSource(idNo);
  const Money a = e.Amount;
  Columns c = DayColumns({e.D8601, e.Mnth, TrimStoredText(e.DateText)});
  AppendColumns(c, {{"Item", e.Item},
                    {"Amt", a},
                    {"CSH", -a},
                    {"BNK", a},
                    {"FLWCSH", -a},
                    {"FLWBNK", a},
                    {"HNDBal", -a},
                    {"Ref", "บ/ช " + e.BB_Id},
                    {"BB_Nm", e.Bank},
                    {"BB_Id", e.BB_Id}});
  // The condition keeps the edit to cash deposits. When no row was rewritten, the source row must
  // stay as it is too.
  if (!RewriteJournalRow(idNo, c, "FTran = 'S'")) return;
  if (source.CSHMJ == 0) return;
  // The source leaves the hand when its group has no cash left, and comes back to
  // it when the new amount leaves some.
  if (GroupLeftWithoutCash(source.WG)) RewriteJournalRow(source.CSHMJ, {{"SIT", "-"}, {"Status", "-"}});
  else journal::ReopenCashRow(source.CSHMJ);
}

void RewriteChequeDepositRow(int64_t idNo, const ChequeDepositEdit& e) {
  db::WriteScope scope;
  const Money a = e.Amount;
  Columns c = {{"CBQID", e.CBQID}};
  AppendColumns(c, DayColumns({e.D8601, e.Mnth, TrimStoredText(e.DateText)}));
  // FLWCSH is set to zero outright, as a cheque deposit moves no cash. The amount leaves CHQ and
  // enters BNK.
  AppendColumns(c, {{"Item", TrimStoredText(e.Item)},
                    {"Amt", a},
                    {"CHQ", -a},
                    {"BNK", a},
                    {"FLWCSH", Money()},
                    {"FLWBNK", a},
                    {"Ref", "บ/ช " + e.BB_Id},
                    {"BB_Nm", e.Bank},
                    {"BB_Id", e.BB_Id}});
  RewriteJournalRow(idNo, c, "SPAP = 'CHQ'");
}

void SaveInterestEdit(int64_t idNo, const InterestEdit& e) {
  db::WriteScope scope;
  Columns c = DayColumns({e.D8601, e.Mnth, TrimStoredText(e.DateText)});
  c.emplace_back("Item", TrimStoredText(e.Item));
  // Money already withdrawn keeps its amount and its stage.
  if (!e.AmountLocked) {
    const bool lunch = e.Key == "LNCHX";
    // Any key but "LNCHX" is saved as "OTHER". InterestKindOf has to know both keys, as the result
    // is used directly.
    const InterestKind* k = InterestKindOf(lunch ? "LNCHX" : "OTHER");
    const Money a = e.Amount;
    AppendColumns(c, ItemColumns(k->mainGrp, k->subGrp, k->itemCode));
    // The columns that tell the two kinds apart are all written together, so changing the kind
    // leaves none of the former one's values behind.
    AppendColumns(c, {{"TrnIN", "INT"},
                      {"Amt", a},
                      {"BNK", a},
                      {"FLWBNK", a},
                      {"AMTR", a},
                      {"JBLev", "R"},
                      {"SBRKN", "INT"},
                      {"CATR", lunch ? "SSDY" : "INCM"},
                      {"SBCATR", lunch ? "LUNCH" : "BNKX"},
                      {"WRKGrp", lunch ? "LUNCH" : "INCM"},
                      {"WRKCode", "INTR"},
                      {"RKN", lunch ? "LNCHX" : "INCMX"}});
    // One state serves both the row's state columns and its first slot, which keeps the two in
    // step.
    const RowState inBank{"INT", "BNK", lunch ? "-" : "", std::nullopt};
    AppendColumns(c, StageColumns(1, "INT"));
    AppendColumns(c, StateColumns(inBank));
    AppendColumns(c, SlotColumns(1, inBank));
  }
  RewriteJournalRow(idNo, c, "FTran = 'D'");
}

}  // namespace bank
