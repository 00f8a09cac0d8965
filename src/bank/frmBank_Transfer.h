#pragma once
// Moving the bank money of one journal row to another account: school income
// to a school-income item, other money as the kind it is. The source row, the
// account it is in, the target account, the item, the day and the amount,
// record. One class serves two screens: the transfer screen frmBank_Transfer and
// its edit twin frmEDIT_BankTransfer, which differ by the texts and the record
// the twin's settings give.
#include <cstdint>
#include <optional>
#include <string>

#include "bank/bank_frame.h"
#include "bank/transfer_rows.h"

namespace bank {

struct TransferTwin {
  const char* name;
  const char* title;
  bool editor;  // the edit twin: "ถอน "/" ไปเข้า ", full fund name, no grouping
                // while typing, the record to stage 4 in the source's group
};

}  // namespace bank

class BankTransferScreen : public bank::BankScreen {
 public:
  explicit BankTransferScreen(const bank::TransferTwin& twin);

  forms::FlexGrid mfgCash_InBank{this, "mfgCash_InBank"};
  forms::PictureBox piGetAccNo{this, "piGetAccNo"};
  forms::FlexGrid mfgBankTrans01{this, "mfgBankTrans01"};
  forms::PictureBox picTranferToBank{this, "picTranferToBank"};
  forms::FlexGrid mfgBankTrans02{this, "mfgBankTrans02"};
  forms::TextBox txtAccID02{this, "txtAccID02"};
  forms::TextBox txtBankNm02{this, "txtBankNm02"};
  forms::ControlArray<forms::Label> lblVornItemNm{this, "lblVornItemNm", bank::kTransferItems};
  forms::ControlArray<forms::Label> lblBoxItem{this, "lblBoxItem", bank::kTransferItems};
  forms::Image imgChk{this, "imgChk"};
  forms::PictureBox picDataEntry{this, "picDataEntry"};
  forms::Frame Frame1{this, "Frame1"};
  forms::Timer tmrCalendar{this, "tmrCalendar"};

  const bank::TransferTwin& Twin() const { return twin_; }

  // Working values, set by the clicks.
  int64_t SourceIdNo = 0;
  std::string SourceName;
  Money SourceBank;
  int64_t SourceWG = 0, SourceCBQID = 0;  // the edit twin's record uses them
  int ItemIndex = -1;                     // the item ticked; -1 for none
  // The source's own kind when its money keeps it (not school income): then the
  // one item offered.
  std::optional<bank::KeptKind> Kept;

  void Form_Load() override { TransferFormLoad(); }
  void TransferFormLoad();
  void SetupTransferGrid();
  void TransferStartTimer();
  void LoadTransferSources();
  void mfgCash_InBank_Click();
  void TransferSourceGridClick();
  void TransferTargetGridClick();
  void lblVornItemNm_Click(int index);
  void tmrCalendar_Timer();
  void TransferCalendarDayClick(const core::PickedDate& d);
  void TransferKeyPress(int index, int& KeyAscii);
  void TransferRecordClick();

 private:
  void Refuse(const std::string& text);
  void ShowEntry();
  const bank::TransferTwin& twin_;
};

BankTransferScreen& frmBank_Transfer();
BankTransferScreen& frmEDIT_BankTransfer();
