/*
 * Shows the receipt vouchers in a grid and closes once a click on the proposed number is taken.
 * Form_Load places the window according to CallerTag, prepares the grid and starts a timer, whose
 * first tick reads the "BR" book and fills the grid. Form_Unload then enables a timer on the
 * calling screen, which is how that screen learns that the list has closed.
 */
#include "journal/frmShwBillRub.h"

#include "core/lookups.h"
#include "core/mdMain.h"
#include "journal/rowactions_vouchers.h"

MT_SCREEN_INSTANCE(frmShwBillRub)

frmShwBillRub::frmShwBillRub() : forms::Form("frmShwBillRub") {
  Caption = "เลขที่ใบเสร็จรับเงิน";
  BorderStyle = forms::vbFixedSingle;
  ShowInTaskbar = false;
  FontName = "Tahoma";
  FontSize = 9.75;
  Width = 12280;
  Height = 6000;
  Picture = journal::VoucherListPicture("frmShwBillRub.bg", "background", "ทะเบียนเลขที่ใบเสร็จรับเงิน",
                                        {"คลิกเลขที่ใบเสร็จใหม่ (ตัวอักษรสีแดง) เพื่อใช้เลขที่นี้"});
  journal::LayOutVoucherList("frmShwBillRub", lblFYear, mfgVornTrans, picNewNo);
  tmrStart.Interval = 500;
  tmrStart.onTimer = [this] { tmrStart_Timer(); };
  mfgVornTrans.onClick = [this] { BillGridClick(); };
}

void frmShwBillRub::Form_Load() {
  if (mdMain::CallerTag == "RubJaiRub") Move(160, 2700, 12280, 6000);
  else if (mdMain::CallerTag == "PraKun_Rub") Move(160, 1000, 12280, 6000);
  SetupBillGrid();
  lblFYear.Caption = mdMain::CurVornYear;
  // Cleared before the grid can be clicked, so a reference left from an earlier choice does not
  // outlive this load.
  mdMain::SelRef.clear();
  tmrStart.Enabled = true;
}

void frmShwBillRub::SetupBillGrid() {
  static const int widths[7] = {1325, 1780, 0, 7050, 1325, 2250, 0};
  journal::SetUpVoucherGrid(mfgVornTrans, widths);
}

void frmShwBillRub::tmrStart_Timer() {
  // Stopped first, so the list is read once per load and not again every 500 ms.
  tmrStart.Enabled = false;
  FillBillRubList();
}

void frmShwBillRub::FillBillRubList() {
  const auto vouchers = journal::ReadBookVouchers("BR");
  const std::string proposal = journal::ProposeReceiptVoucher(vouchers, GetBillLot(mdMain::CurVornYear));
  journal::FillVoucherGrid(mfgVornTrans, vouchers, proposal, picNewNo.Picture.get(), true);
}

void frmShwBillRub::BillGridClick() {
  if (journal::TakeVoucherProposal(mfgVornTrans)) Unload();
}

void frmShwBillRub::Form_Unload(int& /*Cancel*/) {
  // Runs however the window closes, with or without a number taken.
  if (mdMain::CallerTag == "RubJaiRub") forms::FormByName("frmMain_RubJai").TimerNamed("tmrBillRubNo").Enabled = true;
  else if (mdMain::CallerTag == "PraKun_Rub") forms::FormByName("frmPraKun").TimerNamed("tmrBillRubNo").Enabled = true;
}
