#include "bank/transfer_rows.h"

#include <algorithm>
#include <map>

#include "bank/cheque_deposit.h"
#include "core/database.h"
#include "core/journal_row.h"
#include "core/lookups.h"
#include "core/mdMain.h"
#include "core/mdMyFunction.h"
#include "platform/db/connection.h"
#include "platform/db/recordset.h"

namespace bank {

namespace {

// Every item is school income received into the bank: "ค่าปรับผิดสัญญาการซื้อจ้าง"
// too, which as "INCMJ" the journal would edit and delete as a payment.
const TransferItem kItems[kTransferItems] = {
    {"BAMRG", "01", "INCMR", "เงิบบำรุงการศึกษา", "รับเงิบบำรุงการศึกษา"},
    {"TCMNG", "02", "INCMR", "เงินจัดการเรียนการสอนนอกหลักสูตร", "เงินจากการจัดการเรียนการสอนนอกเหนือหลักสูตร"},
    {"LNCBO", "03", "INCMR", "เงินบริจาคอาหารกลางวัน", "เงินบริจาคค่าอาหารกลางวัน"},
    {"TUNBO", "04", "INCMR", "เงินบริจาคทุนการศึกษา", "เงินบริจาคทุนการศึกษา"},
    {"BLDBO", "05", "INCMR", "เงินบริจาบำรุงอาคารสถานที่", "เงินบริจาค่าบำรุงอาคารสถานที่"},
    {"TCHBO", "06", "INCMR", "เงินบริจาคเพื่อการเรียนการสอน", "เงินบริจาคเพื่อการเรียนการสอน"},
    {"WSDBO", "07", "INCMR", "เงินบริจาคค่าวัสดุ อุปกรณ์ ครุภัณฑ์", "เงินบริจาคค่าวัสดุ อุปกรณ์ ครุภัณฑ์"},
    {"NFXBO", "08", "INCMR", "เงินบริจาคไม่ระบุวัตถุประสงค์", "เงินบริจาคที่ไม่ระบุวัตถุประสงค์"},
    {"FORST", "09", "INCMR", "เงินผ้าป่าการศึกษา", "เงินผ้าป่าการศึกษา"},
    {"BENFT", "11", "INCMR", "เงินรายได้จากประโยชน์ในทรัพย์สิน", "เงินรายได้จากการหาประโยชน์ในทรัพย์สิน"},
    {"DINNR", "12", "INCMR", "เงินจัดเลี้ยงศิษย์เก่า", "เงินจากการจัดเลี้ยงศิษย์เก่า"},
    {"KAPAP", "15", "INCMR", "ค่าปรับผิดสัญญาการซื้อจ้าง", "เงินเบี้ยปรับค่าผิดสัญญาการซื้อจ้าง"},
    {"OTHER", "18", "INCMR", "เงินรายได้สถานศึกษาอื่น", "เงินรายได้สถานศึกษาอื่น"},
};

// Fund names and the short forms a transfer's text uses.
const std::map<std::string, std::string>& ShortNames() {
  static const std::map<std::string, std::string> t = [] {
    std::map<std::string, std::string> m = {
        {"เงินจากการจัดการเรียนการสอนนอกเหนือหลักสูตร", "เงินจัดการเรียนการสอนนอกหลักสูตร"},
        {"เงินจัดการเรียนการสอนนอกเหนือหลักสูตร", "เงินจัดการเรียนการสอนนอกหลักสูตร"},
        {"เงินบริจาคค่าอาหารกลางวัน", "เงินบริจาคอาหารกลางวัน"},
        {"เงินบริจาค่าบำรุงอาคารสถานที่", "เงินบริจาคบำรุงอาหารสถานที่"},
        {"เงินบริจาคที่ไม่ระบุวัตถุประสงค์", "เงินบริจาคไม่ระบุวัตถุประสงค์"},
        {"เงินรายได้จากการหาประโยชน์ในทรัพย์สิน", "เงินรายได้จากทรัพย์สิน"},
        {"เงินจากการจัดเลี้ยงศิษย์เก่า", "เงินจัดเลี้ยงศิษย์เก่า"},
        {"เงินเบี้ยปรับค่าผิดสัญญาการซื้อจ้าง", "เงินค่าปรับผิดสัญญาซื้อจ้าง"},
        {"เงินอุดหนุนรายหัว ประถม", "เงินรายหัว(ประถม)"},
        {"เงินอุดหนุนรายหัว มัธยม", "เงินรายหัว(มัธยม)"},
        {"เงินปัจจัยพื้นฐานนักเรียนประจำ", "เงินปัจจัยพื้นฐาน(นร.ประจำ)"},
        {"เงินค่าอาหารนักเรียนไปกลับ", "เงินปัจจัยพื้นฐาน(นร.ไปกลับ)"},
        {"เงินค่าอาหารนักเรียนพักนอน ประถม", "เงินค่าอาหาร นร.พักนอน(ประถม)"},
        {"เงินค่าอาหารนักเรียนพักนอน มัธยม", "เงินค่าอาหาร นร.พักนอน(มัธยม)"},
        {"เงินอุดหนุนโครงการอาหารกลางวัน", "เงินโครงการอาหารกลางวัน"},
        {"เงินดอกผลกองทุนเพื่อโครงการอาหารกลางวัน", "เงินดอกผลฯ อาหารกลางวัน"},
        {"เงินเรียนฟรี ค่าหนังสือแบบเรียน", "เงินเรียนฟรี (หนังสือ)"},
        {"เงินเรียนฟรี ค่าอุปกรณ์การเรียน", "เงินเรียนฟรี (อุปกรณ์ฯ)"},
        {"เงินเรียนฟรี ค่าเครื่องแบบ", "เงินเรียนฟรี (เครื่องแบบ)"},
        {"เงินเรียนฟรี ค่ากิจกรรม", "เงินเรียนฟรี (กิจกรรม)"},
        {"ด/บ ออมทรัพย์ เงินโครงการอาหารกลางวัน", "ด/บ เงินโครงการอาหารกลางวัน"},
        {"เงินอุดหนุนอาหารเสริม(นม) และอาหารกลางวัน", "เงินอุดหนุนอาหารเสริมฯ"},
        {"ดอกเบี้ยเงินอุดหนุนทั่วไป", "ด/บ เงินอุดหนุนทั่วไป"},
        {"ดอกเบี้ยเงินทดรอง", "ด/บ เงินทดรอง"},
    };
    // Names short enough to stand as they are.
    for (const char* own :
         {"รับเงิบบำรุงการศึกษา", "เงินบริจาคทุนการศึกษา", "เงินบริจาคเพื่อการเรียนการสอน", "เงินบริจาคค่าวัสดุ อุปกรณ์ ครุภัณฑ์",
          "เงินระดมทรัพยากร", "เงินขายแบบรูปรายการ", "เงินขายทรัพย์สินชำรุด", "เงินผ้าป่าการศึกษา", "เงินรายได้สถานศึกษาอื่น",
          "เงินปัจจัยพื้นฐาน ประถม", "เงินปัจจัยพื้นฐาน มัธยม", "เงินส่งเสริมกิจกรรม", "เงินส่งเสริมการจัดการเรียนรู้", "เงินสนับสนุนโครงการ",
          "เงินจำหน่ายทรัพย์สินเสื่อมชำรุด", "เงินขายรูปแบบรายการก่อสร้าง"})
      m.emplace(own, own);
    return m;
  }();
  return t;
}

// What the money group of row v still holds in the bank. A row without a group of
// its own (WG 0 or empty) counts only its own money: group 0 joins unrelated rows.
const std::string kGroupBank =
    "CASE WHEN v.WG IS NULL OR v.WG = 0 THEN v.BNK "
    "ELSE (SELECT Sum(g.BNK) FROM VORN02 g WHERE g.FYear = v.FYear AND g.WG = v.WG) END AS GroupBNK";

using Columns = std::vector<std::pair<std::string, db::Value>>;

// Changes the row of the year when there is one.
template <typename F>
void ChangeRow(int64_t idNo, F&& change) {
  db::Connection cn;
  OpenWriteConnection(cn);
  db::Recordset rs;
  rs.Open("SELECT * FROM VORN02 WHERE FYear = ? AND Id_No = ?", cn, db::adOpenKeyset, db::adLockOptimistic,
          {mdMain::CurVornYear, idNo});
  if (!rs.Eof()) {
    change(rs);
    rs.Update();
  }
  rs.Close();
  cn.Close();
}

void LowerBankColumns(db::Recordset& rs, Money amount) {
  for (const char* col : {"BNK", "FLWBNK", "AMTR"}) rs.Set(col, rs[col].Cur() - amount);
}

std::string FidOf(const TransferEntry& e) { return e.MainGrp + e.SubGrp + e.ItemCode; }

// The columns both kinds of transfer row share, in the order they are written.
Columns DatedColumns(const TransferEntry& e) {
  Columns c = DayColumns({e.D8601, e.Mnth, TrimStoredText(e.DateText)});
  AppendColumns(c, {{"FTran", "R"}, {"TrnType", "1"}, {"WRKGrp", LookupFundName(FidOf(e), "SBCATR")}});
  return c;
}

void AddItem(Columns& c, const TransferEntry& e) {
  AppendColumns(c, {{"CATR", e.CATR}, {"SBCATR", e.RKN}, {"RKN", "RTNF"}});
  AppendColumns(c, ItemColumns(e.MainGrp, e.SubGrp, e.ItemCode));
  // Still to be remitted, as its receipts are marked.
  if (e.CATR == "TAX") c.emplace_back("TXT", "Y");
  if (e.CATR == "PUB") c.emplace_back("PUB", "Y");
}

void AddAccountAndMoney(Columns& c, const TransferEntry& e, Money amount) {
  const std::string account = TrimStoredText(e.BB_Id);
  for (auto& kv : Columns{{"Ref", account},
                          {"Item", TrimStoredText(e.ItemText)},
                          {"Amt", amount},
                          {"CSH", Money()},
                          {"BNK", amount},
                          {"FLWBNK", amount},
                          {"AMTR", amount},
                          {"AMTJ", Money()},
                          {"BB_Id", account},
                          {"BB_Nm", TrimStoredText(e.Bank)}})
    c.push_back(std::move(kv));
}

void AddSettledInBank(Columns& c, int stage, const char* stepCode) {
  const RowState inBank{"BNK", "BNK", "-", ""};
  AppendColumns(c, StageColumns(stage, stepCode));
  AppendColumns(c, StateColumns(inBank));
  AppendColumns(c, SlotColumns(stage, inBank));
}

// What the source can still move, read inside the caller's write scope.
bool Refused(int64_t sourceIdNo, Money amount, bool& whole) {
  const Money left = TransferableBank(sourceIdNo);
  whole = amount == left;
  return amount > left;
}

}  // namespace

std::optional<std::string> KeptKindWorkCode(const std::string& fid) {
  // Subsidy moved to another account is subsidy still, and tax or state revenue
  // still waits to be remitted: none of it may become the school's income.
  static const std::map<std::string, std::string> kReceiptCodes = {
      {"SSDY", "SSDR"}, {"TAX", "TAXR"}, {"PUB", "PUBR"}, {"BOY", "BOYR"}};
  const auto it = kReceiptCodes.find(LookupFdbCatr(TrimStoredText(fid)));
  if (it == kReceiptCodes.end()) return std::nullopt;
  return it->second;
}

std::optional<KeptKind> KeptKindOf(const std::string& fid) {
  const std::string id = TrimStoredText(fid);
  const std::optional<std::string> code = KeptKindWorkCode(id);
  if (!code || id.size() != 6) return std::nullopt;
  return KeptKind{LookupFdbCatr(id), LookupFdbSbcatr(id), *code,       id.substr(0, 2),
                  id.substr(2, 2),   id.substr(4, 2),     GetFundName(id)};
}

const TransferItem& TransferItemAt(int index) { return kItems[std::clamp(index, 0, kTransferItems - 1)]; }

std::string TransferFundShortName(const std::string& fundName) {
  const auto it = ShortNames().find(fundName);
  return it == ShortNames().end() ? "" : it->second;
}

std::vector<TransferSource> ReadTransferSources() {
  std::vector<TransferSource> out;
  db::Connection cn;
  OpenReadConnection(cn);
  db::Recordset rs;
  // The rows that brought money into the bank: received or opened there (BT "Y"),
  // and the deposits of cash and cheques, which carry their money as the
  // withdrawal's list has them.
  rs.Open("SELECT v.Id_No, v.FID, v.WG, v.CBQID, v.BNK, v.BB_Id, " + kGroupBank +
              ", "
              "(SELECT f.Name FROM FDB f WHERE f.Id_No = v.FID LIMIT 1) AS FundName "
              "FROM VORN02 v WHERE v.FYear = ? AND (v.BT = 'Y' OR v.FTran = 'S') AND v.BNK > 0 ORDER BY v.Id_No",
          cn, {mdMain::CurVornYear});
  // What a group and an account still hold is given out once, row by row: rows of
  // one group, or of one account, never list more between them than it holds.
  std::map<int64_t, Money> groupLeft;
  std::map<std::string, Money> accountLeft;
  for (; !rs.Eof(); rs.MoveNext()) {
    TransferSource s;
    s.IdNo = rs["Id_No"].Int();
    s.WG = rs["WG"].IsNull() ? 0 : rs["WG"].Int();
    s.CBQID = rs["CBQID"].IsNull() ? 0 : rs["CBQID"].Int();
    s.FID = rs["FID"].IsNull() ? "" : TrimStoredText(rs["FID"].Text());
    s.Name = rs["FundName"].IsNull() ? "" : TrimStoredText(rs["FundName"].Text());
    Money left = rs["BNK"].Cur();
    if (s.WG != 0) {
      const auto g = groupLeft.try_emplace(s.WG, rs["GroupBNK"].Cur()).first;
      left = std::min(left, g->second);
    } else {
      left = std::min(left, rs["GroupBNK"].Cur());
    }
    const std::string account = rs["BB_Id"].IsNull() ? "" : TrimStoredText(rs["BB_Id"].Text());
    if (!account.empty()) {
      const auto a = accountLeft.try_emplace(account, GetBookBankBalance(account)).first;
      left = std::min(left, a->second);
    }
    if (left <= Money()) continue;
    if (s.WG != 0) groupLeft[s.WG] -= left;
    if (!account.empty()) accountLeft[account] -= left;
    s.Bank = left;
    out.push_back(std::move(s));
  }
  rs.Close();
  cn.Close();
  return out;
}

Money TransferableBank(int64_t sourceIdNo) {
  for (const TransferSource& s : ReadTransferSources())
    if (s.IdNo == sourceIdNo) return s.Bank;
  return Money();
}

void TakeTargetItem(TransferEntry& e) {
  e.CATR = mdMain::SelCATR;
  e.WRKCode = mdMain::SelWRKCode;
  e.RKN = mdMain::SelRKN;
  e.MainGrp = mdMain::SelMainGrp;
  e.SubGrp = mdMain::SelSubGrp;
  e.ItemCode = mdMain::SelItemCode;
}

Columns TransferColumns(const TransferEntry& e, int64_t idNo, Money amount, bool whole) {
  Columns c = KeyColumns({idNo, {idNo, idNo, e.SourceIdNo != 0 ? e.SourceIdNo : kNoSourceRow}, std::nullopt});
  AppendColumns(c, {{"BT", "Y"}, {"CSHB", "Y"}, {"CSHB_SD", "L"}});
  AppendColumns(c, DatedColumns(e));
  c.emplace_back("WRKCode", e.WRKCode);
  c.emplace_back("JBLev", "R");
  AddItem(c, e);
  AddSettledInBank(c, whole ? 1 : 2, "ACCTF");
  AddAccountAndMoney(c, e, amount);
  return c;
}

// A source that continues a row (money transferred in, moved on again) keeps that
// link: its deletion gives the money back along it.
void MarkSelfUnlessContinuing(db::Recordset& rs, int64_t sourceIdNo) {
  const int64_t cbqid = rs["CBQID"].IsNull() ? 0 : rs["CBQID"].Int();
  if (cbqid == 0 || cbqid == kNoSourceRow || cbqid == sourceIdNo) rs.Set("CBQID", sourceIdNo);
}

void ReduceSourceBank(int64_t sourceIdNo, Money amount) {
  ChangeRow(sourceIdNo, [&](db::Recordset& rs) {
    MarkSelfUnlessContinuing(rs, sourceIdNo);
    LowerBankColumns(rs, amount);
  });
}

void SaveTransfer(int64_t idNo, const TransferEntry& e, Money amount, bool whole) {
  AddJournalRow(TransferColumns(e, idNo, amount, whole));
}

std::optional<int64_t> RecordTransfer(const TransferEntry& e, Money amount) {
  db::WriteScope scope;
  bool whole = false;
  if (Refused(e.SourceIdNo, amount, whole)) return std::nullopt;
  // All of it moves as a part does: the source stays, lowered to 0.
  ReduceSourceBank(e.SourceIdNo, amount);
  const int64_t id = NextJournalId();
  SaveTransfer(id, e, amount, whole);
  return id;
}

void MarkTransferOutStep(int64_t sourceIdNo, Money amount) {
  ChangeRow(sourceIdNo, [&](db::Recordset& rs) {
    MarkSelfUnlessContinuing(rs, sourceIdNo);
    rs.Set("STEPCODE", "TNFJ");
    rs.Set("STEPNOW", "4");
    rs.Set("SPAP4", "INT");
    rs.Set("SIT4", "BNK");
    rs.Set("Status4", "ROR");
    rs.Set("Rem4", rs["Rem"]);
    rs.Set("SIT", "-");
    rs.Set("Status", "-");
    // The receipt side is lowered with the bank, or the money would count twice.
    LowerBankColumns(rs, amount);
  });
}

Columns WithdrawTransferColumns(const TransferEntry& e, int64_t idNo, int64_t sourceWG, int64_t sourceCBQID,
                                Money amount) {
  const RowLinks links{e.SourceIdNo, sourceWG, sourceCBQID != 0 ? sourceCBQID : e.SourceIdNo};
  Columns c = KeyColumns({idNo, links, std::nullopt});
  c.emplace_back("BT", "Y");
  AppendColumns(c, DatedColumns(e));
  c.emplace_back("WRKCode", "WDWTF");
  c.emplace_back("JBLev", "W");
  AddItem(c, e);
  AddSettledInBank(c, 2, "WTFR");
  AddAccountAndMoney(c, e, amount);
  return c;
}

void SaveWithdrawTransfer(int64_t idNo, const TransferEntry& e, int64_t sourceWG, int64_t sourceCBQID, Money amount) {
  AddJournalRow(WithdrawTransferColumns(e, idNo, sourceWG, sourceCBQID, amount));
}

std::optional<int64_t> RecordWithdrawTransfer(const TransferEntry& e, int64_t sourceWG, int64_t sourceCBQID,
                                              Money amount) {
  db::WriteScope scope;
  bool whole = false;
  if (Refused(e.SourceIdNo, amount, whole)) return std::nullopt;
  MarkTransferOutStep(e.SourceIdNo, amount);
  const int64_t id = NextJournalId();
  SaveWithdrawTransfer(id, e, sourceWG, sourceCBQID, amount);
  return id;
}

}  // namespace bank
