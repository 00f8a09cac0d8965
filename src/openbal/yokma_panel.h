#pragma once
// The brought-forward entry panel and what goes with it: the year picture, the
// list grid, the record, cancel and exit buttons and the report-back timers.
// Two screens carry it: the opening-balances screen frmYokMa, which adds,
// changes and deletes the year's rows, and the row editor frmEDIT_YokMa, which
// the journal opens for one row. Where they differ is YokMaPanelTwin.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "openbal/yokma_write.h"
#include "platform/db/money.h"
#include "platform/forms/form.h"

namespace openbal {

struct YokMaPanelTwin {
  const char* formName;
  const char* kindPicker;       // the picker of the kind of money
  const char* pickerTag;        // CallerTag while a picker of the panel is open
  int accountPicture;           // background after an account was handed back
  bool formEmptiesRemark;       // a form of holding chosen empties the remark first
  bool pickerCancelResets;      // a picker closed without a choice resets the panel
  Writer changeWriter;          // the change the record button writes
  std::vector<int> gridWidths;  // one width per column of the list
};
const YokMaPanelTwin& ScreenTwin();
const YokMaPanelTwin& EditorTwin();

// Place and size shared by both screens (twips).
inline constexpr int kFormWidth = 20100, kFormHeight = 8080, kFormTop = 3000;

// Messages of the record button.
inline constexpr const char* kAlertTitle = "การแจ้งเตือน";
std::string MissingEntryMessage();
inline constexpr const char* kBadAmountMessage =
    "เกิดความผิดพลาด... จำนวนเงินไม่ถูกต้อง\r\nโปรดป้อนจำนวนเงินเป็นตัวเลข เช่น 12,500.50";
inline constexpr const char* kNoMediumMessage = "เกิดความผิดพลาด... ท่านยังไม่ได้ระบุว่าฝาก สพท. เป็นเงินสด เช็ค หรือหนังสือค้ำประกัน";
inline constexpr const char* kNoAccountMessage = "เกิดความผิดพลาด... ท่านยังไม่ได้เลือกบัญชีเงินฝากธนาคารของยอดยกมานี้";
inline constexpr const char* kMovedOnChangeMessage =
    "รายการยกมานี้มีรายการที่ทำต่อจากรายการนี้แล้ว จึงแก้ไขไม่ได้\r\n"
    "หากต้องการแก้ไข ให้ลบรายการที่ทำต่อจากรายการนี้ในหน้ารายการรับ-จ่ายก่อน";
inline constexpr const char* kMovedOnDeleteMessage =
    "รายการยกมานี้มีรายการที่ทำต่อจากรายการนี้แล้ว จึงลบไม่ได้\r\n"
    "หากต้องการลบ ให้ลบรายการที่ทำต่อจากรายการนี้ในหน้ารายการรับ-จ่ายก่อน";

class YokMaPanelForm : public forms::Form {
 public:
  YokMaPanelForm(const YokMaPanelTwin& twin);
  const YokMaPanelTwin& Twin() const { return twin_; }

  // --- The panel ---
  forms::TextBox txtStandBy{this, "txtStandBy"};
  forms::ControlArray<forms::TextBox> txtDataEntry{this, "txtDataEntry", 5};
  forms::TextBox txtGetIN2Bank{this, "txtGetIN2Bank"};
  forms::Image imgCallVornTypeList{this, "imgCallVornTypeList"};
  forms::Label lblVornType{this, "lblVornType"};
  forms::ControlArray<forms::Label> lblBoxYMStatus{this, "lblBoxYMStatus", 4};
  forms::ControlArray<forms::Label> lblMoneyFlow{this, "lblMoneyFlow", 4};
  forms::Image imgChkYokMaStatus{this, "imgChkYokMaStatus"};
  forms::Image imgBorrow{this, "imgBorrow"};
  forms::PictureBox picHideAmt{this, "picHideAmt"};
  forms::PictureBox picPraKanWith{this, "picPraKanWith"};
  forms::ControlArray<forms::Label> lblBoxOption{this, "lblBoxOption", 3};
  forms::ControlArray<forms::Label> lblOption{this, "lblOption", 3};
  forms::Image imgChkFakBy{this, "imgChkFakBy"};
  // --- Around it ---
  forms::PictureBox picVornYear{this, "picVornYear"};
  forms::FlexGrid mfgVornTrans{this, "mfgVornTrans"};
  forms::Image imgBtnRecd{this, "imgBtnRecd"};
  forms::Image imgBtnExit{this, "imgBtnExit"};
  forms::Image imgBtnCancel{this, "imgBtnCancel"};
  forms::ImageList imgListVornYr{this, "imgListVornYr"};
  forms::ImageList imgListBG{this, "imgListBG"};
  forms::Timer tmrStart{this, "tmrStart"};
  forms::Timer tmrSelectVornItem{this, "tmrSelectVornItem"};
  forms::Timer tmrBankName{this, "tmrBankName"};
  forms::Timer tmrNoAction{this, "tmrNoAction"};
  forms::Timer tmrNotSelectVornType{this, "tmrNotSelectVornType"};

  // --- The entry being written ---
  std::string EntryMode;
  int64_t YMIdNo = 0;
  int64_t YMD8601 = 0;
  std::string YMStatus, YMTFNo, LoadedYMStatus, LoadedYMSit;
  std::string YMBankId, YMBankName, YMMedium;
  std::string AmountPointTyped;  // the amount box's point flag

  int BackgroundNumber() const { return bg_; }
  void SetBackground(int n);

  // Handlers of the panel.
  void OpenKindPicker();
  void tmrSelectVornItem_Timer();
  void lblMoneyFlow_Click(int index);
  void tmrBankName_Timer();
  void lblOption_Click(int index);
  void txtDataEntry_KeyPress(int index, int& KeyAscii);
  void txtDataEntry_GotFocus(int index);
  void txtStandBy_GotFocus();
  void tmrStart_Timer();
  void tmrNoAction_Timer();
  void tmrNotSelectVornType_Timer();
  virtual void imgBtnRecd_Click() = 0;
  void imgBtnExit_Click() { Unload(); }

  // The close step by CallerTag (both screens).
  void YokMaUnload();

  // Checks the entry before a write; tells the user and answers false when it
  // cannot be written. A change of a row whose money moved on is refused too.
  bool EntryAcceptable(bool change);
  // The entry as the writers take it.
  YokMaEntry Entry(int64_t idNo) const;

  // The form-of-holding tick on box i (shown), or hidden for none.
  void TickHolding(int box);
  void TickMedium(int box);
  // Shows a loaded amount without the typing rule touching its satang.
  void ShowLoadedAmount(const std::string& text);
  // Empties boxes 0..4 and the kind label.
  void EmptyBoxes();

 protected:
  void LayOutPanel();
  // The picker was closed without a choice.
  virtual void NoKindChosen() = 0;
  // The year picture and the opening date text of the fiscal year.
  void ShowYear();
  void SetUpGrid();

  const YokMaPanelTwin& twin_;
  int bg_ = 1;
};

// Lists the brought-forward rows of the year (all of them, or the one numbered
// idNo) in a grid. The screen's list shows the date on the first row of a run of
// one date and where the money remains in column 5; the editor's shows the date
// and the remark. Answers the number of rows listed.
int ListBroughtForward(forms::FlexGrid& g, const std::string& fiscalYear, std::optional<int64_t> idNo, bool editorList);

}  // namespace openbal
