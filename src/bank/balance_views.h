#pragma once
// Views of balances: one account's statement of the year, the cash in hand, and
// the picker of the cash that pays an advance.
#include <string>
#include <string_view>
#include <vector>

#include "platform/db/money.h"
#include "platform/forms/forms.h"

// One account's movements in the fiscal year, closed by a balance line.
class frmBookBank_Trans : public forms::Form {
 public:
  frmBookBank_Trans();

  forms::FlexGrid mfgBankTrans{this, "mfgBankTrans"};
  forms::Label lblAccName{this, "lblAccName"};
  forms::Timer tmrStart{this, "tmrStart"};

  void Form_Load() override;
  void Form_Unload(int& Cancel) override;
  void SetupStatementGrid();
  void FillBankStatement();
};
MT_SCREEN(frmBookBank_Trans)

// The kind of a statement line ("ยกมา", "ด/บ", "ฝาก", "ถอน").
std::string StatementKind(std::string_view fTran, std::string_view ym, Money bnk);

// The cash held in hand, one line per cash row with the cash its group still holds.
class frmCashOnHand : public forms::Form {
 public:
  frmCashOnHand();

  forms::FlexGrid mfgCashDetail{this, "mfgCashDetail"};
  forms::Label lblSumCashInHand{this, "lblSumCashInHand"};
  forms::Timer tmrStart{this, "tmrStart"};

  void Form_Load() override;
  void SetupCashOnHandGrid();
  void FillCashOnHand();
};
MT_SCREEN(frmCashOnHand)

// The cash that pays a staff advance: a fund, then (when it has several) one of
// its cash rows.
class frmCashForPay : public forms::Form {
 public:
  frmCashForPay();

  forms::FlexGrid mfgCashDetail{this, "mfgCashDetail"};
  forms::Label lblCloseCashDetail{this, "lblCloseCashDetail"};
  forms::PictureBox picSelectItem{this, "picSelectItem"};
  forms::FlexGrid mfgShowRecordID{this, "mfgShowRecordID"};
  forms::Label lblCloseCashDetail02{this, "lblCloseCashDetail02"};
  forms::ControlArray<forms::Label> lblCheckBox{this, "lblCheckBox", 12};
  forms::Image imgChkMarkOperationRub{this, "imgChkMarkOperationRub"};
  forms::Label lblSumCashInHand{this, "lblSumCashInHand"};
  forms::Image imgBtnWDW{this, "imgBtnWDW"};
  forms::Timer tmrStart{this, "tmrStart"};

  void Form_Load() override;
  void SetupCashPickerGrids();
  void tmrStart_Timer();
  void mfgCashDetail_Click();
  void PickSingleCashRow(const std::string& fid);
  void mfgShowRecordID_Click();

 private:
  void NotifyOpener();
};
MT_SCREEN(frmCashForPay)
