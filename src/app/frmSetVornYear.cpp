/*
 * Lets the user set the current fiscal year and its receipt-book number. Form_Load fills both
 * boxes from the stored state, or offers today's fiscal year when none is set. Key presses reveal
 * the save button, and ShowMissing rewrites the hint from the boxes and that button's visibility.
 * Saving checks the year, stores both values, updates the year globals and then starts a timer on
 * the main menu.
 */
#include "app/frmSetVornYear.h"

#include "app/app_data.h"
#include "core/amount_typing.h"
#include "core/lookups.h"
#include "app/frmMAIN.h"
#include "app/frmSchoolData.h"
#include "core/mdMain.h"
#include "core/screen_pictures.h"
#include "core/textcodec.h"
#include "app/startup.h"
#include "platform/forms/runtime.h"

MT_SCREEN_INSTANCE(frmSetVornYear)

frmSetVornYear::frmSetVornYear() : forms::Form("frmSetVornYear") {
  Caption = "Morvantide";
  BorderStyle = forms::vbFixedSingle;
  MinButton = false;
  MaxButton = false;
  Width = 9080;
  Height = 5420;
  {
    forms::Picture p;
    p.id = "frmSetVornYear.background";
    p.style = "background";
    p.title = "ตั้งปีงบประมาณปัจจุบัน";
    p.lines = {"ป้อนปีงบประมาณ (พ.ศ. 4 หลัก) และเลขที่เล่มใบเสร็จรับเงิน แล้วคลิก \"บันทึก\""};
    p.captions = {{600, 1800, "ปีงบประมาณปัจจุบัน", 0}, {600, 2900, "เลขที่เล่มใบเสร็จรับเงินที่โรงเรียนใช้ในปีงบประมาณนี้", 0}};
    Picture = p;
  }

  txtStandBy.Move(-2000, -2000, 100, 100);  // holds the focus out of sight
  txtStandBy.TabIndex = 0;
  txtFYear.Move(4800, 1700, 1500, 450);
  txtFYear.MaxLength = 4;
  txtFYear.ForeColor = 0x000080;
  txtFYear.FontBold = true;
  txtFYear.FontName = "Tahoma";
  txtFYear.FontSize = 15.75;
  txtFYear.TabIndex = 1;
  txtFYear.onKeyPress = [this](int& k) { txtFYear_KeyPress(k); };
  txtBill.Move(4800, 3300, 1500, 375);
  txtBill.ForeColor = 0x000080;
  txtBill.FontBold = true;
  txtBill.FontName = "Tahoma";
  txtBill.FontSize = 11.25;
  txtBill.TabIndex = 2;
  txtBill.onKeyPress = [this](int& k) { txtBill_KeyPress(k); };

  MakePictureButton(imgBtnRecdFYear, "frmSetVornYear.save", "บันทึก", 6900, 4200, 1635, 450);
  // Stays hidden until a key is pressed in either box or Form_Load offers a year.
  imgBtnRecdFYear.Visible = false;
  imgBtnRecdFYear.onClick = [this] { imgBtnRecdFYear_Click(); };
  lblMissing.Move(600, 4150, 6150, 600);
  lblMissing.FontName = "Tahoma";
  lblMissing.FontSize = 9.75;
  lblMissing.BackStyle = 0;
  lblMissing.ForeColor = 0x000080;
  lblMissing.WordWrap = true;
  txtFYear.onChange = [this] { ShowMissing(); };
  txtBill.onChange = [this] { ShowMissing(); };
}

// The prompt asks for a click on "บันทึก", which shows only once something is typed.
void frmSetVornYear::ShowMissing() {
  // Only the first gap is named: a bad year hides the remark about an empty receipt number, which
  // does not block saving.
  const std::string year = Trim(txtFYear.Text), lot = Trim(txtBill.Text);
  std::string text;
  if (!IsFourDigitYear(year)) text = "ยังขาดปีงบประมาณ (พ.ศ. 4 หลัก)";
  else if (lot.empty()) text = "ยังขาดเลขที่เล่มใบเสร็จรับเงิน (เว้นว่างได้ ถ้ายังไม่ทราบ)";
  if (!imgBtnRecdFYear.Visible.get())
    text += std::string(text.empty() ? "" : "  ") + "พิมพ์ในช่องใดช่องหนึ่ง แล้วปุ่ม \"บันทึก\" จะปรากฏ";
  lblMissing.Caption = text;
}

void frmSetVornYear::Form_Load() {
  const auto& screen = forms::Screen();
  Move((screen.Width - 9080) / 2, (screen.Height - 5420) / 2, 9080, 5420);
  txtFYear.Text = mdMain::CurVornYear;
  // Thai fiscal years begin in October: September 2024 offers 2567, October 2024 offers 2568.
  if (mdMain::CurVornYear.empty()) {
    // Nothing set yet: today's fiscal year is offered, ready to be saved.
    txtFYear.Text = CurrentFiscalYear();
    YearOffered = true;
    imgBtnRecdFYear.Visible = true;
  }

  txtBill.Text = GetBillLot(mdMain::CurVornYear);
  // Called last because the hint also depends on the button, which may have become visible after
  // the year box was filled.
  ShowMissing();
}

void frmSetVornYear::Form_Activate() { txtStandBy.SetFocus(); }

void frmSetVornYear::txtFYear_KeyPress(int& KeyAscii) {
  // The filter runs first, so a key it drops reaches the next call as 0.
  NumberKeyFilter(KeyAscii);
  ReplacePrefilledOnTyping(txtFYear, YearOffered, KeyAscii);
  imgBtnRecdFYear.Visible = true;
  // Showing the button changes no text, so the boxes' change handlers alone would leave the hint
  // outdated.
  ShowMissing();
}

void frmSetVornYear::txtBill_KeyPress(int&) {
  imgBtnRecdFYear.Visible = true;
  ShowMissing();
}

void frmSetVornYear::imgBtnRecdFYear_Click() {
  const std::string year = Trim(txtFYear.Text);
  if (!IsFourDigitYear(year)) {
    forms::MsgBox("ตั้งปีงบประมาณ ไม่คบ  4  หลัก...  โปรดตรวจสอบและแก้ไข... ", forms::vbOKOnly, "ตั้งปีงบประมาณปัจจุบัน");
    return;
  }
  // Four digits are not enough: 1999 passes the check above but is refused here.
  if (!IsFiscalYearInRange(year)) {
    forms::MsgBox("ปีงบประมาณต้องอยู่ระหว่าง พ.ศ. 2500 ถึง 2700...  โปรดตรวจสอบและแก้ไข... ", forms::vbOKOnly,
                  "ตั้งปีงบประมาณปัจจุบัน");
    return;
  }
  const std::string lot = Trim(txtBill.Text);
  // The globals follow the save, so an exception from it leaves the old year in memory.
  app::SaveFiscalYear(year, lot);
  mdMain::CurVornYear = year;
  // For 2567 this gives (2567 - 544) * 10000 + 1001 = 20231001, that is 1 October 2023.
  mdMain::YearStartD8601 = YearStartOf(year);

  imgBtnRecdFYear.Visible = false;
  frmMAIN().tmrFYear.Enabled = true;
  Unload();
}
