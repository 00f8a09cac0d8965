/*
 * Declares a form that holds its controls as members, each built with the form as its parent, next
 * to the dates, amounts and cash or documents choice that its handlers share. Form_Load is the
 * only override; the other handlers are ordinary methods, so a control reaches them only through a
 * callback set on it.
 */
#pragma once
// The editor of one recorded return of an advance ("KNN"): date, voucher, text
// and how much came back in cash and in documents.
#include <cstdint>
#include <string>

#include "core/calendar_picker.h"
#include "platform/db/money.h"
#include "platform/forms/form.h"

class frmEDIT_Kuun : public forms::Form {
 public:
  frmEDIT_Kuun();

  forms::TextBox txtStandBy{this, "txtStandBy"};
  // Seven boxes, so index runs from 0 to 6 in the two txtDataEntry handlers below.
  forms::ControlArray<forms::TextBox> txtDataEntry{this, "txtDataEntry", 7};
  forms::TextBox txtYodDerm{this, "txtYodDerm"};
  forms::Image imgCalendar01{this, "imgCalendar01"};
  forms::FlexGrid mfgVornTrans{this, "mfgVornTrans"};
  forms::ControlArray<forms::Label> lblKuunBy{this, "lblKuunBy", 2};
  forms::ControlArray<forms::Label> lblKunnBy{this, "lblKunnBy", 2};
  forms::Image imgChkKunnByDoc{this, "imgChkKunnByDoc"};
  forms::Image imgChkKunnByCash{this, "imgChkKunnByCash"};
  forms::Image imgBtnRecd{this, "imgBtnRecd"};
  forms::Image imgBtnCancel{this, "imgBtnCancel"};
  forms::ImageList imgListBG{this, "imgListBG"};
  forms::Timer tmrShwData{this, "tmrShwData"};
  core::CalendarPicker cal{this, {}, 0};

  int64_t EditD8601 = 0, AdvanceD8601 = 0;
  std::string EditMnth, KuunByCash, KuunByDoc, AmountDotFlag, CalendarTarget;
  Money OrigAmt, OrigCashAmt;

  void Form_Load() override;
  void tmrShwData_Timer();
  void LoadReturnRow(int64_t idNo);
  void txtDataEntry_GotFocus(int index);
  void txtDataEntry_KeyPress(int index, int& KeyAscii);
  void lblKuunBy_Click(int index);
  void imgBtnRecd_Click();
  void ResetReturnFields();

 private:
  void SetBackground(int picture);
  void Tick(int index, bool on);
};
MT_SCREEN(frmEDIT_Kuun)
