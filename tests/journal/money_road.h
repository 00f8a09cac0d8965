#pragma once
// The school's money moved through the running journal screen, one action a step,
// each as the user takes it: cash and bank receipts, payments with and without tax,
// deposits, withdrawals, transfers, interest, remittances, guarantees and advances.
// Every step picks its days in October 2563 (the month the journal shows) and
// reports whether the screen recorded anything.
#include <string>

#include "advance/frmUG_Kuun.h"
#include "advance/frmYuum.h"
#include "advance/frmtYKuunSelect.h"
#include "bank/account_pickers.h"
#include "bank/frmBank_SaveCSH.h"
#include "bank/frmBank_SubMenu.h"
#include "bank/frmBank_Transfer.h"
#include "bank/frmBank_WDW.h"
#include "bank/frmBankTrans.h"
#include "bank/frmUG_WDW.h"
#include "core/journal_rules.h"
#include "core/mdMain.h"
#include "guarantee/frmPraKun.h"
#include "guarantee/frmUG_PraKun_Fak_Kuun.h"
#include "chart/frmListRaiKanRub.h"
#include "journal/payment_cash.h"
#include "remit/frmPUBJai.h"
#include "remit/frmPUBSelect.h"
#include "remit/frmTAXJai.h"
#include "remit/frmTAXSelect.h"
#include "remit/remit_fixture.h"
#include "remit/remit_road.h"
#include "remit/single_remit.h"

namespace journaltest {

class MoneyRoad : public remittest::RoadTest {
 protected:
  static constexpr const char* kAccountA = "111-1-11111-1";
  static constexpr const char* kAccountB = "222-2-22222-2";

  void AddAccounts() {
    Insert("BookBank", {{"BB_No", 1}, {"Bank", "ธนาคารกรุงไทย"}, {"BB_Id", kAccountA}, {"BB_Nm", "เงินอุดหนุน"}});
    Insert("BookBank", {{"BB_No", 2}, {"Bank", "ธนาคารออมสิน"}, {"BB_Id", kAccountB}, {"BB_Nm", "เงินรายได้สถานศึกษา"}});
  }
  static int64_t Oct(int day) { return 20201000 + day; }
  static int RowWith(forms::FlexGrid& g, int col, const std::string& text) {
    for (int r = 0; r < g.Rows.get(); ++r)
      if (TrimStoredText(g.TextMatrix(r, col)) == text) return r;
    return -1;
  }
  int64_t Int(int64_t id, const char* col) {
    const Row r = ReadRow(id);
    const auto it = r.find(col);
    return it == r.end() || it->second.IsNull() ? 0 : it->second.Int();
  }
  int64_t NewestId() {
    db::Connection cn;
    OpenReadConnection(cn);
    db::Recordset rs;
    rs.Open("SELECT Max(Id_No) AS M FROM VORN02", cn);
    const int64_t m = rs["M"].IsNull() ? 0 : rs["M"].Int();
    rs.Close();
    cn.Close();
    return m;
  }

  // The amount, or what a list shows is there when that is less.
  static std::string AtMost(const std::string& amount, const std::string& listedText) {
    const auto want = Money::Parse(amount);
    const auto there = Money::Parse(TrimStoredText(listedText));
    if (want && there && *there > Money() && *there < *want) return there->PlainText();
    return amount;
  }

  // The account a row's bank money lies in.
  std::string AccountOfRow(const std::string& idNo) {
    return FirstAccount("SELECT BB_Id FROM VORN02 WHERE FYear = '2564' AND Id_No = ?", idNo);
  }
  std::string FirstAccount(const std::string& sql, const std::string& key) {
    db::Connection cn;
    OpenReadConnection(cn);
    db::Recordset rs;
    rs.Open(sql, cn, {key});
    const std::string v =
        rs.Eof() || rs["BB_Id"].IsNull() ? std::string(kAccountA) : TrimStoredText(rs["BB_Id"].Text());
    rs.Close();
    cn.Close();
    return v;
  }

  // The per-head subsidy received on day, in cash or into account A.
  void Receive(class frmMain_RubJai& f, int day, const std::string& amount, bool bank) {
    PickPerHeadSubsidy(h, f);
    PickCalendarDay(f, 0, Oct(day));
    f.txtDataEntryRub[1].Type("บร.1/" + std::to_string(++documents_));
    f.txtDataEntryRub[1].PressKey(forms::vbKeyReturn);
    f.txtDataEntryRub[4].Text = "";
    f.txtDataEntryRub[4].Type(amount);
    if (bank) {
      h.OnModal("frmBnkAccIN", [&](forms::Form&) {
        auto& p = frmBnkAccIN();
        h.Advance(500);
        p.mfgBankAndBookBank.ClickCell(RowWith(p.mfgBankAndBookBank, 3, kAccountA), 1);
        p.imgBtnConfirm.Click();
      });
      f.lblMoneyFlowRub[1].Click();
      h.Advance(600);
    } else {
      f.lblMoneyFlowRub[0].Click();
    }
    if (f.imgBtnRecdRub.Reachable()) f.imgBtnRecdRub.Click();
    else f.imgBtnCancelRub.Click();
    h.Advance(1000);
  }

  // A payment on day out of the cash row listed `pick`-th (counted round the list),
  // with tax withheld when asked. False when no cash row is listed.
  bool Pay(class frmMain_RubJai& f, int day, const std::string& amount, bool withTax, int pick = 0) {
    f.imgBtnAddNewRub.Click();
    f.lblMenu[2].Click();
    h.Advance(400);
    PickCalendarDay(f, 1, Oct(day));
    f.txtDataEntryJai[1].Text = " บจ." + std::to_string(++documents_);
    f.txtDataEntryJai[2].Focus();
    f.lblSelectItemGrp5[7].Click();
    const int rows = f.mfgCashDetail.Rows.get();
    if (rows <= 0 || !f.mfgCashDetail.Reachable()) {
      f.ResetJournalIdle();
      f.picDataEntryJai.Visible = false;
      return false;
    }
    f.mfgCashDetail.ClickCell(pick % rows, 0);
    // A fund of several cash rows lists them: one is taken.
    if (f.picSelectItem.Reachable() && f.mfgShowRecordID.Rows.get() > 0)
      f.mfgShowRecordID.ClickCell(pick / rows % f.mfgShowRecordID.Rows.get(), 4);
    f.txtDataEntryJai[4].Text = "";
    f.txtDataEntryJai[4].Type(amount);
    if (withTax) f.lblMoneyFlowJai[1].Click();
    h.Advance(800);
    const bool shown = f.imgBtnRecdJai.Reachable();
    if (shown) f.imgBtnRecdJai.Click();
    h.Advance(1000);
    if (f.picDataEntryJai.Reachable()) {
      f.picDataEntryJai.Visible = false;
      f.ResetJournalIdle();
    }
    return shown;
  }

  void FromBankMenu(class frmMain_RubJai& f, int choice) {
    h.OnModal("frmBank_SubMenu", [choice](forms::Form&) {
      frmBank_SubMenu().lblSelectTrans[choice].Click();
      frmBank_SubMenu().imgBtnConfirm.Click();
    });
    f.imgBtnAddNewRub.Click();
    f.lblMenu[1].Click();
    h.Advance(2000);
  }

  // The cash of the `pick`-th listed cash row deposited into account A, whole or `amount`.
  void Deposit(class frmMain_RubJai& f, int day, int pick, const std::string& amount = "") {
    h.OnModal("frmBank_SaveCSH", [&](forms::Form&) {
      auto& s = frmBank_SaveCSH();
      h.Advance(80);
      const int funds = s.mfgCashDetail.Rows.get();
      if (funds <= 0) return s.Unload();
      s.mfgCashDetail.ClickCell(pick % funds, 0);
      if (!s.Loaded()) return;
      if (s.picSelectItem.Reachable() && s.mfgShowRecordID.Rows.get() > 0)
        s.mfgShowRecordID.ClickCell(pick / 7 % s.mfgShowRecordID.Rows.get(), 4);
      if (!s.Loaded()) return;
      if (!amount.empty()) {
        s.txtDataEntry[2].Focus();
        s.txtDataEntry[2].Text = "";
        s.txtDataEntry[2].Type(amount);
      }
      const int acc = RowWith(s.mfgBankWDW, 3, kAccountA);
      if (acc < 0 || !s.mfgBankWDW.Reachable()) return s.Unload();
      s.mfgBankWDW.ClickCell(acc, 1);
      remittest::PickDay(s.cal, Oct(day));
      if (s.imgBtnRecd.Reachable()) s.imgBtnRecd.Click();
      if (s.Loaded()) s.Unload();
    });
    FromBankMenu(f, 0);
  }

  // Bank money of the `pick`-th listed fund withdrawn from one of the accounts.
  void Withdraw(class frmMain_RubJai& f, int day, int pick, const std::string& amount) {
    h.OnModal("frmBank_WDW", [&](forms::Form&) {
      auto& s = frmBank_WDW();
      h.Advance(80);
      const int funds = s.mfgCashDetail.Rows.get();
      if (funds <= 0) return s.Unload();
      const int fund = pick % funds;
      const std::string listed = s.mfgCashDetail.TextMatrix(fund, 1);
      s.mfgCashDetail.ClickCell(fund, 0);
      if (s.picSelectItem.Reachable() && s.mfgShowRecordID.Rows.get() > 0)
        s.mfgShowRecordID.ClickCell(pick / 5 % s.mfgShowRecordID.Rows.get(), 4);
      const int accounts = s.mfgBankWDW.Rows.get();
      if (accounts <= 0 || !s.mfgBankWDW.Reachable()) return s.Unload();
      s.mfgBankWDW.ClickCell(pick / 3 % accounts, 1);
      remittest::PickDay(s.cal, Oct(day));
      s.txtDataEntry[2].Text = "";
      s.txtDataEntry[2].Type(AtMost(amount, listed));
      if (s.imgBtnRecd.Reachable()) s.imgBtnRecd.Click();
      if (s.Loaded()) s.Unload();
    });
    FromBankMenu(f, 2);
  }

  // Bank money of the `pick`-th listed row moved from its account to the other one.
  void Transfer(class frmMain_RubJai& f, int day, int pick, const std::string& amount) {
    h.OnModal("frmBank_Transfer", [&](forms::Form&) {
      auto& s = frmBank_Transfer();
      h.Advance(80);
      if (s.mfgCash_InBank.Rows.get() <= 0) return s.Unload();
      const int src = pick % s.mfgCash_InBank.Rows.get();
      const std::string listed = s.mfgCash_InBank.TextMatrix(src, 1);
      s.mfgCash_InBank.ClickCell(src, 0);
      const std::string account = AccountOfRow(TrimStoredText(s.mfgCash_InBank.TextMatrix(src, 2)));
      const int from = RowWith(s.mfgBankTrans01, 3, account),
                to = RowWith(s.mfgBankTrans02, 3, account == kAccountA ? kAccountB : kAccountA);
      if (from < 0 || to < 0) return s.Unload();
      s.mfgBankTrans01.ClickCell(from, 1);
      s.mfgBankTrans02.ClickCell(to, 1);
      // Money other than school income is offered only as its own kind.
      s.lblVornItemNm[s.lblVornItemNm[3].Visible.get() ? 3 : 0].Click();
      h.Advance(300);
      remittest::PickDay(s.cal, Oct(day));
      s.txtDataEntry[2].Text = "";
      s.txtDataEntry[2].Type(AtMost(amount, listed));
      if (s.imgBtnRecd.Reachable()) s.imgBtnRecd.Click();
      if (s.Loaded()) s.Unload();
    });
    FromBankMenu(f, 4);
  }

  // Interest paid into account A, from the receipt item list.
  void Interest(class frmMain_RubJai& f, int day, const std::string& amount) {
    f.imgBtnAddNewRub.Click();
    h.OnModal("frmListRaiKanRub", [](forms::Form&) { frmListRaiKanRub().lblSelectItem[26].Click(); });
    h.OnModal("frmBankTrans", [&](forms::Form&) {
      auto& s = frmBankTrans();
      h.Advance(300);
      s.txtDataEntry[0].SetFocus();
      remittest::PickDay(s.cal, Oct(day));
      const int acc = RowWith(s.mfgBankAndBookBank, 3, kAccountA);
      s.mfgBankAndBookBank.ClickCell(acc < 0 ? 0 : acc, 1);
      s.txtDataEntry[2].Type(amount);
      if (s.imgBtnRecd.Reachable()) s.imgBtnRecd.Click();
      if (s.Loaded()) s.Unload();
    });
    f.lblMenu[0].Click();
    h.Advance(1000);
  }

  // Every waiting tax row the batch screen lists, ticked and remitted.
  void RemitTax(class frmMain_RubJai& f, int day) {
    h.OnModal("frmTAXSelect", [&](forms::Form&) {
      frmTAXSelect().lblSelectTrans[1].Click();
      frmTAXSelect().imgBtnConfirm.Click();
    });
    h.OnModal("frmTAXJai", [&](forms::Form&) {
      auto& b = frmTAXJai();
      h.Advance(600);
      for (int r = 0; r < b.mfgTAX.Rows.get() && b.Loaded(); ++r) b.mfgTAX.ClickCell(r, 0);
      if (!b.Loaded()) return;
      if (!b.imgConfirm.Reachable()) return b.Unload();
      b.imgConfirm.Click();
      if (!b.Loaded()) return;
      remittest::PickDay(b.cal, Oct(day));
      b.txtDataEntry[1].Type(std::to_string(++documents_));
      if (b.imgBtnRecd.Reachable()) b.imgBtnRecd.Click();
      if (b.Loaded()) b.Unload();
    });
    f.imgBtnAddNewRub.Click();
    f.lblMenu[3].Click();
    h.Advance(1000);
  }

  // State revenue (interest on the advance fund) received in cash.
  void ReceivePub(class frmMain_RubJai& f, int day, const std::string& amount) {
    h.OnModal("frmPUBSelect", [&](forms::Form&) {
      frmPUBSelect().lblSelectTrans[0].Click();
      frmPUBSelect().imgBtnConfirm.Click();
    });
    h.OnModal("frmListRaiKanRub", [](forms::Form& s) {
      mdMain::SelCATR = "PUB";
      mdMain::SelSBCATR = "-";
      mdMain::SelRKN = "TOTLX";
      mdMain::SelMainGrp = "03";
      mdMain::SelSubGrp = "01";
      mdMain::SelItemCode = "05";
      mdMain::SelName = "ดอกเบี้ยเงินทดรอง";
      mdMain::SelItemText = "รับดอกเบี้ยเงินทดรอง";
      frmMain_RubJai().tmrPrepairDataRub.Enabled = true;
      s.Unload();
    });
    f.imgBtnAddNewRub.Click();
    f.lblMenu[4].Click();
    h.Advance(800);
    h.Advance(800);
    h.Advance(400);
    PickCalendarDay(f, 0, Oct(day));
    f.txtDataEntryRub[1].Type("บร.2/" + std::to_string(++documents_));
    f.txtDataEntryRub[1].PressKey(forms::vbKeyReturn);
    f.txtDataEntryRub[4].Text = "";
    f.txtDataEntryRub[4].Type(amount);
    f.lblMoneyFlowRub[0].Click();
    if (f.imgBtnRecdRub.Reachable()) f.imgBtnRecdRub.Click();
    else f.imgBtnCancelRub.Click();
    h.Advance(1000);
  }

  // Every waiting state-revenue row the batch screen lists, ticked and remitted.
  void RemitPub(class frmMain_RubJai& f, int day) {
    h.OnModal("frmPUBSelect", [&](forms::Form&) {
      frmPUBSelect().lblSelectTrans[1].Click();
      frmPUBSelect().imgBtnConfirm.Click();
    });
    h.OnModal("frmPUBJai", [&](forms::Form&) {
      auto& b = frmPUBJai();
      h.Advance(600);
      for (int r = 0; r < b.mfgRaiDaiGov.Rows.get() && b.Loaded(); ++r) b.mfgRaiDaiGov.ClickCell(r, 0);
      if (!b.Loaded()) return;
      if (!b.imgConfirm.Reachable()) return b.Unload();
      b.imgConfirm.Click();
      if (!b.Loaded()) return;
      remittest::PickDay(b.cal, Oct(day));
      b.txtDataEntry[1].Type(std::to_string(++documents_));
      if (b.imgBtnRecd.Reachable()) b.imgBtnRecd.Click();
      if (b.Loaded()) b.Unload();
    });
    f.imgBtnAddNewRub.Click();
    f.lblMenu[4].Click();
    h.Advance(1000);
  }

  // The voucher lists hand back their newest number, or a fresh one when empty.
  void AnyVoucher() {
    for (const char* list : {"frmShwBillRub", "frmShwBillJai"})
      h.OnModal(list, [this, list](forms::Form& s) {
        h.Advance(500);
        auto& g = dynamic_cast<forms::FlexGrid&>(*s.ControlNamed("mfgVornTrans"));
        if (g.Rows.get() > 0) g.ClickCell(g.Rows.get() - 1, 2);
        if (!s.Loaded()) return;
        mdMain::SelRef = std::string(list) == "frmShwBillRub" ? "บร.9/" + std::to_string(++vouchers_)
                                                              : "บค." + std::to_string(++vouchers_);
        s.Unload();
      });
  }
  int vouchers_ = 0;
  int documents_ = 0;  // each document typed gets a number of its own

  // A contract guarantee received in cash on the guarantee screen.
  void ReceiveGuarantee(class frmMain_RubJai& f, int day, const std::string& amount) {
    AnyVoucher();
    h.OnModal("frmPraKun", [&](forms::Form&) {
      auto& g = frmPraKun();
      h.Advance(600);
      g.lblSelectTrans[0].Click();
      remittest::PickDay(g.cal, Oct(day));
      h.Advance(500);
      g.txtDataEntry[3].Type(amount);
      g.txtDataEntry[3].PressKey(forms::vbKeyReturn);
      g.lblRecvBy[0].Click();
      if (g.imgBtnRecd.Reachable()) g.imgBtnRecd.Click();
      if (g.Loaded()) g.Unload();
    });
    f.imgBtnAddNewRub.Click();
    f.lblMenu[5].Click();
    h.Advance(1000);
  }

  // The guarantee on journal row idNo deposited with the area office from its marker.
  void DepositGuarantee(class frmMain_RubJai& f, int day, int64_t idNo) {
    const int row = GridRowOf(f, idNo);
    if (row < 0 || f.MarkerOfRow(row) != journal::MarkerKind::NumFakZn) return;
    h.OnModal("frmUG_PraKun_Fak_Kuun", [&](forms::Form&) {
      auto& g = frmUG_PraKun_Fak_Kuun();
      h.Advance(600);
      remittest::PickDay(g.cal, Oct(day));
      g.txtDataEntry[1].Type(std::to_string(++documents_));
      g.txtDataEntry[4].Focus();
      remittest::PickDay(g.cal, 20210930);
      if (g.imgBtnRecd.Reachable()) g.imgBtnRecd.Click();
      if (g.Loaded()) g.Unload();
    });
    f.mfgVornTrans.ClickCell(row, journal::kColMarker);
    h.Advance(1000);
  }

  // The first guarantee the guarantee screen lists for return, returned on day.
  void ReturnGuarantee(class frmMain_RubJai& f, int day) {
    AnyVoucher();
    h.OnModal("frmPraKun", [&](forms::Form&) {
      auto& g = frmPraKun();
      h.Advance(600);
      g.lblSelectTrans[2].Click();
      if (g.mfgVornTrans.Rows.get() <= 0) return g.Unload();
      g.mfgVornTrans.ClickCell(0, 3);
      remittest::PickDay(g.cal, Oct(day));
      h.Advance(500);
      remittest::PickDay(g.cal, Oct(day));  // the day it is handed back
      if (g.imgBtnRecd.Reachable()) g.imgBtnRecd.Click();
      if (g.Loaded()) g.Unload();
    });
    f.imgBtnAddNewRub.Click();
    f.lblMenu[5].Click();
    h.Advance(1000);
  }

  // An advance lent on day out of the `pick`-th listed cash row.
  void Lend(class frmMain_RubJai& f, int day, int pick, const std::string& amount) {
    h.OnModal("frmtYKuunSelect", [](forms::Form&) {
      frmtYKuunSelect().lblSelectTrans[0].Click();
      frmtYKuunSelect().imgBtnConfirm.Click();
    });
    AnyVoucher();
    h.OnModal("frmCashForPay", [&](forms::Form& s) {
      h.Advance(500);
      auto& g = dynamic_cast<forms::FlexGrid&>(*s.ControlNamed("mfgCashDetail"));
      const int funds = g.Rows.get();
      if (funds <= 0) return s.Unload();
      g.ClickCell(pick % funds, 0);
      auto& rows = dynamic_cast<forms::FlexGrid&>(*s.ControlNamed("mfgShowRecordID"));
      if (s.Loaded() && rows.Rows.get() > 0) rows.ClickCell(pick / funds % rows.Rows.get(), 4);
      if (s.Loaded()) s.Unload();
    });
    h.OnModal("frmYuum", [&](forms::Form&) {
      auto& y = frmYuum();
      h.Advance(500);
      remittest::PickDay(y.cal, Oct(day));
      h.Advance(300);
      y.txtDataEntry[2].Type("นางสมศรี");
      h.Advance(650);
      y.txtDataEntry[4].Type(amount);
      if (y.imgBtnRecd.Reachable()) y.imgBtnRecd.Click();
      if (y.Loaded()) y.Unload();
    });
    h.OnModal("frmErrorNoMoney02", [](forms::Form& s) { s.Unload(); });
    f.imgBtnAddNewRub.Click();
    f.lblMenu[6].Click();
    h.Advance(1000);
  }

  // The bank money of journal row idNo withdrawn whole from its marker.
  void WithdrawFromMarker(class frmMain_RubJai& f, int day, int64_t idNo) {
    const int row = GridRowOf(f, idNo);
    if (row < 0 || f.MarkerOfRow(row) != journal::MarkerKind::WDW) return;
    h.OnModal("frmUG_WDW", [&](forms::Form&) {
      auto& s = frmUG_WDW();
      h.Advance(800);
      remittest::PickDay(s.cal, Oct(day));
      if (s.imgBtnRecd.Reachable()) s.imgBtnRecd.Click();
      if (s.Loaded()) s.Unload();
    });
    f.mfgVornTrans.ClickCell(row, journal::kColMarker);
    h.Advance(1000);
  }

  // State revenue waiting in hand on journal row idNo remitted from its marker.
  void RemitPubFromMarker(class frmMain_RubJai& f, int day, int64_t idNo) {
    const int row = GridRowOf(f, idNo);
    if (row < 0 || f.MarkerOfRow(row) != journal::MarkerKind::NumSongPUB) return;
    h.OnModal("frmUG_PUB_NamSong", [&](forms::Form&) {
      auto& s = frmUG_PUB_NamSong();
      h.Advance(800);
      remittest::PickDay(s.cal, Oct(day));
      s.txtDataEntry[3].Type("บส." + std::to_string(++documents_));
      if (s.imgBtnRecd.Reachable()) s.imgBtnRecd.Click();
      if (s.Loaded()) s.Unload();
    });
    f.mfgVornTrans.ClickCell(row, journal::kColMarker);
    h.Advance(1000);
  }

  // The advance on journal row idNo returned in cash, whole, from its marker.
  void ReturnAdvance(class frmMain_RubJai& f, int day, int64_t idNo) {
    const int row = GridRowOf(f, idNo);
    if (row < 0 || f.MarkerOfRow(row) != journal::MarkerKind::Kuun) return;
    AnyVoucher();
    const std::string whole = ReadRow(idNo).at("Amt").Cur().PlainText();
    h.OnModal("frmUG_Kuun", [&](forms::Form&) {
      auto& k = frmUG_Kuun();
      h.Advance(500);
      remittest::PickDay(k.cal, Oct(day));
      h.Advance(500);
      k.lblKuunBy[0].Click();
      k.txtDataEntry[5].Type(whole);
      if (k.imgBtnRecd.Reachable()) k.imgBtnRecd.Click();
      if (k.Loaded()) k.Unload();
    });
    f.mfgVornTrans.ClickCell(row, journal::kColMarker);
    h.Advance(1000);
  }

  // Delete mode on the row showing idNo; the confirmation answered `yes`.
  void Delete(class frmMain_RubJai& f, int64_t idNo, bool yes = true) {
    const int row = GridRowOf(f, idNo);
    if (row < 0) return;
    f.imgBtnDelRub.Click();
    h.Answer(yes ? forms::vbYes : forms::vbNo);
    f.mfgVornTrans.ClickCell(row, 3);
    h.Advance(1000);
    // A refusal asks nothing: the answer queued is not left for another box.
    if (h.PendingAnswers() > 0) forms::MsgBox("", forms::vbYesNo, "");
  }
};

}  // namespace journaltest
