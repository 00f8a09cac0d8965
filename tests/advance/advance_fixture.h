#pragma once
// The advance screens over the remittance fixture: the lists they open answered
// as the officer answers them.
#include "advance/advance_rows.h"
#include "advance/frmUG_Kuun.h"
#include "core/mdMain.h"
#include "platform/forms/runtime.h"
#include "remit/remit_fixture.h"

namespace advancetest {

class AdvanceTest : public remittest::RemitTest {
 protected:
  // The advance screen's voucher list answers voucher บย.1, and its cash list
  // the subsidy's cash row `cash`.
  void AnswerAdvanceLists(int64_t cash) {
    h.OnModal("frmShwBillJai", [](forms::Form& s) {
      mdMain::SelRef = "บย.1";
      forms::FormByName("frmYuum").TimerNamed("tmrYuumNo").Enabled = true;
      s.Unload();
    });
    h.OnModal("frmCashForPay", [this, cash](forms::Form& s) {
      const journaltest::Row r = ReadRow(cash);
      mdMain::SelectedIdNo = cash;
      mdMain::SelectedLinkID = r.at("LinkID").Int();
      mdMain::SelectedWG = r.at("WG").Int();
      mdMain::SelectedCBQID = cash;
      mdMain::SelCATR = "SSDY";
      mdMain::SelMainGrp = "02";
      mdMain::SelSubGrp = "01";
      mdMain::SelItemCode = "03";
      mdMain::SelName = "เงินอุดหนุน";
      mdMain::SrcCashAvail = advance::LotCashLeft(r.at("WG").Int());
      forms::FormByName("frmYuum").TimerNamed("tmrSelectVornItem").Enabled = true;
      s.Unload();
    });
  }
  // An October advance of `amount` out of the subsidy's cash row `lot` (its own
  // link and group), saved as the advance screen saves it; the new row's number.
  int64_t SaveSubsidyAdvance(int64_t lot, int64_t d8601, const std::string& dateText, const std::string& voucher,
                             Money amount) {
    advance::AdvanceEntry e;
    e.D8601 = d8601;
    e.Month = "10";
    e.DateText = dateText;
    e.Voucher = voucher;
    e.Item = "จ่ายเงินยืม";
    e.Amount = amount;
    e.LotIdNo = e.LotLinkID = e.LotWG = lot;
    e.CATR = "SSDY";
    e.MainGrp = "02";
    e.SubGrp = "01";
    e.ItemCode = "03";
    lastId_ = advance::SaveAdvance(e);
    return lastId_;
  }
  // The return screen opened from the journal's marker of a subsidy advance for
  // `amount` (the advance's row and lot already handed over), its voucher list
  // answering บค.7.
  class frmUG_Kuun& OpenReturnOf(Money amount) {
    mdMain::SelFID = "020103";
    mdMain::HandOverAmount = amount;
    mdMain::SelItemText = "ส่งคืนเงินยืม (เงินอุดหนุน)";
    h.OnModal("frmShwBillJai", [](forms::Form& s) {
      mdMain::SelRef = "บค.7";
      forms::FormByName("frmUG_Kuun").TimerNamed("tmrKuunNo").Enabled = true;
      s.Unload();
    });
    auto& f = frmUG_Kuun();
    f.Show();
    h.Advance(500);
    return f;
  }
};

}  // namespace advancetest
