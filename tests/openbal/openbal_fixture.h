#pragma once
// Brought-forward rows of fiscal year 2564 over a fresh database, and the
// pickers of the opening-balance screens answered as their user would.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "core/lookups.h"
#include "core/mdMain.h"
#include "journal/payment_fixture.h"
#include "openbal/frmEDIT_YokMa.h"
#include "openbal/frmYokMa.h"
#include "openbal/yokma_write.h"
#include "platform/forms/runtime.h"

namespace db {
// Stored values read as "Null", "'text'", or their number in failures.
inline void PrintTo(const Value& v, std::ostream* os) {
  if (v.IsNull()) *os << "Null";
  else if (v.IsText()) *os << "'" << v.Text() << "'";
  else *os << v.Text();
}
}  // namespace db

namespace openbaltest {

using journaltest::Baht;
using journaltest::Row;
using openbal::Writer;
using openbal::YokMaEntry;

inline constexpr const char* kAccountId = "981-0-12345-6";
inline constexpr const char* kAccountBank = "ธนาคารกรุงไทย";
inline constexpr const char* kAccountName = "กรุงไทย ออมทรัพย์ 981-0-12345-6";

class OpenBalTest : public journaltest::PaymentTest {
 protected:
  // The journal's edit click on the row: its codes handed over, then the editor.
  class frmEDIT_YokMa& OpenFor(int64_t id) {
    const Row r = ReadRow(id);
    mdMain::SelectedIdNo = id;
    mdMain::SelMainGrp = r.at("MainGrp").Text();
    mdMain::SelSubGrp = r.at("SubGrp").Text();
    mdMain::SelItemCode = r.at("ItemCode").Text();
    mdMain::SelCATR = r.at("CATR").Text();
    mdMain::SelSBCATR = r.at("SBCATR").Text();
    mdMain::SelRKN = r.at("RKN").Text();
    mdMain::YokMaEditMode = "Edit";
    mdMain::SubMenuCode = r.at("WRKCode").Text();
    mdMain::CallerTag = "RubJai";
    auto& e = frmEDIT_YokMa();
    e.Show();
    return e;
  }
  void SetUp() override {
    PaymentTest::SetUp();
    if (HasFatalFailure()) return;
    mdMain::CurFoodOfficer = "นางสาวอรุณี ใจดี";
    AddAccount(1, kAccountId, kAccountName);
  }

  // The chart item `fid` as the pickers hand it over.
  static void ChooseItem(const std::string& fid) {
    mdMain::SelMainGrp = fid.substr(0, 2);
    mdMain::SelSubGrp = fid.substr(2, 2);
    mdMain::SelItemCode = fid.substr(4, 2);
    mdMain::SelFID = fid;
    mdMain::SelCATR = LookupFdbCatr(fid);
    mdMain::SelSBCATR = LookupFdbSbcatr(fid);
    mdMain::SelRKN = LookupFdbRkn(fid);
    mdMain::SelName = LookupFundName(fid, "Name");
  }

  // An entry of `fid` in `form` (medium for the area office, the test account for
  // the bank), with the codes the item list hands over.
  static YokMaEntry Entry(const std::string& fid, const std::string& form, Money amount,
                          const std::string& medium = "") {
    YokMaEntry e;
    e.fiscalYear = "2564";
    e.d8601 = 20201001;
    e.dateText = "1 ต.ค. 63";
    e.itemText = "ยอดยกมา " + fid;
    e.borrower = form == "DBT" ? "นายสมชาย ยืมเงิน" : "";
    e.amount = amount;
    e.form = form;
    static const char* const forms[] = {"CSH", "BNK", "DBT", "FZN"};
    for (int i = 0; i < 4; ++i)
      if (form == forms[i]) e.tfNo = std::to_string(i + 1);
    if (form == "BNK") {
      e.bankId = kAccountId;
      e.bankName = "กรุงไทย ออมทรัพย์ " + std::string(kAccountId);
    }
    e.medium = medium;
    e.mainGrp = fid.substr(0, 2);
    e.subGrp = fid.substr(2, 2);
    e.itemCode = fid.substr(4, 2);
    e.catr = LookupFdbCatr(fid);
    e.sbcatr = LookupFdbSbcatr(fid);
    // The item list hands the guarantees over by their kind of guarantee.
    e.rkn = e.catr == "PKN" ? e.sbcatr : LookupFdbRkn(fid);
    return e;
  }

  // Adds the balance through the add writer; returns its Id_No.
  int64_t AddBalance(YokMaEntry e) {
    e.idNo = NextJournalId();
    EXPECT_TRUE(openbal::WriteYokMaRow(Writer::Add, e));
    lastId_ = e.idNo;
    return e.idNo;
  }

  // The account list answers with the test account, to whichever screen opened it.
  void AnswerAccountList() {
    h.OnModal("frmBookBankList", [](forms::Form& f) {
      mdMain::SelBank = kAccountBank;
      mdMain::SelAcc = "ออมทรัพย์";
      mdMain::SelBB_Id = kAccountId;
      mdMain::SelBB_Nm = kAccountName;
      const std::string opener = mdMain::CallerTag == "YokMa" ? "frmYokMa" : "frmEDIT_YokMa";
      f.Unload();
      forms::FormByName(opener).TimerNamed("tmrBankName").Enabled = true;
    });
  }

  // The item list of the opening-balances screen answers with `fid`.
  void AnswerItemList(const std::string& fid) {
    h.OnModal("frmListRaiKanRubYokMa", [fid](forms::Form& f) {
      ChooseItem(fid);
      f.Unload();
      forms::FormByName("frmYokMa").TimerNamed("tmrSelectVornItem").Enabled = true;
    });
  }
};

}  // namespace openbaltest
