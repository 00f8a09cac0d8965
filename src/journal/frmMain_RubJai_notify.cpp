// The one-shot notifications through which the screens that the journal opens
// report back, and the steps the journal defers to its own timers.
#include <algorithm>

#include "core/hand_over.h"
#include "core/mdMain.h"
#include "core/mdMyFunction.h"
#include "core/textcodec.h"
#include "journal/frmMain_RubJai.h"
#include "journal/journal_data.h"
#include "journal/payment_cash.h"
#include "platform/forms/runtime.h"

void frmMain_RubJai::tmrRefreshRaiKan_Timer() {
  // Idle means no payment panel either: one left open after a refusal would
  // look ready while its record button could only give the entry up.
  if (picDataEntryJai.Visible.get()) imgBtnCancelJai_Click();
  // Rows, balances and both summaries are reloaded together, so the panel's figures agree with the
  // month's rows before the journal goes idle.
  LoadJournalMonth(JournalMonth);
  RefreshBalancesPanel();
  LoadSubsidySummary();
  LoadIncomeSummary();
  ResetJournalIdle();
  // Each handler here switches off its own timer, so one notification is handled once; left
  // enabled, it would run again at the next tick.
  tmrRefreshRaiKan.Enabled = false;
}

void frmMain_RubJai::tmrBackFromTabean_Timer() {
  ShowIdleButtons();
  // Comes after ShowIdleButtons, so the record button ends up hidden whatever that call shows.
  imgBtnRecdRub.Visible = false;
  SetBackground(2);
  imgBtnExit.Visible = true;
  tmrBackFromTabean.Enabled = false;
}

void frmMain_RubJai::tmrPrepairDataRub_Timer() {
  // All three codes empty means nothing was chosen, and the journal returns to idle. A single
  // filled code is enough to go on with the receipt.
  if (mdMain::SelSubGrp.empty() && mdMain::SelMainGrp.empty() && mdMain::SelItemCode.empty()) {
    tmrPrepairDataRub.Enabled = false;
    ResetJournalIdle();
    return;
  }
  // Joined in the order main group, subgroup, item: 02, 07 and 01 give 020701.
  mdMain::SelFID = mdMain::SelMainGrp + mdMain::SelSubGrp + mdMain::SelItemCode;
  txtDataEntryRub[2].Text = mdMain::SelItemText;
  txtDataEntryRub[3].Text = mdMain::SelName;
  picDataEntryRub.Visible = true;
  tmrPrepairDataRub.Enabled = false;
  SetBackground(1);
  // Started last, once the fields are filled and the panel is visible.
  tmrStartRub.Enabled = true;
}

void frmMain_RubJai::tmrSubMenuSelect_Timer() {
  // Withheld tax needs no choice from a list: its item is built here and the receipt starts at
  // once. "PUBR" goes through the item list instead, and any other code only stops the timer.
  if (mdMain::SubMenuCode == "Rub") {
    mdMain::ChosenItem tax = mdMain::ItemOfCodes("02", "07", "01");
    tax.FinGrp = "เงินนอกงบประมาณ";
    tax.FinType = "เงินหักภาษี ณ ที่จ่าย";
    tax.Name = "ภาษีเงินได้หัก ณ ที่จ่าย";
    tax.ItemText = "หักภาษี ณ ที่จ่าย";
    // Must come before the fields are filled, since they are read from mdMain's Sel values and not
    // from the local item.
    mdMain::HandOver(tax);
    TakeChartCodesOfItem();
    txtDataEntryRub[2].Text = mdMain::SelItemText;
    txtDataEntryRub[3].Text = mdMain::SelName;
    picDataEntryRub.Visible = true;
    SetBackground(1);
    tmrStartRub.Enabled = true;
  } else if (mdMain::SubMenuCode == "PUBR") {
    OpenScreen("frmListRaiKanRub");
  }
  tmrSubMenuSelect.Enabled = false;
}

void frmMain_RubJai::tmrYuumKuunSelect_Timer() {
  ResetJournalIdle();
  tmrYuumKuunSelect.Enabled = false;
}

void frmMain_RubJai::tmrJaiChodCheuy_Timer() {
  picDataEntryJai.Visible = true;
  tmrStartJai.Enabled = true;
  tmrJaiChodCheuy.Enabled = false;
}

void frmMain_RubJai::tmrBillRubNo_Timer() {
  txtDataEntryRub[1].Text = mdMain::SelRef;
  // The sixth picture is asked for only when the list holds at least six; with fewer, the present
  // picture stays.
  if (imgListRubRefType.Count() >= 6) picSelectRefRub.Picture = imgListRubRefType.ListImages(6).Picture;
  txtDataEntryRub[4].SetFocus();
  tmrBillRubNo.Enabled = false;
}

void frmMain_RubJai::tmrBillJaiNo_Timer() {
  picSelectRefJai.Visible = false;
  imgCheckBillType.Visible = false;
  // Lets pending events run, the repaint without the two hidden pictures among them, before the
  // entry goes on. Other handlers may therefore run at this point.
  forms::DoEvents();
  txtDataEntryJai[1].Text = mdMain::SelRef;
  // An ordinary payment goes on to the plan panel and the text field. For BerkChodChery the text
  // is composed here, so the entry moves straight to the cash detail, with the cash in hand loaded
  // before that panel shows.
  if (mdMain::SubMenuCode != "BerkChodChery") {
    picPLAN.Visible = true;
    txtDataEntryJai[2].SetFocus();
  } else {
    txtDataEntryJai[2].Text = "จ่ายเงินชดเชยค่าอาหารกลางวัน ให้ " + mdMain::CurFoodOfficer;
    LoadFundCashInHand();
    SetGuidJai(2);
    picCashDetail.Move(journal::kCashPanelLeft, journal::kCashPanelTop, journal::kCashPanelWidth);
    picCashDetail.Visible = true;
    imgBtnCancelJai.Visible = false;
    txtStandBy.SetFocus();
  }
  tmrBillJaiNo.Enabled = false;
}

void frmMain_RubJai::tmrNoRefJaiNo_Timer() {
  txtDataEntryJai[1].SetFocus();
  picSelectRefJai.Picture = imgListSelectDocRef.ListImages(1).Picture;
  picSelectRefJai.Visible = true;
  tmrNoRefJaiNo.Enabled = false;
}

void frmMain_RubJai::tmrTrans2BNK_Timer() {
  // Emptied first, so a mode other than "1" leaves no earlier bank's name standing. The record
  // button appears in every mode.
  lblBankName.Caption = "";
  if (mdMain::RubBankMode == "1") {
    std::string bank = mdMain::SelBank;
    // Counts characters, not bytes: the prefix is six characters but eighteen bytes in UTF-8, so
    // the rest starts at character 7. Only the label is shortened; field 7 receives the full name.
    if (Utf8Left(bank, 6) == "ธนาคาร") bank = Utf8Mid(bank, 7);
    lblBankName.Caption = bank + " " + mdMain::SelAcc + " " + mdMain::SelBB_Id;
    txtDataEntryRub[7].Text = mdMain::SelBank;
    txtDataEntryRub[8].Text = mdMain::SelBB_Id;
  } else if (mdMain::RubBankMode == "IntRev") {
    txtDataEntryRub[1].Text = "บ/ช " + mdMain::SelBB_Id;
    txtDataEntryRub[4].SetFocus();
  }
  SetGuidRub(8);
  imgBtnRecdRub.Visible = true;
  tmrTrans2BNK.Enabled = false;
}

void frmMain_RubJai::tmrRef4Bank_Timer() {
  txtDataEntryRub[1].Text = "บช." + mdMain::SelBB_Id;
  // A new entry still needs its text, so the focus moves to field 2. An edited one goes straight
  // to the record step.
  if (JournalMode != "Edit") {
    txtDataEntryRub[2].SetFocus();
  } else {
    SetGuidRub(8);
    imgBtnRecdRub.Visible = true;
  }
  tmrRef4Bank.Enabled = false;
}

void frmMain_RubJai::tmrBankTransf_Timer() {
  lblTransferFrom.Caption = mdMain::SelBB_Nm + " เลขที่ " + mdMain::SelBB_Id;
  // A cheque asks for its number, a transfer for its text.
  const int next = JaiMoneyForm == "CHQ" ? 6 : 7;
  // lblMenu_Click hides both fields when a payment starts, so the one needed is shown before it
  // takes the focus.
  txtDataEntryJai[next].Visible = true;
  txtDataEntryJai[next].SetFocus();
  tmrBankTransf.Enabled = false;
}

void frmMain_RubJai::tmrBankTrans_Timer() {
  // Cleared on the way back as well as before the bank menu opens, so the mode does not outlast
  // the visit.
  mdMain::PraKunMode.clear();
  LoadJournalMonth(JournalMonth);
  RefreshBalancesPanel();
  LoadSubsidySummary();
  LoadIncomeSummary();
  ResetJournalIdle();
  tmrBankTrans.Enabled = false;
}

void frmMain_RubJai::tmrNoActionRub_Timer() {
  SetGuidRub(5);
  tmrNoActionRub.Enabled = false;
}

void frmMain_RubJai::tmrNoActionJai_Timer() {
  // Brings back the cancel button, which tmrBillJaiNo_Timer hides while the cash detail is open.
  imgBtnCancelJai.Visible = true;
  tmrNoActionJai.Enabled = false;
}

// The receipt and payment panels continue the entry from here; until they do,
// the chosen name is taken and the timer is done.
void frmMain_RubJai::tmrSelectVornItemRub_Timer() {
  txtDataEntryRub[3].Text = mdMain::SelName;
  ReceiptItemArrived();
  tmrSelectVornItemRub.Enabled = false;
}

void frmMain_RubJai::tmrSelectVornItemJai_Timer() {
  PaymentItemChosen();
  tmrSelectVornItemJai.Enabled = false;
}

void frmMain_RubJai::tmrCHQNo_Timer() {
  txtDataEntryRub[5].SetFocus();
  tmrCHQNo.Enabled = false;
}

void frmMain_RubJai::tmrShwBurronRecJai_Timer() {
  imgBtnRecdJai.Visible = true;
  SetGuidJai(13);
  tmrShwBurronRecJai.Enabled = false;
}

void frmMain_RubJai::tmrOther_Timer() {
  OwnTextFocus();
  tmrOther.Enabled = false;
}

// The banner tells of follow-ups due in this month's rows and in those of the
// months before it, which the month's grid does not list, and names those months.
void frmMain_RubJai::ShowFollowUpBanner(const std::string& month, bool monthHasMarkers) {
  const std::vector<std::string> earlier = journal::EarlierMonthsWithFollowUps(month);
  // With nothing due in this month or before it, the banner is hidden, so one shown for another
  // month does not linger.
  if (!monthHasMarkers && earlier.empty()) {
    imgHightWay.Visible = false;
    return;
  }
  std::string title = kFollowUpBanner;
  std::vector<std::string> lines;
  if (monthHasMarkers) lines.emplace_back("คลิกสัญลักษณ์ท้ายรายการเพื่อทำขั้นตอนต่อไป");
  int width = kFollowUpBannerWidth;
  std::string months;
  if (!earlier.empty()) {
    for (const std::string& m : earlier) months += " " + MonthAbbrOfCode(m);
    title += monthHasMarkers ? " ในเดือนนี้และ" : " ในเดือน";
    title += months;
    lines.push_back("เลือกเดือนนั้นที่แถบเดือนเพื่อทำขั้นตอนต่อไป");
    // Room for the joining words plus 620 for each month named: with markers here and two earlier
    // months, 2000 + 1240 = 3240 is added.
    width += (monthHasMarkers ? 2000 : 1300) + 620 * static_cast<int>(earlier.size());
  }
  // It grows to the left, clear of the last-entry date.
  width = std::min(width, kFollowUpBannerRight - 3000);
  // The right edge stays fixed while the width varies. The cap on the width keeps the left edge at
  // 3000 or beyond, however many months are named.
  imgHightWay.Move(kFollowUpBannerRight - width, -1, width);
  forms::Picture p = imgHightWay.Picture.get();
  // A picture is known by its id: each wording has its own.
  p.id = "frmMain_RubJai.highway";
  // The title and lines depend only on the two facts joined here: whether this month has markers,
  // and which earlier months are named. The plain id is left for this month alone.
  if (!earlier.empty()) p.id += std::string(monthHasMarkers ? ":here" : "") + ":" + months;
  p.title = title;
  p.lines = std::move(lines);
  imgHightWay.Picture = p;
  imgHightWay.Visible = true;
}
