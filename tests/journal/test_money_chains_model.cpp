// The money chains against a model: a seeded random run of the school's actions,
// each through its real screen, and of edits and deletions of the rows they wrote.
// After every step the books must hold together: no figure below zero, no row
// pointing at a row that is gone, a marker on every waiting row and on no other,
// the money held by fund what the rows say came in less what went out, and the
// newest action, deleted, leaves every row as it was before it. A failing run is
// cut down to the fewest actions that still fail, and printed with its seed.
#include <chrono>
#include <functional>
#include <map>
#include <random>
#include <set>
#include <sstream>

#include "advance/frmEDIT_Yuum.h"
#include "journal/frmEDIT_Jai.h"
#include "journal/frmEDIT_RUB.h"
#include "journal/row_editor_frame.h"
#include "money_road.h"

namespace journaltest {
namespace {

enum class Kind {
  ReceiveCash,
  ReceiveBank,
  Pay,
  PayWithTax,
  Deposit,
  Withdraw,
  Transfer,
  Interest,
  RemitTax,
  ReceivePub,
  RemitPub,
  ReceiveGuarantee,
  DepositGuarantee,
  ReturnGuarantee,
  Lend,
  ReturnAdvance,
  EditPayment,
  DeleteRow,
  EditReceipt,
  EditAdvance,
  WithdrawFromMarker,
  RemitPubFromMarker,
};
const char* NameOf(Kind k) {
  static const char* const names[] = {"receive cash",
                                      "receive into the bank",
                                      "pay",
                                      "pay with tax",
                                      "deposit",
                                      "withdraw",
                                      "transfer",
                                      "interest",
                                      "remit tax",
                                      "receive state revenue",
                                      "remit state revenue",
                                      "receive a guarantee",
                                      "deposit a guarantee",
                                      "return a guarantee",
                                      "lend",
                                      "take an advance back",
                                      "edit a payment",
                                      "delete a row",
                                      "edit a receipt",
                                      "edit an advance",
                                      "withdraw from a marker",
                                      "remit state revenue from a marker"};
  return names[static_cast<int>(k)];
}

struct Action {
  Kind kind = Kind::ReceiveCash;
  int day = 1;
  int64_t satang = 0;
  int pick = 0;
  bool undo = false;  // deleted again at once: the books must be as before it
};

std::string Describe(const Action& a) {
  std::ostringstream s;
  s << "day " << a.day << ": " << NameOf(a.kind);
  if (a.satang) s << " " << Money::FromSatang(a.satang).PlainText();
  s << " (pick " << a.pick << ")";
  if (a.undo) s << ", then deleted";
  return s.str();
}

std::vector<Action> Generate(uint32_t seed, int steps) {
  std::mt19937 rng(seed);
  // Weights: money comes in more often than it can go out.
  const std::vector<std::pair<Kind, int>> weights = {
      {Kind::ReceiveCash, 10},      {Kind::ReceiveBank, 6},     {Kind::Pay, 7},
      {Kind::PayWithTax, 5},        {Kind::Deposit, 5},         {Kind::Withdraw, 5},
      {Kind::Transfer, 3},          {Kind::Interest, 2},        {Kind::RemitTax, 3},
      {Kind::ReceivePub, 3},        {Kind::RemitPub, 2},        {Kind::ReceiveGuarantee, 2},
      {Kind::DepositGuarantee, 2},  {Kind::ReturnGuarantee, 2}, {Kind::Lend, 5},
      {Kind::ReturnAdvance, 6},     {Kind::EditPayment, 3},     {Kind::DeleteRow, 6},
      {Kind::EditReceipt, 3},       {Kind::EditAdvance, 2},     {Kind::WithdrawFromMarker, 2},
      {Kind::RemitPubFromMarker, 2}};
  int total = 0;
  for (const auto& w : weights) total += w.second;
  std::vector<Action> out;
  for (int i = 0; i < steps; ++i) {
    Action a;
    int r = std::uniform_int_distribution<int>(0, total - 1)(rng);
    for (const auto& [k, w] : weights) {
      if (r < w) {
        a.kind = k;
        break;
      }
      r -= w;
    }
    a.day = 1 + i * 28 / steps;
    a.satang = std::uniform_int_distribution<int64_t>(1, 60)(rng) * 5000;  // 50 to 3,000 baht
    if (std::uniform_int_distribution<int>(0, 4)(rng) == 0) a.satang += 25;
    a.pick = std::uniform_int_distribution<int>(0, 99)(rng);
    a.undo = a.kind != Kind::DeleteRow && a.kind != Kind::EditPayment && a.kind != Kind::EditReceipt &&
             a.kind != Kind::EditAdvance && std::uniform_int_distribution<int>(0, 6)(rng) == 0;
    out.push_back(a);
  }
  return out;
}

// A row as the invariants read it.
struct Stored {
  int64_t id = 0, WG = 0, CBQID = 0, CSHMJ = 0, WDJ = 0;
  std::string FID, WRKCode, RKN, FTran, YM, Status, BB_Id, KNNBY, HUGX;
  Money Amt, CSH, BNK, CHQ, HNDBal, DBT;
  std::string all;  // every column, Null and empty alike, zero amounts as empty
};

class MoneyModel : public MoneyRoad {
 protected:
  void SetUp() override {
    MoneyRoad::SetUp();
    if (HasFatalFailure()) return;
    Fresh();
  }

  // A new database and a new journal screen, as at the start of a run.
  void Fresh() {
    forms::Runtime::Get().Reset();
    h.SetFailureHook([this](const std::string& m) {
      if (screenFault_.empty()) screenFault_ = m;
    });
    h.ClearBoxes();
    while (h.PendingAnswers() > 0) forms::MsgBox("", forms::vbYesNo, "");
    mdMain::ResetSharedState();
    db::Connection::ReleaseIdle();
    std::filesystem::remove(dir_ / "myVorn.mdb");
    mdMain::ConnPrefix = mdMain::kConnPrefixText;
    mdMain::DbPath = (dir_ / "myVorn.mdb").string();
    ASSERT_TRUE(EnsureDatabase());
    mdMain::CurVornYear = "2564";
    mdMain::SchoolLevel = "P";
    AddAccounts();
    Insert("BILL", {{"FYear", "2564"}, {"LOT", "1"}});
    lastId_ = 0;
    vouchers_ = 0;
    documents_ = 0;
    screenFault_.clear();
    // The alerts the screens raise are read and closed.
    for (const char* alert : {"frmErrorNoMoney", "frmErrorNoMoney02", "frmErrorAboutDate"})
      h.OnModal(alert, [](forms::Form& s) { s.Unload(); });
    f_ = &OpenOn(0);
  }

  std::map<int64_t, Stored> Rows() {
    std::map<int64_t, Stored> out;
    db::Connection cn;
    OpenReadConnection(cn);
    db::Recordset rs;
    rs.Open("SELECT * FROM VORN02 WHERE FYear = '2564' ORDER BY Id_No", cn);
    const int n = rs.ColumnCount();
    auto text = [&](const char* c) { return rs[c].IsNull() ? std::string() : TrimStoredText(rs[c].Text()); };
    auto num = [&](const char* c) { return rs[c].IsNull() ? int64_t{0} : rs[c].Int(); };
    auto cur = [&](const char* c) { return rs[c].IsNull() ? Money() : rs[c].Cur(); };
    for (; !rs.Eof(); rs.MoveNext()) {
      Stored s;
      s.id = num("Id_No");
      s.WG = num("WG");
      s.CBQID = num("CBQID");
      s.CSHMJ = num("CSHMJ");
      s.WDJ = num("WDJ");
      s.FID = text("FID");
      s.WRKCode = text("WRKCode");
      s.RKN = text("RKN");
      s.FTran = text("FTran");
      s.YM = text("YM");
      s.Status = text("Status");
      s.BB_Id = text("BB_Id");
      s.KNNBY = text("KNNBY");
      s.HUGX = text("HUGX");
      s.Amt = cur("Amt");
      s.CSH = cur("CSH");
      s.BNK = cur("BNK");
      s.CHQ = cur("CHQ");
      s.HNDBal = cur("HNDBal");
      s.DBT = cur("DBT");
      for (int i = 0; i < n; ++i) {
        std::string v = rs[i].IsNull() ? std::string() : TrimStoredText(rs[i].Text());
        if (v == "0") v.clear();
        s.all += v + '|';
      }
      out.emplace(s.id, std::move(s));
    }
    rs.Close();
    cn.Close();
    return out;
  }

  // Every other table of the file, as text.
  std::map<std::string, std::string> OtherTables() {
    std::map<std::string, std::string> out;
    db::Connection cn;
    OpenReadConnection(cn);
    for (const TableDef& t : DatabaseTables()) {
      if (std::string(t.name) == "VORN02") continue;
      db::Recordset rs;
      rs.Open(std::string("SELECT * FROM ") + t.name + " ORDER BY rowid", cn);
      std::string& text = out[t.name];
      for (; !rs.Eof(); rs.MoveNext()) {
        for (int i = 0; i < rs.ColumnCount(); ++i) text += (rs[i].IsNull() ? std::string() : rs[i].Text()) + '|';
        text += '\n';
      }
      rs.Close();
    }
    cn.Close();
    return out;
  }

  // What a row says came in (+) or went out (-) of the fund it names; a transfer
  // moves its amount from the fund of the row it was moved from.
  static void Flow(const Stored& r, const std::map<int64_t, Stored>& rows, std::map<std::string, Money>& by) {
    if (r.RKN == "RTNF") {
      by[r.FID] += r.Amt;
      const auto src = rows.find(r.WRKCode == "WDWTF" ? r.WG : r.CBQID);
      if (src != rows.end()) by[src->second.FID] -= r.Amt;
      return;
    }
    const std::string& c = r.WRKCode;
    // Money moved between cash and the bank, or handed back by the area office.
    if (c == "WDW" || r.FTran == "W" || r.FTran == "S" || c == "KN1" || c == "KN2") return;
    if (c == "YMM" || c == "FK1" || c == "FK2" || r.FTran == "J") {
      by[r.FID] -= r.Amt;
      return;
    }
    if (c == "KNN") {
      if (r.KNNBY == "CSH") by[r.FID] += r.Amt;
      return;
    }
    by[r.FID] += r.Amt;
  }

  // The first invariant the books break; "" when they hold.
  std::string Broken() {
    if (!screenFault_.empty()) return "the screens: " + screenFault_;
    const auto rows = Rows();
    std::map<int64_t, Money> cash, bank, debtors;
    std::map<std::string, Money> accounts, held, flowed;
    for (const auto& [id, r] : rows) {
      cash[r.WG] += r.HNDBal;
      bank[r.WG] += r.BNK;
      debtors[r.WG] += r.DBT;
      if (!r.BB_Id.empty()) accounts[r.BB_Id] += r.BNK;
      held[r.FID] += r.CSH + r.BNK + r.CHQ;
      Flow(r, rows, flowed);
      if (r.YM != "Y")
        for (const auto& [col, to] :
             {std::pair<const char*, int64_t>{"CBQID", r.CBQID}, {"CSHMJ", r.CSHMJ}, {"WDJ", r.WDJ}})
          if (to != 0 && to != 999 && to != id && !rows.count(to))
            return "row " + std::to_string(id) + " (" + r.WRKCode + ") names row " + std::to_string(to) + " in " + col +
                   ", which is gone";
    }
    for (const auto& [g, m] : cash)
      if (m < Money()) return "the cash of money group " + std::to_string(g) + " is " + m.PlainText();
    for (const auto& [g, m] : bank)
      if (m < Money()) return "the bank money of money group " + std::to_string(g) + " is " + m.PlainText();
    for (const auto& [g, m] : debtors)
      if (m < Money()) return "the debtors of money group " + std::to_string(g) + " are " + m.PlainText();
    for (const auto& [a, m] : accounts)
      if (m < Money()) return "account " + a + " holds " + m.PlainText();
    std::set<std::string> funds;
    for (const auto& [k, v] : held) funds.insert(k);
    for (const auto& [k, v] : flowed) funds.insert(k);
    for (const std::string& fid : funds)
      if (held[fid] != flowed[fid])
        return "fund " + fid + " holds " + held[fid].PlainText() + " but its rows say " + flowed[fid].PlainText();
    // A marker on every waiting row and on no other.
    f_->LoadJournalMonth("10");
    for (int r = 0; r < f_->mfgVornTrans.Rows.get(); ++r) {
      const int64_t id = journal::CellNumber(f_->mfgVornTrans.TextMatrix(r, journal::kColIdNo));
      const auto it = rows.find(id);
      if (it == rows.end()) continue;
      const bool marked = f_->MarkerOfRow(r) != journal::MarkerKind::None;
      const bool waiting = it->second.Status == "ROR";
      if (marked != waiting)
        return "row " + std::to_string(id) + " (" + it->second.WRKCode + ", " + it->second.Status + ") " +
               (marked ? "shows a marker but waits for nothing" : "waits but shows no marker");
    }
    return "";
  }

  std::string AmountText(const Action& a) { return Money::FromSatang(a.satang).PlainText(); }

  // The n-th row of the journal (counted round) whose work code is one of `codes`;
  // 0 when there is none.
  int64_t RowOf(const std::vector<std::string>& codes, int n, bool waiting = false) {
    std::vector<int64_t> ids;
    for (const auto& [id, r] : Rows())
      if (std::find(codes.begin(), codes.end(), r.WRKCode) != codes.end() && (!waiting || r.Status == "ROR"))
        ids.push_back(id);
    return ids.empty() ? 0 : ids[static_cast<size_t>(n) % ids.size()];
  }

  void Run(const Action& a) {
    auto& f = *f_;
    const std::string amount = AmountText(a);
    switch (a.kind) {
      case Kind::ReceiveCash: Receive(f, a.day, amount, false); break;
      case Kind::ReceiveBank: Receive(f, a.day, amount, true); break;
      case Kind::Pay: Pay(f, a.day, amount, false, a.pick); break;
      case Kind::PayWithTax: Pay(f, a.day, amount, true, a.pick); break;
      case Kind::Deposit: Deposit(f, a.day, a.pick); break;
      case Kind::Withdraw: Withdraw(f, a.day, a.pick, amount); break;
      case Kind::Transfer: Transfer(f, a.day, a.pick, amount); break;
      case Kind::Interest: Interest(f, a.day, amount); break;
      case Kind::RemitTax: RemitTax(f, a.day); break;
      case Kind::ReceivePub: ReceivePub(f, a.day, amount); break;
      case Kind::RemitPub: RemitPub(f, a.day); break;
      case Kind::ReceiveGuarantee: ReceiveGuarantee(f, a.day, amount); break;
      case Kind::DepositGuarantee:
        if (const int64_t id = RowOf({"RB1"}, a.pick, true)) DepositGuarantee(f, a.day, id);
        break;
      case Kind::ReturnGuarantee: ReturnGuarantee(f, a.day); break;
      case Kind::Lend: Lend(f, a.day, a.pick, amount); break;
      case Kind::ReturnAdvance:
        if (const int64_t id = RowOf({"YMM"}, a.pick, true)) ReturnAdvance(f, a.day, id);
        break;
      case Kind::WithdrawFromMarker:
        if (const int64_t id = RowOf({"PUBR", "INTR", "SVCHQ"}, a.pick, true)) WithdrawFromMarker(f, a.day, id);
        break;
      case Kind::RemitPubFromMarker:
        if (const int64_t id = RowOf({"PUBR", "WDW"}, a.pick, true)) RemitPubFromMarker(f, a.day, id);
        break;
      case Kind::EditPayment:
        if (const int64_t id = RowOf({"SSDJ", "INCMJ"}, a.pick)) EditAmount(f, "frmEDIT_Jai", id, amount);
        break;
      case Kind::EditReceipt:
        if (const int64_t id = RowOf({"SSDR", "INCMR"}, a.pick)) EditAmount(f, "frmEDIT_RUB", id, amount);
        break;
      case Kind::EditAdvance:
        if (const int64_t id = RowOf({"YMM"}, a.pick)) EditAmount(f, "frmEDIT_Yuum", id, amount);
        break;
      case Kind::DeleteRow: {
        const auto rows = Rows();
        if (rows.empty()) break;
        auto it = rows.begin();
        std::advance(it, a.pick % static_cast<int>(rows.size()));
        Delete(f, it->first);
        break;
      }
    }
    h.ClearBoxes();
    // A screen left without recording hands the journal back as its close would.
    if (f.picDataEntryRub.Visible.get() || f.picDataEntryJai.Visible.get() || !f.imgBtnAddNewRub.Visible.get()) {
      f.picDataEntryRub.Visible = false;
      f.picDataEntryJai.Visible = false;
      f.picWorkGroup.Visible = false;
      f.ResetJournalIdle();
    }
  }

  // Edit mode on row id; the editor's amount box retyped, then record.
  void EditAmount(class frmMain_RubJai& f, const std::string& editor, int64_t id, const std::string& amount) {
    const int row = GridRowOf(f, id);
    if (row < 0) return;
    f.imgBtnEditRub.Click();
    h.OnModal(editor, [&](forms::Form& e) {
      h.Advance(500);
      forms::TextBox* box = nullptr;
      forms::Control* recd = nullptr;
      if (editor == "frmEDIT_Yuum") {
        box = &frmEDIT_Yuum().txtDataEntry[4];
        recd = &frmEDIT_Yuum().imgBtnRecd;
      } else {
        auto& ed = dynamic_cast<journal::RowEditorFrame&>(e);
        box = &ed.txtDataEntry[4];
        recd = &ed.imgBtnRecd;
      }
      if (box->Reachable()) {
        box->Focus();
        box->Text = "";
        box->Type(amount);
      }
      if (recd->Reachable()) recd->Click();
      if (e.Loaded()) e.Unload();
    });
    f.mfgVornTrans.ClickCell(row, 3);
    h.ClearModal(editor);
    h.Advance(1000);
    if (f.JournalMode == "Edit") f.ResetJournalIdle();
  }

  // Runs the actions from a fresh start; the step that broke the books and how, or
  // {-1, ""} when they held to the end.
  std::pair<int, std::string> Replay(const std::vector<Action>& actions) {
    Fresh();
    for (size_t i = 0; i < actions.size(); ++i) {
      const Action& a = actions[i];
      const auto before = Rows();
      const auto others = a.undo ? OtherTables() : std::map<std::string, std::string>{};
      try {
        Run(a);
      } catch (const std::exception& e) {
        return {static_cast<int>(i), std::string("the screens threw: ") + e.what()};
      } catch (const forms::HeadlessFailure&) {
        return {static_cast<int>(i), "the screens: " + screenFault_};
      } catch (const forms::ProgramEnded&) {
        return {static_cast<int>(i), "the program ended"};
      }
      std::string broken = Broken();
      if (broken.empty() && a.undo) {
        // The action's own rows deleted, newest action first: every row as before it.
        const auto after = Rows();
        std::vector<int64_t> made;
        for (const auto& [id, r] : after)
          if (!before.count(id)) made.push_back(id);
        for (int64_t id : made)
          if (Rows().count(id)) Delete(*f_, id);
        h.ClearBoxes();
        const auto undone = Rows();
        for (const auto& [id, r] : before) {
          const auto it = undone.find(id);
          if (it == undone.end()) {
            broken = "undoing it deleted row " + std::to_string(id) + " (" + r.WRKCode + ")";
            break;
          }
          if (it->second.all != r.all) {
            broken = "undoing it left row " + std::to_string(id) + " (" + r.WRKCode + ") changed:\n  was " + r.all +
                     "\n  now " + it->second.all;
            break;
          }
        }
        if (broken.empty() && undone.size() != before.size()) broken = "undoing it left rows of its own";
        if (broken.empty())
          for (const auto& [table, text] : OtherTables())
            if (others.at(table) != text) {
              broken = "undoing it left table " + table + " changed:\n  was " + others.at(table) + "\n  now " + text;
              break;
            }
        if (broken.empty()) broken = Broken();
      }
      if (!broken.empty()) return {static_cast<int>(i), broken};
    }
    return {-1, ""};
  }

  // Runs seed's actions; on a failure, cuts the run down to the fewest actions that
  // still break the books, and reports it.
  void Check(uint32_t seed, int steps) {
    std::vector<Action> actions = Generate(seed, steps);
    auto [at, why] = Replay(actions);
    if (at < 0) return;
    actions.resize(static_cast<size_t>(at) + 1);
    // Cut out runs of actions, long ones first, while the books still break.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(45);
    for (size_t chunk = actions.size() / 2; chunk >= 1 && std::chrono::steady_clock::now() < deadline;) {
      bool cut = false;
      for (size_t from = 0; from + 1 < actions.size() && std::chrono::steady_clock::now() < deadline;) {
        std::vector<Action> shorter = actions;
        const size_t n = std::min(chunk, shorter.size() - 1 - from);
        shorter.erase(shorter.begin() + static_cast<long>(from), shorter.begin() + static_cast<long>(from + n));
        auto [a2, why2] = Replay(shorter);
        if (a2 >= 0) {
          shorter.resize(static_cast<size_t>(a2) + 1);
          actions = shorter;
          why = why2;
          cut = true;
        } else {
          from += n;
        }
      }
      if (!cut) chunk /= 2;
    }
    std::ostringstream s;
    s << "seed " << seed << ": the books break after " << actions.size() << " actions:\n";
    for (const Action& a : actions) s << "  " << Describe(a) << "\n";
    s << "  -> " << why;
    ADD_FAILURE() << s.str();
  }

  class frmMain_RubJai* f_ = nullptr;
  std::string screenFault_;
};

class MoneyChainsModel : public MoneyModel, public ::testing::WithParamInterface<uint32_t> {};

TEST_P(MoneyChainsModel, TheBooksHoldTogetherThroughEveryStep) { Check(GetParam(), 300); }

INSTANTIATE_TEST_SUITE_P(Seeds, MoneyChainsModel, ::testing::Values(11u, 2026u, 40404u, 101u, 205u, 401u, 777u));

}  // namespace
}  // namespace journaltest
