/*
 * Writes guarantee rows through guarantee::RecordGuaranteeStep, so tests start from rows the real
 * recorder made instead of hand-built ones. Entry prepares the data of one step from its code, and
 * RecordChain passes up to three such entries to the recorder, linking the later ones to the
 * receipt by its id. That id is the chain's WG, by which Sums adds up a chain. Changes and Text
 * read single rows back for comparison.
 */
#pragma once
// A fresh journal of fiscal year 2564 with the two guarantee items, and the steps
// of one guarantee recorded as the screens record them.
#include "core/lookups.h"
#include "core/mdMain.h"
#include "guarantee/guarantee_steps.h"
#include "journal/payment_fixture.h"

namespace guaranteetest {

using journaltest::Baht;
using journaltest::Row;

class GuaranteeTest : public journaltest::PaymentTest {
 protected:
  void SetUp() override {
    PaymentTest::SetUp();
    // A fatal assertion in the base SetUp leaves just that function, so it has to be checked here
    // before anything is inserted.
    if (HasFatalFailure()) return;
    Insert("FDB", {{"Id_No", "020801"}, {"Name", "เงินประกันสัญญา"}, {"SBCATR", "PKN1"}, {"CATR", "PKN"}});
    Insert("FDB", {{"Id_No", "020901"}, {"Name", "เงินประกันซอง"}, {"SBCATR", "PKN2"}, {"CATR", "PKN"}});
    mdMain::WorkingMonth = "01";
  }

  static guarantee::StepEntry Entry(const std::string& code, const std::string& form, int64_t baht,
                                    int64_t d8601 = 20210110) {
    guarantee::StepEntry e;
    e.stepCode = code;
    e.moneyForm = form;
    // Any form other than CSH or CHQ, such as GRT, gets medium 3.
    e.mediumNo = form == "CSH" ? "1" : form == "CHQ" ? "2" : "3";
    e.d8601 = d8601;
    e.month = "01";
    // The day comes from the last two digits, 20210110 giving 10; the month text is fixed, so
    // d8601 must lie in January 2021.
    e.dateText = std::to_string(d8601 % 100) + " ม.ค. 64";
    e.voucher = guarantee::KindOf(code) == guarantee::StepKind::Receipt   ? "บร.1/3"
                : guarantee::KindOf(code) == guarantee::StepKind::Deposit ? "บฝ.9"
                                                                          : "บค.4";
    e.itemText = "เงินประกัน " + code;
    e.secondDate = guarantee::KindOf(code) == guarantee::StepKind::Receipt ? "" : "30 ก.ย. 64";
    e.amount = Baht(baht);
    e.mainGrp = "02";
    // With main group 02 and item 01 this points at 020901 for a bid and 020801 for a contract,
    // the items inserted in SetUp.
    e.subGrp = guarantee::IsBid(code) ? "09" : "08";
    e.itemCode = "01";
    return e;
  }

  struct Chain {
    int64_t receipt = 0, deposit = 0, ret = 0;
  };
  // Receipt, then (unless skipped) deposit, then return, as the screen records them.
  Chain RecordChain(const std::string& form, guarantee::Recorder who, bool bid = false, bool deposit = true,
                    bool ret = true) {
    const char k = bid ? '2' : '1';
    Chain c;
    c.receipt = guarantee::RecordGuaranteeStep(Entry(std::string("RB") + k, form, 1000), 0, 0, 0);
    if (deposit) {
      guarantee::StepEntry d = Entry(std::string("FK") + k, form, 1000, 20210112);
      d.recorder = who;
      d.linkId = c.receipt;
      d.wg = c.receipt;
      d.cbqid = c.receipt;
      c.deposit = guarantee::RecordGuaranteeStep(d, c.receipt, 0, 0);
    }
    if (ret) {
      guarantee::StepEntry r = Entry(std::string("KN") + k, form, 1000, 20210120);
      r.recorder = who;
      r.linkId = c.receipt;
      r.wg = c.receipt;
      // Names the step just before the return: the deposit, or the receipt when the deposit was
      // skipped.
      r.cbqid = deposit ? c.deposit : c.receipt;
      c.ret = guarantee::RecordGuaranteeStep(r, 0, deposit ? c.deposit : 0, c.receipt);
    }
    return c;
  }

  // The sums of the money columns over chain wg.
  std::map<std::string, Money> Sums(int64_t wg) {
    std::map<std::string, Money> s;
    db::Connection cn;
    OpenReadConnection(cn);
    db::Recordset rs;
    rs.Open("SELECT * FROM VORN02 WHERE FYear = '2564' AND WG = ?", cn, std::vector<db::Value>{wg});
    while (!rs.Eof()) {
      // A column starts from a default Money on first use; a wg without rows gives an empty map,
      // not zeros.
      for (const char* c : {"CSH", "CHQ", "FZN", "PAKN", "FLWCSH", "HNDBal"}) s[c] = s[c] + rs[c].Cur();
      rs.MoveNext();
    }
    rs.Close();
    cn.Close();
    return s;
  }
  // The columns in which row id differs from `was`, as "col: was -> now".
  std::string Changes(int64_t id, const Row& was) {
    std::string out;
    const Row now = ReadRow(id);
    for (const auto& [col, v] : was)
      if (!(now.at(col) == v)) out += col + ": " + v.Text() + " -> " + now.at(col).Text() + "; ";
    return out;
  }
  std::string Text(int64_t id, const char* col) { return TrimStoredText(ReadRow(id).at(col).Text()); }
};

}  // namespace guaranteetest
