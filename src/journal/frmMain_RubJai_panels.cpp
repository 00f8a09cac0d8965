// The journal screen's balances panel with the fund summaries, and its two
// calendars: the receipt date (calendar 0) and the payment date (calendar 1).
#include "core/mdMain.h"
#include "core/mdMyFunction.h"
#include "journal/cash_by_date.h"
#include "journal/frmMain_RubJai.h"
#include "journal/journal_data.h"
#include "journal/journal_grid.h"

namespace {

constexpr forms::Color kRed = 0x0000C0;
constexpr forms::Color kBlue = 0xC00000;
constexpr forms::Color kGrey = 0x808080;
constexpr forms::Color kHeading = 0x8B6F1F;
// Left edge of the row of money of no summary.
constexpr int kOtherLeft = 16200;

void Figure(forms::Label& l, int left, int top, int width, int height, double size, int align, forms::Color colour,
            bool bold = false) {
  l.Move(left, top, width, height);
  l.BackStyle = 0;
  l.FontName = "Tahoma";
  l.FontSize = size;
  l.FontBold = bold;
  l.Alignment = align;
  l.ForeColor = colour;
}

forms::Picture PanelPicture(const std::string& id, const std::string& title,
                            std::vector<forms::PictureCaption> captions = {}) {
  forms::Picture p;
  p.id = id;
  p.style = "panel";
  p.title = title;
  p.captions = std::move(captions);
  return p;
}

}  // namespace

void frmMain_RubJai::WirePanelsAndChoosers() {
  // --- Balances panel ---
  // Its figures are those of the day its heading names: the last entry's.
  balances.Day = journal::kEveryDay;
  balances.LoadFundCashInHand = [this] { LoadFundCashInHand(); };
  Figure(lblCashBAL, 13275, 1480, 1965, 495, 20.25, forms::vbCenter, kRed);
  // The cash figure opens the list of the cash in hand behind it; it stays a
  // figure on a display of its own rather than becoming a button face.
  lblCashBAL.BackStyle = 1;
  lblCashBAL.BackColor = 0xFFFFFF;
  lblCashBAL.ToolTipText = "คลิกเพื่อดูรายการเงินสดในมือ";
  lblCashBAL.onClick = [] { forms::FormByName("frmCashOnHand").Show(forms::vbModal); };
  Figure(lblCHQ, 13920, 2240, 1215, 255, 12, forms::vbLeftJustify, kBlue, true);
  Figure(lblSSDYTot, 18045, 7540, 1215, 375, 9, forms::vbRightJustify, kRed);
  Figure(lblYodRuamHND, 19300, 7540, 1080, 375, 9, forms::vbRightJustify, kRed);
  Figure(lblFZNBAL, 15520, 8235, 1440, 255, 9.75, forms::vbRightJustify, kBlue);
  Figure(lblDebtBAL, 15520, 8660, 1440, 255, 9.75, forms::vbRightJustify, kRed);
  Figure(lblAllBankAcc, 15465, 9060, 1500, 255, 9.75, forms::vbRightJustify, kRed);
  lblFZNBAL.Caption = "-";
  lblDebtBAL.Caption = "-";
  const int bankTops[6] = {9405, 9720, 10035, 10350, 10680, 11010};
  for (int i = 0; i < 6; ++i) {
    Figure(lblBankAccNm[i], 12840, bankTops[i], 2820, 255, 9.75, forms::vbLeftJustify, kGrey);
    Figure(lblBankYodBAL[i], 15700, bankTops[i], 1260, 255, 9.75, forms::vbRightJustify, kGrey);
  }
  mfgCashOnHand.Move(15720, 680, journal::kCashOnHandWidthFew, 2050);
  mfgSubsidyVorn.Move(12765, 3390, 7635, 2320);
  mfgSchoolICM.Move(12765, 6330, 7635, 1180);
  // A smaller face than the journal's, so the summaries' rows fit their design height.
  for (forms::FlexGrid* g : {&mfgCashOnHand, &mfgSubsidyVorn, &mfgSchoolICM}) {
    g->FontSize = 8.25;
    g->Visible = true;
  }

  picHideYod.Move(20130, 7500, 285, 330);
  picHideYod.BorderStyle = 0;
  picHideYod.Picture = PanelPicture("frmMain_RubJai.hideyod", "");
  picHideYod.Visible = false;
  // Within the screen's right edge, and under the entry panels that open over it.
  // The bank money and cash of no summary, each under its column's total.
  picHND_Other.Move(kOtherLeft, 7830, 20400 - kOtherLeft, 315);
  picHND_Other.ZOrder(1);
  picHND_Other.BorderStyle = 0;
  picHND_Other.Picture = PanelPicture("frmMain_RubJai.cashother", "");
  lblOtherHeading.SetContainer(picHND_Other);
  Figure(lblOtherHeading, 120, 40, 18045 - kOtherLeft - 160, 255, 9, forms::vbLeftJustify, kHeading, true);
  lblOtherHeading.Caption = "เงินอื่นนอกสรุป";
  lblBankOther.SetContainer(picHND_Other);
  Figure(lblBankOther, 18045 - kOtherLeft, 40, 1215, 255, 9, forms::vbRightJustify, kRed);
  lblCshOther.SetContainer(picHND_Other);
  Figure(lblCshOther, 19300 - kOtherLeft, 40, 1080, 255, 9, forms::vbRightJustify, kRed);
  imgAdjust.SetContainer(picHND_Other);
  imgAdjust.Move(19540 - kOtherLeft, 0, 840, 315);
  // Drawn as a box of its own it ran into the words "เงินสดอื่น" beside it:
  // the figure stands on the panel's own box.
  imgAdjust.Picture = forms::NoPicture();
  imgAdjust.Visible = false;
  imgAdjust.ZOrder(1);  // behind the figure it goes with

  // --- Calendars ---
  struct Cal {
    core::CalendarPicker& cal;
    forms::TextBox& field;
    const char* mode;
  };
  for (Cal c : {Cal{calRub, txtDataEntryRub[0], "R0"}, Cal{calJai, txtDataEntryJai[0], "J0"}}) {
    c.cal.MonthRule = core::MonthYearRule::KeepYear;
    c.cal.ScreenDate = &EntryD8601;
    c.cal.DateField = &c.field;
    const std::string mode = c.mode;
    // A calendar answers only while its own date field has asked for it.
    c.cal.Armed = [this, mode] { return CalendarMode == mode; };
    const int k = c.cal.Number();
    c.cal.MonthChosen = [this, k] { JournalMonthComboClick(k); };
  }
  calRub.Taken = [this](const core::PickedDate& d) { ReceiptDateTaken(d); };
  calJai.Taken = [this](const core::PickedDate& d) { PaymentDateTaken(d); };
  // Each calendar opens in its own panel, under the date field it serves.
  picMyCalendar[0].SetContainer(picDataEntryRub);
  picMyCalendar[1].SetContainer(picDataEntryJai);
  txtDataEntryRub[0].onGotFocus = [this] { txtDataEntryRub0_GotFocus(); };
  txtDataEntryJai[0].onGotFocus = [this] { txtDataEntryJai0_GotFocus(); };
  txtStandBy.onGotFocus = [this] { JournalStandByGotFocus(); };

  WireChoosers();
}

namespace {

void ShowUnder(core::CalendarPicker& cal, forms::TextBox& field) {
  cal.Box().Move(field.Left, field.Top + field.Height + 30);
  cal.Box().ZOrder(0);
  cal.Show();
}

}  // namespace

void frmMain_RubJai::txtDataEntryRub0_GotFocus() {
  CalendarMode = "R0";
  ShowUnder(calRub, txtDataEntryRub[0]);
}

void frmMain_RubJai::txtDataEntryJai0_GotFocus() {
  CalendarMode = "J0";
  ShowUnder(calJai, txtDataEntryJai[0]);
}

void frmMain_RubJai::JournalStandByGotFocus() {
  calRub.Hide();
  calJai.Hide();
  imgCalendar01.Visible = false;
}

// The journal follows the calendar's month; the year shown and WorkingMonth stay.
void frmMain_RubJai::JournalMonthComboClick(int k) {
  const std::string month = (k == 0 ? calRub : calJai).LaidOutMonth();
  const int position = journal::FiscalPosition(month);
  if (position < 0 || position > 11) return;
  SetStripPicture(position);
  JournalMonth = month;
  JournalMonthAbbr = MonthAbbrOfCode(month);
  LoadJournalMonth(month);
}

void frmMain_RubJai::ReceiptDateTaken(const core::PickedDate& d) {
  mdMain::PickedMonth = d.MonthCode;
  if (JournalMode == "AddNew") {
    imgChkRubRefType.Picture = imgListRubRefType.ListImages(1).Picture;
    imgChkRubRefType.Top = lblSelectRefRub[0].Top + 60;
    picSelectRefRub.Picture = imgListRubRefType.ListImages(5).Picture;
    picSelectRefRub.Visible = true;
  }
  txtDataEntryRub[1].SetFocus();
}

void frmMain_RubJai::PaymentDateTaken(const core::PickedDate& d) {
  mdMain::PickedMonth = d.MonthCode;
  picSelectRefJai.Visible = true;
  SetGuidJai(2);
  // A cash payment dated before the panel's day is checked against the cash of
  // its own day.
  if (EntryD8601 < journal::LastEntryD8601().value_or(journal::TodayD8601()))
    journal::LoadCashOnHandByDate(EntryD8601, {&mfgCashOnHand, &lblCashBAL, &mfgCashDetail});
  txtStandBy.SetFocus();
}
